// The tables every catalogue run reads, and the close of a list run over CAT.
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// In the order they are opened.
constexpr TableToOpen kCatalogueTables[] = {
    {kInzArea, "INZ", 2, 1},     {kCatArea, "CAT", kCatIndexFiles, 1}, {kRasArea, "RAS", 2, 1},
    {kKleurArea, "KLEUR", 1, 1}, {kKlasArea, "KLAS", 2, 1},            {kKeurmArea, "KEURM", 2, 1},
    {kSpcArea, "SPC", 2, 1},     {kVrkArea, "VRK", 3, 2},              {kSubshowArea, "SUBSHOW", 2, 1},
    {kVarieteitArea, "VARIETEIT", 2, 1},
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
