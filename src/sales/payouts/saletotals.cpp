// "Totaaloverzicht verkocht en kasgeld": the numbers sold in a period, of chosen animal groups,
// added up per sale date, cash desk and animal group with subtotals per date or per cash desk
// (or per animal group only), and the cash box of the sale: commission, sale-card fees, what
// is still to be paid out and the cash money the box must hold.
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/payouts/payoutparts.hpp"
#include "sales/payouts/payouts.hpp"
#include "sales/sales.hpp"

namespace zandor {

namespace {

using payouts::amountText;
using payouts::Ending;
using payouts::piece;

// Counts and amounts of some numbers sold.
struct SoldSums {
    // This counts sales records: one with two or three cages still adds 1. The commission is not
    // kept here but taken as gross minus net where it is printed.
    long count = 0;
    Money gross;
    Money net;
    void add(const payouts::SaleAmounts& a) {
        ++count;
        gross += a.gross;
        net += a.net;
    }
};

// The date with its four-digit year and the cash desk, then the animal group from kGroupTab.
constexpr int kGroupTab = 2268;
// Six stops serve seven cells, as the first cell stands at the margin. The four right tabs are the
// same as in groupTabs, which keeps the number and the amounts in the same columns in both
// layouts.
const TabStops& lineTabs() {
    static const TabStops stops = {leftTab(1134),   leftTab(kGroupTab), rightTab(5808),
                                   rightTab(7083), rightTab(8358), rightTab(9633)};
    return stops;
}
// For lines that start with one label: four stops for the number, net, commission and gross behind
// it.
const TabStops& groupTabs() {
    static const TabStops stops = {rightTab(5808), rightTab(7083), rightTab(8358), rightTab(9633)};
    return stops;
}

// Keeps three levels of sums: line, section and whole run. walkSoldTotals compares the keys, calls
// lineEnd and then sectionEnd when they change, and count for each record; closing is only
// meaningful after that walk. The choice is held by reference and has to outlive this object.
class SoldTotals {
public:
    SoldTotals(App& app, const payouts::SoldChoice& choice) : app_(app), choice_(choice) {}

    std::string pageHeader() const {
        const RtfSettings& r = app_.user.r;
        std::vector<std::string> titles;
        // The first two titles follow the order of the cells in lineEnd. Per animal group both are
        // left out, and the titles start at "Diergroep".
        if (choice_.order == 'D') titles = {"Verkocht", "Kassa"};
        if (choice_.order == 'K') titles = {"Kassa", "Verkocht"};
        for (const char* t : {"Diergroep", "Aantal", "Netto", "Provisie", "Bruto"}) titles.emplace_back(t);
        std::string text = payouts::tabsFormat(lineTabs()) +
                           paragraphOf(app_.rtf, r.r_koplijsten,
                                       std::string("Totaaloverzicht verkoop op ") + (choice_.order == 'K' ? "kassa" : "datum")) +
                           paragraphOf(app_.rtf, r.r_TekstSmall, payouts::showLine(app_, choice_.period.pair())) +
                           payouts::emptyLine(app_, r.r_TekstSmall);
        if (choice_.order == 'G') text += payouts::tabsFormat(groupTabs());
        text += piece(app_, r.r_TekstSmall + "JJNN", tabbed(app_.rtf, titles)) + app_.rtf.rtf_regel;
        // The tab stops are given again after the header, for the lines of the document itself.
        return zandor::pageHeader(text) + payouts::tabsFormat(choice_.order == 'G' ? groupTabs() : lineTabs());
    }

    // The keys of the current record: of its section (date or cash desk; none per group) and
    // of its line (date, cash desk and group; the group alone per group).
    std::string sectionKey() const {
        // Per animal group the key is the same for every record, so it never changes during the
        // walk.
        if (choice_.order == 'G') return {};
        return choice_.order == 'D' ? dateText() : vrk().text("KASSA");
    }
    std::string lineKey() const {
        if (choice_.order == 'G') return payouts::saleGroup(app_);
        // The bar keeps the parts apart, so that two different combinations cannot run together
        // into one key. Keys are only compared for being equal, so the same sequence of parts
        // serves both orders.
        return dateText() + "|" + vrk().text("KASSA") + "|" + payouts::saleGroup(app_);
    }

