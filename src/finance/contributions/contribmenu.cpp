// The contributions menu and its calculation submenu. After every item all locks are released,
// the members table gets its code order back and the menu shows the same item again.
#include "finance/contributions/contribscreens.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// An item on the members: runs, and leaves the members table in code order (the list and the
// runs walk it in another), as the fee records' relation to their exhibitor needs it.
std::function<void()> contributionItem(App& app, void (*run)(App&)) {
    return [&app, run] {
        run(app);
        app.db.area(kInzArea).useOrder(kInzByCode);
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
              contributionItem(app, browseWithFees));
        m.add("Automatisch berekenen van contributies", "Contributie van leden van één vereniging berekenen"_cp,
              contributionItem(app, GRBabe));
        m.add("Contributielijst", "Lijsten met contributiespecificaties en totalen", contributionItem(app, GRBabd));
        m.add("Doorboeken contributie naar inschrijfgeld", "Doorboeken naar de speciale kolom voor contributies",
              contributionItem(app, GRBabf));
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
}

void GRBabe(App& app) {
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Berekenen", "Contributies", [&] {
        // Every pass, also the one that leaves, starts with the fee records without relations.
        app.db.area(kFinArea).clearRelations();
        Menu m;
        m.add("Verwijderen oude contributiegegevens", "Het opschonen van oude gegevens speciaal bedoeld voor ex-leden",
              contributionItem(app, GRBabea));
        m.add("Automatisch berekenen van contributies", "Contributie van leden van één vereniging berekenen"_cp,
              contributionItem(app, GRBabeb));
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
}

}  // namespace zandor
