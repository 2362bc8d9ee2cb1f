// The browse of the base file (EPabBrowse): an order menu, a search window before every pass,
// a full-width list with four line layouts or a narrow list beside a detail pane, ENTER to
// change a prize and DEL to delete or undelete one.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/basefile/prizetables.hpp"
#include "platform/forms/browser.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/screenkit/searchquestion.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

// Lets the user pick an order for the prizes, find a starting record and walk through them in a
// list. browseInOrder shows the menu, sets the table order that belongs to the choice and calls
// the browse it was given; for the base file that is baseFileSubBrowse, which fills the browser's
// hooks and starts it. The parts share their state through the order and current record of the
// table and through the members of the Browser. The search window, for instance, reads the active
// order to know which questions to ask.
const std::string kBaseFileBrowseTitle = "Onderhoud basisbestand";

// A code stored as "   12A" is moved to the left, so that it starts under its heading.
std::string codeOf(const WorkArea& a) { return JUSTLEFT(a.text("EPCD")); }

// The screen-type-1 layouts (line and heading) and the one column of screen type 2.
}  // namespace

// The layouts are stored in the browser and run after this call, so app and browser, held by
// reference, must outlive them; the small helpers are copied in. Heading n in aVeldNaam belongs to
// line n in aVeld, so the two lists must be changed together.
void setBaseFileLayouts(App& app, Browser& browser) {
    const auto groupShort = [&app](const WorkArea& a) { return GROEP(app, a.text("GROEPCD"), 4); };
    const auto kindShort = [&app](const WorkArea& a) { return EPCODE(app, a.text("EPSOORT"), 3); };
    const auto front = [=](const WorkArea& a) { return groupShort(a) + " " + codeOf(a) + " " + kindShort(a); };
    browser.layoutType1 = [&app, &browser, front, kindShort] {
        browser.aVeld = {
            [&app, kindShort](const WorkArea& a) {
                return PADRIGHT(GROEP(app, a.text("GROEPCD"), 3, 23) + " " + kindShort(a) + " " + codeOf(a) + " " +
                                    a.text("NAAM"), 80);
            },
            [front](const WorkArea& a) { return PADRIGHT(front(a) + " " + PADRIGHT(a.text("NAAM"), 40) + " " + a.text("WAARDE"), 80); },
            [front](const WorkArea& a) {
                const bool money = a.text("GELD") == Session::ja;
                // The columns have to match the third heading: "Ja " or "Nee" plus 7 blanks fills
                // the 10 places of "Uitreiken ", and the money column is 12 wide either way, 3 + 9
                // with an amount or with blanks.
                return PADRIGHT(front(a) + " " + a.text("WAARDE") + " " +
                                    (a.text("UITKEREN") == Session::ja ? "Ja " : "Nee") + Space(7) +
                                    (money ? "Ja " + ESTR(a.number("BEDRAG"), 9, 2) : "Nee" + Space(9)), 80);
            },
            [front](const WorkArea& a) {
                // The association's name comes from the record on which its own area stands at
                // that moment; nothing is sought here.
                return PADRIGHT(front(a) + " " + PADRIGHT(a.text("NAAM"), 40) + " " + a.database().area(kSpcArea).text("NAAM"), 80);
            },
        };
        const std::string codeKind = "Code      Soort ";
        browser.aVeldNaam = {PADRIGHT("Diergroep ereprijzen", 24) + "Soort Code   Omschrijving",
                             codeKind + PADRIGHT("Omschrijving", 41) + "Prijs",
                             codeKind + "Prijs" + Space(16) + "Uitreiken Geld",
                             codeKind + PADRIGHT("Omschrijving", 41) + "Vereniging"};
    };
    browser.layoutType2 = [&browser] {
        // At 39 characters the list stays clear of the detail pane, whose text starts at column
        // 45.
        browser.aVeld = {[](const WorkArea& a) { return PADRIGHT(PADRIGHT(codeOf(a), 6) + " " + a.text("NAAM"), 39); }};
    };
}

