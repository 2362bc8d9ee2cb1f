// "Export grootboekmutaties naar Excel" (GRBde): every mutation of MUT, in the order of account
// and date, as one row of a workbook with the account's name, its group, the exhibitor's name,
// the text of the VAT code, the daybook and the month of the booking date. Over the copies of
// "Na boeken" the lines not yet posted are exported too (their description begins with "* ").
#include "finance/ledger/ledger.hpp"
#include "finance/reports/ledgerreports.hpp"
#include "finance/reports/reports.hpp"
#include "platform/console/console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The group of the mutation's account (REK stands on it once the account's name was read).
std::string exportGroupField(const App& app, const char* field) {
    const WorkArea& rek = app.db.area(kRekArea);
    if (rek.eof()) return {};
    return relatedFieldText(app, kRubArea, kRubByCode, "RUBRIEK", rek.text("RUBRIEK"), field);
}

ExportRun mutationExportRun(App& app) {
    ExportRun run{"GRB Export grootboekmutaties", "***  Bezig met export grootboek ***", "export grootboek"};
    const auto text = [](const char* field) { return [field](const WorkArea& m) { return Value(m.text(field)); }; };
    const App* a = &app;
    run.column({"REKNR", 'C', 4}, "Rekeninnummer", text("REKNR"));
    run.column({"NAAM", 'C', 25}, "Naam", [a](const WorkArea& m) { return Value(ledgerreports::accountName(*a, m)); });
    run.column({"REKNAAM", 'C', 32}, "Rekening + Naam", [a](const WorkArea& m) {
        return Value(m.text("REKNR") + " - " + AllTrim(ledgerreports::accountName(*a, m)));
    });
    run.column({"JOURNAAL", 'C', 5}, "Journaal", [a](const WorkArea& m) { return Value(FINJOURNAAL(*a, m.text("JOURNAAL"))); });
    run.column({"DATUM", 'D', 8}, "Datum", [](const WorkArea& m) { return Value(m.date("DATUM")); });
    run.column({"MAAND", 'N', 2}, "Maand", [](const WorkArea& m) { return Value(static_cast<double>(m.date("DATUM").month())); });
    run.column({"OMSCHR", 'C', 25}, "Omschrijving", text("OMSCHR"));
    run.column({"BEDRAG", 'N', 13, 2}, "Bedrag", [](const WorkArea& m) { return Value(m.money("BEDRAG")); });
    run.column({"BTWCD", 'C', 1}, "Btw code", text("BTWCD"));
    run.column({"BTWBEDRAG", 'N', 13, 2}, "Btw bedrag", [](const WorkArea& m) { return Value(m.money("BTWBEDRAG")); });
    run.column({"BTWINFO", 'C', 25}, "Btw info", [a](const WorkArea& m) { return Value(BTWCODETEKST(*a, m.text("BTWCD"))); });
    run.column({"INZNAAM", 'C', 30}, "Inzendersnaam", [a](const WorkArea& m) { return Value(ledgerreports::exhibitorName(*a, m)); });
    run.column({"INZCD", 'N', 5}, "Inzenderscode", [](const WorkArea& m) { return Value(Val(m.text("INZCD"))); });
    run.column({"JOURNLNR", 'C', 1}, "Journaalnummer", text("JOURNAAL"));
    run.column({"STUKNR", 'C', 3}, "Boekstuknummer", text("STUKNR"));
    run.column({"VERWNR", 'C', 5}, "Verwerkingsnnummer", text("VERWNR"));
    // The account's name is read first (column 2), which puts REK on the line's account.
    run.column({"RUBNR", 'C', 3}, "Rubrieknummer", [a](const WorkArea&) { return Value(exportGroupField(*a, "RUBRIEK")); });
    run.column({"RUBNAAM", 'C', 30}, "Rubrieknaam", [a](const WorkArea&) { return Value(exportGroupField(*a, "NAAM")); });
    return run;
}

}  // namespace

void exportLedgerTable(App& app, int area, OrderName order, const LedgerExportScreen& texts, const ExportRun& run,
                       const std::function<std::string(const WorkArea&)>& rowText) {
    WorkArea& table = app.db.area(area);
    BEELDSCHERM(app, texts.title, texts.menu);
    Screen& screen = app.con.screen();
    KLEUR(app, 2);
    screen.box(11, 15, 13, 63, Session::cFrames);
    screen.say(12, 17, texts.box);
    KLEUR(app, 1);
    screen.clearRect(23, 0, 24, 79);
    if (const Status st = table.setOrder(order); !st.ok()) return reportReadFailure(app, st);
    ExportRun held = run;
    held.hold = [&app, &table] { return holdForPrint(app, table, 3); };  // LOCKFILE told why
    runExport(app, held, table, rowText);  // the export tells its failures and the workbook it made
    // The table in its order again on the way out (the export may have moved it).
    table.useOrder(order);
}

void GRBde(App& app) {
    exportLedgerTable(app, kMutArea, kMutByAccount,
                      {"Export grootboek", "Grootboekkaarten", "Export van grootboek"}, mutationExportRun(app),
                      [](const WorkArea& m) { return m.text("REKNR") + " " + DTOC(m.date("DATUM")); });
}

}  // namespace zandor
