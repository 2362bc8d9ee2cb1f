// The fee browse: the menu of orders (GRBaabBrowse), one browse in an order (GRBaabSubBrowse)
// with its column sets and detail pane, and item 3 of the entry-fee menu (GRBaab).
#include "finance/fees/feebrowse.hpp"

#include "finance/fees/feerecord.hpp"
#include "platform/console/console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

namespace {

// Builds and runs the browse over the fee records: a menu sets the order of FIN, one Browser is
// given its callbacks, and its run shows rows until the user leaves. Row texts come from the
// current FIN record plus the record on which INZ stands, so the relation from FIN to INZ must be
// in place before anything is drawn. The same Browser serves each pass of the menu loop, so
// GRBaabSubBrowse assigns its callbacks again every time. The mode decides whether Enter opens the
// edit screen and whether the browse ends after one pass.
const WorkArea& exhibitorOf(const WorkArea& fin) { return fin.database().area(kInzArea); }

Money openBalance(const WorkArea& fin) { return FeeAmounts::read(fin).open(); }

std::string codeShown(const WorkArea& fin) { return feeExhibitorShown(fin.text("INZCD")); }

// The start of every column set: code, name cut to 23, 30 characters in all.
std::string feeLineStart(const WorkArea& fin) {
    // The headings of screen type 1 count on these 30 characters: "Code  Naam" and 20 blanks are
    // 30 as well.
    return codeShown(fin) + " " + PADRIGHT(exhibitorOf(fin).text("NAAM"), 23) + " ";
}

std::string browseAmounts(const WorkArea& fin, int first, int last, int width) {
    std::string text;
    for (int i = first; i <= last; ++i) text += ESTR(fin.money(feeColumnField(i)), width, 2);
    return text;
}

// " " and the title of fee column i cut or filled to 7, for columns first..last.
std::string browseColumnTitles(const App& app, int first, int last) {
    // One blank and 7 characters equal the width of 8 that browseAmounts gets in the column sets,
    // so titles and amounts line up.
    std::string text;
    for (int i = first; i <= last; ++i) text += " " + PADRIGHT(feeColumnTitle(app, i), 7);
    return text;
}

// The position of an order item is passed to schemaOrderChoice as its number, so the items must
// stay in the sequence of those choices. "Einde" must stay last, because GRBaabBrowse takes the
// last item as leaving.
Menu feeOrderMenu() {
    Menu menu;
    const std::string inOrder = "In volgorde van ";
    const std::string help = "Bladeren inschrijfgelden in volgorde van ";
    menu.add(inOrder + "code van de inzender", help + "code", {}, 17);
    menu.add(inOrder + "naam van de inzender", help + "naam", {}, 17);
    menu.add("Einde", "Terug naar invoeren");
    return menu;
}

}  // namespace

// aVeld and aVeldNaam run in parallel: a column set and its heading share one index, so add or
// move them together.
void feeLayoutType1(const App& app, Browser& browser) {
    browser.aVeld = {
        [](const WorkArea& fin) {
            const FeeAmounts a = FeeAmounts::read(fin);
            // Paid shows betaald and onverwerk as one sum.
            return feeLineStart(fin) + PADRIGHT(exhibitorOf(fin).text("PLAATS"), 14) + ESTR(a.withoutContribution(), 9, 2) +
                   ESTR(a.column(kContributionColumn), 9, 2) + ESTR(a.betaald + a.onverwerk, 9, 2) + ESTR(a.open(), 9, 2);
        },
        [](const WorkArea& fin) { return feeLineStart(fin) + browseAmounts(fin, 1, 6, 8); },
        [](const WorkArea& fin) { return feeLineStart(fin) + browseAmounts(fin, 7, 11, 8) + ESTR(fin.money("TOTAAL"), 8, 2); },
        [](const WorkArea& fin) {
            const WorkArea& inz = exhibitorOf(fin);
            return feeLineStart(fin) + PADRIGHT(inz.text("ADRES"), 26) + " " + PADRIGHT(inz.text("PLAATS"), 23);
        },
        [](const WorkArea& fin) {
            const WorkArea& inz = exhibitorOf(fin);
            // The one phone column falls back to the mobile number when TELEFOON is blank.
            const std::string phone = Empty(inz.text("TELEFOON")) ? inz.text("MOBIEL") : inz.text("TELEFOON");
            return feeLineStart(fin) + inz.text("POSTCD") + " " + PADRIGHT(inz.text("PLAATS"), 23) + " " + phone;
        },
    };
    const std::string start = "Code  Naam" + Space(20);
    browser.aVeldNaam = {
        start + PADRIGHT("Plaats", 10) + "Inschrijfgeld Contribu. Betaald    Saldo",
        start + browseColumnTitles(app, 1, 6),
        start + browseColumnTitles(app, 7, 10) + "Verschil  Totaal",
        start + "Adres" + Space(22) + "Plaats",
        start + "Postcode en plaats" + Space(15) + "Telefoon",
    };
}

void feeLayoutType2(Browser& browser) {
    // Code and name are cut to 31 together, so with the balance a row is 39 characters and stays
    // left of the detail pane at column 45.
    browser.aVeld = {[](const WorkArea& fin) {
        return PADRIGHT(codeShown(fin) + " " + exhibitorOf(fin).text("NAAM"), 31) + ESTR(openBalance(fin), 8, 2);
    }};
}

