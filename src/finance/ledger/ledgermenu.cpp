// The fixed-data menu of the bookkeeping and the ledger-accounts menu. Leaving the accounts
// menu gives the ten daybooks the names of their accounts 1000 to 1090.
#include "finance/ledger/ledgerrules.hpp"
#include "finance/ledger/ledgerscreens.hpp"
#include "finance/settings/financesettings.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The daybook names from the accounts 10n0 of REK; a missing account names its daybook
// "Onbekend". A read that fails is told and leaves the names as they were.
void refreshDaybookNames(App& app) {
    if (Status s = nameDaybooksAfterAccounts(app, app.db.area(kRekArea)); !s) reportReadFailure(app, s);
}

}  // namespace

void GRBf(App& app) {
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Submenu", "Vaste gegevens", [&app] {
        Menu m;
        m.add("Grootboekrekeningen / rekeningschema", "Onderhoud en overzichten van grootboekrekeningen",
              [&app] { GRBfa(app); });
        m.add("Rubrieken", "Onderhoud en overzichten van rubrieken", [&app] { GRBfb(app); });
        m.add("Financiële instellingen"_cp, "Bedragen inschrijfgelden,afkorting dagboek en verplichte rekeningnummers",
              [&app] { SYSc_be(app); });
        m.add("Importeren nieuw rekeningschema", "Nieuw rekeningschema inlezen", [&app] { GRBfd(app); });
        m.add("Einde", "Terug naar het vorig menu");
        return m;
    }, options);
    DBCLOSEALL(app);
}

void GRBfa(App& app) {
    if (!ledger::useChartTables(app, true)) return;  // the user was told which table; the fixed-data menu closes what opened
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Grootboekrekeningen", "Vaste gegevens", [&app] {
        Menu m;
        m.add("Invoeren grootboekrekeningen", "Invoeren en wijzigen van het rekeningschema", [&app] { GRBfaa(app); });
        m.add("Bladeren en wijzigen grootboekrekeningen", "Bladeren en wijzigen van het rekeningschema",
              [&app] { GRBfab(app); });
        m.add("Afdrukken grootboekrekeningen", "Overzicht van het rekeningschema", [&app] { GRBfad(app); });
        m.add("Einde", "Terug naar het vorig menu");
        return m;
    }, options);
    app.con.screen().say(24, 0, Session::cTekstMoment);
    app.db.area(kRekArea).clearRelations();  // REK -> RUB, the one relation the chart tables have
    refreshDaybookNames(app);
    DBCLOSEALL(app);
}

}  // namespace zandor
