// "Gespecificeerd totaaloverzicht verkocht": every number sold in a period, of chosen animal
// groups, one line each, in blocks per sale date or per cash desk, with a total per animal group,
// a subtotal per block and a final total that counts the numbers.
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
using payouts::relatedText;

// The headings, subtotals and final total write out their own style starting with the same 16, so
// changing this one changes only the detail lines, group totals and empty lines.
constexpr const char* kDetailStyle = "16";

// Lists each number and adds it to its group, its block and the run. A group is one animal group
// on one date at one desk; a block is a date or a desk and holds groups. The choice is held by
// reference and must outlive the list.
class SoldNumbersList {
public:
    SoldNumbersList(App& app, const payouts::SoldChoice& choice) : app_(app), choice_(choice) {}

    // The sale date (with its four-digit year) and the cash desk, each in a column of its own
    // under its heading, then the cages.
    TabStops detailTabs() const {
        // Eleven stops serve twelve cells, the first cell standing at the margin. Only the first
        // stop depends on the order: a date in front takes more room than a cash desk.
        TabStops stops = {leftTab(byDate() ? 1000 : 567)};
        for (const TabStop& t : {leftTab(1600), leftTab(2250), leftTab(2900), leftTab(3550), leftTab(7367),
                                 rightTab(11333), leftTab(11616), rightTab(13883), rightTab(14733), rightTab(15583)})
            stops.push_back(t);
        return stops;
    }

    std::string pageHeader() const {
        const RtfSettings& r = app_.user.r;
        const std::string title =
            std::string("Totaaloverzicht verkoop op ") + (byDate() ? "datum" : "kassa") + " met specificatie";
        // The stops are set inside the header for the titles and once more behind it for the
        // detail lines.
        return zandor::pageHeader(payouts::tabsFormat(detailTabs()) + paragraphOf(app_.rtf, r.r_koplijsten, title) +
                                  paragraphOf(app_.rtf, "18", payouts::showLine(app_, choice_.period.pair())) +
                                  payouts::emptyLine(app_, "18") +
                                  piece(app_, "16JJNN",
                                        tabbed(app_.rtf, {byDate() ? "Verkocht" : "Kassa", byDate() ? "Kassa" : "Verkocht",
                                                          "Kooi 1", "Kooi 2",
                                                          "Kooi 3", "Ras", "Kleur", "Klasse", "Te koop gezet", "Netto",
                                                          "Bruto", "Totaal"})) +
                                  app_.rtf.rtf_regel) +
               payouts::tabsFormat(detailTabs());
    }

    std::string blockKey() const { return byDate() ? dateText() : vrk().text("KASSA"); }
    // Date and desk are both in the key, whichever of them makes the block, so a group never runs
    // on over a change of either.
    std::string groupKey() const { return dateText() + "|" + vrk().text("KASSA") + "|" + payouts::saleGroup(app_); }

    // The line of the current number when it is listed (empty otherwise); its amounts go
    // into the sums of its group, its block and the run.
    std::string detail() {
        // A number outside the choice gives an empty text and touches no sums, so it cannot open a
        // group or a block.
        if (!payouts::soldInChoice(app_, choice_)) return {};
        const payouts::SaleAmounts a = payouts::saleAmounts(app_);
        // The texts for the group total are kept now, because groupEnd is called when the table
        // has already moved to the next group.
        if (groupCount_ == 0) {
            groupName_ = AllTrim(GROEP(app_, payouts::saleGroup(app_), 3));
            groupDate_ = dateText();
            groupDesk_ = vrk().text("KASSA");
        }
        ++groupCount_;
        ++blockCount_;
        ++count_;
        // A group adds up gross only, as its total line prints one amount. Blocks and the run add
        // up net as well.
        groupGross_ += a.gross;
        blockGross_ += a.gross;
        blockNet_ += a.net;
        gross_ += a.gross;
        net_ += a.net;
        // The block title is fixed at the first number listed, for the same reason as the group
        // texts.
        if (blockCount_ == 1) blockTitle_ = byDate() ? "  Datum verkocht " + dateText() : "Kassa " + vrk().text("KASSA");
        // Without a date of being put up for sale the line shows "Inschrijving" in that column.
        const Date putUp = vrk().date("TEKDATUM");
        std::vector<std::string> cells;
        if (byDate()) cells = {dateText(), vrk().text("KASSA")};
        else cells = {vrk().text("KASSA"), dateText()};
        // With the two cells above this makes eleven, one less than the headings: the column
        // "Totaal" stays empty here and is filled by groupEnd.
        for (const std::string& c : {AllTrim(vrk().text("KOOI")), AllTrim(vrk().text("KOOI2")), AllTrim(vrk().text("KOOI3")),
                                     payouts::breedName(app_, 40), AllTrim(Left(relatedText(app_, kKleurArea, "KLEUR"), 35)),
                                     AllTrim(relatedText(app_, kKlasArea, "KLASKORT")),
                                     putUp.empty() ? std::string("Inschrijving") : DTOC(putUp, true), amountText(a.net),
                                     amountText(a.gross)})
            cells.push_back(c);
        return piece(app_, kDetailStyle, tabbed(app_.rtf, cells));
    }

