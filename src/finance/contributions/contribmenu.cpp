// The contributions menu and its calculation submenu. After every item all locks are released,
// the selected work area gets its first order back and the menu shows the same item again.
#include "finance/contributions/contribscreens.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// An item: selects its work area (none: the one selected), runs, and leaves the area then
// selected in its first order (every table of the branch has an order 1).
std::function<void()> contributionItem(App& app, int area, void (*run)(App&)) {
    return [&app, area, run] {
        if (area != 0) {
            const Status selected = app.db.select(area);
            if (!selected.ok()) return reportReadFailure(app, selected);
        }
        run(app);
        (void)app.db.current().setOrder(1);  // an order the table always has
    };
}

// Item 1: the members browse, each member row finding its fee record through FIN's code order.
void browseWithFees(App& app) {
    WorkArea& inz = app.db.area(kInzArea);
    inz.clearRelations();
    const Status related = inz.setRelation(kFinArea, [](const WorkArea& a) { return a.text("INZCD"); }, "INZ->inzcd");
    if (!related.ok()) return reportReadFailure(app, related);
    GRBaba(app);
    inz.clearRelations();
}

}  // namespace

void GRBab(App& app) {
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Submenu", "Contributies", [&] {
        Menu m;
        m.add("Bladeren/invoeren contributies en open posten",
              "Bladeren / wijzigen contributies en bladeren openstaande posten",
              contributionItem(app, kInzArea, browseWithFees));
        m.add("Automatisch berekenen van contributies", "Contributie van leden van één vereniging berekenen"_cp,
              contributionItem(app, kFinArea, GRBabe));
        m.add("Contributielijst", "Lijsten met contributiespecificaties en totalen", contributionItem(app, 0, GRBabd));
        m.add("Doorboeken contributie naar inschrijfgeld", "Doorboeken naar de speciale kolom voor contributies",
              contributionItem(app, kInzArea, GRBabf));
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
}

void GRBabe(App& app) {
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Berekenen", "Contributies", [&] {
        // Every pass, also the one that leaves, starts without relations.
        app.db.current().clearRelations();
        Menu m;
        m.add("Verwijderen oude contributiegegevens", "Het opschonen van oude gegevens speciaal bedoeld voor ex-leden",
              contributionItem(app, 0, GRBabea));
        m.add("Automatisch berekenen van contributies", "Contributie van leden van één vereniging berekenen"_cp,
              contributionItem(app, 0, GRBabeb));
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
}

}  // namespace zandor
