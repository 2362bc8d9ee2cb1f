// "Overzichten BTW" (GRBg): INZ, REK and MUT opened shared in their work areas, every mutation
// related to its account and its exhibitor, and the VAT return and the three control lists run
// on them one after another. Each report sets its own order on MUT; every table closes when
// the menu is left.
#include "finance/ledger/ledger.hpp"
#include "finance/vat/vat.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBg(App& app) {
    if (!openLedgerTables(app, WithAccountGroups::no)) return;
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Submenu", "Overzichten BTW", [&app] {
        Menu m;
        m.add("Berekening verschuldigd BTWbedrag",
              "Afdracht over een bepaalde periode op basis van de grootboekmutaties", [&app] { GRBga(app); });
        m.add("Controle 1: lijst BTW opbrengstboekingen", "Overzicht volledigheid afdracht over opbrengsten",
              [&app] { GRBgb(app); }, 13);
        m.add("Controle 2: herkomst BTWvoorheffing",
              "Totaaloverzicht voorheffing geboekt met btwcodes per grootboekrekening", [&app] { GRBgc(app); }, 13);
        m.add("Controle 3: BTWvoorheffing bij opbrengsten",
              "BTW opbrengstrekeningen waarop is geboekt met code 1,2 of 3 ipv 4,5 of 6", [&app] { GRBgd(app); }, 16);
        m.add("Einde", "Terug naar het vorig menu");
        return m;
    }, options);
    DBCLOSEALL(app);
}

}  // namespace zandor
