// The browse of the booking lines not yet posted (GRBbb): a daybook and a search mode, the
// daybook opened exclusively with its begin balance, mutation total and highest voucher number,
// then the lines in one of four orders, in a list with a detail pane (screen type 2) or over the
// whole width in four column sets (screen type 1). A memorial daybook that does not come to zero
// is not left from the search window.
#include "finance/bookings/bookingbrowse.hpp"

#include <algorithm>

#include "finance/bookings/bookingscreens.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kBrowseFirstDaybookArea = 18;  // daybook d is table and work area 18 + d

const WorkArea& browseRekOf(const WorkArea& line) { return line.database().area(kRekArea); }
const WorkArea& browseInzOf(const WorkArea& line) { return line.database().area(kInzArea); }

std::string browseDate(const WorkArea& line) { return DTOC(line.date("DATUM")); }

// Stuknr, date, account and description: the start of every column set.
std::string browseFront(const WorkArea& line, int descriptionWidth) {
    return line.text("STUKNR") + " " + browseDate(line) + " " + line.text("REKNR") + " " +
           PADRIGHT(line.text("OMSCHR"), descriptionWidth);
}

// The daybook menu: the names with their abbreviations, the digits, a hot letter each that no
// other daybook (nor "Einde") has, and "Einde".
Menu browseDaybookMenu(App& app) {
    Menu menu;
    std::string used = "E";
    const std::string letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
    for (int d = 0; d <= 9; ++d) {
        const std::string digit = std::to_string(d);
        const std::string text = AllTrim(app.show.aJournaalNaam[static_cast<std::size_t>(d)]) + " (" +
                                 FINJOURNAAL(app, digit) + ")";
        int hot = 1;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = Upper(std::string(1, text[i]))[0];
            if (letters.find(c) != std::string::npos && used.find(c) == std::string::npos) {
                used += c;
                hot = static_cast<int>(i) + 1;
                break;
            }
        }
        menu.add(text, std::string("Bladeren in boekingen / type ") + (d < 8 ? " / Kas en bank" : " / Memoriaal"), {},
                 hot, digit);
    }
    menu.add("Einde", "Terug naar het vorig menu", {}, 1, "E");
    return menu;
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

// The memorial rule: begin balance and lines come to zero.
bool browseBalances(const BrowsedDaybook& daybook) { return (daybook.beginBalance + daybook.mutations).isZero(); }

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

