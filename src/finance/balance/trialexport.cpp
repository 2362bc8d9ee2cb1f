// "Export saldibalans naar Excel" (GRBee): every ledger account, in account order, as one row of
// a workbook with its group's name and number, its kind and side, its budgets and amounts as
// stored (with their signs) and the text of its VAT code; four titles carry the book years.
#include "finance/balance/balance.hpp"
#include "finance/balance/balancereports.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/reports/reports.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

ExportRun trialExportRun(App& app) {
    ExportRun run{"GRB Export saldibalans", "***  Bezig met export balans ***", "export balans"};
    const auto text = [](const char* field) { return [field](const WorkArea& r) { return Value(r.text(field)); }; };
    const auto money = [](const char* field) { return [field](const WorkArea& r) { return Value(r.money(field)); }; };
    const App* a = &app;
    run.column({"REKNR", 'C', 4}, "Rekeningnummer", text("REKNR"));
    run.column({"NAAM", 'C', 25}, "Rekeningnaam", text("NAAM"));
    run.column({"RUBRIEK", 'C', 30}, "Rubriek", [a](const WorkArea& r) {
        return Value(relatedFieldText(*a, kRubArea, kRubByCode, "RUBRIEK", r.text("RUBRIEK"), "NAAM"));
    });
    run.column({"RUBRNR", 'C', 3}, "Rubrieknummer", text("RUBRIEK"));
    run.column({"BR", 'C', 1}, "Balans of resultaat", text("BR"));
    run.column({"DC", 'C', 1}, "Debet of credit", text("DC"));
    run.column({"BUDGETKJ", 'N', 9}, "Budget" + AllTrim(balance::bookYear(app, 1)), money("BUDGETKJ"));
    run.column({"BUDGETLJ", 'N', 9}, "Budget " + balance::bookYear(app, 0), money("BUDGETLJ"));
    run.column({"BEDRAGLJ", 'N', 13, 2}, "Bedrag " + balance::bookYear(app, 0), money("BEDRAGLJ"));
    run.column({"BEDRAGVJ", 'N', 13, 2}, "Bedrag " + AllTrim(balance::bookYear(app, -1)), money("BEDRAGVJ"));
    run.column({"BTWCD", 'C', 1}, "Btw code", text("BTWCD"));
    run.column({"BTWINFO", 'C', 25}, "Btw info", [a](const WorkArea& r) { return Value(BTWCODETEKST(*a, r.text("BTWCD"))); });
    return run;
}

}  // namespace

void GRBee(App& app) {
    exportLedgerTable(app, kRekArea, kRekByNumber, {"Export balans", "Balansen", "Export van de balans"},
                      trialExportRun(app), [](const WorkArea& r) { return r.text("REKNR") + " " + r.text("NAAM"); });
}

}  // namespace zandor
