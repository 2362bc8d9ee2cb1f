// The catalogue lists of awarded prizes by exhibitor: "Lijst op inzender" (a line per prize
// with the exhibitor's name, optionally only on the first of his lines) and "Speciale lijst op
// inzender" (the exhibitor's name as a heading above his prizes). Both per show group, and
// within it on request per animal group or per federation.
#include <optional>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Prints awarded prizes by exhibitor in two layouts: the name in a column of each line, or as a
// heading above the prizes. EPeab and EPead each ask their own form and pass a selection and an
// ExhibitorChoice to runExhibitorList, which opens the run and lets ExhibitorWriter walk it. The
// writer nests show group, split group and exhibitor, starting each level when its code changes.
// That works only while the run's order keeps equal codes together, so the split letter goes to
// both the run and the writer.
constexpr int kByShowGroupSplitExhibitor = 16;  // the temporary order of both lists

// Filled by name in EPeab and EPead: the first leaves headings off, the second leaves suppressName
// off because the name is not in its lines at all. The writer refers to it, so it must outlive the
// writer.
struct ExhibitorChoice {
    bool headings = false;      // the exhibitor's name as a heading ("Speciale lijst")
    std::string split;          // "G" per animal group, "B" per federation, "A" all together
    std::string prizeInfo;      // "O" description, "W" value, "G" none
    bool suppressName = false;  // the name only on an exhibitor's first line
    std::string paper;          // "4" or "5"
    bool a5() const { return paper == "5"; }
};

// The size of a style ("18" of "18NNNN"), to which a piece appends flags of its own.
std::string sizeOf(const std::string& style) {
    // The length is tested first, so a short style is not read past its end. Without two leading
    // digits the result is empty and the pieces carry flags alone; with "18NNNN" a group heading
    // becomes "18JNJN".
    return style.size() >= 2 && IsDigit(style[0]) && IsDigit(style[1]) ? style.substr(0, 2) : "";
}

// Keeps the codes of the show group, split group and exhibitor it is in; write() sets them and
// inBlock() compares the current prize with them.
class ExhibitorWriter {
public:
    // The list with headings takes the user's own styles, the other takes those that go with the
    // paper. The size comes last, as it is cut from the text style just chosen.
    ExhibitorWriter(AwardedListRun& run, const ExhibitorChoice& c) : run_(run), app_(run.app()), p_(run.p()), c_(c) {
        if (c.headings) {
            const RtfSettings& r = app_.user.r;
            st_ = {r.r_show, r.r_diergroep, r.r_TekstCatalogus, r.r_TekstCatalogus};
        } else {
            st_ = catalogueStyles(c.paper);
        }
        size_ = sizeOf(st_.tekst);
    }

    // The outer loop only opens headings; the inner loops move the run. Failures and stop requests
    // return from any depth, so the closing note is written only after the last prize.
    void write() {
        if (!run_.write(head())) return;
        WorkArea& epi = run_.epi();
        while (!run_.atEnd()) {
            if (epi.text("SUBSHOWCD") != showGroup_) {
                showGroup_ = epi.text("SUBSHOWCD");
                group_ = "^";  // a new show group begins with the heading of its first group
                if (!run_.write(showGroupHeading())) return;
            }
            // Before the loop below, showGroup_ and group_ must both hold the codes of the current
            // prize. If they did not, inBlock() would be false at once and the outer loop would
            // turn without moving the run.
            if (c_.split != "A" && splitKey() != group_) {
                group_ = splitKey();
                if (!run_.write(groupHeading())) return;
            }
            while (inBlock()) {
                if (run_.stopRequested("aanmaken prijzen catalogus")) return;
                run_.progress([this] { return app_.db.area(kInzArea).text("NAAM"); });
                // Taken anew for each block, so an exhibitor with prizes in two animal groups is
                // named again in the second, also when repeated names are suppressed.
                exhibitor_ = run_.epi().text("INZCD");
                nameShown_ = false;
                if (c_.headings && !run_.write(exhibitorHeading())) return;
                // inBlock() comes first because it also covers the end of the run. The block must
                // be tested as well as the exhibitor, since the same exhibitor may continue in the
                // next group.
                while (inBlock() && run_.epi().text("INZCD") == exhibitor_) {
                    if (run_.stopRequested("afdrukken prijzen catalogus")) return;
                    if (!run_.write(prizeLine())) return;
                    // Set after the line is written, so the first line still shows the name.
                    nameShown_ = true;
                    if (!run_.next()) return;
                }
            }
        }
        // Drops the tab stops, and in the list with headings the hanging indent, before the note.
        run_.finish(paragraphFormat({.tabs = {leftTab(0)}}) + p_.rtf_regel +
                    piece(size_ + "NJNN", RTFCONVERT(kNotListedNote)) + p_.rtf_enddoc);
    }

private:
    // Puts the text in as it stands, because it may hold tabs and other RTF pieces. Callers
    // convert the field texts themselves.
    std::string piece(const std::string& style, const std::string& text) const {
        return p_.rtf_begin + RTFOPMAAK(style) + text + p_.rtf_eind;
    }

