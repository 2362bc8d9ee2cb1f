#include "show/showtables.hpp"

#include "platform/zandor/app.hpp"
#include "platform/zandor/showtables.hpp"

namespace zandor {

namespace {

constexpr int kVrkTable = 10;
const std::string kLowestNumber = "!!!";

// The two records of the entry numbering, under exclusive use: appended when missing, a
// `nummer` that sorts below "!!!" (an empty one too) set to "!!!".
bool repairCatCode(App& app) {
    WorkArea& catcode = app.db.area(kCatCodeTable);
    for (int tries = 0; catcode.lastRec() < 2; ++tries) {
        if (tries > 3) return false;
        if (TOEVOEGENRECORD(app, 5) && !catcode.putText("NUMMER", kLowestNumber).ok()) return false;
    }
    for (std::uint32_t recno : {1u, 2u}) {
        if (!catcode.goTo(recno).ok()) return false;
        if (catcode.text("NUMMER") < kLowestNumber && !catcode.putText("NUMMER", kLowestNumber).ok())
            return false;
    }
    return catcode.commit().ok();
}

}  // namespace

bool TTbOpenFiles(App& app) {
    for (int n : {1, 2, 3, 4, 5, 6, 9, 10, 12, 13, 28, 29, 30}) {
        if (!openShowTable(app, n, false, 5).ok()) return false;
        if (n == kVrkTable && !app.db.area(n).setOrder(2).ok()) return false;
    }
    if (!openShowTable(app, kCatCodeTable, true, 5).ok()) return false;
    const bool repaired = repairCatCode(app);
    if (!app.db.closeArea(kCatCodeTable).ok() || !repaired) return false;
    if (!openShowTable(app, kCatCodeTable, false, 5).ok()) return false;
    return app.db.select(2).ok();
}

}  // namespace zandor
