// The tables every catalogue run reads, and the close of a list run over CAT.
#include "platform/zandor/zandor.hpp"
#include "show/catalogue.hpp"
#include "show/showtables.hpp"

namespace zandor {

namespace {

// Opens the tables of the catalogue part, ties the CAT records to their related tables, and tidies
// CAT up after a list run. TTgOpenDbf does this in two steps, opening first and relating second,
// since a relation needs its target table open. TTgClose leaves the tables open, so that another
// run can follow.
struct CatalogueTable {
    int area;
    const char* alias;
    int indexFiles;
    int order;
};

// In the order they are opened.
constexpr CatalogueTable kCatalogueTables[] = {
    {kInzArea, "INZ", 2, 1},     {kCatArea, "CAT", kCatIndexFiles, 1}, {kRasArea, "RAS", 2, 1},
    {kKleurArea, "KLEUR", 1, 1}, {kKlasArea, "KLAS", 2, 1},            {kKeurmArea, "KEURM", 2, 1},
    {kSpcArea, "SPC", 2, 1},     {kVrkArea, "VRK", 3, 2},              {kSubshowArea, "SUBSHOW", 2, 1},
    {kVarieteitArea, "VARIETEIT", 2, 1},
};

constexpr int kWait = 5;

// failedArea is written only when a table fails; for a failure of the last select the caller's
// first value, CAT, remains.
Status openCatalogueTables(App& app, int& failedArea) {
    for (const CatalogueTable& t : kCatalogueTables) {
        Status s = openShowTable(app, t.area, false, kWait, t.indexFiles, t.alias);
        // Order 1 is taken to be active after opening, so VRK alone needs this step.
        if (s.ok() && t.order != 1) s = app.db.area(t.area).setOrder(t.order);
        if (!s.ok()) {
            failedArea = t.area;
            return s;
        }
    }
    return app.db.select(kCatArea);
}

Status relateCatalogue(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    // Old relations go first, so that setting them again starts from none.
    cat.clearRelations();
    // The inner lambda keeps just the pointer to the name, which is sound because the names are
    // string literals.
    const auto field = [](const char* name) { return [name](const WorkArea& a) { return a.text(name); }; };
    const std::pair<int, const char*> relations[] = {
        {kInzArea, "INZCD"},     {kSubshowArea, "SUBSHOWCD"}, {kRasArea, "RASCD"},     {kVarieteitArea, "SUBRASCD"},
        {kKleurArea, "KLEURCD"}, {kKlasArea, "KLASCD"},       {kKeurmArea, "KEURMCD"}, {kVrkArea, "SAMEN"},
    };
    for (const auto& [area, name] : relations) {
        if (Status s = cat.setRelation(area, field(name), std::string("CAT->") + name); !s.ok()) return s;
    }
    return {};
}

}  // namespace

bool TTgOpenDbf(App& app) {
    int failedArea = kCatArea;
    Status s = openCatalogueTables(app, failedArea);
    if (s.ok()) s = relateCatalogue(app);
    if (s.ok()) return true;
    tellNotOpened(app, s, failedArea);
    // Tables opened before the failure are closed again; a failing close is told separately.
    if (const Status closed = app.db.closeAll(); !closed.ok()) MEDEDELING(app, closed.message(), "Fout");
    return false;
}

void TTgClose(App& app) {
    (void)app.db.select(kCatArea);  // open since TTgOpenDbf
    app.db.current().clearFilter();
    resetCatOrders(app);  // a temporary order leaves, its file is removed; told when it fails
    DBUNLOCKALL(app);
}

}  // namespace zandor
