// "Aantallen per ras": per show group, animal group and breed (with its varieties on lines of
// their own, or counted together) the first and last cage, the count, the cage size and the
// points-judging group; totals per animal group, per show group and of the whole selection.
#include "platform/forms/forms.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// The walk over the selected entries; `withVarieties` gives each variety a line of its own.
class BreedCounts : public ShowGroupWalk {
public:
    BreedCounts(App& app, RtfRun& out, bool withVarieties) : ShowGroupWalk(app, out), withVarieties_(withVarieties) {}

    // showGroups() raises count while it walks the entries. A zero count without a failure is a
    // good result with nothing to total, so the line is left out and true is returned.
    bool walk() {
        int count = 0;
        if (!showGroups(count)) return false;
        return count == 0 || write(total("Totaal", "JJNJ", count));
    }

private:
    // A heading: keeps with what follows when the varieties are listed, as the list always did.
    std::string breedHeading(const std::string& text) const {
        // The kp endings keep the heading with what follows. Without varieties it ends as an
        // ordinary paragraph.
        return p.rtf_begin + RTFOPMAAK(r.r_subkop) + RTFCONVERT(text) +
               (withVarieties_ ? p.rtf_eindkp + p.rtf_regelkp : p.rtf_eind + p.rtf_regel);
    }
    // The four tabs put the count under the counts of the breed lines: with the body stops they
    // run over 5525, 5667 and 5808 to the right-aligned stop at 7083.
    std::string total(const std::string& label, const std::string& flags, int count) const {
        return p.rtf_begin + RTFOPMAAK(r.r_tekst + flags) + RTFCONVERT(label) + p.rtf_tab + p.rtf_tab + p.rtf_tab +
               p.rtf_tab + std::to_string(count) + p.rtf_eind + p.rtf_regel;
    }
    // The cage size and, when its group is known, the points-judging group and its positions.
    std::string sizeAndGroup(const std::string& cageSize, const std::string& judgingGroup) {
        // The seek moves the group area to the wanted record, so GROEP may be read only after it
        // succeeds. With an empty or unknown group the text is the size alone, without trailing
        // tabs.
        std::string text = RTFCONVERT(AllTrim(cageSize));
        WorkArea& groups = app.db.area(kGroepArea);
        if (!Empty(judgingGroup) && groups.seek(judgingGroup)) {
            const std::string groep = groups.text("GROEP");
            text += p.rtf_tab + RTFCONVERT(groep) + p.rtf_tab + RTFCONVERT(POSITIEGROEP(groep, true));
        }
        return text;
    }
    // Uses three tabs itself: after the tab to 5525 by the caller, the first cage ends there, the
    // dash stands at 5667, the last cage at 5808 and the count ends at 7083.
    std::string cageRange(const std::string& first, const std::string& last, int count) const {
        return RTFCONVERT(AllTrim(first)) + p.rtf_tab + "-" + p.rtf_tab + RTFCONVERT(AllTrim(last)) + p.rtf_tab +
               std::to_string(count);
    }

    std::string showGroupHeading(const std::string& caption) const override {
        return p.rtf_regel + breedHeading("Showgroep: " + caption);
    }
    std::string showGroupTotal(const std::string& caption, int count) const override {
        return total("Totaal " + caption, "JJNN", count);
    }

    // Starts on the first entry of an animal group, the first two characters of RASCD, and leaves
    // the walk on the first entry beyond it. The show group is tested as well, because the next
    // one can begin with the same animal group. breed() moves at least one entry on or returns
    // false, so the loop cannot hang.
    bool animalGroup(const std::string& showGroup, int& showCount) override {
        const std::string group = Left(field("RASCD"), 2);
        const std::string name = AllTrim(GROEP(app, group, 3));
        if (!write(breedHeading("Diergroep: " + name))) return false;
        if (stop()) return false;
        int count = 0;
        while (more() && field("SUBSHOWCD") == showGroup && Left(field("RASCD"), 2) == group) {
            if (!breed(showGroup, name, count)) return false;
        }
        // The loop's end does not tell whether the entries ran out or a read failed; asking here
        // keeps a total over part of a group from being printed.
        if (!readOk()) return false;
        showCount += count;
        return write(total("Totaal " + name, "JJNN", count));
    }

