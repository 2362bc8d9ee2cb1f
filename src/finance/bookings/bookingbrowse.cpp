// The browse of the booking lines not yet posted (GRBbb): a daybook and a search mode, the
// daybook opened exclusively with its begin balance, mutation total and highest voucher number,
// then the lines in one of four orders, in a list with a detail pane (screen type 2) or over the
// whole width in four column sets (screen type 1). Enter opens the entry form on the line, Ins
// opens it for a line added after it. A memorial daybook that does not come to zero is not left
// from the search window.
#include "finance/bookings/bookingbrowse.hpp"

#include <algorithm>

#include "finance/bookings/bookingform.hpp"
#include "finance/bookings/bookingscreens.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

const WorkArea& browseRekOf(const WorkArea& line) { return line.database().area(kRekArea); }
const WorkArea& browseInzOf(const WorkArea& line) { return line.database().area(kInzArea); }

std::string browseDate(const WorkArea& line) { return DTOC(line.date("DATUM")); }

// Stuknr, date, account and description: the start of every column set.
std::string browseFront(const WorkArea& line, int descriptionWidth) {
    return line.text("STUKNR") + " " + browseDate(line) + " " + line.text("REKNR") + " " +
           PADRIGHT(line.text("OMSCHR"), descriptionWidth);
}

Menu browseSearchModeMenu() {
    Menu menu;
    menu.add("Bladeren met automatisch zoeken in inschrijvingen",
             "Met automatisch activeren van zoeken in (on-)betaalde inschrijvingen", {}, 1, "1");
    menu.add("Bladeren met automatisch zoeken in inzendersbestand",
             "Met automatisch activeren van zoeken inzenderscode (algemeen inzendersbestand)", {}, 14, "2");
    menu.add("Bladeren zonder automatisch zoeken",
             "Geen automatisch zoeken van de inzenderscode (handmatig zoeken activeren)", {}, 10, "3");
    menu.add("Einde", "Terug naar vorig menu", {}, 1, "0");
    return menu;
}

Menu browseOrderMenu(BookingBrowseMode mode) {
    Menu menu;
    const char* shown[] = {"datum", "grootboekrekening", "boekingstuknummer", "inzenderscode"};
    const char* help[] = {"boekingsdatum", "rekeningnummer", "boekingstuknummer", "inzenderscode"};
    for (int i = 0; i < 4; ++i)
        menu.add(std::string("In volgorde van ") + shown[i], std::string("Bladeren boekingen in volgorde van ") + help[i],
                 {}, 17, std::to_string(i + 1));
    menu.add("Einde", std::string("Terug naar ") + (mode == BookingBrowseMode::invoeren ? "invoeren" : "vorig menu"), {},
             1, "0");
    return menu;
}

void browseLayoutType2(Browser& browser) {
    browser.aVeld = {[](const WorkArea& line) { return bookingListLine(line); }};
    browser.aVeldNaam.clear();
}

void browseLayoutType1(App& app, Browser& browser) {
    browser.aVeld.clear();
    browser.aVeldNaam.clear();
    for (int set = 1; set <= 4; ++set) {
        browser.aVeld.push_back([&app, set](const WorkArea& line) { return bookingColumnSet(app, line, set); });
        browser.aVeldNaam.push_back(bookingColumnHeading(set));
    }
}

// The row under the cursor in the highlight colour while Del asks its question.
void browseHighlightRow(App& app, Browser& browser) {
    if (!browser.area().eof()) highlightBrowsedRow(app, browser, browser.area());
}

// Enter on a line: the entry form on it. A line marked deleted (where the browse shows deleted
// lines) is not changed: its amount no longer counts in the daybook's total nor in its
// exhibitor's fee record, and a change would take it out a second time.
void browseChangeLine(App& app, WorkArea& area, booking::DaybookCounters& counters, booking::SearchMode search) {
    if (area.deleted()) {
        MEDEDELING(app, Comes::sometimes,
                   "Deze boeking is verwijderd. Zet de verwijdering eerst ongedaan (DEL) om de boeking te wijzigen.",
                   "Attentie");  // a refusal, by the line's state
        return;
    }
    GRBbaEdit(app, area, counters, search, BookingEntry::change);
}

