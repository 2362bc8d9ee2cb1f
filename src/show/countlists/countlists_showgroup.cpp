// "Totalen diergroepen per showgroep": every entry of the show counted per show group and,
// within it, per animal group, with a total per show group and a grand total.
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Fills in the heading, the animal group lines and the total that showGroups() asks for. CAT must
// be ordered by show group and within it by animal group, since a count ends as soon as either
// code changes. The number of tabs in each line decides its column: the count of an animal group
// lands at 8500, the totals at 9917.
class GroupTotals : public ShowGroupWalk {
public:
    using ShowGroupWalk::ShowGroupWalk;

    bool walk() {
        int total = 0;
        // Three tabs pass 1417 and 8500, so the grand total stands under the show group totals. It
        // is written for a total of 0 too; TTbef keeps an empty selection from getting here.
        return showGroups(total) && write(p.rtf_begin + RTFOPMAAK(r.r_tekst + "JJNJ") + RTFCONVERT("Totaal") +
                                          p.rtf_tab + p.rtf_tab + p.rtf_tab + std::to_string(total) + p.rtf_eind);
    }

private:
    // Unlike the inherited heading, this one ends with the ordinary paragraph and line pieces
    // instead of those that keep it with what follows.
    std::string showGroupHeading(const std::string& caption) const override {
        return p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_subkop) + RTFCONVERT("Showgroep: " + caption) + p.rtf_eind +
               p.rtf_regel;
    }
    // The label uses showGroupName, without the code, so the caption passed in is not needed.
    std::string showGroupTotal(const std::string&, int count) const override {
        return p.rtf_begin + RTFOPMAAK(r.r_tekst + "JJNN") + p.rtf_tab +
               RTFCONVERT("Totaal " + Lower(showGroupName)) + p.rtf_tab + p.rtf_tab + std::to_string(count) +
               p.rtf_eind + p.rtf_regel;
    }
    bool animalGroup(const std::string& showGroup, int& showCount) override {
        const std::string group = Left(field("RASCD"), 2);
        const std::string name = AllTrim(GROEP(app, group, 3));
        // Tested once per animal group, not per entry, so a request to stop takes effect when the
        // next group begins.
        if (stop()) return false;
        int count = 0;
        // Both codes are needed: if one show group ends with animal group 12 and the next begins
        // with it, the breed code alone would run the two counts together.
        while (more() && field("SUBSHOWCD") == showGroup && Left(field("RASCD"), 2) == group) {
            ++count;
            progress.line([&] { return showGroupName + " " + name; });
            if (!next()) return false;
        }
        if (!readOk()) return false;
        // Added only after the reads have proved good; showGroups() carries this sum into the
        // grand total.
        showCount += count;
        return write(p.rtf_begin + RTFOPMAAK(r.r_tekst) + p.rtf_tab + RTFCONVERT(name) + p.rtf_tab +
                     std::to_string(count) + p.rtf_eind);
    }
};

}  // namespace

void TTbef(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    BEELDSCHERM(app, "Totalen per showgroep", "Inschrijvingen");
    KLEUR(app, 4);
    app.con.screen().say(3, 5, "In dit overzicht worden totalen van diergroepen per showgroep getoond.");
    KLEUR(app, 1);
    // Leaving here needs no clean-up, as no document has been opened and no hold taken yet.
    if (!MEDEDELINGMETESC(app, Comes::everyTime, "Overzicht starten", "")) return;  // follows the menu choice
    RtfRun out;
    if (!openCountList(app, out, "Inschrijving totalen diergroepen per showgroep")) return;
    // openCountList has just put CAT on its first selected entry, so being at the end here means
    // there is none.
    if (cat.eof()) return out.abandon();  // no entries: no document
    if (!useTemporaryOrder(app, 3, "per showgroep")) return out.abandon();
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    // Used for the page header and the body alike, so the heads stand above their columns.
    const std::string tabs =
        paragraphFormat({.tabs = {leftTab(0), leftTab(1417), rightTab(8500), rightTab(9917)}});
    const std::string heading =
        tabs + paragraphOf(p, r.r_kop, "Totalen diergroepen per showgroep " + DTOC(app.clock.today())) + showLine(app) +
        p.rtf_begin + RTFOPMAAK(r.r_TekstSmall + "JNNN") + p.rtf_regel +
        tabbed(p, {"Showgroep", "Diergroep", "Aantal", "Totalen"}) + p.rtf_eind + p.rtf_regel;
    const PageSetup page{.marginLeft = 850, .marginRight = 567, .marginTop = 1134, .marginBottom = 1134};
    GroupTotals walk(app, out);
    const bool started = startCountList(app, out, page, heading, tabs);
    walk.finish(started && walk.start() && walk.walk());
}

}  // namespace zandor
