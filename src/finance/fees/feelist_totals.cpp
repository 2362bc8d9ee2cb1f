// "Totaalbedragen inschrijfgeld": the totals of the eleven fee columns and of the records'
// totals over the whole fee table, on screen while they are added up and in a document, with
// the check that the column totals add up to the grand total.
#include <array>

#include "finance/fees/feelist_run.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// The sums of the list: [i - 1] fee column i, [11] the records' totals.
using ColumnTotals = std::array<Money, kFeeColumns + 1>;
constexpr std::size_t kGrandTotal = kFeeColumns;

// The screen row of each sum: the columns on rows 5 to 15, the grand total on row 17.
int totalsRow(std::size_t i) { return i == kGrandTotal ? 17 : 5 + static_cast<int>(i); }

void paintTotalsLabels(App& app) {
    for (std::size_t i = 0; i <= kGrandTotal; ++i) {
        // Column 11 holds the differences of payments, whatever its title.
        const std::string label = i == kGrandTotal        ? std::string("Totaal")
                                  : i + 1 == kFeeColumns ? std::string("Betalingsverschillen")
                                                         : feeColumnTitle(app, static_cast<int>(i) + 1);
        app.con.screen().say(totalsRow(i), 10, PADRIGHT(label, 35, '.') + ":");
    }
}

void paintTotals(App& app, const ColumnTotals& totals) {
    for (std::size_t i = 0; i < totals.size(); ++i) app.con.screen().say(totalsRow(i), 50, ESTR(totals[i], 12, 2));
}

std::string totalsHeader(App& app) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    return pageHeader(paragraphFormat({.tabs = {leftTab(0)}}) +
                      paragraphOf(p, r.r_tekst + "JNNN", "Totaal inschrijfgeld") +
                      paragraphOf(p, r.r_TekstSmall, showNameWithYear(app.show)) +
                      p.rtf_regel) +
           paragraphFormat({.tabs = {leftTab(567), rightTab(8500)}});
}

// The column lines, the grand total and, when the columns do not add up to it, the line that
// says so with their sum.
std::string totalsBody(App& app, const ColumnTotals& totals) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    std::string body;
    Money columns;
    for (int i = 1; i <= kFeeColumns; ++i) {
        const Money total = totals[static_cast<std::size_t>(i - 1)];
        columns += total;
        body += p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_tekst) +
                tabbed(p, {"", feeColumnTitle(app, i), feeAmount(total, 12)}) + p.rtf_eind;
    }
    body += p.rtf_regel + p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_tekst + "JNNN") +
            tabbed(p, {"Totaal", feeAmount(totals[kGrandTotal], 12)}) + p.rtf_eind;
    if (columns != totals[kGrandTotal])
        body += p.rtf_regel + paragraphOf(p, r.r_tekst, "Verschil geconstateerd. Totaal kolommen is " +
                                                            feeAmount(columns, 12) + ".");
    return body;
}

}  // namespace

void GRBaacb(App& app) {
    BEELDSCHERM(app, "Inschrijfgeld totalen", "Financieel");
    ColumnTotals totals{};
    paintTotalsLabels(app);
    paintTotals(app, totals);
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Starten met afdrukken totalen", 1)) return;  // follows the menu choice

    FeeList list(app, "FIN Totaallijst inschrijfgeld ");
    if (!list.open(5)) return;
    const std::string page = pageSetupString({.landscape = true, .footnotes = false});
    if (!list.write(documentHeader(app.rtf, app.user.r, page, true)) || !list.write(totalsHeader(app))) return;
    const WorkArea& fin = app.db.area(kFinArea);
    const bool walked = list.walk(
        "totalen inschrijfgeld",
        [&] {
            const FeeAmounts amounts = FeeAmounts::read(fin);
            for (std::size_t i = 0; i < amounts.columns.size(); ++i) totals[i] += amounts.columns[i];
            totals[kGrandTotal] += amounts.totaal;
            return true;
        },
        [&] { paintTotals(app, totals); });
    paintTotals(app, totals);  // the sums as far as the run came
    if (!walked || !list.write(totalsBody(app, totals)) || !list.finish()) return;
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the list he started
}

}  // namespace zandor
