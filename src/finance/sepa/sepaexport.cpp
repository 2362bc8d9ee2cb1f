// The spreadsheet export of the debit items in a collection file: one row per item of the
// kinds asked for, with the exhibitor's address and bank data and the fee columns, for a
// mailing that announces the collection.
#include "finance/fees/fees.hpp"
#include "finance/sepa/sepadocs.hpp"
#include "finance/sepa/sepascreens.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/exportnames.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The longest field name of the export: the fee columns' names are cut to it.
constexpr std::size_t kDebitExportNameLength = 9;

// The debit kind of an exported item in words.
std::string exportKindWords(std::string_view incstatus) {
    switch (debitStatusOf(incstatus)) {
    case DebitStatus::OneOff: return "Eenmalig";
    case DebitStatus::First: return "1e keer doorlopend";
    case DebitStatus::Recurring: return "Doorlopend";
    default: return {};
    }
}

// A text field of the exhibitor, of the fee record's exhibitor.
std::function<Value(const WorkArea&)> memberText(const char* field) {
    return [field](const WorkArea& fin) { return Value(fin.database().area(kInzArea).text(field)); };
}
std::function<Value(const WorkArea&)> feeMoney(std::string field) {
    return [field](const WorkArea& fin) { return Value(fin.money(field)); };
}

// The columns of the export: the field names of the fee columns come from their titles ("A_"
// and the title of column 1, ...), each name plain and unique in the table.
ExportRun debitExportRun(App& app) {
    ExportRun run{"INC export incasso", "", "export"};
    std::vector<std::string> names = {"Code", "Naam", "Naam_2", "Adres", "Postcode", "Plaats", "Land"};
    for (int i = 1; i <= 10; ++i)
        names.push_back(std::string(1, static_cast<char>('A' + i - 1)) + "_" + AllTrim(FINOMSCHRIJVINGKOLOM(app, i)));
    for (const char* name : {"Verschil", "Totaal", "Onverwerk", "Betaald", "Saldo", "Incasso", "Bank", "bic",
                             "Machtigin", "Datummach", "Mandaat"})
        names.push_back(name);
    names = exportFieldNames(names, kDebitExportNameLength);
    std::size_t n = 0;
    const auto column = [&](char type, int length, int decimals, std::string title,
                            std::function<Value(const WorkArea&)> value) {
        run.column({names[n++], type, length, decimals}, std::move(title), std::move(value));
    };
    column('N', 5, 0, "Code", [](const WorkArea& fin) { return Value(Val(fin.text("INZCD"))); });
    column('C', 24, 0, "Naam",
           [](const WorkArea& fin) { return Value(NAAMNORMAAL(fin.database().area(kInzArea).text("NAAM"))); });
    column('C', 24, 0, "Naam (alfabetisch)", memberText("NAAM"));
    column('C', 20, 0, "Adres", memberText("ADRES"));
    column('C', 7, 0, "Postcode", memberText("POSTCD"));
    column('C', 23, 0, "Plaats", memberText("PLAATS"));
    column('C', 3, 0, "Land", memberText("LAND"));
    for (int i = 1; i <= 11; ++i)
        column('N', 10, 2, AllTrim(FINOMSCHRIJVINGKOLOM(app, i)), feeMoney("BEDRAG" + std::to_string(i)));
    column('N', 10, 2, "Totaal", feeMoney("TOTAAL"));
    column('N', 10, 2, "Onverwerkte betaling", feeMoney("ONVERWERK"));
    column('N', 10, 2, "Betaald", feeMoney("BETAALD"));
    column('N', 10, 2, "Saldo", [](const WorkArea& fin) { return Value(FeeAmounts::read(fin).open()); });
    column('N', 10, 2, "Incasso", feeMoney("INCBEDRAG"));
    column('C', 22, 0, "Bank", memberText("BGNR"));
    column('C', 11, 0, "BIC", memberText("BIC"));
    column('C', 20, 0, "Machtiging", [](const WorkArea& fin) { return Value(exportKindWords(fin.text("INCSTATUS"))); });
    column('D', 8, 0, "Datum machtiging",
           [](const WorkArea& fin) { return Value(fin.database().area(kInzArea).date("INCDATUM")); });
    column('C', 35, 0, "Mandaat", memberText("MANDAAT"));
    return run;
}

}  // namespace

void GRBacidx(App& app) {
    InputScreen screen(app, "Export Excel", "Incasso");
    const DebitKindFields kindFields = debitKindFields(screen);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return;
    const DebitKindChoice kinds = kindFields.choice();
    if (kinds.none()) return;

    WorkArea& fin = app.db.area(kFinArea);
    if (const Status s = fin.setOrder(kFinByExhibitor); !s.ok()) return reportShowTableFailure(app, kFinArea, s);
    ExportRun run = debitExportRun(app);
    run.takes = [kinds](const WorkArea& f) { return kinds.takes(f.text("INCSTATUS")); };
    runExport(app, run, fin, [](const WorkArea& f) {
        return JUSTLEFT(f.text("INZCD")) + " " + f.database().area(kInzArea).text("NAAM");
    });
}

}  // namespace zandor
