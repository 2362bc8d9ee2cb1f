#pragma once
// Small guards the table services, look-ups and screens share: putting a work area's order,
// filter and record back where a screen or look-up found it, and showing deleted records for
// the length of one walk.
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"

namespace zandor {

// A screen or a look-up changes the order, the filter or the record of one named area for a
// moment (a seek in another order, a walk over a filtered set); this puts all three back when
// it goes. An area that stood at end of file is put at end
// of file again, also when records were appended meanwhile.
class KeepView {
public:
    explicit KeepView(WorkArea& area)
        : area_(area), order_(area.orderName()), filter_(area.filter()), recno_(area.recNo()), atEnd_(area.eof()) {}
    ~KeepView() {
        area_.setFilter(filter_);
        // The order it had is valid; a record that cannot be read again leaves end of file,
        // where the caller's next read reports the failure.
        area_.useOrder(order_);
        area_.goToOrEnd(atEnd_ ? area_.lastRec() + 1 : recno_);
    }
    KeepView(const KeepView&) = delete;
    KeepView& operator=(const KeepView&) = delete;

private:
    WorkArea& area_;
    OrderName order_;
    Filter filter_;
    std::uint32_t recno_;
    bool atEnd_;
};

// Deleted records shown (or, with `shown` false, hidden) until the guard goes.
class ShowDeleted {
public:
    explicit ShowDeleted(Database& db, bool shown = true) : db_(db), hidden_(db.deletedHidden()) {
        db.setDeletedHidden(!shown);
    }
    ~ShowDeleted() { db_.setDeletedHidden(hidden_); }
    ShowDeleted(const ShowDeleted&) = delete;
    ShowDeleted& operator=(const ShowDeleted&) = delete;

private:
    Database& db_;
    bool hidden_;
};

}  // namespace zandor