void GRBaabSreen2(App& app, Browser& browser) {
    Screen& screen = app.con.screen();
    const WorkArea& fin = app.db.area(kFinArea);
    // Only the pane depends on the screen type; the deleted mark and the reset of
    // lBeeldHerschrijven below apply to both.
    if (browser.nBrowseScrType == 2) {
        const WorkArea& inz = exhibitorOf(fin);
        KLEUR(app, 4);
        // Filling to 34 wipes what a longer text of the previous record left on the row.
        auto line = [&](int row, const std::string& text) { screen.say(row, 45, PADRIGHT(text, 34)); };
        // A youth member's name is cut to 28 so that " Jeugd" still fits in the 34.
        line(3, inz.text("JEUGD") == Session::ja ? PADRIGHT(inz.text("NAAM"), 28) + " Jeugd" : inz.text("NAAM"));
        line(4, inz.text("ADRES"));
        line(5, inz.text("POSTCD") + " " + inz.text("PLAATS"));
        const FeeAmounts a = FeeAmounts::read(fin);
        // Fee columns 1 to 10 land on rows 7 to 16; column 11, the differences, follows on row 17.
        for (int i = 1; i <= 10; ++i) line(6 + i, PADRIGHT(feeColumnTitle(app, i), 14) + ":" + ESTR(a.column(i), 9, 2));
        line(17, "Verschillen   :" + ESTR(a.column(11), 9, 2));
        // This line fills the pane exactly: 15 for the caption, 9 for the total, the slash and 9
        // for the open amount. A wider amount would be cut.
        line(18, "Totaal/open   :" + ESTR(a.totaal, 9, 2) + "/" + ESTR(a.open(), 9, 2));
        line(20, fin.eof() ? std::string() : AllTrim(feeStampText(fin.text("CHECK"))));
    }
    KLEUR(app, 1);
    deletedMark(app, !fin.eof() && fin.deleted());
    browser.lBeeldHerschrijven = false;
}

void GRBaabSubBrowse(App& app, Browser& browser, FeeInput mode) {
    const bool changing = mode == FeeInput::wijzigen;
    browser.enterMovesDown = !changing;
    // Cleared first because the browser is reused: without a change mode no edit action may remain
    // from before.
    browser.cBrowseProcedure = {};
    if (changing) {
        browser.cBrowseProcedure = [&app, &browser] {
            onBrowsedRecord(app, browser, [&app] { GRBaaaEdit(app, FeeInput::wijzigen); });
        };
    }
    browser.cBrowseDelete = [&app, &browser] { GRBaabDelete(app, browser); };
    browser.cBrowseScreen2 = [&app, &browser] { GRBaabSreen2(app, browser); };
    browser.cBrowseInsert = {};
    browser.cBrowseJaNee = {};
    browser.cBrowseWijzig = {};
    browser.mail = {};
    setUpBrowser(app, browser, "Inzenders");
    browser.lBrowseChange = true;
    // The numbers are the rows that GRBaabSreen2 leaves free below its three blocks, which use
    // rows 3 to 5, 7 to 18 and 20. Move both together.
    browser.detailBoxes = {{"Inzender", 6}, {"Inschrijfgeld", 19}, {"Mutatie-dd", 21}};
    browser.layoutType1 = [&app, &browser] { feeLayoutType1(app, browser); };
    browser.layoutType2 = [&browser] { feeLayoutType2(browser); };
    browser.search = [&app, &browser] { return GRBaabZoekGet(app, browser); };
    // `changing` is captured by value because the browser, and this callback in it, outlives this
    // call. The screen type is read at each painting, so the F10 hint names the type to switch to.
    browser.paintHints = [&app, &browser, changing] {
        statusLine(app, Session::cTekstAfbreken + "/zoeken " + PADRIGHT(changing ? "ENTER=Wijzigen/invoeren" : "", 25) +
                            "DEL=Verwijderen  F10=Schermtype " + (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
    };
    reportReadFailure(app, browser.run());
}

void GRBaabBrowse(App& app, FeeInput mode) {
    Screen& screen = app.con.screen();
    const bool lookUp = mode == FeeInput::invoeren;
    int window = 0;
    // A look-up from entering gets its own window over the full 25 by 80 screen, so closing it
    // brings back the screen underneath.
    if (lookUp) {
        window = screen.wopen(0, 0, 24, 79, true);
        screen.setCursor(CursorShape::Off);
    }
    WorkArea& fin = app.db.area(kFinArea);
    Browser browser(app.con, fin);
    browser.nBrowseVeldNummer = 1;
    const std::string title = lookUp ? "Invoeren" : "Bladeren";
    const Menu menu = feeOrderMenu();
    // Declared outside the loop, so the menu opens again on the item chosen last.
    int choice = 1;
    while (!closeRequested(app)) {
        BEELDSCHERM(app, title, "Inschrijfgelden", true);
        GETMENU(app, menu, choice);
        if (choice == 0 || choice == menu.size()) break;
        MENUKEUSHISTMIN1(app);
        BEELDSCHERM(app, title, "Inschrijfgelden", true);
        // The order must be set before the browse, whose search window depends on it. A failure
        // breaks instead of returning, so that the window is still closed below.
        if (const Status st = fin.setOrder(schemaOrderChoice(kFinArea, choice)); !st.ok()) {
            reportReadFailure(app, st);
            break;
        }
        GRBaabSubBrowse(app, browser, mode);
        // A look-up ends after one browse, leaving FIN where that browse ended for the caller to
        // use; in the change mode the menu returns.
        if (lookUp) break;
    }
    // Zero means that no window was opened; the cursor is then left alone too.
    if (window != 0) {
        screen.wclose(window);
        screen.setCursor(CursorShape::Normal);
    }
}

void GRBaab(App& app) {
    // Set before the menu, so FIN is in exhibitor order even when the user leaves without choosing
    // one.
    app.db.area(kFinArea).useOrder(kFinByExhibitor);
    GRBaabBrowse(app, FeeInput::wijzigen);
}

}  // namespace zandor