    // The animal group, or its federation, of the current prize.
    std::string splitKey() const {
        // With "B", neighbouring animal groups of one federation give the same key and so share
        // one block and one heading.
        const std::string group = run_.epi().text("GROEPCD");
        return c_.split == "B" ? BONDCODE(app_, group) : group;
    }
    // True while the current prize belongs to the headings written last. The end is tested before
    // any field is read, and with "A" a change of animal group does not end the block.
    bool inBlock() {
        return !run_.atEnd() && run_.epi().text("SUBSHOWCD") == showGroup_ && (c_.split == "A" || splitKey() == group_);
    }

    // Two newspaper columns when the lines are short: the name stands above them, or no
    // description or value is asked. The headings take their width from this page too.
    PageSetup page() const {
        PageSetup page{.paper = c_.a5() ? Paper::A5 : Paper::A4};
        page.marginLeft = page.marginRight = c_.a5() ? 709 : 1015;
        page.marginTop = page.marginBottom = c_.a5() ? 709 : 1416;
        if (c_.headings || c_.prizeInfo == "G") {
            page.columns = 2;
            page.columnSpace = 200;
            page.lineBetweenColumns = true;
        }
        return page;
    }

    std::string head() const {
        const std::string head = listHead(app_, page(), st_.kop, "Lijst ereprijzen op inzender");
        if (c_.headings) {
            const int indent = c_.a5() ? 1275 : 1629;
            // Indent and first line cancel out: on A4 a line starts at -1629 + 1629 = 0 and its
            // continuation at 1629, so long descriptions wrap clear of cage and prize number.
            return head + paragraphFormat({.firstLineIndent = -indent,
                                           .leftIndent = indent,
                                           .tabs = {leftTab(0), leftTab(c_.a5() ? 708 : 850)}}) +
                   p_.rtf_regel;
        }
        const bool a4 = !c_.a5();
        TabColumns columns;
        columns.add(a4 ? 2835 : 2192, "Inzender");
        columns.add(a4 ? 992 : 467, "Kooi");
        // Abbreviations widen this column on A4 only, to 992 + 284 = 1276; on A5 it stays 708.
        columns.add(a4 ? 992 + (app_.show.mm_EpAfkortingAan == Session::ja ? 284 : 0) : 708, "EP");
        if (c_.prizeInfo == "O") columns.last("Omschrijving");
        if (c_.prizeInfo == "W") columns.last("Waarde");
        return head + columns.format(columns.total()) + p_.rtf_regel + piece(st_.tekst + "JJNN", columns.titles(p_));
    }

    // In the list with headings the column titles are repeated here under each show group, as
    // head() writes none for that layout.
    std::string showGroupHeading() const {
        const std::string name = showGroupName(app_);
        std::string text = p_.rtf_regel + framedHeading(p_, st_.subkop, c_.headings ? Upper(name) : name, columnWidth(page())) + p_.rtf_regel;
        if (!c_.headings) return text;
        std::string titles = "Kooi" + p_.rtf_tab + "EPnr";
        if (c_.prizeInfo == "O") titles += p_.rtf_tab + "Omschrijving";
        if (c_.prizeInfo == "W") titles += p_.rtf_tab + "Waarde";
        return text + p_.rtf_begin + RTFOPMAAK(st_.tekst) + titles + p_.rtf_eindkp + p_.rtf_regelkp;
    }

    // Uses the same split as splitKey(), so the name belongs to the code that started the heading.
    std::string groupHeading() const {
        const std::string code = run_.epi().text("GROEPCD");
        const std::string name = AllTrim(c_.split == "B" ? BOND(app_, BONDCODE(app_, code)) : GROEP(app_, code, 3));
        if (c_.headings) return p_.rtf_regel + framedHeading(p_, st_.subkop, name, columnWidth(page())) + p_.rtf_regelkp;
        return p_.rtf_regel + piece(size_ + "JNJN", RTFCONVERT(name)) + p_.rtf_regel;
    }

    std::string exhibitorHeading() const {
        return p_.rtf_begin + RTFOPMAAK(size_ + "JNNN") + RTFCONVERT(AllTrim(app_.db.area(kInzArea).text("NAAM"))) +
               p_.rtf_eindkp;
    }

    // A suppressed name leaves its cell empty but keeps the tab, so cage and prize number stay in
    // their columns. Three prizes of one exhibitor give the name once and then two lines starting
    // with a tab.
    std::string prizeLine() const {
        const WorkArea& epi = run_.epi();
        std::string text;
        if (!c_.headings) {
            if (!(c_.suppressName && nameShown_)) text += RTFCONVERT(AllTrim(app_.db.area(kInzArea).text("NAAM")));
            text += p_.rtf_tab;
        }
        text += RTFCONVERT(AllTrim(epi.text("KOOI"))) + p_.rtf_tab + prizeNumber(app_, epi);
        if (c_.prizeInfo == "W") text += p_.rtf_tab + RTFCONVERT(AllTrim(epi.text("WAARDE")));
        if (c_.prizeInfo == "O") text += p_.rtf_tab + RTFCONVERT(AllTrim(epi.text("NAAM")));
        return piece(st_.tekst, text);
    }

