#pragma once
// Writes the fields of the current record of a work area and keeps the first failure, so that
// a save writes its fields in one go and tests one result.
#include <string_view>

#include "platform/tables/tables.hpp"

namespace zandor {

class RecordWriter {
public:
    explicit RecordWriter(WorkArea& area) : area_(area) {}
    RecordWriter& text(std::string_view field, std::string_view value) { return keep(area_.putText(field, value)); }
    RecordWriter& money(std::string_view field, Money value) { return keep(area_.putMoney(field, value)); }
    RecordWriter& number(std::string_view field, double value) { return keep(area_.putNumber(field, value)); }
    RecordWriter& date(std::string_view field, Date value) { return keep(area_.putDate(field, value)); }
    RecordWriter& then(Status s) { return keep(std::move(s)); }
    const Status& status() const { return first_; }
    bool ok() const { return first_.ok(); }

private:
    RecordWriter& keep(Status s) {
        if (first_.ok() && !s.ok()) first_ = std::move(s);
        return *this;
    }
    WorkArea& area_;
    Status first_;
};

}  // namespace zandor
