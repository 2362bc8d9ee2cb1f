// "Lijst inschrijfgeld met specificatie": one line per fee record with its total and its eleven
// fee columns, in name or exhibitor-code order, and the totals of every column at the end.
#include <array>

#include "finance/fees/feelist_run.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// The twelve sums of the list: [0] the records' totals, [i] fee column i.
using BreakdownTotals = std::array<Money, kFeeColumns + 1>;

// The tab stops of the lines (twips from the left margin): the name after a left stop, then
// each amount right-aligned on its own stop.
ParagraphFormat breakdownTabs(std::initializer_list<int> rightStops) {
    ParagraphFormat format;
    format.tabs.push_back(leftTab(567));
    for (int at : rightStops) format.tabs.push_back(rightTab(at));
    return format;
}
// The headings and totals of the total and the even columns (line 1), of the odd columns
// (line 2), and the fee lines with every column.
ParagraphFormat breakdownTabsEven() {
    return breakdownTabs({5950, 7537, 9123, 10710, 12297, 13883, 15470});
}
ParagraphFormat breakdownTabsOdd() { return breakdownTabs({6743, 8330, 9917, 11503, 13090, 14676}); }
ParagraphFormat breakdownTabsLines() {
    return breakdownTabs({5950, 6743, 7537, 8330, 9123, 9917, 10710, 11503, 12297, 13090, 13883, 14676, 15470});
}

std::string breakdownHeader(App& app) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const std::string heading = std::to_string(static_cast<int>(Val(r.r_TekstSmall)) - 1) + "JNNN";
    std::string even = p.rtf_begin + RTFOPMAAK(heading) + tabbed(p, {"Code ", "Naam", "Totaal"});
    for (int i = 2; i <= kFeeColumns; i += 2) even += p.rtf_tab + RTFCONVERT(feeColumnTitle(app, i));
    std::string odd = p.rtf_begin + RTFOPMAAK(heading) + p.rtf_tab;
    for (int i = 1; i <= kFeeColumns; i += 2) odd += p.rtf_tab + RTFCONVERT(feeColumnTitle(app, i));
    return pageHeader(paragraphFormat(breakdownTabsEven()) +
                      paragraphOf(p, r.r_TekstSmall + "JNNN", "Inschrijfgelden (uitgesplitst)") +
                      paragraphOf(p, r.r_TekstSmall, showNameWithYear(app.show)) +
                      even + p.rtf_eind + paragraphFormat(breakdownTabsOdd()) + odd + p.rtf_eind + p.rtf_regel) +
           paragraphFormat(breakdownTabsLines());
}

// The line of the current fee record; its amounts are added to the totals. A column of 0
// prints as `zero`.
std::string breakdownLine(App& app, const std::string& zero, BreakdownTotals& totals) {
    const RtfPieces& p = app.rtf;
    const WorkArea& fin = app.db.area(kFinArea);
    const FeeAmounts amounts = FeeAmounts::read(fin);
    totals[0] += amounts.totaal;
    std::string line = p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstSmall) +
                       tabbed(p, {AllTrim(fin.text("INZCD")), AllTrim(app.db.area(kInzArea).text("NAAM")),
                                  feeAmount(amounts.totaal, 10)});
    for (int i = 1; i <= kFeeColumns; ++i) {
        const Money amount = amounts.column(i);
        totals[static_cast<std::size_t>(i)] += amount;
        line += p.rtf_tab + (amount.isZero() ? zero : feeAmount(amount, 10));
    }
    return line + p.rtf_eind;
}

// The two total lines: the records' total and the even columns, then the odd columns. The
// label stands in the name's column: at the left margin a label wider than the code's column
// would push every total one column to the right.
std::string breakdownTotals(App& app, const BreakdownTotals& totals) {
    const RtfPieces& p = app.rtf;
    const std::string bold = app.user.r.r_TekstSmall + "JNNN";
    std::string even = p.rtf_begin + RTFOPMAAK(bold) + p.rtf_tab + "Totaal";
    for (std::size_t i = 0; i < totals.size(); i += 2) even += p.rtf_tab + feeAmount(totals[i], 11);
    std::string odd = p.rtf_begin + RTFOPMAAK(bold) + p.rtf_tab;
    for (std::size_t i = 1; i < totals.size(); i += 2) odd += p.rtf_tab + feeAmount(totals[i], 11);
    return paragraphFormat(breakdownTabsEven()) + p.rtf_regel + even + p.rtf_eind +
           paragraphFormat(breakdownTabsOdd()) + odd + p.rtf_eind + p.rtf_regel;
}

}  // namespace

void GRBaaca(App& app) {
    InputScreen screen(app, "Open posten", "Financieel");
    screen.prompt(8, 5, "Op volgorde van (N)aam of (I)nzenderscode", 60);
    screen.prompt(10, 5, "Nulbedrag afdrukken als (1) 0,00 (2) - of (3) niets", 60);
    screen.status(Session::cTekstAfbreken);
    Field& order = screen.field(8, 70, std::string("N"), "!", oneOf("NI"));
    Field& zeroMark = screen.field(10, 70, std::string("2"), "9", oneOf("123"));
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return;

    FeeList list(app, "FIN Specificatie inschrijfgelden");
    if (!list.open(5)) return;
    WorkArea& fin = app.db.area(kFinArea);
    if (const Status s = fin.setOrder(order.text() == "I" ? kFinByExhibitor : kFinByName); !s.ok()) {
        reportShowTableFailure(app, kFinArea, s);
        return;
    }
    const std::string zero = zeroMark.text() == "1" ? "0,00" : zeroMark.text() == "2" ? "-" : " ";
    const std::string page = pageSetupString({.landscape = true, .footnotes = false});
    if (!list.write(documentHeader(app.rtf, app.user.r, page, true)) || !list.write(breakdownHeader(app))) return;
    BreakdownTotals totals{};
    if (!list.walk("specificatie inschrijfgeld", [&] { return list.write(breakdownLine(app, zero, totals)); }))
        return;
    if (!list.write(breakdownTotals(app, totals)) || !list.finish()) return;
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime,
               "U kunt in Word alles selecteren en dan plakken in een leeg Excel plakken om rekenkundige bewerkingen "
               "uit te voeren.",
               "Tip");  // ends the list he started
}

}  // namespace zandor
