// "Standaardlijst": every awarded prize per show group, by prize number (E), by animal group,
// kind and prize number (D) or by kind and prize number (S); compact in five columns, or on a
// landscape page with the prize's description and value, the winner's name and the animal.
#include <optional>
#include <vector>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The choices of the form that shape the document.
struct StandardChoice {
    std::string order;       // "E", "D" or "S"
    std::string prizeInfo;   // "G", "O", "W" or "B"
    bool name = false;       // the winner's name
    std::string animalInfo;  // "G", "R", "RK", "RKL"
    std::string paper;       // "4" or "5"
    std::string memberOf;    // only winners who are members of this club (as stored); blank: all

    // "O" gives the description alone, "W" the value alone, "B" both and "G" neither.
    bool description() const { return prizeInfo == "O" || prizeInfo == "B"; }
    bool value() const { return prizeInfo == "W" || prizeInfo == "B"; }
    // The three animal tests build on each other: colour needs breed, and class needs colour. They
    // search for a letter instead of comparing whole values because animalInfo is padded to three
    // characters: "RK " shows breed and colour but no class.
    bool breed() const { return animalInfo.find('R') != std::string::npos; }
    bool colour() const { return breed() && animalInfo.find('K') != std::string::npos; }
    bool classShown() const { return colour() && animalInfo.find('L') != std::string::npos; }
    // Nothing but prize number and cage: the five-column page.
    bool compact() const { return prizeInfo == "G" && !name && Left(animalInfo, 1) == "G"; }
    bool a5() const { return paper == "5"; }
};

// Also called by showGroupHeading, which needs the column width of the same page for its frame, so
// the result must depend on the choices alone.
PageSetup standardPage(const StandardChoice& c) {
    PageSetup page{.paper = c.a5() ? Paper::A5 : Paper::A4};
    page.marginLeft = page.marginRight = c.a5() ? 709 : 1015;
    page.marginTop = page.marginBottom = c.a5() ? 709 : 1133;
    if (c.compact()) {
        page.columns = 5;
        page.columnSpace = 100;
        page.lineBetweenColumns = true;
    } else {
        page.landscape = true;
    }
    return page;
}

// The columns have to follow the order in which prizeLine writes its cells, under the same
// conditions; a column added in one place alone shifts the cells after it away from their titles.
// On A4 with abbreviation, name and breed, but no description or value, the total grows 993, 1135,
// 1985, 4677, and the breed starts at 4677.
TabColumns standardColumns(const App& app, const StandardChoice& c) {
    const bool a4 = !c.a5();
    const bool abbreviation = app.show.mm_EpAfkortingAan == Session::ja;
    TabColumns columns;
    if (c.description()) columns.add(a4 ? 4392 : 3825, "Omschrijving");
    if (c.value()) columns.add(a4 ? 1842 : 1558, "Waarde");
    // Wider when prizeNumber puts the group's short name in front of the code: 709 + 284 = 993 on
    // A4, 567 + 212 = 779 on A5.
    columns.add((a4 ? 709 : 567) + (abbreviation ? (a4 ? 284 : 212) : 0), "EPnr");
    // Holds the "-" that prizeLine writes between prize number and cage.
    columns.add(142, " ");
    columns.add(a4 ? 850 : 709, "Kooi");
    if (c.name) columns.add(a4 ? 2692 : 2408, "Inzender");
    if (c.breed())
        columns.last(std::string("Ras") + (c.colour() ? ", kleur" : "") + (c.classShown() ? " en klas" : ""));
    return columns;
}

// The walk and the pieces of the document of one run.
class StandardWriter {
public:
    // Keeps a reference to the choices, so they must outlive the writer. The number of headings
    // set here is the depth at which level() prints prizes: two for "D", one for "S", none for
    // "E".
    StandardWriter(AwardedListRun& run, const StandardChoice& c)
        : run_(run), app_(run.app()), p_(run.p()), c_(c), st_(catalogueStyles(c.paper)) {
        if (c.order == "D") headings_ = {{"GROEPCD", st_.kop}, {"EPSOORT", st_.subkop}};
        if (c.order == "S") headings_ = {{"EPSOORT", app_.user.r.r_koplijsten}};
    }