namespace {

void baseFileSubBrowse(App& app, Browser& browser, PrizeMode mode) {
    // Both branches set both members, since browseInOrder keeps one Browser for all its passes and
    // nothing may linger from an earlier one.
    if (mode == PrizeMode::invoeren) {
        browser.cBrowseProcedure = {};
        browser.enterMovesDown = true;
    } else {
        browser.enterMovesDown = false;
        browser.cBrowseProcedure = [&app, &browser] {
            EPaaEdit(app, PrizeMode::wijzigen);  // the browse shows the prize as it is now, saved or not
            browser.nRet = 2;
        };
    }
    useBaseFileBrowse(app, browser, "Bladerscherm");
    browser.nBrowseVeldNummer = 1;
    setBaseFileLayouts(app, browser);
    // Built anew at each painting, because the hint names the other screen type: (1) while type 2
    // is shown, otherwise (2).
    browser.paintHints = [&app, &browser, mode] {
        statusLine(app, Session::cTekstAfbreken + "/zoeken  " + (mode == PrizeMode::wijzigen ? "ENTER=Wijzigen  " : "") +
                            "DEL=Verwijderen  F10=Schermtype " + (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
    };
    runBaseFileBrowse(app, browser);
}

}  // namespace

// The browser runs only when the first record could be reached, and a failure of either step is
// reported in the same way. Whatever order the browse used, EPV is put back in code order
// afterwards.
void runBaseFileBrowse(App& app, Browser& browser) {
    const Status top = app.db.area(kEpvArea).goTop();
    reportReadFailure(app, top.ok() ? browser.run() : top);
    setPrizeTableOrder(app, kEpvArea, kEpvByCode);
}

// The position of an entry is its meaning: browseInOrder passes the number chosen to
// schemaOrderChoice and takes the last entry as leaving. A new order therefore has to go before
// "Einde", at the place where the schema has it.
Menu orderMenu(const std::string& backTo) {
    const std::string inOrder = "In volgorde van ";
    const std::string help = "Bladeren ereprijzen op volgorde van ";
    Menu menu;
    menu.add(inOrder + "code ereprijs", help + "code ereprijzen", {}, 17);
    menu.add(inOrder + "diergroep en code ereprijs", help + "diergroep ereprijzen en code", {}, 20);
    menu.add(inOrder + "EP-soort en code ereprijs", help + "soort ereprijzen en code", {}, 20);
    menu.add("Einde", "Terug naar " + backTo);
    return menu;
}

void useBaseFileBrowse(App& app, Browser& browser, std::string title) {
    using B = Browser::DetailBox;
    browser.cBrowseDelete = [&app, &browser] { EPabDelete(app, browser); };
    browser.cBrowseScreen2 = [&app, &browser] { EPabScreen2(app, browser); };
    browser.search = [&app, &browser] { return EPabZoekGet(app, browser); };
    browser.cBrowseInsert = {};
    browser.cBrowseJaNee = {};
    setUpBrowser(app, browser, "Ereprijzen", std::move(title));
    browser.lBrowseChange = true;
    // Each number is the row just below the lines EPabScreen2 writes for that box: rows 3 and 4 go
    // with 5, rows 6 and 7 with 8, rows 9 to 12 with 13, row 14 with 15 and row 16 with 17. Moving
    // a line there means moving the box here.
    browser.detailBoxes = {B{"Groep/soort", 5}, B{"Omschrijving", 8}, B{"Prijs", 13}, B{"Vereniging", 15},
                           B{"Mutatie-dd", 17}};
}

// With invoeren the list is a look-up from an entry form: it gets a window over the full screen,
// runs for one choice and gives the screen and cursor back. In the other mode the menu returns
// after each browse until the user leaves it or a close is requested.
void browseInOrder(App& app, PrizeMode mode, int area, const std::string& subtitle, const Menu& menu,
                   const std::function<void(Browser&)>& browse) {
    Screen& screen = app.con.screen();
    const bool lookUp = mode == PrizeMode::invoeren;
    int window = 0;
    if (lookUp) {
        window = screen.wopen(0, 0, 24, 79, true);
        screen.setCursor(CursorShape::Off);
    }
    const std::string title = lookUp ? "Invoeren" : "Bladeren";
    Browser browser(app.con, app.db.area(area));
    // Kept outside the loop, so that the menu is offered again with the last choice.
    int nMenuKeus = 1;
    while (!closeRequested(app)) {
        BEELDSCHERM(app, title, subtitle, true);
        GETMENU(app, menu, nMenuKeus);
        // Leaves by break and not by return, because a look-up still has to close its window
        // below.
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) break;
        MENUKEUSHISTMIN1(app);
        BEELDSCHERM(app, title, subtitle);
        // When the order cannot be set the browse is skipped; a look-up then ends, while the other
        // mode goes back to the menu.
        if (setPrizeTableOrder(app, area, schemaOrderChoice(area, nMenuKeus))) browse(browser);
        if (lookUp) break;
    }
    if (lookUp) {
        screen.wclose(window);
        screen.setCursor(CursorShape::Normal);
    }
}

void EPabBrowse(App& app, PrizeMode mode) {
    const Menu menu = orderMenu(mode == PrizeMode::invoeren ? "invoeren" : "vorig menu");
    browseInOrder(app, mode, kEpvArea, kBaseFileBrowseTitle, menu,
                  [&app, mode](Browser& browser) { baseFileSubBrowse(app, browser, mode); });
}

void EPab(App& app) {
    if (setPrizeTableOrder(app, kEpvArea, kEpvByCode)) EPabBrowse(app, PrizeMode::wijzigen);
}

// --- the search window ---------------------------------------------------------------------

bool EPabZoekGet(App& app, Browser& browser) {
    // A change of screen type starts a new pass, but the user asked for no other prize, so the
    // record is kept and no question is put.
    if (screenTypeJustSwitched(browser)) return true;
    WorkArea& area = browser.area();
    const bool byGroup = area.inOrder(kEpvByGroup);
    // Code order is taken to be whatever is neither group nor kind order.
    const bool byCode = !byGroup && !area.inOrder(kEpvByKind);
    // Past the last record there is no code to propose; six blanks keep the width that is cut into
    // number and letter below.
    const std::string epcd = area.eof() ? Space(6) : area.text("EPCD");

    statusLine(app, Session::cTekstAfbreken);
    // The window is one row taller when the group or kind is asked as well.
    SearchWindow window(app, 10, 12, byCode ? 14 : 15, 68, byCode ? "" : "F4/F6=Zoeken");

    const char* array = byGroup ? "aDiergroep" : "aEpSoort";
    Form form(app.con);
    Field* kindOrGroup = nullptr;
    int row = 0;
    if (!byCode) {
        kindOrGroup = &searchQuestion(app, form, 0, byGroup ? "Diergroep" : "Soort ereprijs",
                                      byGroup ? area.text("GROEPCD") : area.text("EPSOORT"), "@K! 99",
                                      Check([&app, array](Field& f) { return ZOEKINARRAY(app, array, f.trimmed(), 0, 32, 2); },
                                            byGroup ? "een diergroep" : "een soort ereprijs")
                                          .onEveryLeave(),  // shows its name
                                      ' ');
        // Field 1 is the group or kind, since it is added to the form before the number and the
        // letter.
        form.onSearch(1, [&app, kindOrGroup, array](SearchBy) {
            std::string target = kindOrGroup->text();
            if (ZOEKOPINARRAY(app, array, "", "", target)) kindOrGroup->value() = target;
        });
        row = 1;
    }
    Field& number = searchQuestion(app, form, row, "Code van de prijs", Left(prizeNumber(epcd), byCode ? 5 : 4),
                                   byCode ? "@K! 99999" : "@K! 9999");
    Field& letter = searchQuestion(app, form, row + 1, "A-nummer", Right(epcd, 1), "@!");
    const bool read = form.read();
    // Closed before the answer is looked at, so that the window also goes after Esc.
    window.close();
    if (!read) return false;

    std::string wanted = prizeCode(number.text(), letter.text());
    // The group and kind orders have two digits in front of the code: group 3 with number 12 and
    // letter A is sought as "03   12A".
    if (kindOrGroup) wanted = PADLEFT(kindOrGroup->trimmed(), 2, '0') + wanted;
    seekOrOneBefore(app, area, wanted);
    return true;
}

// --- the detail pane -----------------------------------------------------------------------

void EPabScreen2(App& app, Browser& browser) {
    Screen& screen = app.con.screen();
    const WorkArea& a = app.db.area(kEpvArea);
    // Only screen type 2 has the pane; the deleted mark further down is set for both types.
    if (browser.nBrowseScrType == 2) {
        const std::string check = a.text("CHECK");
        const bool money = a.text("GELD") == Session::ja;
        struct Line {
            int row;
            std::string text;
        };
        // Rows without a value are listed with an empty text and not left out, because the padding
        // to 34 places is what erases the previous prize's amount or date.
        const Line lines[] = {
            {3, GROEP(app, a.text("GROEPCD"), 3)},
            {4, EPCODE(app, a.text("EPSOORT"), 2) + " " + EPCODE(app, a.text("EPSOORT"), 3)},
            {6, MemoLine(a.text("NAAM"), 33, 1)},
            {7, MemoLine(a.text("NAAM"), 33, 2)},
            {9, a.text("WAARDE")},
            {10, PADRIGHT(std::string(a.text("UITKEREN") == Session::ja ? "U" : "Niet u") + "itreiken", 20)},
            {11, "Min.pred.: " + a.text("MINPRED")},
            {12, money ? "Geldprijs " + ESTR(a.number("BEDRAG"), 6, 2) : std::string()},
            {14, a.database().area(kSpcArea).text("NAAM")},
            {16, a.eof() || check == kNeverStamped ? std::string() : AllTrim(STAMPTEKST(check))},
        };
        KLEUR(app, 4);
        for (const auto& line : lines) screen.say(line.row, 45, PADRIGHT(line.text, 34));
    }
    KLEUR(app, 1);
    // At the end of the table there is no record to ask, so the mark is given false.
    deletedMark(app, !a.eof() && a.deleted());
    browser.lBeeldHerschrijven = false;
}

}  // namespace zandor
