// The balance-reports menu (GRBe, "Balans enz."): INZ, REK, RUB and MUT opened shared, MUT
// related to its account and exhibitor and REK to its group, REK on its first account, and the
// five reports; every table is closed when the menu is left.
#include "finance/balance/balance.hpp"
#include "finance/balance/balancereports.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/reports/reports.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace balance {

std::string bookYear(const App& app, int offset) {
    if (offset == 0) return app.show.mm_cShowJaar;
    return PADLEFT(std::to_string(static_cast<int>(Val(app.show.mm_cShowJaar)) + offset), 4);
}

}  // namespace balance

namespace {

// The four tables with the relations set and REK on its first account. False after telling
// what failed; every area is closed then.
bool openBalanceTables(App& app) {
    if (!openLedgerTables(app)) return false;
    WorkArea& rek = app.db.area(kRekArea);
    Status st = rek.setRelation(kRubArea, [](const WorkArea& a) { return a.text("RUBRIEK"); }, "REK->rubriek");
    if (st.ok()) st = rek.goTop();
    if (!st.ok()) {
        reportReadFailure(app, st);
        DBCLOSEALL(app);
        return false;
    }
    return true;
}

}  // namespace

void GRBeaCard(App& app, const std::string& account, bool vat) {
    GRBdbCard(app, account,
              account == "1100" ? LedgerCardKind::exhibitor : vat ? LedgerCardKind::vat : LedgerCardKind::standard);
}

void GRBe(App& app) {
    if (!openBalanceTables(app)) return;
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Submenu", "Balans enz.", [&app] {
        Menu m;
        m.add("Bladeren saldibalans", "Bladeren in de saldibalans en onderliggende boekingen", [&app] { GRBea(app); });
        m.add("Afdrukken saldibalans", "Afdrukken saldibalans als wordbestand", [&app] { GRBeb(app); });
        m.add("Financieel verslag", "Balans en staat van baten & lasten met specificatie", [&app] { GRBec(app); });
        m.add("Invoeren en wijzigen van budgetten en bedragen " + balance::bookYear(app, -1),
              "Invoeren/wijzigen budgetten en aanpassen balans vorig boekjaar", [&app] { GRBed(app); });
        m.add("Export saldibalans naar Excel", "Omzetting naar een Excel bestand", [&app] { GRBee(app); }, 2);
        m.add("Einde", "Terug naar het vorig menu");
        return m;
    }, options);
    DBCLOSEALL(app);
}

}  // namespace zandor