    // The entries of one breed: one line, or (with varieties) a breed line and a line per variety.
    bool breed(const std::string& showGroup, const std::string& groupName, int& groupCount) {
        // Code and name are kept before the walk moves, since field() and related() follow the
        // current entry. RASCD contains the animal group, so inBreed needs no separate test for
        // it.
        const std::string rascd = field("RASCD");
        const std::string breedName = AllTrim(related(kRasArea, "RAS"));
        const auto inBreed = [&] { return more() && field("SUBSHOWCD") == showGroup && field("RASCD") == rascd; };
        bool breedLineWritten = false;
        while (inBreed()) {
            // Without varieties this stays empty and the inner loop runs to the end of the breed.
            // With them it also stops where SUBRASCD changes, so the entries of one variety must
            // stand together to be counted on one line.
            const std::string variety = withVarieties_ ? field("SUBRASCD") : std::string();
            // Name, size, judging group and first cage come from the first entry of the run; after
            // the inner loop the current entry is already the one behind it.
            const std::string varietyName = AllTrim(related(kVarieteitArea, "NAAM"));
            const std::string cageSize = related(kRasArea, "KOOIMAAT");
            const std::string judgingGroup = related(kRasArea, "GROEPCD");
            const std::string first = field("KOOI");
            std::string last;
            int count = 0;
            while (inBreed() && (!withVarieties_ || field("SUBRASCD") == variety)) {
                if (stop()) return false;
                ++count;
                progress.line([&] { return groupName + " " + field("KOOI") + " " + breedName; });
                // Taken before next(), so that it holds the cage of the last entry counted and not
                // that of the entry which ends the run.
                last = field("KOOI");
                if (!next()) return false;
            }
            groupCount += count;
            std::string text;
            // Size and judging group are printed once, on the breed line. With an empty variety
            // that line also carries the range and count; otherwise four tabs fill their place, so
            // the size starts at 7366 either way.
            if (!breedLineWritten) {
                text = p.rtf_begin + RTFOPMAAK(r.r_tekst) + RTFCONVERT(breedName) + p.rtf_tab +
                       (Empty(variety) ? cageRange(first, last, count) + p.rtf_tab
                                       : p.rtf_tab + p.rtf_tab + p.rtf_tab + p.rtf_tab) +
                       sizeAndGroup(cageSize, judgingGroup) + p.rtf_eind;
                breedLineWritten = true;
            }
            // Example: cages 101 and 102 of one variety and 103 of the next give a breed line
            // without a count, then "101 - 102" with 2 and "103 - 103" with 1; groupCount rises by
            // 3.
            if (!Empty(variety))
                text += p.rtf_begin + RTFOPMAAK(r.r_tekst) + "- " + RTFCONVERT(varietyName) + p.rtf_tab +
                        cageRange(first, last, count) + p.rtf_eindkp;
            if (!write(text)) return false;
        }
        return readOk();
    }

    bool withVarieties_;
};

}  // namespace

// Asks for the selection, prepares it, and then prints in the order open, start, walk, finish. The
// walk depends on the relations being set first, for it reads names, sizes and group codes through
// them.
void ttbea(App& app) {
    BEELDSCHERM(app, "Aantallen per showgroep", "Inschrijvingen");
    Form form(app.con);
    form.paintScreen = [&app](int) {
        Screen& screen = app.con.screen();
        screen.say(2, 5, "Overzicht per showgroep en per ras.");
        screen.say(6, 5, PADRIGHT("Overzicht van de showgroep (leeg=alles)", 45, '.') + ":");
        screen.say(8, 5, PADRIGHT("(M)et of (Z)onder afzonderlijke vermelding vari\x89teiten", 55, '.') + ":");
        screen.say(10, 5, "Overzicht van de volgende diergroepen:");
        showGroupGuide(app, 13);
    };
    Field& showGroup = addShowGroupField(app, form);
    // Z is the default and M the other answer accepted, so the comparison with "M" further on is
    // enough to tell the two apart.
    Field& varieties = form.add(8, 63, std::string("Z"), "@K! A", oneOf("MZ"));
    Field& groups = addGroupsField(app, form, 11);
    form.hint(Session::cTekstZoek);
    // Follows the form's PgDn.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!form.run()) return;
    if (!prepareCountSelection(app, groups.trimmed(), showGroupCode(showGroup.trimmed()), tempOrderName(2),
                               tempOrderName(1))) {
        DBUNLOCKALL(app);
        return;
    }
    const bool withVarieties = varieties.text() == "M";
    // The judging groups are not related here: sizeAndGroup() seeks them itself by GROEPCD.
    relateEntry(app, {kRasArea, kVarieteitArea});

    RtfRun out;
    if (!openCountList(app, out, withVarieties ? "Inschrijving Aantallen per showgroep per ras"
                                 : "Inschrijving Aantallen per showgroep per ras zonder varieteiten")) return;
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const TabStops header = {leftTab(0), rightTab(5525), leftTab(5667), rightTab(7083), leftTab(7366), rightTab(9067),
                             leftTab(9150)};
    // The column heads have one text, "t/m Kooi", where the body has a dash and a cage number. The
    // body therefore needs a stop more, at 5808, inserted between 5667 and 7083; the tab counts in
    // cageRange() and total() depend on it.
    TabStops body = header;
    body.insert(body.begin() + 3, leftTab(5808));
    std::string heading = paragraphFormat({.tabs = header}) +
                          paragraphOf(p, r.r_kop, "Overzicht van aantal inschrijvingen per showgroep per ras d.d. " +
                                                      DTOC(app.clock.today())) +
                          showLine(app);
    if (!withVarieties) heading += paragraphOf(p, r.r_TekstSmall, "(Zonder vermelding van de vari\x89teiten)");
    heading += p.rtf_begin + RTFOPMAAK(r.r_TekstSmall + "JNNN") + p.rtf_regel +
               tabbed(p, {"Ras", "Kooi", "t/m Kooi", "Aantal", "Kooimaat", "Groep"}) + p.rtf_eind + p.rtf_regel;
    const PageSetup page{.marginLeft = 850, .marginRight = 567, .marginTop = 1134, .marginBottom = 1134};
    BreedCounts walk(app, out, withVarieties);
    const bool started = startCountList(app, out, page, heading, paragraphFormat({.tabs = body}));
    // The chain stops at the first step that fails, and finish() is called in either case with the
    // outcome.
    walk.finish(started && walk.start() && walk.walk());
}

}  // namespace zandor
