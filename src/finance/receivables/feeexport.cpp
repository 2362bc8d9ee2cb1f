// "Export inschrijfgeld naar Excel": the fee records, all or those with something open, to a
// workbook in a short layout (name, address and the four amounts) or an extended one (also the
// youth mark, the entries, every fee column, the debit amount and the mandate).
#include "finance/fees/fees.hpp"
#include "finance/receivables/receivables.hpp"
#include "finance/receivables/receivablesrun.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/exportnames.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The longest field name of the export: the fee columns' names are cut to it.
constexpr std::size_t kFeeExportNameLength = 9;

struct FeeExportAnswers {
    std::string order = "N";   // N name, I exhibitor code
    std::string which = "A";   // A every record, O only those with something open
    std::string layout = "K";  // K short, U extended
};

bool readFeeExportForm(App& app, FeeExportAnswers& a) {
    InputScreen screen(app, "Export Excel", "Betalingen");
    screen.prompt(9, 5, "Op volgorde van (N)aam of (I)nzenderscode", 60);
    screen.field(9, 70, &a.order, "!", oneOf("NI"));
    screen.prompt(11, 5, "(A)lles of alleen met (O)penstaand inschrijfgeld", 60);
    screen.field(11, 70, &a.which, "!", oneOf("AO"));
    screen.prompt(13, 5, "(K)ort of (U)itgebreid overzicht", 60);
    screen.field(13, 70, &a.layout, "!", oneOf("KU"));
    screen.status(Session::cTekstPagedown);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    return screen.form().run();
}

std::function<Value(const WorkArea&)> exhibitorText(const char* field) {
    return [field](const WorkArea& fin) { return Value(exhibitorOf(fin).text(field)); };
}
std::function<Value(const WorkArea&)> feeMoney(std::string field) {
    return [field](const WorkArea& fin) { return Value(fin.money(field)); };
}

// The columns both layouts begin with; the address as wide as `addressWidth`.
void exhibitorColumns(ExportRun& run, const std::vector<std::string>& names, std::size_t& n) {
    const auto column = [&](char type, int length, std::string title, std::function<Value(const WorkArea&)> value) {
        run.column({names[n++], type, length, 0}, std::move(title), std::move(value));
    };
    column('N', 5, "Code", [](const WorkArea& fin) { return Value(Val(fin.text("INZCD"))); });
    column('C', 30, "Naam", [](const WorkArea& fin) { return Value(NAAMNORMAAL(exhibitorOf(fin).text("NAAM"))); });
    column('C', 30, "Naam (alfabetisch)", exhibitorText("NAAM"));
    column('C', 30, "Adres", exhibitorText("ADRES"));
    column('C', 8, "Postcode", exhibitorText("POSTCD"));
    column('C', 30, "Plaats", exhibitorText("PLAATS"));
    column('C', 3, "Land", exhibitorText("LAND"));
}

void amountColumn(ExportRun& run, std::string name, std::string title, std::function<Value(const WorkArea&)> value) {
    run.column({std::move(name), 'N', 10, 2}, std::move(title), std::move(value));
}

Value openValue(const WorkArea& fin) { return Value(openAmount(fin)); }

ExportRun shortExportRun() {
    ExportRun run{"FIN Export inschrijfgelden kort overzicht", "", "export"};
    const std::vector<std::string> names = {"Code", "Naam", "Naam_2", "Adres", "Postcode", "Plaats", "Land"};
    std::size_t n = 0;
    exhibitorColumns(run, names, n);
    run.columns[2].title = "Naam_2";
    amountColumn(run, "Totaal", "Totaal", feeMoney("TOTAAL"));
    amountColumn(run, "Onverwerk", "Onverwerk", feeMoney("ONVERWERK"));
    amountColumn(run, "Betaald", "Betaald", feeMoney("BETAALD"));
    amountColumn(run, "Saldo", "Saldo", openValue);
    return run;
}

// The extended layout: the field of fee column i is named after its title ("A_" and the title
// of column 1, ...), each name plain and unique in the table; the workbook shows the titles.
ExportRun extendedExportRun(App& app) {
    ExportRun run{"FIN Export inschrijfgelden uitgebreid overzicht", "", "export"};
    std::vector<std::string> names = {"Code", "Naam", "Naam_2", "Adres", "Postcode", "Plaats", "Land", "Jeugd",
                                      "Aantal"};
    for (int i = 1; i <= 10; ++i)
        names.push_back(std::string(1, static_cast<char>('A' + i - 1)) + "_" + AllTrim(FINOMSCHRIJVINGKOLOM(app, i)));
    for (const char* name : {"Verschil", "Totaal", "Onverwerk", "Betaald", "Saldo", "Incasso", "Bank", "BIC",
                             "Machtigin", "Datummach", "Mandaat"})
        names.push_back(name);
    names = exportFieldNames(names, kFeeExportNameLength);
    std::size_t n = 0;
    exhibitorColumns(run, names, n);
    const auto column = [&](char type, int length, int decimals, std::string title,
                            std::function<Value(const WorkArea&)> value) {
        run.column({names[n++], type, length, decimals}, std::move(title), std::move(value));
    };
    column('C', 1, 0, "Jeugdlid", exhibitorText("JEUGD"));
    column('N', 5, 0, "Aantal ingeschreven", [](const WorkArea& fin) { return Value(exhibitorOf(fin).number("AANTAL")); });
    for (int i = 1; i <= 11; ++i)
        column('N', 10, 2, AllTrim(FINOMSCHRIJVINGKOLOM(app, i)), feeMoney(feeColumnField(i)));
    column('N', 10, 2, "Totaal", feeMoney("TOTAAL"));
    column('N', 10, 2, "Onverwerkt", feeMoney("ONVERWERK"));
    column('N', 10, 2, "Betaald", feeMoney("BETAALD"));
    column('N', 10, 2, "Saldo", openValue);
    column('N', 10, 2, "Incasso", feeMoney("INCBEDRAG"));
    column('C', 22, 0, "Bank", exhibitorText("BGNR"));
    column('C', 11, 0, "BIC", exhibitorText("BIC"));
    column('C', 1, 0, "Machtiging", exhibitorText("INCMACHT"));
    column('D', 8, 0, "Datum machtiging", [](const WorkArea& fin) { return Value(exhibitorOf(fin).date("INCDATUM")); });
    column('C', 35, 0, "Mandaat", exhibitorText("MANDAAT"));
    return run;
}

}  // namespace

void GRBax(App& app) {
    FeeExportAnswers answers;
    if (!readFeeExportForm(app, answers)) return;
    WorkArea& fin = app.db.area(kFinArea);
    Status st = fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->INZCD");
    if (st.ok()) st = fin.setOrder(answers.order == "I" ? kFinByExhibitor : kFinByName);
    if (!st.ok()) {
        fin.clearRelations();
        return reportShowTableFailure(app, kFinArea, st);
    }
    ExportRun run = answers.layout == "K" ? shortExportRun() : extendedExportRun(app);
    if (answers.which == "O") run.takes = [](const WorkArea& f) { return !openAmount(f).isZero(); };
    run.hold = [&app, &fin] { return holdForPrint(app, fin, 3); };
    runExport(app, run, fin, [](const WorkArea& f) {
        return JUSTLEFT(f.text("INZCD")) + " " + exhibitorOf(f).text("NAAM");
    });
    fin.clearRelations();
}

}  // namespace zandor
