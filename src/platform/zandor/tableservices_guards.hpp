#pragma once
// Two small guards the table services and look-ups share: selecting the caller's work area
// again, and showing deleted records for the length of one walk.
#include "platform/tables/tables.hpp"
#include "platform/zandor/app.hpp"

namespace zandor {

class KeepSelection {
public:
    explicit KeepSelection(App& app) : db_(app.db), area_(app.db.selected()) {}
    ~KeepSelection() { (void)db_.select(area_); }
    KeepSelection(const KeepSelection&) = delete;
    KeepSelection& operator=(const KeepSelection&) = delete;

private:
    Database& db_;
    int area_;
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
