#include "finance/fees/feescreens.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Every item starts on FIN without relations; the form, the browse and the overviews have INZ
// follow FIN onto the exhibitor of the fee record. Afterwards FIN is in code order again.
std::function<void()> feeItem(App& app, void (*run)(App&), bool withExhibitor) {
    return [&app, run, withExhibitor] {
        WorkArea& fin = app.db.area(kFinArea);
        fin.clearRelations();
        if (withExhibitor) {
            const Status related = fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->inzcd");
            if (!related.ok()) {
                reportReadFailure(app, related);
                return;
            }
        }
        run(app);
        fin.clearRelations();
        DBUNLOCKALL(app);
        fin.useOrder(kFinByExhibitor);
    };
}

}  // namespace

void GRBaa(App& app) {
    WorkArea& fin = app.db.area(kFinArea);
    fin.useOrder(kFinByExhibitor);
    runMenu(app, "Submenu", "Inschrijfgelden", [&] {
        Menu m;
        m.add("Automatisch berekenen van inschrijfgelden", "Inschrijfgelden van alle inzenders (her)berekenen",
              feeItem(app, GRBaad, false));
        m.add("Handmatig invoeren van inschrijfgelden", "Invoeren / wijzigen en bladeren inschrijfgelden",
              feeItem(app, GRBaaa, true));
        m.add("Bladeren inschrijfgelden en openstaande posten",
              "Bladeren / wijzigen inschrijfgelden en bladeren openstaande posten", feeItem(app, GRBaab, true));
        m.add("Overzichten van inschrijfgelden", "Lijsten van totaalbedragen en specificatie per inzender",
              feeItem(app, GRBaac, true));
        m.add("Einde", "Terug naar vorig menu");
        return m;
    });
    fin.clearRelations();
}

}  // namespace zandor
