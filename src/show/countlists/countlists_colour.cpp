// "Aantallen per ras en kleur" and "Aantallen per ras, kleur en klasse": per show group,
// animal group and breed with its variety the colours with their counts (and, in the second,
// the classes of each colour on one line), a total per breed of several colours, per animal
// group, per show group and of the whole selection.
#include <algorithm>
#include <string>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Each level of the walk keeps the code of its first entry and runs until that code changes: show
// group, animal group, breed with variety, colour, class. Entries with the same codes must
// therefore stand together, or one colour would get several lines. Counts are handed upward by
// each level after its own loop has ended without a read error.
class ColourCounts : public ShowGroupWalk {
public:
    ColourCounts(App& app, RtfRun& out, bool withClasses) : ShowGroupWalk(app, out), withClasses_(withClasses) {}

    bool walk() {
        int total = 0;
        if (!showGroups(total)) return false;
        // The ten spaces lengthen a short label. If it ended before a left stop, at 425 or, with
        // classes, 850, a tab would be spent on that stop and the count would miss the total
        // column.
        return total == 0 || write(p.rtf_regel + totalLine("Totaal" + Space(10), "JJNJ", total));
    }

private:
    std::string totalLine(const std::string& label, const std::string& flags, int count) const {
        return p.rtf_begin + RTFOPMAAK(r.r_tekst + flags) + RTFCONVERT(label) + p.rtf_tab + p.rtf_tab +
               std::to_string(count) + p.rtf_eind + p.rtf_regel;
    }
    // Breed and variety are compared as one code, so a new variety of the same breed starts a new
    // block with its own total.
    std::string breedKey() const { return field("RASCD") + field("SUBRASCD"); }
    std::string colourName() const {
        const std::string name = AllTrim(related(kKleurArea, "KLEUR"));
        return Empty(name) ? std::string("<Geen kleur>") : name;
    }
    // Spaces and slashes are removed inside the abbreviation too, so "A / B" becomes "ab". The
    // space added behind it separates it from its count.
    std::string classAbbreviation() const {
        return Lower(AllTrim(CHARREM(" /", related(kKlasArea, "KLASKORT")))) + " ";
    }

    std::string showGroupTotal(const std::string& caption, int count) const override {
        return totalLine(withClasses_ ? "Totaal showgroep" : "Totaal " + caption, "JJNN", count);
    }

    bool animalGroup(const std::string& showGroup, int& showCount) override {
        const std::string group = Left(field("RASCD"), 2);
        const std::string name = AllTrim(GROEP(app, group, 3));
        // A true stop() ends the walk. Without classes it is asked before the heading is written,
        // with classes after it, so only the second list can end on a heading without lines.
        if (!withClasses_ && stop()) return false;
        if (!write(heading("Diergroep: " + name))) return false;
        if (withClasses_ && stop()) return false;
        int count = 0;
        while (more() && field("SUBSHOWCD") == showGroup && Left(field("RASCD"), 2) == group) {
            if (!breed(showGroup, name, count)) return false;
        }
        if (!readOk()) return false;
        // Added after the read check, so the show group gets no count of a group that was read in
        // part.
        showCount += count;
        return write(p.rtf_regel + totalLine("Totaal " + name, "JJNJ", count));
    }

    bool breed(const std::string& showGroup, const std::string& groupName, int& groupCount) {
        const std::string key = breedKey();
        const std::string breedName = AllTrim(related(kRasArea, "RAS"));
        if (!write(p.rtf_begin + RTFOPMAAK(withClasses_ ? r.r_tekst + "NNJN" : r.r_tekst) +
                   RTFCONVERT(breedName + " " + AllTrim(related(kVarieteitArea, "NAAM"))) + p.rtf_eindkp))
            return false;
        // inColour below builds on this test, so the same colour code in the next breed is not
        // counted with this one.
        const auto inBreed = [&] { return more() && field("SUBSHOWCD") == showGroup && breedKey() == key; };
        int count = 0, colours = 0;
        while (inBreed()) {
            const std::string colour = field("KLEURCD");
            const std::string name = colourName();
            const auto inColour = [&] { return inBreed() && field("KLEURCD") == colour; };
            // With classes the colour's name gets a line of its own, ahead of the line with the
            // classes and counts. Without them the name is put on the count line further on.
            if (withClasses_ && !write(p.rtf_begin + RTFOPMAAK(r.r_tekst) + p.rtf_tab + RTFCONVERT(name) + p.rtf_eindkp))
                return false;
            std::string classes;
            int colourCount = 0;
            while (inColour()) {
                const std::string klas = field("KLASCD");
                const std::string abbreviation = withClasses_ ? classAbbreviation() : std::string();
                int classCount = 0;
                // Without classes this loop takes the whole colour in one pass, and the classes
                // text it leads to is not printed. With classes it stops at each new KLASCD: two
                // entries of class "A" and one of "B" give "a 2 b 1 ".
                while (inColour() && (!withClasses_ || field("KLASCD") == klas)) {
                    if (stop()) return false;
                    ++classCount;
                    progress.line([&] { return groupName + " " + field("KOOI") + " " + breedName; });
                    if (!next()) return false;
                }
                if (!readOk()) return false;
                colourCount += classCount;
                classes += abbreviation + std::to_string(classCount) + " ";
            }
            if (!readOk()) return false;
            count += colourCount;
            ++colours;
            // The walk now stands on the entry after this colour. If that is outside the breed,
            // this was its last colour, which decides where the counts go and whether an empty
            // line follows.
            const bool last = !inBreed();
            std::string text = withClasses_ ? p.rtf_begin + RTFOPMAAK(r.r_tekst + "NJNN") + p.rtf_tab + p.rtf_tab +
                                                  RTFCONVERT(AllTrim(classes)) + p.rtf_enddoc + p.rtf_begin +
                                                  RTFOPMAAK(r.r_tekst)
                                            : p.rtf_begin + RTFOPMAAK(r.r_tekst) + p.rtf_tab + RTFCONVERT(name);
            // A breed of one colour skips a column, so its count stands in the total column. With
            // several, the last line gets both: colours of 3 and 2 entries print 3, then 2 with
            // the total 5 beside it.
            if (last && colours == 1) text += p.rtf_tab;
            text += p.rtf_tab + std::to_string(colourCount);
            if (last && colours > 1) text += p.rtf_tab + std::to_string(count);
            text += p.rtf_eind + (last ? p.rtf_regel : std::string());
            if (!write(text)) return false;
        }
        if (!readOk()) return false;
        groupCount += count;
        return true;
    }

