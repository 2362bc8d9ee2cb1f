#pragma once
// Small guards the table services and look-ups share: selecting the caller's work area
// again, putting a work area back where a look-up found it, and showing deleted records for
// the length of one walk.
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"

namespace zandor {

class KeepSelection {
public:
    explicit KeepSelection(App& app) : db_(app.db), area_(app.db.selected()) {}
    ~KeepSelection() { (void)db_.select(area_); }  // an area that was selected: a valid number
    KeepSelection(const KeepSelection&) = delete;
    KeepSelection& operator=(const KeepSelection&) = delete;

private:
    Database& db_;
    int area_;
};

// A look-up moves a work area (another order, a seek, a walk); this puts back the selected
// area and that area's order and record when it goes.
class KeepPosition {
public:
    KeepPosition(App& app, WorkArea& area)
        : selection_(app), area_(area), order_(area.order()), recno_(area.recNo()) {}
    ~KeepPosition() {
        // The order it had is valid; a record that cannot be read again leaves end of file,
        // where the caller's next read reports the failure.
        (void)area_.setOrder(order_);
        (void)area_.goTo(recno_);  // beyond the last record: end of file again
    }
    KeepPosition(const KeepPosition&) = delete;
    KeepPosition& operator=(const KeepPosition&) = delete;

private:
    KeepSelection selection_;
    WorkArea& area_;
    int order_;
    std::uint32_t recno_;
};

class ShowDeleted {
public:
    explicit ShowDeleted(Database& db) : db_(db), hidden_(db.deletedHidden()) { db.setDeletedHidden(false); }
    ~ShowDeleted() { db_.setDeletedHidden(hidden_); }
    ShowDeleted(const ShowDeleted&) = delete;
    ShowDeleted& operator=(const ShowDeleted&) = delete;

private:
    Database& db_;
    bool hidden_;
};

}  // namespace zandor
