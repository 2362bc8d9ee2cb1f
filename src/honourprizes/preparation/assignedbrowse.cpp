// The browse of the prizes given to the judges (EPbbBrowse): an order menu, the search window
// before every pass, a full-width list with eight line layouts or a narrow list beside a
// detail pane, ENTER to change a row in the assignment form and DEL to delete or undelete one.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "platform/forms/browser.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

namespace {

// Control runs from EPbb, or from F2 in the assignment form, through EPbbBrowse, which leaves the
// order menu to browseInOrder and is called back in subBrowse with a Browser. subBrowse fits that
// Browser with callbacks for the search, layouts, detail pane and row actions, and then runs it.
// What the callbacks share is the current row and order of EPI and the fields of the Browser.
// Texts of other tables are read where EPI's relations have placed those tables, so code that
// moves one of them must bring it back.
const std::string kPreparation = "Voorbereiding keurdag";

// Only the stored yes gives `yes`; a blank field counts as no.
std::string yesText(const WorkArea& a, const char* field, const char* yes, const char* no) {
    return a.text(field) == Session::ja ? yes : no;
}

// The related tables' texts, as the relations of EPI leave them.
std::string relatedText(const WorkArea& a, int area, const char* field) { return a.database().area(area).text(field); }

// The layouts are stored here and built later, so the small helpers are captured by value: they
// are gone once this returns. `app` and `browser` are held by reference and must outlive the
// stored layouts.
void setLayouts(App& app, Browser& browser) {
    const auto group = [&app](const WorkArea& a) { return GROEP(app, a.text("GROEPCD"), 4); };
    const auto kind = [&app](const WorkArea& a) { return EPCODE(app, a.text("EPSOORT"), 3); };
    const auto code = [](const WorkArea& a) { return JUSTLEFT(a.text("EPCD")); };
    const auto cage = [](const WorkArea& a) { return JUSTLEFT(a.text("KOOI")); };
    const auto groupCode = [=](const WorkArea& a) { return group(a) + " " + code(a) + " "; };
    const auto judge = [](const WorkArea& a) { return relatedText(a, kKeurmArea, "NAAM"); };

    // The order is looked at when the layout is built, not for each row; after a change of order
    // the layout has to be built again. Prize-code order keeps the first column, with the prize's
    // own name.
    browser.layoutType2 = [&browser, groupCode, judge, cage] {
        const WorkArea& epi = browser.area();
        Column column = [groupCode](const WorkArea& a) { return groupCode(a) + a.text("NAAM"); };
        if (epi.inOrder(kEpiByJudge)) {
            // The judge's name is trimmed, so the prize's name follows the slash directly and
            // starts in no fixed column.
            column = [judge](const WorkArea& a) { return AllTrim(judge(a)) + "/" + a.text("NAAM"); };
        } else if (epi.inOrder(kEpiByExhibitor)) {
            column = [groupCode](const WorkArea& a) { return groupCode(a) + relatedText(a, kInzArea, "NAAM"); };
        } else if (epi.inOrder(kEpiByCage)) {
            column = [groupCode, cage](const WorkArea& a) {
                return groupCode(a) + cage(a) + " " + relatedText(a, kRasArea, "RAS");
            };
        }
        browser.aVeld = {[column](const WorkArea& a) { return PADRIGHT(column(a), 39); }};
    };
    browser.layoutType1 = [&app, &browser, group, kind, code, cage, groupCode, judge] {
        // Both answers are two characters wide ("Ja" against "- " or " -"), which keeps the text
        // after them in its column.
        const auto yes = [](const WorkArea& a, const char* field, const char* no) { return yesText(a, field, "Ja", no); };
        // Lines and headings belong together by position: a line added, moved or dropped here
        // needs the same done in aVeldNaam below, and subBrowse picks its opening line by number.
        const std::vector<Column> lines = {
            [=](const WorkArea& a) {
                return kind(a) + " " + code(a) + " " + Left(judge(a), 23) + " " + cage(a) + a.text("NAAM");
            },
            [=](const WorkArea& a) {
                return Left(judge(a), 23) + " " + kind(a) + " " + group(a) + " " + code(a) + " " + yes(a, "TOEKEN", "- ") +
                       Space(8) + yesText(a, "OVERLEG", "Ja ", "- ") + a.text("K1") + " " + a.text("K2") + " " +
                       a.text("K3") + " " + a.text("K4") + " " + a.text("K5");
            },
            [=](const WorkArea& a) {
                return groupCode(a) + cage(a) + PADRIGHT(a.text("NAAM"), 41) + a.text("WAARDE") + " " + yes(a, "UITKEREN", "- ");
            },
            [=, &app](const WorkArea& a) {
                return groupCode(a) + EPCODE(app, a.text("EPSOORT"), 2) + " " + a.text("WAARDE") + "   " +
                       yes(a, "UITKEREN", " -") + Space(4) + yes(a, "GELD", " -");
            },
            [=](const WorkArea& a) {
                return groupCode(a) + cage(a) + " " + Left(relatedText(a, kInzArea, "NAAM"), 23) + " " +
                       AllTrim(MemoLine(a.text("NAAM"), 40, 1)) + ", " + AllTrim(a.text("WAARDE"));
            },
            [=, &app](const WorkArea& a) {
                // RASNAAM is given no row: its text depends on where the tables stand at the
                // moment of the call, not on `a`.
                return kind(a) + " " + groupCode(a) + cage(a) + " " + PADRIGHT(RASNAAM(app), 25) + " " +
                       PADRIGHT(relatedText(a, kKleurArea, "KLEUR"), 23) + " " + JUSTRIGHT(relatedText(a, kKlasArea, "KLASKORT"));
            },
            [=, &app](const WorkArea& a) {
                return GROEP(app, a.text("GROEPCD"), 3, 23) + " " + kind(a) + " " + code(a) + " " + a.text("NAAM");
            },
            [=](const WorkArea& a) {
                return groupCode(a) + kind(a) + " " + PADRIGHT(a.text("NAAM"), 40) + " " + a.text("WAARDE");
            },
        };
        // Emptied first, since the lines are appended and a second build would otherwise show them
        // twice.
        browser.aVeld.clear();
        for (const Column& line : lines) browser.aVeld.push_back([line](const WorkArea& a) { return PADRIGHT(line(a), 80); });
        // 24 wide: the 23 characters the lines take of the judge's name, and the blank after them.
        const std::string judgeHeading = PADRIGHT("Keurmeester", 24);
        browser.aVeldNaam = {
            "Soort Code   " + judgeHeading + "Kooi  Omschrijving",
            judgeHeading + "Soort Code      Toekennen Overleg met",
            "Code      Kooi  " + PADRIGHT("Omschrijving", 41) + "Waarde" + Space(8) + "Uitreiken",
            "Code      " + PADRIGHT("Soort", 24) + "Waarde" + Space(11) + "Uitkeren  Geld",
            "Code      Kooi   Inzender" + Space(16) + "Omschrijving en waarde",
            "Soort Code      Kooi   Ras" + Space(23) + "Kleur" + Space(22) + "Klas",
            PADRIGHT("Diergroep ereprijzen", 24) + "Soort Code   Omschrijving",
            "Code      Soort " + PADRIGHT("Omschrijving", 41) + "Waarde",
        };
    };
}

// The detail pane of screen type 2 and, in both types, the mark of a deleted row.
void EPbbScreen2(App& app, Browser& browser) {
    Screen& screen = app.con.screen();
    const WorkArea& a = app.db.area(kEpiArea);
    if (browser.nBrowseScrType == 2 && !a.eof()) {
        const std::string check = a.text("CHECK");
        // All texts are worked out before the loop below moves KEURM, because row 13 needs the
        // judge the relation placed there. The answers supply only the front of a word: a yes in
        // TOEKEN gives "T" + "oekennen", anything else "Niet t" + "oekennen".
        const struct {
            int row;
            std::string text;
        } lines[] = {
            {3, GROEP(app, a.text("GROEPCD"), 3)},
            {4, EPCODE(app, a.text("EPSOORT"), 2) + " " + EPCODE(app, a.text("EPSOORT"), 3)},
            {6, MemoLine(a.text("NAAM"), 33, 1)},
            {7, AllTrim(MemoLine(a.text("NAAM"), 33, 2))},
            {9, a.text("WAARDE")},
            {10, "Min.pred.: " + a.text("MINPRED") + " " + yesText(a, "TOEKEN", "T", "Niet t") + "oekennen"},
            {11, yesText(a, "UITKEREN", "U", "Niet u") + std::string("itreiken") +
                     (a.text("GELD") == Session::ja ? " Geldprijs " + VALUTA(1) + ESTR(a.number("BEDRAG"), 6, 2) : "")},
            {13, relatedText(a, kKeurmArea, "NAAM")},
            {20, check == kNeverStamped ? std::string() : DTOC(CODETODATUM(check), true) + " " + Left(CODETOTIJD(check), 5)},
        };
        KLEUR(app, 4);
        // Padding to 34 fills columns 45 to 78, so a shorter or empty text also wipes what the
        // previous row left there.
        for (const auto& line : lines) screen.say(line.row, 45, PADRIGHT(line.text, 34));
        // The consultation judges, looked up without moving the row's own judge.
        WorkArea& keurm = app.db.area(kKeurmArea);
        const std::uint32_t ownJudge = keurm.recNo();
        // K1 to K5 go to rows 14 to 18, under the judge on row 13.
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string other = a.text("K" + std::to_string(slot));
            // Blanked first: an empty slot, or a name not found, must not leave the previous row's
            // judge standing.
            screen.say(13 + slot, 45, Space(34));
            if (!Empty(other)) screen.say(13 + slot, 45, PADRIGHT(relatedFieldText(app, kKeurmArea, kCodeOrder, "KEURMCD", other, "NAAM"), 34));
        }
        // The list lines read the judge's name from this same area; left on a consultation judge,
        // it would show that name for the row.
        reportReadFailure(app, keurm.goTo(ownJudge));
    }
    KLEUR(app, 1);
    // At the end of the table there is no row to ask, and the mark is called for with false.
    deletedMark(app, !a.eof() && a.deleted());
    browser.lBeeldHerschrijven = false;
}

