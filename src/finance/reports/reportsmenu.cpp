// The ledger-reports menu (GRBd): INZ, REK, RUB and MUT opened shared, MUT related to the
// account, the account's group and the exhibitor of each line, and the five reports.
#include "finance/ledger/ledger.hpp"
#include "finance/reports/ledgerreports.hpp"
#include "finance/reports/reports.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace ledgerreports {

std::string accountName(const App& app, const WorkArea& mut) {
    if (mut.eof()) return {};
    return relatedFieldText(app, kRekArea, kRekByNumber, "REKNR", mut.text("REKNR"), "NAAM");
}

std::string exhibitorName(const App& app, const WorkArea& mut) {
    if (mut.eof() || AllTrim(mut.text("INZCD")).empty()) return {};
    return relatedFieldText(app, kInzArea, kInzByCode, "INZCD", mut.text("INZCD"), "NAAM");
}

std::string accountSeekKey(std::string_view typed) {
    return REPLLEFT(PADLEFT(AllTrim(typed), ledger::kAccountWidth), '0');
}

std::string daybookSeekKey(std::string_view daybook, std::string_view voucher) {
    return PADRIGHT(AllTrim(daybook), 1) + REPLLEFT(PADLEFT(AllTrim(voucher), 3), '0');
}

std::string exhibitorSeekKey(std::string_view typed) { return PADLEFT(AllTrim(typed), 5); }

}  // namespace ledgerreports

namespace {

// The four tables, MUT in its first order and related to REK, RUB (through the
// account's group) and INZ. False after telling which table failed; every area is closed then.
bool openLedgerReportTables(App& app) {
    if (!openLedgerTables(app)) return false;
    // REK is related before RUB: the account's group is read from the account.
    const Status st = app.db.area(kMutArea).setRelation(
        kRubArea, [](const WorkArea& a) { return a.database().area(kRekArea).text("RUBRIEK"); }, "REK->rubriek");
    if (!st.ok()) {
        reportReadFailure(app, st);
        DBCLOSEALL(app);
        return false;
    }
    return true;
}

}  // namespace

void GRBd(App& app) {
    if (!openLedgerReportTables(app)) return;
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Submenu", "Grootboekkaarten", [&app] {
        Menu m;
        m.add("Grootboekkaart op scherm", "Grootboekaart gewoon, met info inzenders of BTW-info", [&app] { GRBdb(app); });
        m.add("Afdrukken grootboekkaarten", "Grootboekoverzichten per rekening", [&app] { GRBdc(app); });
        m.add("Bladeren grootboekmutaties", "Bladeren in de verwerkte financiële mutaties"_cp, [&app] { GRBda(app); });
        m.add("Historisch journaal", "Verwerkingsverslag (achteraf) van de verwerkte mutaties", [&app] { GRBdd(app); });
        m.add("Export grootboekmutaties naar Excel", "Omzetting naar een Excel bestand", [&app] { GRBde(app); }, 2);
        m.add("Einde", "Terug naar het vorig menu");
        return m;
    }, options);
    DBCLOSEALL(app);
}

}  // namespace zandor
