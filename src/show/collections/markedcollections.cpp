// "Alleen overzicht van gemarkeerde collecties": per exhibitor and collection mark the total of
// the points of the entries marked at entry with that mark, both animals of a pair counted,
// printed for the collections whose total reaches the minimum.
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

// The walk over CAT in the order of exhibitor and collection mark; a collection is the marked
// entries of one exhibitor with one mark.
class MarkedCollections : public TotalsWalk {
public:
    MarkedCollections(App& app, RtfRun& out, const TotalsAnswers& a, std::optional<std::set<std::string>> exhibitors)
        : TotalsWalk(app, out, a, std::move(exhibitors), "aanmaken overzicht collectie") {}

    bool walk() override {
        for (read_ = cat_.goTop(); more();) {
            if (progress_.stopRequested()) return true;
            if (!exhibitorChosen()) {
                next();
                continue;
            }
            const std::string key = collectionKey();
            const std::string caption = p_.rtf_tab + RTFCONVERT(field("MARKCOLL")) + p_.rtf_tab +
                                        exhibitorCaption(app_) + p_.rtf_eind;
            progress_.line([&] { return catRelated(app_, kInzArea, "NAAM"); });
            long total = 0;
            int count = 0;
            std::string lines;
            while (more() && collectionKey() == key) {
                if (progress_.stopRequested()) return true;
                if (counted()) {
                    total += entryPoints(field("PUNTEN")).both();
                    ++count;
                    if (a_.perAnimal) lines += animalLines();
                }
                next();
            }
            if (!read_.ok()) return true;
            if (count > 0 && total >= a_.minimum &&
                !out_.RTFWRITE((a_.perAnimal ? p_.rtf_regel : std::string()) + p_.rtf_begin +
                               RTFOPMAAK(r_.r_TekstSmall) + pointsText(total) + caption + lines))
                return false;
        }
        return true;
    }
private:
    std::string collectionKey() const { return field("INZCD") + field("MARKCOLL"); }

    // An entry of the collection that counts: marked (with the mark asked), of the show group
    // and animal groups asked.
    bool counted() const {
        const std::string mark = field("MARKCOLL");
        if (Empty(mark) || (!Empty(a_.mark) && mark != a_.mark)) return false;
        if (!Empty(a_.showGroup) && field("SUBSHOWCD") != a_.showGroup) return false;
        return a_.groups.contains(Left(field("RASCD"), 2));
    }
    // The entry's line, and for a pair (a score before its "/") the note that both animals count.
    std::string animalLines() const {
        const std::string start = p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall) + p_.rtf_tab + p_.rtf_tab + p_.rtf_tab;
        std::string text = start + entryColumns() + p_.rtf_eind;
        const std::size_t slash = field("PUNTEN").find('/');
        if (slash != std::string::npos && slash > 0)
            text += start + RTFCONVERT("Beide dieren worden geteld!") + p_.rtf_eind;
        return text;
    }
};

std::string markedHeader(App& app, const TotalsAnswers& a) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    std::string selection;
    if (!Empty(a.exhibitors.club)) {
        const std::string club = ZOEKVELDINDBF(app, kSpcArea, 2, a.exhibitors.club, kCodeOrder);
        if (!club.empty()) selection = "Vereniging: " + AllTrim(club);
    }
    if (a.exhibitors.youthOnly) selection += (selection.empty() ? "" : "/") + std::string("Alleen jeugd");
    // The show's line under the title (a long name and place would make the title wrap), when
    // the show has a name.
    const std::string show = showNameAndPlace(app.show);
    std::string header = paragraphOf(p, r.r_kop, "Overzicht collecties") +
                         (show.empty() ? std::string() : paragraphOf(p, r.r_tekst + "NJNN", show));
    if (!selection.empty()) header += paragraphOf(p, r.r_TekstSmall, selection);
    return header + p.rtf_regel + p.rtf_begin + RTFOPMAAK(Left(r.r_TekstSmall, 2) + "NJNN") +
           tabbed(p, {"Punten", "Coll.", "Inzender/Ras en kleur", "Klasse", "Kooi", "Punten", "Predikaat"}) +
           p.rtf_eind;
}

}  // namespace

void TTgjd(App& app) {
    const std::optional<TotalsAnswers> answers = askTotals(app, TotalsList::markedCollections);
    if (!answers) return;
    const TotalsAnswers& a = *answers;
    RtfRun out;
    std::optional<std::set<std::string>> exhibitors;
    RunLines lines(app);  // they go at the box that tells how the list ended
    if (!beginTotals(app, a, out,
                     {std::string("Collectie Overzicht") + (a.perAnimal ? " uitgebreid" : " verkort"),
                      markedHeader(app, a), {850, 1134, 1701}, {6658, 7650, 8642, 9633}, 26},
                     exhibitors, lines))
        return;
    MarkedCollections collections(app, out, a, std::move(exhibitors));
    const bool written = collections.walk();
    finishTotalsDocument(app, out, written, collections.read(), collections.brokenOff());
}

}  // namespace zandor