    // The current record, when it counts: on its line, in its section and in the run.
    void count() {
        // A record outside the choice adds nothing, so a line or a section can come to its end
        // with a count of zero.
        if (!payouts::soldInChoice(app_, choice_)) return;
        const payouts::SaleAmounts a = payouts::saleAmounts(app_);
        // The date, desk and group are kept from the first record counted, because lineEnd is
        // called when the table already stands on the record of the next line.
        if (line_.count == 0) {
            lineDate_ = dateText();
            lineDesk_ = vrk().text("KASSA");
            lineGroup_ = payouts::saleGroup(app_);
        }
        line_.add(a);
        section_.add(a);
        total_.add(a);
        cardFees_ += vrk().money("TEKBEDRAG");
        // What was paid at the desk is taken off the net price: 45.00 net with nothing paid leaves
        // 45.00 to pay, and with 45.00 paid it leaves nothing.
        toPay_ += a.net - vrk().money("KASBEDRAG");
    }

    // The line of the key that ended, when a number counted on it; empty otherwise.
    std::string lineEnd() {
        if (line_.count == 0) return {};
        app_.con.screen().say(24, 0, PADRIGHT("Datum: " + lineDate_ + " Kassa: " + lineDesk_, 80));
        std::vector<std::string> cells;
        // The cells come in the order of the titles in pageHeader; per animal group the line
        // starts with the group name.
        if (choice_.order == 'D') cells = {lineDate_, lineDesk_};
        if (choice_.order == 'K') cells = {lineDesk_, lineDate_};
        cells.push_back(AllTrim(GROEP(app_, lineGroup_, 3)));
        addSums(cells, line_, false);
        // The count of zero makes the next counted record set the date, desk and group afresh, so
        // those texts need no clearing.
        line_ = {};
        ++sectionLines_;
        return piece(app_, app_.user.r.r_TekstSmall, tabbed(app_.rtf, cells));
    }

    // The subtotal of the section that ended, when it had two lines or more.
    std::string sectionEnd() {
        std::string text;
        // After a single line the subtotal would only repeat that line.
        if (sectionLines_ > 1) {
            // The empty cell takes the margin, so that "Subtotaal" comes at the first stop, under
            // the animal groups. This needs a stop less than a normal line, so the usual stops are
            // put back behind it.
            std::vector<std::string> cells = {"", "Subtotaal"};
            addSums(cells, section_, false);
            text = payouts::tabsFormat({leftTab(kGroupTab), rightTab(5808), rightTab(7083), rightTab(8358), rightTab(9633)}) +
                   piece(app_, app_.user.r.r_TekstSmall + "JJNN", tabbed(app_.rtf, cells)) +
                   payouts::tabsFormat(lineTabs()) + payouts::emptyLine(app_, app_.user.r.r_TekstSmall);
        }
        // The sums start again even when no subtotal was written; otherwise a section of one line
        // would end up in the next subtotal.
        section_ = {};
        sectionLines_ = 0;
        return text;
    }

    // The cash box is built up in steps: with 500.00 gross and 450.00 net the commission is 50.00,
    // card fees of 20.00 make the income 70.00, and 100.00 still to be paid out brings the box to
    // 170.00. These amounts stand against the right tab at 8358, the commission column of the
    // lines above.
    std::string closing() const {
        const RtfSettings& r = app_.user.r;
        const RtfPieces& p = app_.rtf;
        const Money commission = total_.gross - total_.net;
        std::vector<std::string> cells = {"Totaal"};
        addSums(cells, total_, true);
        return payouts::tabsFormat(groupTabs()) + piece(app_, r.r_TekstSmall + "JNNN", tabbed(p, cells)) +
               payouts::tabsFormat({rightTab(8358)}) + p.rtf_regel +
               piece(app_, r.r_TekstSmall, tabbed(p, {"Verkoopkaarten op de show", amountText(cardFees_)})) +
               p.rtf_regel +
               piece(app_, r.r_TekstSmall + "JNNN",
                     tabbed(p, {"Totaal inkomsten op de show", amountText(commission + cardFees_)})) +
               p.rtf_regel +
               piece(app_, r.r_TekstSmall, tabbed(p, {"Nog uit te betalen verkochte dieren", amountText(toPay_)})) +
               p.rtf_regel +
               piece(app_, r.r_TekstSmall + "JNNN",
                     tabbed(p, {"Totaal kasgeld verkoopkas", amountText(commission + cardFees_ + toPay_)})) +
               p.rtf_regel +
               paragraphOf(p, r.r_TekstSmall + "NJNN",
                           "Bij de inkomsten ook nog de verkoopkaarten via het inschrijfgeld bij optellen.") +
               p.rtf_enddoc;
    }

private:
    const WorkArea& vrk() const { return app_.db.area(kVrkArea); }
    std::string dateText() const { return DTOC(vrk().date("DATUM"), true); }
    // The sequence of number, net, commission and gross has to match the titles in pageHeader. The
    // last parameter only chooses how the number is written.
    static void addSums(std::vector<std::string>& cells, const SoldSums& s, bool plainCount) {
        cells.push_back(plainCount ? payouts::countText(s.count) : AllTrim(ESTR(static_cast<double>(s.count), 12, 0)));
        cells.push_back(amountText(s.net));
        cells.push_back(amountText(s.gross - s.net));
        cells.push_back(amountText(s.gross));
    }

