// The overviews menu of the collection file: the extra item list, the announcement letter
// and the spreadsheet export of the items that went into a collection file. While the menu is
// open, FIN is related to its exhibitor in INZ.
#include "finance/sepa/sepascreens.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// FIN related to its exhibitor; false (told) when the relation cannot be set.
bool overviewsOnFees(App& app) {
    WorkArea& fin = app.db.area(kFinArea);
    fin.clearRelations();
    const Status related = fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->inzcd");
    if (related.ok()) return true;
    reportReadFailure(app, related);
    return false;
}

}  // namespace

void GRBacid(App& app) {
    if (!overviewsOnFees(app)) return;
    // Every item starts from FIN in exhibitor-code order, related to INZ, whatever the item
    // before left behind.
    const auto item = [&app](void (*run)(App&)) {
        return [&app, run] {
            run(app);
            if (overviewsOnFees(app)) app.db.area(kFinArea).useOrder(kFinByExhibitor);
        };
    };
    const auto letter = [](App& a) { GRBacidb(a, "na"); };
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Aanmaken bestand", "Incasso", [&] {
        Menu m;
        m.add("Extra specificatie incasso-posten", "Extra overzicht incasso-posten met totalen", item(GRBacida), 7);
        m.add("Brief aankondiging incasso", "Brief met specificatie van de vordering", item(letter));
        m.add("Export naar Excel van incasso-posten", "Export voor mailing incasso-aankondiging", item(GRBacidx), 2);
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
    app.db.area(kFinArea).clearRelations();
}

}  // namespace zandor
