#pragma once
// Whole-table locks of a run over the entries (CAT, then VRK), taken before the run writes: a
// refused lock lets go of the locks taken before it, then tells the user that another
// workstation has the table; every lock is released on every way out.
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

class TableLocks {
public:
    static constexpr int kWaitSeconds = 5;

    explicit TableLocks(App& app) : app_(app) {}
    ~TableLocks() { DBUNLOCKALL(app_); }
    TableLocks(const TableLocks&) = delete;
    TableLocks& operator=(const TableLocks&) = delete;

    Status lock(int area) {
        Status s = app_.db.area(area).lockFile(kWaitSeconds);
        if (s.ok()) return s;
        DBUNLOCKALL(app_);
        MELDINGINGEBRUIK(app_, DBFBESTANDNAAM(app_, true, true, area));
        return s;
    }

private:
    App& app_;
};

}  // namespace zandor
