// The tables every catalogue run reads, and the close of a list run over CAT.
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// In the order they are opened.
constexpr TableToOpen kCatalogueTables[] = {
    {kInzArea, "INZ", 2, kInzByCode},
    {kCatArea, "CAT", kCatIndexFiles, kCatByExhibitor},
    {kRasArea, "RAS", 2, kCodeOrder},
    {kKleurArea, "KLEUR", 1, kCodeOrder},
    {kKlasArea, "KLAS", 2, kCodeOrder},
    {kKeurmArea, "KEURM", 2, kCodeOrder},
    {kSpcArea, "SPC", 2, kCodeOrder},
    {kVrkArea, "VRK", 3, kVrkByCoupling},
    {kSubshowArea, "SUBSHOW", 2, kCodeOrder},
    {kVarieteitArea, "VARIETEIT", 2, kCodeOrder},
};

}  // namespace

bool TTgOpenDbf(App& app) {
    int failedArea = kCatArea;
    Status s = openTablesShared(app, kCatalogueTables, &failedArea);
    if (s.ok()) s = relateEntries(app);
    if (s.ok()) return true;
    tellNotOpened(app, s, failedArea);
    DBCLOSEALL(app);
    return false;
}

void TTgClose(App& app) {
    app.db.area(kCatArea).clearFilter();
    resetCatOrders(app);  // a temporary order leaves, its file is removed; told when it fails
    DBUNLOCKALL(app);
}

}  // namespace zandor
