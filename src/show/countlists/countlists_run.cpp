// The walk of the printed count lists.
#include "show/countlists/countlists_run.hpp"

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

std::string showLine(App& app) {
    const RtfPieces& p = app.rtf;
    return p.rtf_begin + RTFOPMAAK(app.user.r.r_tekst + "NJNN") + RTFCONVERT(showNameAndPlace(app.show)) +
           p.rtf_eind;
}

bool openCountList(App& app, RtfRun& out, const std::string& name) {
    out.cBestand = name;
    // The hold on CAT is tried only once the document is prepared; whichever of the two fails, the
    // same clean-up below follows.
    if (PREPAIRPRINTTOFILE(app, out) && holdCountSelection(app)) return true;
    out.abandon();
    DBUNLOCKALL(app);
    return false;
}

bool startCountList(App& app, RtfRun& out, const PageSetup& page, const std::string& header,
                    const std::string& body) {
    // A copy, because the caller's set-up is const. Only the footnotes are switched off; the
    // orientation stays as the caller set it, so landscape lists pass through here as well.
    PageSetup portrait = page;
    portrait.footnotes = false;
    return out.RTFWRITE(documentHeader(app.rtf, app.user.r, pageSetupString(portrait), true)) &&
           out.RTFWRITE(pageHeader(header) + body);
}

bool useTemporaryOrder(App& app, int type, const std::string& what) {
    WorkArea& cat = app.db.area(kCatArea);
    std::string file;
    const Result<OrderName> order = INDEXTIJDELIJK(app, cat, type, file);
    // Failing to build the order and failing to select it end in one status and one message. The
    // caller still has to abandon its open document.
    const Status ordered = order.ok() ? cat.setOrder(order.value()) : order.status();
    if (ordered.ok()) return true;
    tellFault(app, ordered, Situation::doing("De volgorde " + what + " van " + DBFBESTANDNAAM(app, true, true, kCatArea) +
                                             " kan niet worden gemaakt; de lijst is niet gemaakt."));
    return false;
}

CountListWalk::CountListWalk(App& app, RtfRun& out)
    : app(app), cat(app.db.area(kCatArea)), p(app.rtf), r(app.user.r), progress(app, "afdrukken aantallen"),
      out_(out), lines_(app) {}

bool CountListWalk::start() {
    lines_.hint(Session::cTekstAfbreken);
    // Needed after a temporary order has taken control, since the first entry in that order can be
    // another than the one CAT stood on.
    read_ = cat.goTop();
    return read_.ok();
}

// The outcome is kept in read_, which makes more() false after a failed read and lets finish()
// tell such a failure from a break-off or a failed write.
bool CountListWalk::next() {
    read_ = cat.skip(1);
    return read_.ok();
}

std::string CountListWalk::related(int area, const char* name) const {
    const WorkArea& child = app.db.area(area);
    return child.eof() ? std::string() : child.text(name);
}

bool CountListWalk::stop() {
    // Once the user has stopped, the answer stays true and progress is not asked again, so
    // finish() still sees it after the loops have unwound.
    brokenOff_ = brokenOff_ || progress.stopRequested();
    return brokenOff_;
}

std::string CountListWalk::heading(const std::string& text) const {
    return p.rtf_begin + RTFOPMAAK(r.r_subkop) + RTFCONVERT(text) + p.rtf_eindkp + p.rtf_regelkp;
}

// CAT must be in an order that keeps the animal groups together, or a group would get its heading
// more than once. The callback must leave CAT where it is, because the loop itself goes to the
// next entry.
bool CountListWalk::linesPerAnimalGroup(const std::function<std::string(const std::string& groupName)>& lines) {
    while (more()) {
        const std::string group = Left(field("RASCD"), 2);
        const std::string name = AllTrim(GROEP(app, group, 3));
        if (stop()) return false;
        bool headed = false;
        while (more() && Left(field("RASCD"), 2) == group) {
            if (stop()) return false;
            std::string text = lines(name);
            if (!text.empty() && !headed) {
                // The heading is put before the first text that is not empty and goes out in the
                // same write. If three entries give "", "a" and "b", it stands before "a" only.
                text.insert(0, p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_subkop) + RTFCONVERT("Diergroep: " + name) +
                                   p.rtf_eind);
                headed = true;
            }
            if (!text.empty() && !write(text)) return false;
            if (!next()) return false;
        }
    }
    return readOk();
}