    // A false from head or level means the run has already ended, so the closing note is left out
    // and nothing more is written.
    void write() {
        if (!run_.write(head())) return;
        if (!level(0)) return;
        const std::string noteStyle = (c_.compact() ? st_.tekstSmall : st_.tekst) + "NJNN";
        run_.finish((c_.order == "E" ? p_.rtf_regel : spacer()) + piece(noteStyle, RTFCONVERT(kNotListedNote)) +
                    p_.rtf_enddoc);
    }

private:
    struct Heading {
        const char* field;
        std::string style;
    };

    std::string piece(const std::string& style, const std::string& text) const {
        return p_.rtf_begin + RTFOPMAAK(style) + text + p_.rtf_eind;
    }
    std::string spacer() const { return piece(st_.tekstSmall, p_.rtf_tab); }

    // The hanging indent is asked only when the breed is shown, because that last column has no
    // width and may wrap; total() is then the position where it starts.
    std::string head() const {
        const TabColumns columns = standardColumns(app_, c_);
        return listHead(app_, standardPage(c_), st_.kop, "LIJST EREPRIJZEN") + piece(st_.tekst, " ") +
               columns.format(c_.breed() ? columns.total() : 0) + piece(st_.tekst + "JJNN", columns.titles(p_));
    }

    // Picks the name lookup by the field the heading is on: an animal group through GROEP, a kind
    // through EPCODE.
    std::string headingText(const Heading& h) const {
        const std::string code = run_.epi().text(h.field);
        return AllTrim(std::string_view(h.field) == "GROEPCD" ? GROEP(app_, code, 3) : EPCODE(app_, code, 2));
    }

    // Whether the current row still belongs to the show group and the headings above `depth`.
    bool sameAbove(std::size_t depth) {
        // Tested before any field is read, as there is no current row to compare at the end or
        // after a failed read.
        if (run_.atEnd()) return false;
        if (depth == 0) return true;
        if (run_.epi().text("SUBSHOWCD") != showGroup_) return false;
        // All headings above are compared, not just the nearest. In order "D", kind 2 of group 01
        // may be followed by kind 2 of group 02: the kind is equal, but the group differs, so both
        // inner levels end and new headings are written.
        for (std::size_t k = 0; k < depth && k < held_.size(); ++k)
            if (run_.epi().text(headings_[k].field) != held_[k]) return false;
        return true;
    }

    // The wording of the break-off question, which depends on the order and, in order "S", on the
    // level at which it is asked.
    std::string_view work(std::size_t depth) const {
        if (c_.order == "E" || (c_.order == "S" && depth > 0)) return "aanmaken EP-lijsten";
        return "printen EP-lijsten";
    }

    // The rows of one level: at 0 the whole list with its show-group headings, then one level
    // per heading, and the prize lines at the last. False when the run ended early.
    bool level(std::size_t depth) {
        WorkArea& epi = run_.epi();
        while (sameAbove(depth)) {
            // In order "E" the show-group heading goes before the break-off test, in the other
            // orders after it. Deeper levels need no such call, since sameAbove sends them back
            // here when the show group changes.
            if (depth == 0 && c_.order == "E" && !showGroupHeading()) return false;
            if (run_.stopRequested(work(depth))) return false;
            if (depth == 0 && c_.order != "E" && !showGroupHeading()) return false;
            // Membership is tested row by row here and is not part of the filter given to open().
            // Skipping comes before the headings of kind and animal group, so these are written
            // only for a row that will be printed. After the skip, `continue` lets sameAbove judge
            // the new row, which may belong to another heading.
            if (!Empty(c_.memberOf) && !winnerIsMember(app_, c_.memberOf)) {
                if (!run_.next()) return false;
                continue;
            }
            if (depth == headings_.size()) {
                if (!run_.write(prizeLine())) return false;
                // Describes the prize just written, so it comes before next() moves to another
                // row.
                run_.progress([this, &epi] {
                    const std::string kind = c_.order == "S" ? EPCODE(app_, epi.text("EPSOORT"), 2) : "";
                    return kind + JUSTLEFT(epi.text("KOOI")) + " " + epi.text("EPCD") + " " + epi.text("NAAM");
                });
                if (!run_.next()) return false;
                continue;
            }
            // No row is read in this branch: the current row gives the heading and is then printed
            // by the deepest level, which moves on.
            const Heading& h = headings_[depth];
            if (!run_.write(spacer() + piece(h.style, RTFCONVERT(headingText(h))))) return false;
            // Makes room for this depth and drops the code of a deeper heading from the branch
            // before: {01, 3} becomes {02} when group 02 begins.
            held_.resize(depth + 1);
            // Must be set before the recursion. With an old code here sameAbove would refuse the
            // row at once, level would return without reading on, and the same heading would be
            // written again and again.
            held_[depth] = epi.text(h.field);
            if (!level(depth + 1)) return false;
        }
        return true;
    }