// One browse in the current order: search window, table browser, until Esc in the search
// window (kept back while a memorial daybook does not come to zero, from the booking menu).
void GRBbbBrowseSub(App& app, WorkArea& area, booking::DaybookCounters& counters, BookingBrowseMode mode,
                    booking::SearchMode search) {
    reportReadFailure(app, area.goTop());
    const bool changing = mode == BookingBrowseMode::wijzigen;
    Browser browser(app.con, area);
    setUpBrowser(app, browser, "Boekingen");
    browser.detailBoxes = {{"Dagboek", 4},  {"Grootboekrekening", 6}, {"Boeking", 10},
                           {"Btwinfo", 12}, {"Inzender", 17},         {"Mutatie-dd", 19}};
    if (changing) {
        // The entry form changes the line or adds one: every row is read again afterwards, and
        // the browse stands in the order it had (the form gives it back).
        browser.cBrowseProcedure = [&app, &browser, &area, &counters, search] {
            browseChangeLine(app, area, counters, search);
            browser.nRet = 2;
        };
        browser.cBrowseInsert = [&app, &browser, &area, &counters, search] {
            GRBbaEdit(app, area, counters, search, BookingEntry::insert);
            browser.nRet = 2;
        };
    } else {
        browser.enterMovesDown = true;
    }
    browser.cBrowseDelete = [&app, &browser, &area, &counters] {
        browseHighlightRow(app, browser);
        if (GRBbbDelete(app, area, counters)) browser.nRet = 2;
    };
    browser.cBrowseScreen2 = [&app, &browser] { GRBbbScreen2(app, browser); };
    browser.lBrowseChange = true;
    browser.nBrowseVeldNummer = area.inOrder(kDaybookByExhibitor) ? 2 : 1;
    browser.layoutType2 = [&browser] { browseLayoutType2(browser); };
    browser.layoutType1 = [&app, &browser] { browseLayoutType1(app, browser); };
    browser.search = [&app, &browser, &area, &counters, changing] {
        if (screenTypeJustSwitched(browser)) return true;  // F10: the same line, the other type
        while (!closeRequested(app)) {
            if (GRBbbZoekGet(app, area)) return true;
            if (!changing || counters.balanced()) return false;
            MEDEDELING(app, Comes::sometimes, "In een memoriaal moet het totaal van de boekingen eerst op nul lopen!",
                       "Attentie");  // a refusal
        }
        return false;
    };
    browser.paintHints = [&app, &browser, changing] {
        statusLine(app, Session::cTekstAfbreken + "/zoeken  " + (changing ? "ENTER=Wijzigen  " : "") +
                            "DEL=Verwijderen  F10=Schermtype " + (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        app.con.screen().say(24, 0, PADRIGHT(changing ? "Insert=Toevoegen nieuwe boeking" : "", 69));
    };
    reportReadFailure(app, browser.run());
}

// Whether the open daybook has a live line; told when it has none.
bool browseHasLines(App& app, WorkArea& daybook) {
    const Status st = daybook.goTop();
    if (!st.ok()) {
        reportReadFailure(app, st);
        return false;
    }
    if (!daybook.eof()) return true;
    MEDEDELING(app, Comes::sometimes, "Geen mutaties aanwezig!");  // nothing found
    return false;
}

// The search mode; false when the user left the menu.
bool browseSearchMode(App& app, booking::SearchMode& searchMode) {
    int mode = static_cast<int>(searchMode);
    const Menu menu = browseSearchModeMenu();
    while (!closeRequested(app)) {
        BEELDSCHERM(app, "Bladeren", "Boekingen", true);
        GETMENU(app, menu, mode, MenuLayout{9, 52});
        if (mode == 0 || mode == menu.size()) {
            MENUKEUSHISTMIN1(app);
            return false;
        }
        searchMode = static_cast<booking::SearchMode>(mode);
        if (searchMode != booking::SearchMode::feeRecords) return true;
        const std::uint32_t fees = app.db.area(kFinArea).lastRec();
        if (fees == 0) {
            MEDEDELING(app, Comes::sometimes, "Geen inschrijfgelden aanwezig, kies 2!", "Attentie");  // nothing found
            MENUKEUSHISTMIN1(app);
            continue;
        }
        if (fees < 10)
            MEDEDELING(app, Comes::sometimes, "Nauwelijks inschrijfgelden aanwezig. Keuze 2 is beter.",
                       "Attentie");  // a warning
        return true;
    }
    return false;
}

}  // namespace

std::string bookingListLine(const WorkArea& line) {
    return PADRIGHT(browseDate(line) + " " + line.text("REKNR") + ESTR(line.money("BEDRAG"), 10, 0) + " " +
                        line.text("OMSCHR"),
                    39);
}

std::string bookingColumnSet(App& app, const WorkArea& line, int set) {
    const Money amount = line.money("BEDRAG");
    switch (set) {
        case 2:
            return PADRIGHT(browseFront(line, 25) + ESTR(amount, 14, 2) + " " + JUSTLEFT(line.text("INZCD")) +
                                browseInzOf(line).text("NAAM"),
                            80);
        case 3:
            return PADRIGHT(browseFront(line, 25) + ESTR(amount, 14, 2) + ESTR(line.money("BTWBEDRAG"), 14, 2) + " " +
                                line.text("BTWCD"),
                            80);
        case 4:
            return PADRIGHT(browseFront(line, 15) + ESTR(amount, 14, 2) + ESTR(line.money("BTWBEDRAG"), 14, 2) + " " +
                                line.text("BTWCD") + " " + BTWCODETEKST(app, line.text("BTWCD")),
                            80);
        default:
            return PADRIGHT(browseFront(line, 25) + ESTR(amount, 14, 2) + " " + browseRekOf(line).text("NAAM"), 80);
    }
}

std::string bookingColumnHeading(int set) {
    const std::string start = "Stuknr Datum Reknr Omschrijving";
    switch (set) {
        case 2: return PADRIGHT(start + Space(20) + "Bedrag Inzender", 80);
        case 3: return PADRIGHT(start + Space(20) + "Bedrag     Btwbedrag Code", 80);
        case 4: return PADRIGHT(start + Space(10) + "Bedrag     Btwbedrag Btwinfo", 80);
        default: return PADRIGHT(start + Space(20) + "Bedrag Grootboekrekening", 80);
    }
}

void GRBbbScreen2(App& app, Browser& browser) {
    Screen& screen = app.con.screen();
    const WorkArea& line = browser.area();
    const bool onLine = !line.eof() && !line.bof();
    if (browser.nBrowseScrType == 2) {
        const WorkArea& rek = browseRekOf(line);
        const WorkArea& inz = browseInzOf(line);
        KLEUR(app, 4);
        const auto say = [&](int row, const std::string& text) { screen.say(row, 45, PADRIGHT(text, 34)); };
        const std::string journaal = line.text("JOURNAAL");
        const int d = onLine && !journaal.empty() && IsDigit(journaal[0]) ? static_cast<int>(Val(journaal)) : -1;
        say(3, d >= 0 && d <= 9 ? app.show.aJournaalNaam[static_cast<std::size_t>(d)] : std::string());
        say(5, onLine ? rek.text("NAAM") : std::string());
        say(7, onLine ? DTOC(line.date("DATUM")) + " / Boekingstuk " + line.text("STUKNR") : std::string());
        say(8, onLine ? VALUTA(1) + " " + AllTrim(ESTR(line.money("BEDRAG"), 14, 2)) : std::string());
        say(9, line.text("OMSCHR"));
        const Money vat = line.money("BTWBEDRAG");
        say(11, vat.isZero() ? std::string()
                             : VALUTA(1) + " " + AllTrim(ESTR(vat, 14, 2)) + "/" + line.text("BTWCD") + " " +
                                   BTWCODETEKST(app, line.text("BTWCD")));
        say(13, JUSTLEFT(inz.text("INZCD")));
        say(14, Trim(inz.text("NAAM")) + (!inz.eof() && inz.text("JEUGD") == Session::ja ? " Jeugd" : ""));
        say(15, inz.text("ADRES"));
        say(16, AllTrim(inz.text("POSTCD") + " " + inz.text("PLAATS")));
        const std::string stamp = line.text("CHECK");
        say(18, !onLine || isEmptyStamp(stamp) ? std::string()
                                               : DTOC(CODETODATUM(stamp)) + " " + Left(CODETOTIJD(stamp), 5));
    }
    KLEUR(app, 1);
    screen.say(24, 69, onLine && line.deleted() ? "Verwijderd" : Space(10));
    browser.lBeeldHerschrijven = false;
}

void GRBbbBrowse(App& app, WorkArea& area, booking::DaybookCounters& counters, BookingBrowseMode mode,
                 booking::SearchMode search) {
    const bool entering = mode == BookingBrowseMode::invoeren;
    Screen& screen = app.con.screen();
    const int window = entering ? screen.wopen(0, 0, 24, 79) : -1;
    screen.setCursor(CursorShape::Off);
    const Menu menu = browseOrderMenu(mode);
    const std::string name = app.show.aJournaalNaam[static_cast<std::size_t>(counters.daybook)];
    const char* title = entering ? "Invoeren" : "Bladeren";
    int choice = 1;
    while (!closeRequested(app)) {
        BEELDSCHERM(app, title, name, true);
        GETMENU(app, menu, choice);
        if (choice == 0 || choice == menu.size()) {
            if (!entering) MENUKEUSHISTMIN1(app);
            break;
        }
        MENUKEUSHISTMIN1(app);
        BEELDSCHERM(app, title, name, true);
        if (const Status st = area.setOrder(schemaOrderChoice(area.number(), choice)); !st.ok()) {
            reportReadFailure(app, st);
            break;
        }
        GRBbbBrowseSub(app, area, counters, mode, search);
        if (entering) break;
    }
    area.useOrder(kDaybookByDate);
    if (entering) screen.wclose(window);
}

void GRBbb(App& app) {
    const Menu daybooks = booking::daybookMenu(app, [](int d) {
        return std::string("Bladeren in boekingen / type ") + (booking::isMemorial(d) ? " / Memoriaal" : " / Kas en bank");
    });
    int choice = 1;
    booking::DaybookSession session;
    while (!closeRequested(app)) {
        BEELDSCHERM(app, "Boeken", "Bladeren", true);
        GETMENU(app, daybooks, choice);
        if (choice == 0 || choice == daybooks.size()) return;
        if (!browseSearchMode(app, session.searchMode)) return;
        if (!booking::openDaybookSession(app, choice - 1, session)) {  // told
            MENUKEUSHISTMIN1(app);
            return;
        }
        if (!browseHasLines(app, *session.area)) {
            booking::closeDaybookSession(app, session);
            MENUKEUSHISTMIN1(app);
            MENUKEUSHISTMIN1(app);
            continue;
        }
        GRBbbBrowse(app, *session.area, session.counters, BookingBrowseMode::wijzigen, session.searchMode);
        session.area->clearRelations();
        booking::closeDaybookSession(app, session);
        MENUKEUSHISTMIN1(app);
    }
}

}  // namespace zandor