// Adds to `total` without clearing it, so the caller starts it at 0. Each call of animalGroup must
// move CAT past at least one entry or end with false, otherwise the inner loop would not end.
bool ShowGroupWalk::showGroups(int& total) {
    while (more()) {
        const std::string code = field("SUBSHOWCD");
        // Set before the heading is written, as derived lists use the name in their lines and
        // totals.
        showGroupName = AllTrim(ZOEKVELDINDBF(app, kSubshowArea, 2, code, kCodeOrder));
        const std::string caption = AllTrim(code) + " " + showGroupName;
        if (!write(showGroupHeading(caption))) return false;
        int count = 0;
        while (more() && field("SUBSHOWCD") == code) {
            if (!animalGroup(code, count)) return false;
        }
        if (!readOk()) return false;
        total += count;
        if (!write(showGroupTotal(caption, count))) return false;
    }
    return readOk();
}

void CountListWalk::finish(bool complete) {
    lines_.end();  // the run is over: the box that closes it stands without its hint
    // A false `complete` does not say what went wrong, so the causes are tested in turn: a failed
    // read first, then a break-off by the user. What remains is a finished list or a failed write.
    if (!read_.ok()) {
        out_.abandon();  // an earlier document of the name stays as it was
        reportReadFailure(app, read_);
        return;
    }
    if (brokenOff_) return finishBrokenOff(app, out_, "de aantallen");  // a failed write is told there
    if (complete && out_.RTFWRITE(p.rtf_enddoc)) {
        finishDocument(app, out_);  // a failed close is told there
        return;
    }
    FCLOSE(app, out_);  // the failed write is told there; nothing is made
}

std::string cageRunTabs() {
    return paragraphFormat({.tabs = {leftTab(0), leftTab(992), leftTab(4108), leftTab(5100), leftTab(7933),
                                     rightTab(kCageRunCountTab)}});
}

bool CageRunWalk::walk() {
    int total = 0;
    if (!showGroups(total)) return false;
    // An empty selection gets no grand total and still counts as a complete run.
    return total == 0 || write(p.rtf_regel + totalLine("Totaal", "JJNJ", total));
}

std::string CageRunWalk::totalLine(const std::string& label, const std::string& flags, int count) const {
    // The paragraph gets a single stop, so one tab brings the count to 9781 whatever the label's
    // length. cageRunTabs() then puts the stops back for the lines that follow.
    return paragraphFormat({.tabs = {rightTab(kCageRunCountTab)}}) + p.rtf_begin + RTFOPMAAK(r.r_tekst + flags) +
           RTFCONVERT(label) + p.rtf_tab + std::to_string(count) + p.rtf_eind + cageRunTabs() + p.rtf_regel;
}

std::string CageRunWalk::breedName() { return AllTrim(PADRIGHT(RASNAAM(app), 26)); }

std::string CageRunWalk::showGroupTotal(const std::string& caption, int count) const {
    return totalLine("Totaal " + Lower(caption), "JJNN", count);
}

// A run ends when the cage size changes, not when a size has been used up: entries with sizes 1,
// 1, 2, 1 give three lines with counts 2, 1 and 1, and a group total of 4.
bool CageRunWalk::animalGroup(const std::string& showGroup, int& showCount) {
    const std::string group = Left(field("RASCD"), 2);
    const std::string name = AllTrim(GROEP(app, group, 3));
    if (stop()) return false;
    if (!write(heading("Diergroep: " + name))) return false;
    int count = 0;
    const auto inGroup = [&] {
        return more() && field("SUBSHOWCD") == showGroup && Left(field("RASCD"), 2) == group;
    };
    while (inGroup()) {
        const std::string cageSize = related(kRasArea, "KOOIMAAT");
        // The first cage and breed go into the text now, while CAT is still on the first entry of
        // the run.
        std::string text = p.rtf_begin + RTFOPMAAK(r.r_tekst) + RTFCONVERT(AllTrim(field("KOOI"))) + p.rtf_tab +
                           RTFCONVERT(breedName()) + p.rtf_tab;
        std::string lastCage, lastBreed;
        int run = 0;
        while (inGroup() && related(kRasArea, "KOOIMAAT") == cageSize) {
            if (stop()) return false;
            ++run;
            progress.line([&] { return name + " " + field("KOOI") + " " + related(kRasArea, "RAS"); });
            // Renewed before each next(), because after the loop CAT is already on the entry
            // behind the run. The size was taken from the current entry, so the loop is entered at
            // least once.
            lastCage = AllTrim(field("KOOI"));
            lastBreed = breedName();
            if (!next()) return false;
        }
        count += run;
        text += RTFCONVERT(lastCage) + p.rtf_tab + RTFCONVERT(lastBreed) + p.rtf_tab +
                RTFCONVERT(AllTrim(cageSize)) + p.rtf_tab + std::to_string(run) + p.rtf_eind;
        if (!write(text)) return false;
    }
    if (!readOk()) return false;
    showCount += count;
    return write(p.rtf_regel + totalLine("Totaal " + Lower(name), "JJNN", count));
}

}  // namespace zandor