    // True also when the show group is unchanged and nothing is written; false means that a write
    // failed.
    bool showGroupHeading() {
        const std::string showGroup = run_.epi().text("SUBSHOWCD");
        if (showGroup == showGroup_) return true;
        // sameAbove compares rows with this value, so it has to be stored before level() goes one
        // deeper.
        showGroup_ = showGroup;
        const std::string name = showGroupName(app_);
        if (c_.order == "E") return run_.write(p_.rtf_regel + framedHeading(p_, st_.subkop, name, columnWidth(standardPage(c_))) + p_.rtf_regel);
        return run_.write(piece(st_.subkop, RTFCONVERT(name)) + p_.rtf_regel);
    }

    std::string prizeLine() const {
        const WorkArea& epi = run_.epi();
        const bool byNumber = c_.order == "E";
        std::string line;
        std::string text;
        if (c_.description()) {
            const std::string whole = AllTrim(epi.text("NAAM"));
            if (byNumber) {
                text += RTFCONVERT(whole) + p_.rtf_tab;
            } else {
                // Wrapped at 40: the first line a paragraph of its own, the rest after it.
                const std::string first = AllTrim(MemoLine(whole, 40, 1));
                // Normally the rest is all that follows the first line, however long: with 60
                // characters and a first line of 38, the other 22 without their leading blank. If
                // the first line is not literally the start of the text, the second wrapped line
                // is taken instead.
                const std::string rest =
                    AllTrim(whole.starts_with(first) ? whole.substr(first.size()) : MemoLine(whole, 40, 2));
                text += RTFCONVERT(first) + p_.rtf_tab;
                // The first line is then closed as its own paragraph and `text` starts anew, so
                // value, prize number and cage stand beside the rest of the description. A short
                // description stays in one paragraph with them.
                if (!rest.empty()) {
                    line += piece(st_.tekstSmall, text);
                    text = " " + RTFCONVERT(rest) + p_.rtf_tab;
                }
            }
        }
        if (c_.value()) text += RTFCONVERT(AllTrim(epi.text("WAARDE"))) + p_.rtf_tab;
        text += prizeNumber(app_, epi) + p_.rtf_tab + RTFCONVERT("-") + p_.rtf_tab + RTFCONVERT(AllTrim(epi.text("KOOI")));
        // The winner's name comes from the INZ record that belongs to the current prize through
        // its relation, so EPI must still be on that row.
        if (c_.name) text += p_.rtf_tab + RTFCONVERT(NAAMNORMAAL(app_.db.area(kInzArea).text("NAAM")));
        if (c_.breed()) {
            // In order "E" breed, colour and class form one text with commas; in the other orders
            // they are separated by tabs.
            const std::string between = byNumber ? ", " : p_.rtf_tab;
            text += p_.rtf_tab +
                    RTFCONVERT(byNumber ? RASNAAM(app_) : AllTrim(app_.db.area(kRasArea).text("RAS")));
            if (c_.colour()) text += between + RTFCONVERT(AllTrim(app_.db.area(kKleurArea).text("KLEUR")));
            if (c_.classShown()) text += between + RTFCONVERT(AllTrim(app_.db.area(kKlasArea).text("KLASKORT")));
        }
        return line + piece(c_.compact() ? st_.tekst : st_.tekstSmall, text);
    }

