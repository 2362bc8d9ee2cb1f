// "Lijst op kooinummer": the awarded prizes per show group in cage order, a line per prize with
// cage and prize number and, on request, the winner, the prize's description or value and the
// animal. The more is asked, the fewer newspaper columns the page has.
#include <optional>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Prints the awarded prizes in cage order, with a framed heading at each change of show group.
// EPeac turns the form's answers into a CageChoice and a selection, opens the run in the order
// below and hands both run and choice to CageWriter. The choice drives everything after that:
// cagePage derives orientation and newspaper columns from it, head() the tab columns, lineText()
// the cells. The last two test the same answers in the same sequence, so a column added to one
// needs its cell in the other.
constexpr int kByShowGroupAndCage = 58;

// The form's answers. CageWriter keeps only a reference to it, so the object must outlive the
// writer.
struct CageChoice {
    std::string prizeInfo;   // "O", "W" or "G"
    std::string animalInfo;  // "G", "R", "RK", "RKL"
    bool name = false;
    std::string paper;

    bool a5() const { return paper == "5"; }
    bool breed() const { return animalInfo.find('R') != std::string::npos; }
    // Colour counts only together with breed, and class only together with colour. "RK" gives
    // breed and colour, "RKL" all three, while "KL" gives none.
    bool colour() const { return breed() && animalInfo.find('K') != std::string::npos; }
    bool classShown() const { return colour() && animalInfo.find('L') != std::string::npos; }
    // From 0 to 3: prize text, animal and name count one each, however much is asked of the
    // animal. "W" with "RKL" and the name gives 1 + 1 + 1 = 3, and "W" with "R" and the name gives
    // 3 as well.
    int extras() const { return (prizeInfo != "G") + (Left(animalInfo, 1) != "G") + name; }
};

// Depends on nothing but the choice. head() uses it for the document and write() again for the
// width of the headings, so both calls must give the same page.
PageSetup cagePage(const CageChoice& c) {
    PageSetup page{.paper = c.a5() ? Paper::A5 : Paper::A4};
    page.marginLeft = page.marginRight = c.a5() ? 567 : 1015;
    page.marginTop = page.marginBottom = c.a5() ? 567 : 1416;
    const int extras = c.extras();
    page.landscape = extras == 3;
    // No extras give five columns, one extra gives two, anything more gives one. A description as
    // the only extra also gets the full width: "W" alone makes 2 columns, "O" alone makes 1.
    page.columns = extras == 0 ? 5 : extras == 1 && c.prizeInfo != "O" ? 2 : 1;
    if (page.columns > 1) {
        page.columnSpace = 100;
        page.lineBetweenColumns = true;
    }
    return page;
}

class CageWriter {
public:
    CageWriter(AwardedListRun& run, const CageChoice& c)
        : run_(run), app_(run.app()), p_(run.p()), c_(c), st_(catalogueStyles(c.paper)) {}

    // Writes head, lines and closing note in document order. Any failed write, failed step or stop
    // request returns at once, so finish() is reached only when the run is at its end.
    void write() {
        if (!run_.write(head())) return;
        WorkArea& epi = run_.epi();
        while (!run_.atEnd()) {
            if (run_.stopRequested("aanmaken prijzen catalogus")) return;
            run_.progress([this, &epi] { return epi.text("KOOI") + " " + app_.db.area(kRasArea).text("RAS"); });
            // Works on changes between neighbouring rows, so the run's order must keep the prizes
            // of a show group together; otherwise its heading would come back.
            if (epi.text("SUBSHOWCD") != showGroup_) {
                showGroup_ = epi.text("SUBSHOWCD");
                // The frame is as wide as one newspaper column of the page, not the page itself.
                if (!run_.write(p_.rtf_regel + framedHeading(p_, st_.subkop, showGroupName(app_), columnWidth(cagePage(c_))) + p_.rtf_regel))
                    return;
            }
            // The line is built from the current row and must be written before next() moves on.
            if (!run_.write(p_.rtf_begin + RTFOPMAAK(st_.tekst) + lineText() + p_.rtf_eind)) return;
            if (!run_.next()) return;
        }
        // Replaces the list's tab stops first, so that the note does not inherit them.
        run_.finish(paragraphFormat({.tabs = {leftTab(0)}}) + p_.rtf_regel + p_.rtf_begin +
                    RTFOPMAAK(st_.tekst + "NJNN") + RTFCONVERT(kNotListedNote) + p_.rtf_eind + p_.rtf_enddoc);
    }

private:
    std::string head() const {
        const bool a4 = !c_.a5();
        const bool abbreviation = app_.show.mm_EpAfkortingAan == Session::ja;
        TabColumns columns;
        columns.add(a4 ? 708 : 567, "Kooi");
        // The prize number gets more room when the show has abbreviations on: 708 + 284 = 992 on
        // A4, 567 + 212 = 779 on A5.
        columns.add((a4 ? 708 : 567) + (abbreviation ? (a4 ? 284 : 212) : 0), "EP");
        if (c_.name) columns.add(a4 ? 2975 : 2267, "Inzender");
        // On A5 a description that ends the line wraps under its own start.
        std::string format;
        // total() is read before the description is added, so it covers only the columns in front
        // of it. Moving this line below the next one would change the indent.
        if (c_.a5() && c_.prizeInfo == "O" && c_.name && !c_.breed()) format = columns.format(columns.total());
        if (c_.prizeInfo == "O") columns.add(a4 ? 5100 : 3825, "Omschrijving");
        if (c_.prizeInfo == "W") columns.add(a4 ? 2125 : 1558, "Waarde");
        // The animal is the last column when asked, and its format replaces the plain one. The A5
        // case above requires that no breed is asked, so the two do not compete.
        if (c_.breed()) {
            columns.last(std::string("Ras") + (c_.colour() ? ", kleur" : "") + (c_.classShown() ? " en klas" : ""));
            format = columns.format(columns.total());
        }
        // Still empty means neither wrapping case applied.
        if (format.empty()) format = columns.format();
        const std::string titleStyle = c_.a5() ? "14JJNN" : app_.user.r.r_tekst + "JJNN";
        return listHead(app_, cagePage(c_), st_.kop, "Lijst ereprijzen op kooinummer") + format + p_.rtf_regel +
               p_.rtf_begin +
               RTFOPMAAK(titleStyle) + columns.titles(p_) + p_.rtf_eind;
    }