// One browse in the order chosen. With `wijzigen` ENTER and DEL get their actions; in any other
// mode the browse only looks up and ENTER moves down. A failure to reach the first row is told and
// no browse starts.
void subBrowse(App& app, Browser& browser, PrizeMode mode) {
    using B = Browser::DetailBox;
    if (const Status top = browser.area().goTop(); !top.ok()) {
        reportReadFailure(app, top);
        return;
    }
    const bool fromMenu = mode == PrizeMode::wijzigen;
    browser.enterMovesDown = !fromMenu;
    // Emptied whatever the mode, so that a look-up cannot keep an action set earlier.
    browser.cBrowseProcedure = {};
    browser.cBrowseDelete = {};
    if (fromMenu) {
        browser.cBrowseProcedure = [&app, &browser] {  // pEPbaEdit
            // The form works on the EPI row the browse stands on and can move the table, so the
            // row is found again by its record number. nRet is set also when the form was left
            // without saving, whereas EPbbDelete sets it only after a stored change.
            const std::uint32_t recno = browser.area().recNo();
            EPbaEdit(app, PrizeMode::wijzigen);
            reportReadFailure(app, browser.area().goTo(recno));
            browser.nRet = 2;
        };
        browser.cBrowseDelete = [&app, &browser] { EPbbDelete(app, browser); };
    }
    browser.cBrowseScreen2 = [&app, &browser] { EPbbScreen2(app, browser); };
    browser.cBrowseInsert = {};
    browser.cBrowseJaNee = {};
    setUpBrowser(app, browser, "Ereprijzen");
    browser.lBrowseChange = true;
    browser.nBrowseVeldNummer = browser.area().inOrder(kEpiByExhibitor) ? 5 : 1;
    // Each number is the row just below that group's texts in EPbbScreen2: rows 3-4 give 5, 6-7
    // give 8, 9-11 give 12, 13-18 give 19 and 20 gives 21. Moving a text there means changing its
    // box here.
    browser.detailBoxes = {B{"Groep/soort", 5}, B{"Omschrijving", 8}, B{"Ereprijs", 12}, B{"Keurmeester/iom", 19},
                           B{"Mutatie-dd", 21}};
    setLayouts(app, browser);
    // The search comes before every pass, except right after a change of screen type.
    browser.search = [&app, &browser] {
        // True lets the pass go on without asking. EPbbZoekGet gives false when its window is left
        // without the fields being read.
        if (screenTypeJustSwitched(browser)) return true;
        return EPbbZoekGet(app);
    };
    // A look-up from the assignment form changes nothing: its line names neither Enter nor Del.
    browser.paintHints = [&app, &browser, fromMenu] {
        // Put together at each painting, because the screen type can change during the browse: the
        // line names the type F10 leads to, "(1)" while type 2 is shown.
        statusLine(app, Session::cTekstAfbreken + "/zoeken  " + (fromMenu ? "ENTER=Wijzigen  DEL=Verwijderen  " : "") +
                            "F10=Schermtype " + (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
    };
    reportReadFailure(app, browser.run());
}

}  // namespace

// The assignment form calls this with `invoeren` for a look-up, and EPbb with `wijzigen`. The
// order items carry no action of their own; browseInOrder gets the menu and the callback that does
// the browsing.
void EPbbBrowse(App& app, PrizeMode mode) {
    const bool lookUp = mode == PrizeMode::invoeren;
    const std::string inOrder = "Op volgorde van ";
    const std::string help = "Bladeren op volgorde van ";
    Menu menu;
    menu.add(inOrder + "code ereprijzen", help + "de code van de ereprijs", {}, 17);
    menu.add(inOrder + "keurmeester", help + "keurmeester", {}, 17);
    menu.add(inOrder + "inzenderscode", help + "inzenderscode", {}, 17);
    menu.add(inOrder + "kooinummer", help + "kooinummer", {}, 18);
    menu.add("Einde", std::string("Terug naar ") + (lookUp ? "invoeren" : "vorig menu"));
    browseInOrder(app, mode, kEpiArea, kPreparation, menu, [&app, mode](Browser& browser) { subBrowse(app, browser, mode); });
    // Whatever order was chosen last, EPI is left in judge order, the one the assignment form also
    // sets when it saves a line.
    setPrizeTableOrder(app, kEpiArea, kEpiByJudge);
}

// The way in with changing allowed; judge order is set beforehand, so EPI stands in it when the
// order menu opens.
void EPbb(App& app) {
    setPrizeTableOrder(app, kEpiArea, kEpiByJudge);
    EPbbBrowse(app, PrizeMode::wijzigen);
}

}  // namespace zandor
