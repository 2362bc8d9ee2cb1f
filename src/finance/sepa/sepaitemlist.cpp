// The extra list of the debit items that went into a collection file: one line per
// item of the kinds asked for, on request the mandate under it, and the count and total.
#include "finance/fees/fees.hpp"
#include "finance/sepa/sepadocs.hpp"
#include "finance/sepa/sepascreens.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// The debit kind of a written item in words.
std::string itemListKindWords(std::string_view incstatus) {
    switch (debitStatusOf(incstatus)) {
    case DebitStatus::OneOff: return "Eenmalig";
    case DebitStatus::First: return "1e incasso";
    case DebitStatus::Recurring: return "Doorlopend";
    default: return {};
    }
}

ParagraphFormat itemListTabs() { return debitListTabs({11049, 12892, 14167}); }

std::string itemListSelection(const DebitKindChoice& kinds) {
    std::string words = " / selectie: ";
    if (kinds.oneOff) words += " - eenmalig";
    if (kinds.first) words += " - 1e incasso";
    if (kinds.recurring) words += " - (vervolg) doorlopende incasso";
    return words;
}

// The item line of FIN's current row, with the mandate line under it when asked.
std::string itemListLine(const App& app, bool mandate) {
    const RtfPieces& p = app.rtf;
    const WorkArea& inz = app.db.area(kInzArea);
    const std::string style = app.user.r.r_TekstVerrySmall;
    std::vector<std::string> cells = debitListCells(app);
    cells.push_back(itemListKindWords(app.db.area(kFinArea).text("INCSTATUS")));
    cells.push_back(DTOC(inz.date("INCDATUM"), true));
    std::string line = p.rtf_begin + RTFOPMAAK(style) + tabbed(p, cells) + p.rtf_eind;
    if (mandate) {
        line += p.rtf_begin + RTFOPMAAK(style);
        for (int i = 0; i < 6; ++i) line += p.rtf_tab;
        line += RTFCONVERT(AllTrim(inz.text("MANDAAT"))) + p.rtf_eind;
    }
    return line;
}

}  // namespace

void GRBacida(App& app) {
    InputScreen screen(app, "Extra specificatie", "Incasso");
    const DebitKindFields kindFields = debitKindFields(screen);
    Field& mandateField = debitYesNoField(screen, 12, "Mandaat afdrukken (j/n)", Session::nee);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return;
    const DebitKindChoice kinds = kindFields.choice();
    const bool mandate = mandateField.text() == Session::ja;
    if (kinds.none() && !mandate) return;

    WorkArea& fin = app.db.area(kFinArea);
    if (const Status s = fin.setOrder(kFinByExhibitor); !s.ok()) return reportShowTableFailure(app, kFinArea, s);
    FeeList list(app, "INC Incasso specificatie");
    if (!list.open(5)) return;
    if (!list.write(debitListSetup(app))) return;
    const std::string heads = mandate ? "Machtiging/Mandaat" : "Machtiging";
    if (!list.write(debitListHeader(app, itemListTabs(), "Specificatie incasso-opdrachten",
                                    itemListSelection(kinds), "18JJNN",
                                    {"Code", "Naam", "Plaats", "Saldo", "Incasso", "Bank", heads, "Datum"})))
        return;
    int count = 0;
    Money sum;
    const auto runningTotal = [&] {
        app.con.screen().say(14, 5, "Totaal incasso: " + feeAmount(sum, 12));
    };
    if (!list.walk("aanmaken incassolijst", [&] {
            if (!kinds.takes(fin.text("INCSTATUS"))) return true;
            ++count;
            sum += fin.money("INCBEDRAG");
            return list.write(itemListLine(app, mandate));
        }, runningTotal))
        return;
    if (!list.write(debitListTotal(app, "Totaal ", count, sum)) || !list.finish()) return;
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the list he started
}

}  // namespace zandor
