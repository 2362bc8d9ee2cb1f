// "Overzicht tellen per diergroep/inzenders": per animal group and exhibitor the total of the
// points of his numbers (of one collection mark when one is named), at most N numbers or all
// of them, printed for the exhibitors whose total reaches the minimum.
#include <optional>
#include <set>

#include "platform/docs/rtf.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/collections/collections.hpp"
#include "show/collections/collections_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr int kAllNumbers = 999;

// The walk over CAT in the order of animal group and exhibitor; a block is the numbers of one
// exhibitor in one animal group.
class PointTotals : public TotalsWalk {
public:
    using TotalsWalk::TotalsWalk;

    bool walk() override {
        read_ = cat_.goTop();
        return a_.maximum >= kAllNumbers ? walkAll() : walkLimited();
    }

private:
    std::string group() const { return Left(field("RASCD"), 2); }
    std::string blockKey() const { return group() + field("INZCD"); }
    bool inBlock(const std::string& key) const { return more() && blockKey() == key; }

    bool stop(std::string_view work) {
        brokenOff_ = brokenOff_ || progress_.stopRequested(work);
        return brokenOff_;
    }
    // The entry at which a block may start: its show group, animal group and exhibitor chosen.
    bool starts() const {
        if (!Empty(a_.showGroup) && field("SUBSHOWCD") != a_.showGroup) return false;
        return a_.groups.contains(group()) && exhibitorChosen();
    }
    // On to the next entry at which a block starts; false at the end of CAT, after a failed read
    // or when the user stops.
    bool toBlockStart(std::string_view work) {
        for (; more(); next()) {
            if (stop(work)) return false;
            if (starts()) return true;
        }
        return false;
    }
    // A number of the block that is not looked at: another show group or collection mark.
    bool passedOver() const {
        if (!Empty(a_.showGroup) && field("SUBSHOWCD") != a_.showGroup) return true;
        return !Empty(a_.mark) && field("MARKCOLL") != a_.mark;
    }

    std::string groupHeading() const {
        return p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(Left(r_.r_tekst, 2) + "JNJN") +
               RTFCONVERT(AllTrim(GROEP(app_, group(), 3))) + p_.rtf_eind;
    }
    std::string entryLine() const {
        const std::string& tab = p_.rtf_tab;
        return p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall) + tab + tab + entryColumns() + tab +
               RTFCONVERT(field("MARKCOLL")) + p_.rtf_eind;
    }
    std::string smallNote(const std::string& text) const {
        return p_.rtf_begin + RTFOPMAAK(r_.r_TekstVerrySmall) + p_.rtf_tab + p_.rtf_tab + RTFCONVERT(text) +
               p_.rtf_eind;
    }
    // The pair that did not fit in the N numbers of its block, printed for information.
    std::string pairNotCounted() {
        return entryLine() + smallNote("*** Dit koppel is NIET meegeteld, afgedrukt ter info.");
    }

    // The block of the current entry's exhibitor: its caption now, its lines as they come.
    struct Block {
        std::string key;
        std::string caption;
        long points = 0;
        long count = 0;
        std::string lines;
        bool taken = false;
    };
    Block startBlock() { return {blockKey(), exhibitorCaption(app_), 0, 0, {}, false}; }
    void take(Block& b, const EntryPoints& points) {
        b.points += points.both();
        b.count += points.pair ? 2 : 1;
        b.lines += entryLine();
        b.taken = true;
    }
    // A single counts from 1 point on; a pair always, with both its animals.
    static bool counts(const EntryPoints& points) { return points.pair || points.first >= 10; }

    bool writeBlock(const Block& b) {
        std::string text = (a_.perAnimal ? p_.rtf_regel : std::string()) + p_.rtf_begin +
                           RTFOPMAAK(r_.r_TekstSmall) + pointsText(b.points) + p_.rtf_tab + b.caption + p_.rtf_eind;
        if (a_.perAnimal)
            text += b.lines + smallNote("Aantal geteld: " + AllTrim(ESTR(static_cast<double>(b.count), 10)));
        return out_.RTFWRITE(text);
    }
    void showProgress() {
        progress_.line([&] { return catRelated(app_, kInzArea, "NAAM"); });
    }

    // At most N numbers of each block, in the order of the index (the best first).
    bool walkLimited() {
        std::string heading = "^";
        while (toBlockStart("overzicht tellen")) {
            Block b = startBlock();
            if (group() != heading) {
                heading = group();
                if (!out_.RTFWRITE(groupHeading())) return false;
            }
            while (inBlock(b.key) && b.count < a_.maximum) {
                showProgress();
                if (stop("aanmaken overzicht tellen")) return true;
                const EntryPoints points = entryPoints(field("PUNTEN"));
                if (!passedOver() && counts(points)) take(b, points);
                next();
            }
            while (inBlock(b.key)) {
                if (stop("aanmaken overzicht tellen")) return true;
                if (!passedOver() && entryPoints(field("PUNTEN")).pair) b.lines += pairNotCounted();
                next();
            }
            if (!read_.ok()) return true;
            if (b.points >= a_.minimum && b.points > 0 && !writeBlock(b)) return false;
        }
        return true;
    }

    // Every number of each block; a group's heading only above a block with a number taken.
    bool walkAll() {
        std::string heading = "^";
        while (toBlockStart("overzicht alles tellen")) {
            Block b = startBlock();
            while (inBlock(b.key)) {
                showProgress();
                if (stop("aanmaken overzicht alles tellen")) return true;
                const EntryPoints points = entryPoints(field("PUNTEN"));
                if (!passedOver() && counts(points)) {
                    if (group() != heading) {
                        heading = group();
                        if (!out_.RTFWRITE(groupHeading())) return false;
                    }
                    take(b, points);
                }
                next();
            }
            if (!read_.ok()) return true;
            if (b.taken && b.points >= a_.minimum && !writeBlock(b)) return false;
        }
        return true;
    }

    bool brokenOff_ = false;
};

