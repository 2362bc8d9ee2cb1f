// The list of the items not collected: every item still selected for collection after the
// collection files were made, with its mandate, and the count and total.
#include "finance/fees/fees.hpp"
#include "finance/sepa/sepadocs.hpp"
#include "finance/sepa/sepascreens.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The mandate kind of the exhibitor in words; empty without a mandate.
std::string leftoverMandateWords(const WorkArea& inz) {
    // The kind alone cannot tell a first collection from a later one, so INCAANTAL decides for
    // "D": 0 gives "1e incasso", 3 gives "Doorlopend". A kind other than "D" or "E" leaves the
    // cell empty.
    const std::string kind = AllTrim(inz.text("INCMACHT"));
    if (kind == "D") return inz.number("INCAANTAL") > 0 ? "Doorlopend" : "1e incasso";
    if (kind == "E") return "Eenmalig";
    return {};
}

// Body paragraphs whose wrapped lines continue under the mandate column.
ParagraphFormat leftoverTabs() {
    // The negative first-line indent cancels the left indent: a line starts at 0 and its wrapped
    // rest at 13458, the last stop given here. Change the three values together.
    ParagraphFormat format = debitListTabs({11049, 12467, 13458});
    format.firstLineIndent = -13458;
    format.leftIndent = 13458;
    return format;
}

// Works on the current FIN record and the INZ record related to it. The three cells added here
// fall under Machtiging, Datum and Mandaat in the header of GRBacie, so their order must follow
// that header.
std::string leftoverLine(const App& app) {
    const RtfPieces& p = app.rtf;
    const WorkArea& inz = app.db.area(kInzArea);
    std::vector<std::string> cells = debitListCells(app);
    cells.push_back(leftoverMandateWords(inz));
    cells.push_back(DTOC(inz.date("INCDATUM"), true));
    cells.push_back(AllTrim(inz.text("MANDAAT")));
    return p.rtf_begin + RTFOPMAAK("16") + tabbed(p, cells) + p.rtf_eind;
}

}  // namespace

void GRBacie(App& app) {
    InputScreen screen(app, "Niet-geïncasseerd"_cp, "Incasso");
    Field& wanted = debitYesNoField(screen, 9, "Overzicht restant aanmaken (j/n)", Session::ja);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run() || wanted.text() != Session::ja) return;

    WorkArea& inz = app.db.area(kInzArea);
    WorkArea& fin = app.db.area(kFinArea);
    // The relation finds the exhibitor by INZCD, so INZ must be in code order before it is set.
    Status s = inz.setOrder(kInzByCode);
    if (s.ok()) s = fin.setOrder(kFinByExhibitor);
    if (s.ok()) {
        fin.clearRelations();
        s = fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->inzcd");
    }
    if (!s.ok()) return reportReadFailure(app, s);
    FeeList list(app, "INC Overzicht restant");
    if (!list.open(5)) return;
    if (!list.write(debitListSetup(app))) return;
    if (!list.write(debitListHeader(app, leftoverTabs(), "Restant niet-geïncasseerd"_cp, "", "16JJNN",
                                    {"Code", "Naam", "Plaats", "Saldo", "Incasso", "Bank", "Machtiging", "Datum",
                                     "Mandaat"})))
        return;
    int count = 0;
    Money sum;
    const auto runningTotal = [&] {
        app.con.screen().say(14, 5, "Totaal niet-geïncasseerd: "_cp + feeAmount(sum, 12));
    };
    if (!list.walk("aanmaken lijst restant", [&] {
            // Items that were faulty or passed the bank's limit keep this status when a file is
            // made. Returning true skips a record without ending the walk; a failed write returns
            // false.
            if (debitStatusOf(fin.text("INCSTATUS")) != DebitStatus::Selected) return true;
            ++count;
            sum += fin.money("INCBEDRAG");
            return list.write(leftoverLine(app));
        }, runningTotal))
        return;
    // Written after the walk, when count and sum are complete. FIN keeps its relation here; GRBaci
    // clears it afterwards.
    if (!list.write(debitListTotal(app, "Totaal niet-geïncasseerd: "_cp, count, sum))) return;
    list.finish();
}

}  // namespace zandor