    // Looks nothing up itself: exhibitor, breed, colour and class are read from wherever their
    // areas stand, so these must already belong to the current prize.
    std::string lineText() const {
        const WorkArea& epi = run_.epi();
        std::string text = RTFCONVERT(AllTrim(epi.text("KOOI"))) + p_.rtf_tab + prizeNumber(app_, epi);
        if (c_.name) text += p_.rtf_tab + RTFCONVERT(AllTrim(app_.db.area(kInzArea).text("NAAM")));
        if (c_.prizeInfo == "O") text += p_.rtf_tab + RTFCONVERT(AllTrim(epi.text("NAAM")));
        if (c_.prizeInfo == "W") text += p_.rtf_tab + RTFCONVERT(AllTrim(epi.text("WAARDE")));
        if (c_.breed()) {
            // What was not asked goes into the join as an empty string.
            const std::string colour = c_.colour() ? app_.db.area(kKleurArea).text("KLEUR") : std::string();
            const std::string cls = c_.classShown() ? app_.db.area(kKlasArea).text("KLASKORT") : std::string();
            text += p_.rtf_tab + RTFCONVERT(joinPresent({RASNAAM(app_), colour, cls}));
        }
        return text;
    }

    AwardedListRun& run_;
    App& app_;
    const RtfPieces& p_;
    const CageChoice& c_;
    const CatalogueStyles st_;
    std::string showGroup_ = "^";  // no show group is coded so
};

}  // namespace

void EPeac(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCage)) return;
    InputScreen screen(app, "Op kooinummer", "Overzichten prijzen");
    screen.status(Session::cTekstPagedown);
    Field& showGroup = showGroupField(screen, 6);
    Field& which = allOrSomeGroupsField(screen, 8);
    screen.prompt(9, 5, "Extra info EP: (O)mschrijving, (W)aarde of (G)een", 60);
    Field& prizeInfo = screen.field(9, 68, std::string("G"), "!", oneOf("OWG"));
    Field& animal = animalInfoField(screen, 10);
    screen.prompt(11, 5, "Extra info inzender: (G)een of (N)aam", 60);
    Field& name = screen.field(11, 68, std::string("G"), "!", oneOf("GN"));
    Field& paper = paperField(screen, 12, "Papierformaat A(4) of A(5)");
    screen.prompt(14, 5, "Enkele diergroepen (L=leeg):");
    Field& groups = animalGroupListField(screen, 15, 5);
    groups.readOnlyWhen([&which] { return which.text() == "E"; });
    screen.explain(5, {{20, "Bij veel opties past het alleen op liggend A4!"}});
    screen.form().confirm = [&app, &which] { return confirmedListChoice(app, which.text() == "E"); };
    if (!screen.form().run()) return;

    // CHARONLY drops everything but the four letters, so blanks from the field do not reach the
    // tests on animalInfo: "R K" becomes "RK".
    const CageChoice choice{prizeInfo.text(), CHARONLY("GRKL", animal.text()), name.text() == "N", paper.text()};
    // The group list is passed on only for the answer "E"; otherwise the selection carries none,
    // whatever the field holds.
    const AwardedSelection asked{.showGroup = storedCode(showGroup.text()),
                                 .groups = which.text() == "E" ? std::optional(cleanedGroupList(groups)) : std::nullopt};
    AwardedListRun run(app, "EP Lijst voor catalogus op kooinummer");
    if (!run.open(kByShowGroupAndCage, selectionFilter(asked))) return;
    CageWriter(run, choice).write();
}

}  // namespace zandor