    bool withClasses_;
};

// Both lists share this path; withClasses picks the texts, relations and tab stops and is passed
// on to the walk.
void colourList(App& app, bool withClasses) {
    BEELDSCHERM(app, "Aantallen per showgroep", "Inschrijvingen");
    app.con.screen().say(2, 5, withClasses ? "Overzicht per showgroep, per ras, per kleur en klasse."
                                           : "Overzicht per showgroep, per ras en per kleur.");
    if (!TTbeGetMenuShowGroep(app)) {
        DBUNLOCKALL(app);
        return;
    }
    // The class area is related just for the list with classes, the one in which
    // classAbbreviation() is called.
    if (withClasses)
        relateEntry(app, {kRasArea, kKleurArea, kVarieteitArea, kKlasArea});
    else
        relateEntry(app, {kRasArea, kKleurArea, kVarieteitArea});
    RtfRun out;
    if (!openCountList(app, out, withClasses ? "Inschrijving Aantallen per showgroep per ras per kleur en klasse"
                               : "Inschrijving Aantallen per showgroep per ras en kleur")) return;
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    // The class line is indented by two tabs, hence the extra stop at 850. The last two stops are
    // the right-aligned columns for the colour count and the breed total; breed() and totalLine()
    // count their tabs by these stops, so change them together.
    const std::string tabs =
        withClasses ? paragraphFormat({.tabs = {leftTab(0), leftTab(425), leftTab(850), rightTab(6800), rightTab(7933)}})
                    : paragraphFormat({.tabs = {leftTab(0), leftTab(425), rightTab(5667), rightTab(6800)}});
    const std::string title = withClasses ? "Overzicht van aantallen per showgroep, per ras, kleur en klasse d.d. "
                                          : "Overzicht van aantallen per showgroep, per ras en kleur d.d. ";
    // The title with its date is wider than the page in the heading's size: it is printed at
    // 12 points in the heading's style, so that it stays on one line (the date kept whole).
    const std::string titleStyle = "24" + r.r_kop.substr(std::min<std::size_t>(2, r.r_kop.size()));
    // The date alone goes through RTFCONVERTKOPPELTEKEN, after the ordinary conversion, so that a
    // line break cannot split it.
    const std::string heading = tabs + p.rtf_begin + RTFOPMAAK(titleStyle) + RTFCONVERT(title) +
                                RTFCONVERTKOPPELTEKEN(RTFCONVERT(DTOC(app.clock.today()))) + p.rtf_eind + showLine(app) +
                                p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_TekstSmall + "JNNN") +
                                tabbed(p, {withClasses ? "Ras/Kleur/klasse" : "Ras/kleur", "Aantal", "Totaal"}) +
                                p.rtf_eind + p.rtf_regel;
    const PageSetup page{.marginLeft = 1134, .marginRight = 567, .marginTop = 1134, .marginBottom = 1134};
    ColourCounts walk(app, out, withClasses);
    const bool started = startCountList(app, out, page, heading, tabs);
    // A failure at any step skips the later ones, and finish() still receives the result.
    walk.finish(started && walk.start() && walk.walk());
}

}  // namespace

void TTbeb(App& app) { colourList(app, false); }
void TTbec(App& app) { colourList(app, true); }

}  // namespace zandor