    AwardedListRun& run_;
    App& app_;
    const RtfPieces& p_;
    const ExhibitorChoice& c_;
    CatalogueStyles st_;
    std::string size_;
    std::string showGroup_ = "^";  // no code is "^": the first prize starts every heading
    std::string group_ = "^";
    std::string exhibitor_ = "^";
    bool nameShown_ = false;
};

// Takes two rows, the given one and the one above it, so callers must keep row - 1 free: 9 uses
// rows 8 and 9.
Field& splitField(InputScreen& screen, int row, std::string_view start) {
    screen.prompt(row - 1, 5, "Inzenders uitsplitsen per EP-dier(G)roep, per (B)ond of");
    screen.prompt(row, 5, "(A)lle diergroepen door elkaar", 60);
    return screen.field(row, 68, std::string(start), "!", oneOf("GBA"));
}

Field& prizeInfoField(InputScreen& screen, int row, std::string_view start) {
    screen.prompt(row, 5, "Extra info EP: (O)mschrijving, (W)aarde of (G)een", 60);
    return screen.field(row, 68, std::string(start), "!", oneOf("OWG"));
}

// The split letter given to open() must be the one the writer uses; with another, the rows of a
// group would lie apart and its heading would repeat.
void runExhibitorList(App& app, const std::string& title, const AwardedSelection& asked, const ExhibitorChoice& c) {
    AwardedListRun run(app, title);
    if (!run.open(kByShowGroupSplitExhibitor, selectionFilter(asked), {.cSplitsen = c.split})) return;
    ExhibitorWriter(run, c).write();
}

}  // namespace

void EPeab(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    InputScreen screen(app, "Op inzendersnaam", "Overzichten prijzen");
    screen.status(Session::cTekstPagedown);
    Field& showGroup = showGroupField(screen, 5);
    Field& which = allOrSomeGroupsField(screen, 7);
    Field& split = splitField(screen, 9, "A");
    Field& prizeInfo = prizeInfoField(screen, 10, "G");
    screen.prompt(11, 5, "Inzendersnaam bij herhaling onderdrukken (j/n)", 60);
    Field& suppress = screen.field(11, 68, Session::nee, "!", yesNo());
    Field& paper = paperField(screen, 12, "Papierformaat A(4) of A(5)");
    screen.prompt(14, 5, "Enkele diergroepen (L=leeg):");
    Field& groups = animalGroupListField(screen, 15, 5);
    groups.readOnlyWhen([&which] { return which.text() == "E"; });
    // The warning does not hold anything up: whatever the split, the answer to the question after
    // it decides whether the form closes.
    screen.form().confirm = [&app, &which, &split] {
        if (split.text() != "A")
            MEDEDELING(app, Comes::sometimes,
                       "Let op! Voor dit overzicht moeten alle EP aan een diergroep zijn gekoppeld.",
                       "Attentie");  // a warning
        return confirmedListChoice(app, which.text() == "E");
    };
    if (!screen.form().run()) return;
    runExhibitorList(app, "EP Lijst voor catalogus op inzender",
                     {.showGroup = storedCode(showGroup.text()),
                      .groups = which.text() == "E" ? std::optional(cleanedGroupList(groups)) : std::nullopt},
                     {.split = split.text(), .prizeInfo = prizeInfo.text(),
                      .suppressName = suppress.text() == Session::ja, .paper = paper.text()});
}

// Has no question for all or some groups, so the list field always goes into the selection and the
// confirmation is told false.
void EPead(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    InputScreen screen(app, "Op inzendersnaam", "Overzichten prijzen");
    screen.explain(5, {{3, "Overzicht met naam inzender als tussenkopje"}});
    screen.status(Session::cTekstPagedown);
    Field& showGroup = showGroupField(screen, 7);
    screen.prompt(9, 5, "Diergroepen (L=leeg):");
    Field& groups = animalGroupListField(screen, 10, 5);
    Field& split = splitField(screen, 13, "A");
    Field& prizeInfo = prizeInfoField(screen, 14, "O");
    Field& paper = paperField(screen, 15, "Papierformaat A(4) of A(5)");
    screen.form().confirm = [&app, &split] {
        if (split.text() != "A")
            MEDEDELING(app, Comes::sometimes,
                       "Bij keuze bond of diergroep mogen geen EP onder diergroepcode aanwezig zijn. Dan worden lege "
                       "tussenkopjes afgedrukt.",
                       "Attentie");  // a warning
        return confirmedListChoice(app, false);
    };
    if (!screen.form().run()) return;
    runExhibitorList(app, "EP Lijst voor catalogus op inzender met kopjes",
                     {.showGroup = storedCode(showGroup.text()), .groups = cleanedGroupList(groups)},
                     {.headings = true, .split = split.text(), .prizeInfo = prizeInfo.text(), .paper = paper.text()});
}

}  // namespace zandor