    AwardedListRun& run_;
    App& app_;
    const RtfPieces& p_;
    const StandardChoice& c_;
    const CatalogueStyles st_;
    std::vector<Heading> headings_;
    std::string showGroup_ = "^";  // no show group is coded so
    // The codes of the headings now open, at the same index as in headings_.
    std::vector<std::string> held_;
};

}  // namespace

void EPeaa(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    InputScreen screen(app, "Standaardlijst", "Overzichten prijzen");
    screen.status(Session::cTekstZoek);
    Field& showGroup = showGroupField(screen, 4);
    screen.prompt(6, 5, "Volgorde: (S)oort/EPnr of (D)iergroep/soort/EPnr of (E)Pnr", 60);
    Field& order = screen.field(6, 68, std::string("E"), "!", oneOf("SDE"));
    Field& which = allOrSomeGroupsField(screen, 7);
    screen.prompt(8, 5, "Extra info EP: (O)mschrijving, (W)aarde, (B)eide of (G)een", 60);
    Field& prizeInfo = screen.field(8, 68, std::string("G"), "!", oneOf("GOWB"));
    screen.prompt(9, 5, "Extra info inzender: (G)een of (N)aam", 60);
    Field& name = screen.field(9, 68, std::string("G"), "!", oneOf("GN"));
    Field& animal = animalInfoField(screen, 10);
    Field& paper = paperField(screen, 11, "Pagina A4 of A5 (4/5)");
    screen.prompt(13, 5, "Alleen leden van de vereniging (leeg=alles)", 60);
    screen.prompt(14, 5, "Naam van de vereniging", 22);
    // This club limits the list to winners who are its members, tested in level(); the club asked
    // at row 15 goes into the selection filter instead. Left blank, neither limits anything.
    Field& members = screen.field(13, 68, std::string("    "), "@K 9999",
                                  knownCode(app, kSpcArea, 14, 29, true, "vereniging", "verenigingen"));
    screen.prompt(15, 5, "Alleen EP van de speciaalclub (leeg=alles)", 60);
    screen.prompt(16, 5, "Naam van de vereniging", 22);
    Field& club = screen.field(15, 68, std::string("    "), "@K 9999",
                               knownCode(app, kSpcArea, 16, 29, true, "vereniging", "verenigingen"));
    searchCodeIn(screen, members, kSpcArea);
    searchCodeIn(screen, club, kSpcArea);
    screen.prompt(18, 5, "Enkele diergroepen (L=leeg):");
    Field& groups = animalGroupListField(screen, 19, 5);
    groups.readOnlyWhen([&which] { return which.text() == "E"; });
    screen.explain(0, {{21, "Bij veel opties past het alleen op liggend A4/A5 of past in het geheel niet."}});
    screen.form().confirm = [&app, &which] { return confirmedListChoice(app, which.text() == "E"); };
    if (!screen.form().run()) return;

    // Filled by position, so the values must keep the order of StandardChoice's fields; most are
    // strings, and two of them exchanged would still compile.
    const StandardChoice choice{order.text(), prizeInfo.text(), name.text() == "N",
                                PADRIGHT(CHARONLY("GRKL", animal.text()), 3), paper.text(), storedCode(members.text())};
    // awardedOnly keeps its default of true. For all animal groups `groups` has no value at all,
    // which differs from an empty list.
    const AwardedSelection asked{.showGroup = storedCode(showGroup.text()),
                                 .groups = which.text() == "E" ? std::optional(cleanedGroupList(groups)) : std::nullopt,
                                 .club = storedCode(club.text())};
    AwardedListRun run(app, "EP lijst voor catalogus standaard");
    // The temporary order must bring rows of the same show group and headings together, because
    // level() writes a heading whenever a code changes; scattered rows would repeat their
    // headings.
    const int type = choice.order == "D" ? 55 : choice.order == "S" ? 57 : 56;
    if (!run.open(type, selectionFilter(asked))) return;
    // The writer lives for this statement alone, while `run` and `choice`, to which it refers,
    // live on to the end of the function, where the run's destructor follows.
    StandardWriter(run, choice).write();
}

}  // namespace zandor
