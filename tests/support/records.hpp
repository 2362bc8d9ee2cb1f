#pragma once
// Filling a show's tables in tests: appends a record with the given field values, as the
// screens append (TOEVOEGENRECORD, then the fields, then the commit and the release).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor::testsupport {

using FieldValues = std::vector<std::pair<const char*, std::string>>;

// Writes a field of the current record from its text: numbers of N fields by value, dates of
// D fields from "yyyymmdd".
inline Status putField(WorkArea& area, const char* field, const std::string& value) {
    const int pos = area.fieldPos(field);
    const char type = pos > 0 ? area.structure()[static_cast<std::size_t>(pos - 1)].type : 'C';
    if (type == 'N') return area.putNumber(field, Val(value));
    if (type == 'D') return area.putDate(field, STOD(value));
    return area.putText(field, value);
}

// Appends a record to the open table of work area n; the selected work area stays as it was.
// Returns the record number.
inline std::uint32_t appendRecord(App& app, int n, const FieldValues& values) {
    WorkArea& area = app.db.area(n);
    EXPECT_TRUE(TOEVOEGENRECORD(app, area));
    for (const auto& [field, value] : values) {
        const Status s = putField(area, field, value);
        EXPECT_TRUE(s.ok()) << field << ": " << s.message();
    }
    EXPECT_TRUE(area.commit().ok());
    const auto recno = area.recNo();
    DBUNLOCKALL(app);
    return recno;
}

// Opens the show table of work area n, appends `records` to it and closes it again: a table
// filled before the test's workstation opens it.
inline void fillShowTable(App& app, int n, const std::vector<FieldValues>& records) {
    ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    for (const auto& r : records) appendRecord(app, n, r);
    ASSERT_TRUE(app.db.closeArea(n).ok());
}

// The live records of the open table of work area n in record order, the values of the fields
// joined by '|'; the table stays where it was.
inline std::vector<std::string> rows(App& app, int n, std::initializer_list<const char*> fields) {
    WorkArea& area = app.db.area(n);
    const OrderName order = area.orderName();
    const auto recno = area.recNo();
    (void)area.setOrder(kRecordOrder);
    std::vector<std::string> result;
    for (Status st = area.goTop(); st.ok() && !area.eof(); st = area.skip(1)) {
        std::string line;
        for (const char* f : fields) line += (line.empty() ? "" : "|") + area.text(f);
        result.push_back(line);
    }
    (void)area.setOrder(order);
    (void)area.goTo(recno);
    return result;
}

}  // namespace zandor::testsupport