// One browse in the current order: search window, table browser, until Esc in the search
// window (kept back while a memorial daybook does not come to zero, from the booking menu).
void GRBbbBrowseSub(App& app, BrowsedDaybook& daybook, BookingBrowseMode mode, const BookingBrowseHooks& hooks) {
    WorkArea& area = app.db.current();
    reportReadFailure(app, area.goTop());
    const bool changing = mode == BookingBrowseMode::wijzigen;
    Browser browser(app.con, area);
    browser.caption = "Boekingen";
    browser.cFrames = Session::cFrames;
    browser.cFramesb = Session::cFramesb;
    browser.detailBoxes = {{"Dagboek", 4},  {"Grootboekrekening", 6}, {"Boeking", 10},
                           {"Btwinfo", 12}, {"Inzender", 17},         {"Mutatie-dd", 19}};
    if (changing) {
        browser.cBrowseProcedure = hooks.edit;
        browser.cBrowseInsert = hooks.insert;
    } else {
        browser.enterMovesDown = true;
    }
    browser.cBrowseDelete = [&app, &browser, &daybook] {
        if (GRBbbDelete(app, daybook)) browser.nRet = 2;
    };
    browser.cBrowseScreen2 = [&app, &browser] { GRBbbScreen2(app, browser); };
    browser.cBrowseF10 = [&browser] { BrowseF10Toets(browser); };
    browser.nBrowseScrType = browser.nBrowseScrTypeOud = app.user.m_BladerschermType == 2 ? 2 : 1;
    browser.lBrowseChange = true;
    browser.nBrowseVeldNummer = area.order() == 4 ? 2 : 1;
    browser.layoutType2 = [&browser] { browseLayoutType2(browser); };
    browser.layoutType1 = [&app, &browser] { browseLayoutType1(app, browser); };
    browser.search = [&app, &browser, &daybook, changing] {
        if (browser.nBrowseScrTypeOud != browser.nBrowseScrType) {  // F10: the same line, the other type
            browser.nBrowseScrTypeOud = browser.nBrowseScrType;
            return true;
        }
        while (!closeRequested(app)) {
            if (GRBbbZoekGet(app)) return true;
            if (!changing || !daybook.memorial() || browseBalances(daybook)) return false;
            MEDEDELING(app, "In een memoriaal moet het totaal van de boekingen eerst op nul lopen!", "Attentie");
        }
        return false;
    };
    browser.paintHints = [&app, &browser, changing] {
        statusLine(app, Session::cTekstAfbreken + "/zoeken  " + (changing ? "ENTER=Wijzigen  " : "") +
                            "DEL=Verwijderen  F10=Schermtype " + (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        if (changing) app.con.screen().say(24, 0, "Insert=Toevoegen nieuwe boeking");
    };
    reportReadFailure(app, browser.run());
}

// Opens daybook `d` exclusively in its work area with its four orders and reads its figures;
// false (told, the area closed) when it cannot be used.
bool browseOpenDaybook(App& app, BrowsedDaybook& daybook, int d, bool& empty) {
    const int n = kBrowseFirstDaybookArea + d;
    empty = false;
    if (!useShowTable(app, n, true, 5, -1, "DAGBOEK")) return false;  // told by the opening
    const auto close = [&app, n] {
        if (const Status closed = app.db.closeArea(n); !closed.ok()) reportShowTableFailure(app, n, closed);
    };
    WorkArea& rek = app.db.area(kRekArea);
    const std::string contra = "10" + std::to_string(d) + "0";
    Status st = rek.setOrder(1);
    const Result<bool> found = st.ok() ? rek.trySeek(contra) : Result<bool>(st);
    if (!found.ok()) {
        reportReadFailure(app, found.status());
        close();
        return false;
    }
    if (!found.value()) {
        MEDEDELING(app, "Grootboekrekening " + contra + " is niet aanwezig. Deze eerst aanmaken!");
        close();
        return false;
    }
    daybook = BrowsedDaybook{d, rek.money("BEDRAGLJ"), Money(), 0};
    WorkArea& area = app.db.area(n);
    long lines = 0;
    st = area.eval([&](WorkArea& line) {
        daybook.mutations = daybook.mutations + line.money("BEDRAG");
        daybook.highestVoucher = std::max(daybook.highestVoucher, static_cast<int>(Val(line.text("STUKNR"))));
        ++lines;
        return Status();
    });
    if (!st.ok()) {
        reportReadFailure(app, st);
        close();
        return false;
    }
    if (lines == 0) {
        MEDEDELING(app, "Geen mutaties aanwezig!");
        close();
        empty = true;
        return false;
    }
    const auto code = [](const WorkArea& line) { return line.text("INZCD"); };
    st = area.setRelation(kRekArea, [](const WorkArea& line) { return line.text("REKNR"); }, "reknr");
    if (st.ok()) st = area.setRelation(kInzArea, code, "inzcd");
    if (st.ok()) st = area.setRelation(kFinArea, code, "inzcd");
    if (!st.ok()) {
        reportReadFailure(app, st);
        close();
        return false;
    }
    return true;
}

// The search mode; false when the user left the menu.
bool browseSearchMode(App& app, int& mode) {
    const Menu menu = browseSearchModeMenu();
    while (!closeRequested(app)) {
        BEELDSCHERM(app, "Bladeren", "Boekingen", true);
        GETMENU(app, menu, mode, MenuLayout{9, 52});
        if (mode == 0 || mode == menu.size()) {
            if (mode == 0) mode = 3;
            MENUKEUSHISTMIN1(app);
            return false;
        }
        if (mode != 1) return true;
        const std::uint32_t fees = app.db.area(kFinArea).lastRec();
        if (fees == 0) {
            MEDEDELING(app, "Geen inschrijfgelden aanwezig, kies 2!", "Attentie");
            MENUKEUSHISTMIN1(app);
            continue;
        }
        if (fees < 10) MEDEDELING(app, "Nauwelijks inschrijfgelden aanwezig. Keuze 2 is beter.", "Attentie");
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
        say(14, inz.text("NAAM") + (!inz.eof() && inz.text("JEUGD") == Session::ja ? " Jeugd" : ""));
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

void GRBbbBrowse(App& app, BrowsedDaybook& daybook, BookingBrowseMode mode, const BookingBrowseHooks& hooks) {
    const int n = kBrowseFirstDaybookArea + daybook.daybook;
    WorkArea& area = app.db.area(n);
    if (const Status st = app.db.select(n); !st.ok()) return reportReadFailure(app, st);
    const bool entering = mode == BookingBrowseMode::invoeren;
    Screen& screen = app.con.screen();
    const int window = entering ? screen.wopen(0, 0, 24, 79) : -1;
    screen.setCursor(CursorShape::Off);
    const Menu menu = browseOrderMenu(mode);
    const std::string name = app.show.aJournaalNaam[static_cast<std::size_t>(daybook.daybook)];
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
        if (const Status st = area.setOrder(choice); !st.ok()) {
            reportReadFailure(app, st);
            break;
        }
        GRBbbBrowseSub(app, daybook, mode, hooks);
        (void)app.db.select(n);
        if (entering) break;
    }
    (void)area.setOrder(1);  // an order the daybook always has
    if (entering) screen.wclose(window);
}

void GRBbb(App& app) {
    const Menu daybooks = browseDaybookMenu(app);
    int choice = 1;
    int searchMode = 3;
    while (!closeRequested(app)) {
        BEELDSCHERM(app, "Boeken", "Bladeren", true);
        GETMENU(app, daybooks, choice);
        if (choice == 0 || choice == daybooks.size()) return;
        if (!browseSearchMode(app, searchMode)) return;
        const int d = choice - 1;
        BrowsedDaybook daybook;
        bool empty = false;
        if (!browseOpenDaybook(app, daybook, d, empty)) {
            MENUKEUSHISTMIN1(app);
            if (!empty) return;
            MENUKEUSHISTMIN1(app);
            continue;
        }
        GRBbbBrowse(app, daybook, BookingBrowseMode::wijzigen);
        const int n = kBrowseFirstDaybookArea + d;
        app.db.area(n).clearRelations();
        if (const Status closed = app.db.closeArea(n); !closed.ok()) reportShowTableFailure(app, n, closed);
        MENUKEUSHISTMIN1(app);
    }
}

}  // namespace zandor