    App& app_;
    const payouts::SoldChoice& choice_;
    SoldSums line_;
    SoldSums section_;
    SoldSums total_;
    // Counts the lines written in this section, not the records on them.
    int sectionLines_ = 0;
    Money cardFees_;
    Money toPay_;
    std::string lineDate_, lineDesk_, lineGroup_;
};

// A line or section is closed when the next record has another key, so equal keys must follow each
// other in the table. For records with keys A, A, B the line of A is written on reaching B, and
// that of B at the end of the table.
Ending walkSoldTotals(App& app, RtfRun& out, SoldTotals& totals) {
    WorkArea& vrk = app.db.area(kVrkArea);
    RunProgress progress(app, "verkoopoverzichten (totaal)");
    bool started = false;
    std::string section, line;
    // The walk begins at the record on which the table stands; it does not go to the top itself.
    // From the second turn on, the status is that of the skip.
    for (Status s;; s = vrk.skip(1)) {
        if (!s.ok()) {
            reportShowTableFailure(app, kVrkArea, s);
            return Ending::failed;
        }
        const bool end = vrk.eof();
        // No key is read at the end of the table; there the flag closes what is still open, not
        // the empty text.
        const std::string nextSection = end ? std::string() : totals.sectionKey();
        const std::string nextLine = end ? std::string() : totals.lineKey();
        // A new section also closes the line. This must come before the section is closed, since
        // lineEnd raises the number of lines that decides on a subtotal. An empty text means
        // nothing was counted and is not written.
        if (started && (end || nextLine != line || nextSection != section)) {
            if (const std::string text = totals.lineEnd(); !text.empty() && !out.RTFWRITE(text)) return Ending::failed;
        }
        if (started && (end || nextSection != section)) {
            if (const std::string text = totals.sectionEnd(); !text.empty() && !out.RTFWRITE(text)) return Ending::failed;
        }
        if (end) break;
        if (progress.stopRequested()) return Ending::brokenOff;
        started = true;
        section = nextSection;
        line = nextLine;
        totals.count();
    }
    return Ending::complete;
}

}  // namespace

void TThveb(App& app) {
    const std::optional<payouts::SoldChoice> choice = payouts::askSoldChoice(
        app, "Totaaloverzicht verkoop", "DKG", "Op volgorde van (D)atum, (K)assa of (G)een subtotalen");
    if (!choice) return;
    // The order of the table has to match the keys of SoldTotals. In another order the same key
    // would come back later and give a second line.
    const int type = choice->order == 'D'   ? payouts::kVrkTempByDateDeskGroup
                     : choice->order == 'K' ? payouts::kVrkTempByDeskDateGroup
                                            : payouts::kVrkTempByGroup;
    SoldTotals totals(app, *choice);
    // The closing is passed as a function because the sums are still zero at this point; they are
    // filled during the walk.
    payouts::runList(app, {"Verkoop Totaaloverzicht verkocht",
                           [&app, type](std::string& file) { return payouts::useSoldOrder(app, type, file); },
                           [&] { return payouts::documentStart(app, false, 1130, 1130, 567, 1130) + totals.pageHeader(); },
                           [&](RtfRun& out) { return walkSoldTotals(app, out, totals); },
                           [&totals] { return totals.closing(); }});
}

}  // namespace zandor
