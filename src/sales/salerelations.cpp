// The relations of the sales tables, the tables every sales screen opens, and the close of
// every list run of the sales.
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/sales.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr int kVrkIndexFiles = 3;

// The tables of the sales, shared: every cash desk works in the sales menu at the same time.
constexpr TableToOpen kSalesTables[] = {
    {kInzArea, "INZ", 3, kInzByCode},
    {kCatArea, "CAT", kCatIndexFiles, kCatByExhibitor},
    {kRasArea, "RAS", 2, kCodeOrder},
    {kKleurArea, "KLEUR", 2, kCodeOrder},
    {kKlasArea, "KLAS", 2, kCodeOrder},
    {kKeurmArea, "KEURM", 2, kCodeOrder},
    {kSpcArea, "SPC", 2, kCodeOrder},
    {kVrkArea, "VRK", kVrkIndexFiles, kVrkByCoupling},
    {kMeewArea, "MEEW", 2, kCodeOrder},
    {kFinArea, "FIN", 2, kFinByExhibitor},
    {kGroepArea, "GROEP", 1, kCodeOrder},
    {kSubshowArea, "SUBSHOW", 2, kCodeOrder},
    {kVarieteitArea, "VARIETEIT", 2, kCodeOrder},
};

KeyFunction fieldOf(const char* name) {
    return [name](const WorkArea& a) { return a.text(name); };
}

// The relations of CAT to the code tables (and to the exhibitor when `withExhibitor`).
Status relateEntryCodes(App& app, bool withExhibitor) {
    WorkArea& cat = app.db.area(kCatArea);
    cat.clearRelations();
    const std::pair<int, const char*> relations[] = {
        {kSubshowArea, "SUBSHOWCD"}, {kInzArea, "INZCD"},   {kRasArea, "RASCD"},
        {kVarieteitArea, "SUBRASCD"}, {kKleurArea, "KLEURCD"}, {kKlasArea, "KLASCD"},
    };
    for (const auto& [area, name] : relations) {
        if (area == kInzArea && !withExhibitor) continue;
        if (Status s = cat.setRelation(area, fieldOf(name), std::string("CAT->") + name); !s.ok()) return s;
    }
    return {};
}

Status relateSales(App& app) {
    WorkArea& vrk = app.db.area(kVrkArea);
    vrk.clearRelations();
    if (Status s = relateEntryCodes(app, false); !s.ok()) return s;
    if (Status s = vrk.setRelation(kCatArea, fieldOf("KOOI"), "VRK->KOOI"); !s.ok()) return s;
    return vrk.setRelation(kInzArea, fieldOf("INZCD"), "VRK->INZCD");
}

}  // namespace

void TThRelatie(App& app, int p1) {
    Status s;
    if (p1 == 1) {
        s = relateSales(app);
    } else if (p1 == 2) {
        s = relateEntryCodes(app, true);
    }
    if (!s.ok()) reportShowTableFailure(app, p1 == 1 ? kVrkArea : kCatArea, s);
}

void TThdClose(App& app, RtfRun& run, const std::string& tempIndex) {
    FCLOSE(app, run);  // an incomplete document is told there
    WorkArea& vrk = app.db.area(kVrkArea);
    vrk.clearFilter();
    // The menu's next item starts on the sales table, by exhibitor from the top.
    Status s = setShowOrders(app, vrk, kVrkArea, kVrkIndexFiles);
    if (s.ok()) s = vrk.setOrder(kVrkByExhibitor);
    if (s.ok()) s = vrk.goTop();
    reportShowTableFailure(app, kVrkArea, s);
    DBUNLOCKALL(app);
    if (!tempIndex.empty()) FILEDELETE(tempIndex);  // a missing file is no fault
}

bool openSalesTables(App& app) {
    int failedArea = 0;
    Status s = openTablesShared(app, kSalesTables, &failedArea);
    if (s.ok()) return true;
    tellNotOpened(app, s, failedArea);
    return false;
}

}  // namespace zandor