    // The total of the group that ended, when it listed a number.
    std::string groupEnd() {
        if (groupCount_ == 0) return {};
        app_.con.screen().say(24, 0, PADRIGHT("Datum: " + groupDate_ + " Kassa: " + groupDesk_, 80));
        // The single right tab at 15583 is that of the column "Totaal", so the group total stands
        // beside the gross prices and not among them. The stops for the detail lines follow at
        // once, as the next number relies on them.
        std::string text = payouts::tabsFormat({rightTab(15583)}) +
                           piece(app_, kDetailStyle, tabbed(app_.rtf, {"* Totaal " + groupName_, amountText(groupGross_)})) +
                           payouts::tabsFormat(detailTabs());
        // The zero count also makes the next number listed keep new group texts.
        groupCount_ = 0;
        groupGross_ = {};
        return text;
    }

    // The subtotal of the block that ended, when it listed a number; its sums start again.
    std::string blockEnd() {
        // A block in which no number was listed leaves nothing behind, not even empty lines.
        if (blockCount_ == 0) return {};
        std::string text = payouts::emptyLine(app_, kDetailStyle) + totalsFormat() +
                           piece(app_, "16JJNN",
                                 tabbed(app_.rtf, {"Subtotaal " + blockTitle_, amountText(blockNet_), amountText(blockGross_)})) +
                           payouts::emptyLine(app_, kDetailStyle) + payouts::tabsFormat(detailTabs());
        // The next number listed becomes number 1 of its block and so sets the new title. The sums
        // of the run are left alone.
        blockCount_ = 0;
        blockNet_ = {};
        blockGross_ = {};
        return text;
    }

    std::string closing() const {
        // The totals of the run are never reset, so this belongs after the whole walk. It ends
        // with the end of the document, and nothing may be written after it.
        return totalsFormat() +
               piece(app_, "16JNNN",
                     tabbed(app_.rtf, {"Totaal (aantal nummers: " + payouts::countText(count_) + ")", amountText(net_),
                                       amountText(gross_)})) +
               app_.rtf.rtf_enddoc;
    }

private:
    bool byDate() const { return choice_.order == 'D'; }
    const WorkArea& vrk() const { return app_.db.area(kVrkArea); }
    std::string dateText() const { return DTOC(vrk().date("DATUM"), true); }
    // Net under "Netto", gross under "Bruto", as on the lines.
    static std::string totalsFormat() { return payouts::tabsFormat({rightTab(13883), rightTab(14733)}); }

    App& app_;
    const payouts::SoldChoice& choice_;
    // Three nested levels: groupEnd resets the first count, blockEnd the second, and the third
    // runs on to the final total.
    long groupCount_ = 0, blockCount_ = 0, count_ = 0;
    Money groupGross_, blockGross_, blockNet_, gross_, net_;
    std::string groupName_, groupDate_, groupDesk_, blockTitle_;
};

// Totals are written when the key of the next record differs, so the table must be in the order of
// the block and, within it, of the group.
Ending walkSoldNumbers(App& app, RtfRun& out, SoldNumbersList& list) {
    WorkArea& vrk = app.db.area(kVrkArea);
    RunProgress progress(app, "verkoopoverzichten (totaal)");
    bool started = false;
    std::string block, group;
    // An empty text counts as written, so a number that is not listed does not end the walk as a
    // failure.
    const auto write = [&out](const std::string& text) { return text.empty() || out.RTFWRITE(text); };
    for (Status s;; s = vrk.skip(1)) {
        if (!s.ok()) {
            reportShowTableFailure(app, kVrkArea, s);
            return Ending::failed;
        }
        const bool end = vrk.eof();
        const std::string nextBlock = end ? std::string() : list.blockKey();
        const std::string nextGroup = end ? std::string() : list.groupKey();
        // The group closes before the block, so its total comes above the subtotal it belongs to.
        // The keys are tested first: calling groupEnd resets the sums, so it may only run at a
        // real change.
        if (started && (end || nextGroup != group || nextBlock != block) && !write(list.groupEnd())) return Ending::failed;
        if (started && (end || nextBlock != block) && !write(list.blockEnd())) return Ending::failed;
        // Only now may the walk stop: the last group and block have just been closed by the two
        // lines above.
        if (end) break;
        // Breaking off is looked at between records, before the current one is listed.
        if (progress.stopRequested()) return Ending::brokenOff;
        started = true;
        block = nextBlock;
        group = nextGroup;
        if (!write(list.detail())) return Ending::failed;
    }
    return Ending::complete;
}

}  // namespace

// Asks for the choice, then hands the list to runList as functions for the table order, the start,
// the walk and the closing. All of them work on the one list object made here, whose sums grow
// during the walk.
void tthvec(App& app) {
    const std::optional<payouts::SoldChoice> choice =
        payouts::askSoldChoice(app, "Gespecificeerd overzicht", "DK", "Op volgorde van (D)atum of (K)assa");
    if (!choice) return;
    SoldNumbersList list(app, *choice);
    // Only D and K are offered, so anything but D means the order by desk. It has to agree with
    // byDate() in the list, or the blocks would break up.
    const int type = choice->order == 'D' ? payouts::kVrkTempByDateDeskGroup : payouts::kVrkTempByDeskDateGroup;
    payouts::runList(app, {"Verkoop Totaaloverzicht verkocht met specificatie",
                           [&app, type](std::string& file) { return payouts::useSoldOrder(app, type, file); },
                           [&] { return payouts::documentStart(app, true, 567, 567, 567, 1130) + list.pageHeader(); },
                           [&](RtfRun& out) { return walkSoldNumbers(app, out, list); },
                           [&list] { return list.closing(); }});
}

}  // namespace zandor
