// The account groups menu: entering, browsing and printing the groups, with the ledger
// accounts at hand (a group that an account uses is not deleted).
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBfb(App& app) {
    // REK with its three orders (the third, by group, tells whether a group is in use); RUB
    // with its one. A table that does not open is told, naming it.
    if (!useShowTable(app, kRekArea, false, 5, 3)) return;
    if (!useShowTable(app, kRubArea, false, 5, 1)) {
        DBCLOSEALL(app);
        return;
    }
    runMenu(app, "Rubrieken", "Vaste gegevens", [&app] {
        Menu m;
        m.add("Invoeren rubrieken", "Invoeren en wijzigen van rubrieken", [&app] { GRBfba(app); });
        m.add("Bladeren en wijzigen rubrieken", "Bladeren en wijzigen van rubrieken", [&app] { GRBfbb(app); });
        m.add("Afdrukken rubrieken", "Overzichten rubrieken", [&app] { GRBfbd(app); });
        m.add("Einde", "Terug naar het vorig menu");
        return m;
    }, MenuLoopOptions{.unlockAfterItem = true});
    DBCLOSEALL(app);
}

}  // namespace zandor