std::string pointTotalsHeader(App& app, const TotalsAnswers& a) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    std::string title = "Overzicht punten alle nummers";
    if (a.maximum < 300) title += "  (max. " + AllTrim(Str(a.maximum, 3)) + " dieren)";
    // The show's line under the title (a long name and place would make the title wrap), when
    // the show has a name.
    const std::string show = showNameAndPlace(app.show);
    std::string header = paragraphOf(p, r.r_kop, title) +
                         (show.empty() ? std::string() : paragraphOf(p, r.r_tekst + "NJNN", show)) + p.rtf_regel +
                         p.rtf_begin +
                         RTFOPMAAK(Left(r.r_TekstSmall, 2) + "NJNN") +
                         tabbed(p, {"Punten", "Inzender/Ras en kleur", "Klasse", "Kooi", "Punten", "Pred.", "Coll."}) +
                         p.rtf_eind;
    if (!Empty(a.exhibitors.club)) {
        const std::string club = ZOEKVELDINDBF(app, kSpcArea, 2, a.exhibitors.club, kCodeOrder);
        if (!club.empty()) header += paragraphOf(p, r.r_TekstSmall, "Vereniging: " + AllTrim(club));
    }
    if (!Empty(a.mark)) header += paragraphOf(p, r.r_TekstSmall, "Collectie: " + a.mark);
    return header;
}

}  // namespace

void TTgjc(App& app) {
    const std::optional<TotalsAnswers> answers = askTotals(app, TotalsList::allNumbers);
    if (!answers) return;
    const TotalsAnswers& a = *answers;
    RtfRun out;
    std::optional<std::set<std::string>> exhibitors;
    RunLines lines(app);  // they go at the box that tells how the list ended
    if (!beginTotals(app, a, out,
                     {std::string("Collectie Teloverzicht") + (a.perAnimal ? " uitgebreid" : " verkort"),
                      pointTotalsHeader(app, a), {850, 1701}, {6091, 7084, 8076, 9067, 9775},
                      a.maximum >= kAllNumbers ? 40 : 43},
                     exhibitors, lines))
        return;
    PointTotals totals(app, out, a, std::move(exhibitors));
    const bool written = totals.walk();
    finishTotalsDocument(app, out, written, totals.read(), totals.brokenOff());
}

}  // namespace zandor
