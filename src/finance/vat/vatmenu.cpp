// "Overzichten BTW" (GRBg): INZ, REK and MUT opened shared in their work areas, every mutation
// related to its account and its exhibitor, and the VAT return and the three control lists run
// on them one after another. Each report sets its own order on MUT; every table closes when
// the menu is left.
#include "finance/vat/vat.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The three tables with their index files, MUT selected and related to REK and INZ. False
// after telling what failed; every table is closed then.
bool openVatTables(App& app) {
    struct Table {
        int area;
        int indexFiles;
    };
    for (const Table t : {Table{kInzArea, 2}, Table{kRekArea, 3}, Table{kMutArea, 4}}) {
        if (!useShowTable(app, t.area, false, 5, t.indexFiles)) {
            DBCLOSEALL(app);
            return false;
        }
    }
    WorkArea& mut = app.db.area(kMutArea);
    Status st = mut.setRelation(kRekArea, [](const WorkArea& a) { return a.text("REKNR"); }, "MUT->reknr");
    if (st.ok()) st = mut.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "MUT->inzcd");
    if (st.ok()) st = app.db.select(kMutArea);
    if (!st.ok()) {
        reportReadFailure(app, st);
        DBCLOSEALL(app);
        return false;
    }
    return true;
}

}  // namespace

void GRBg(App& app) {
    if (!openVatTables(app)) return;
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
