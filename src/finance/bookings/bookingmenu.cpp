// The booking menu "Boeken", its tables, and the choice of a daybook and a search mode before
// booking lines are entered.
#include "finance/bookings/bookingrules.hpp"
#include "finance/bookings/bookingscreens.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Tells the user which tables are being closed or opened again around the automatic booking.
void bookingMenuNotice(App& app, int left, int right, const std::string& text) {
    KLEUR(app, 2);
    Screen& screen = app.con.screen();
    screen.box(11, left, 14, right, Session::cFrames);
    screen.say(12, left + 2, text);
    screen.say(13, left + 2, "Een ogenblik geduld s.v.p.");
    KLEUR(app, 1);
}

// Choice 4: the automatic booking opens its tables itself, exclusively. False when the booking
// menu's tables could not be opened again.
bool bookFeesBetweenClosings(App& app) {
    // The menu's own tables must be closed first, or they would stand in the way of the exclusive
    // opening.
    DBCLOSEALL(app);
    bookingMenuNotice(app, 24, 56, "Bestanden worden geblokkeerd.");
    GRBbd(app);
    // Closes whatever the automatic booking left open, so that OpenGRBb starts with no table in
    // use.
    DBCLOSEALL(app);
    bookingMenuNotice(app, 25, 55, "Bestanden worden heropend.");
    return OpenGRBb(app);
}

// The search mode of the exhibitor input, asked until one is accepted; false after Einde or
// Esc.
bool chooseSearchMode(App& app, booking::SearchMode& mode) {
    // The number of the chosen item is cast straight to SearchMode below, so the order of the
    // first three items must follow the values of that enum.
    Menu menu;
    menu.add("Invoeren met automatisch zoeken in inschrijvingen",
             "Met automatisch activeren van zoeken in (on-)betaalde inschrijvingen", {}, 1, "1");
    menu.add("Invoeren met automatisch zoeken in inzendersbestand",
             "Met automatisch activeren van zoeken inzenderscode (algemeen inzendersbestand)", {}, 14, "2");
    menu.add("Invoeren zonder automatisch zoeken",
             "Geen automatisch zoeken van de inzenderscode (handmatig zoeken activeren)", {}, 10, "3");
    menu.add("Einde", "Terug naar vorig menu", {}, 1, "0");
    for (;;) {
        BEELDSCHERM(app, "Invoeren", "Boekingen", true);
        // The mode last used is the item the menu starts on.
        int choice = static_cast<int>(mode);
        GETMENU(app, menu, choice, MenuLayout{.col = 9, .width = 52});
        if (choice == 0 || choice == 4) {
            MENUKEUSHISTMIN1(app);
            return false;
        }
        // Stored before the fee records are counted: when choice 1 is turned down, the menu comes
        // back standing on it again.
        mode = static_cast<booking::SearchMode>(choice);
        if (mode != booking::SearchMode::feeRecords) return true;
        const std::uint32_t feeRecords = app.db.area(kFinArea).lastRec();
        if (feeRecords < 1) {
            MEDEDELING(app, Comes::sometimes, "Geen inschrijfgelden aanwezig, kies 2!", "Attentie");  // nothing found
            MENUKEUSHISTMIN1(app);
            continue;
        }
        // One to nine fee records give only this advice; the mode is still accepted. On acceptance
        // the menu history is left alone here, as GRBba steps it back right after the call.
        if (feeRecords < 10)
            MEDEDELING(app, Comes::sometimes, "Nauwelijks inschrijfgelden aanwezig. Keuze 2 is beter.",
                       "Attentie");  // a warning
        return true;
    }
}

std::string entryHelp(int d) {
    return std::string("Invoeren van boekingen / type ") + (booking::isMemorial(d) ? " / Memoriaal" : " / Kas en bank)");
}

}  // namespace

bool OpenGRBb(App& app) {
    struct Opening {
        int area;
        int indexes;
    };
    // Each entry pairs a table with its number of indexes. The last one gets none here, because
    // its order is set separately after the loop.
    static const Opening kTables[] = {{kInzArea, 2}, {kSpcArea, 2}, {kMeewArea, 2}, {kFinArea, 2},
                                      {kRekArea, 3}, {kRubArea, 1}, {kMutArea, 0}};
    // All or nothing: a failure at any table closes those already open, so a caller that gets
    // false has nothing to clean up.
    for (const Opening& t : kTables) {
        if (!useShowTable(app, t.area, false, 5, t.indexes)) {  // told, naming the table
            DBCLOSEALL(app);
            return false;
        }
    }
    if (const Status st = setShowOrders(app, kMutArea, std::vector<OrderName>{kMutByDaybook}); !st.ok()) {
        reportShowTableFailure(app, kMutArea, st);
        DBCLOSEALL(app);
        return false;
    }
    return true;
}

void GRBb(App& app, const DaybookTestReport& testReport) {
    if (!OpenGRBb(app)) return;
    Menu menu;
    // The actions hold app and testReport by reference; both outlive the menu, which is local to
    // this call.
    menu.add("Invoeren boekingen", "Invoeren van kas-, bank- en memoriaalboekingen", [&app] { GRBba(app); });
    menu.add("Bladeren en wijzigen boekingen", "Bladeren in mutaties van een dagboek op het scherm",
             [&app] { GRBbb(app); });
    menu.add("Boekingsverslag", "Testverslag voor controle op ingevoerde - niet verwerkte - boekingen",
             [&app, &testReport] { GRBbc(app, testReport); }, 8);
    // This item has no action of its own. It is choice 4, which the loop handles before it would
    // call an action, so moving the item means changing that test too.
    menu.add("Inboeken te ontvangen inschrijfgeld",
             "Boeking aanmaken van te ontvangen inschrijfgeld of aanvulling hierop", {}, 3);
    menu.add("Informatie onverwerkte boekingen", "Informatie over aantal regels, bedrag van de mutaties en saldi",
             [&app] { GRBbe(app); }, 3);
    menu.add("Einde", "Terug naar het vorig menu");
    int choice = 1;
    for (;;) {
        BEELDSCHERM(app, "Submenu", "Boeken", true);
        GETMENU(app, menu, choice);
        if (choice == 0 || choice == menu.size()) break;
        if (choice == 4) {
            // When reopening fails OpenGRBb has already closed everything, so this return needs no
            // DBCLOSEALL.
            if (!bookFeesBetweenClosings(app)) {
                MENUKEUSHISTMIN1(app);
                return;
            }
        } else {
            // Choices count from 1 and items from 0: choice 2 runs items[1].
            menu.items[static_cast<std::size_t>(choice - 1)].action();
        }
        // The relations of a daybook (to REK, INZ and FIN) end with the item that opened it.
        for (int d = 0; d < booking::kDaybooks; ++d) app.db.area(booking::daybookArea(d)).clearRelations();
        DBUNLOCKALL(app);
        MENUKEUSHISTMIN1(app);
    }
    DBCLOSEALL(app);
}

namespace booking {

// Fills the session only when the table, the counters, the order and the relations have all
// succeeded; after true the caller must call closeDaybookSession. After false the daybook is
// closed again and session.area is null, unless the opening itself failed, which leaves the
// session untouched.
bool openDaybookSession(App& app, int d, DaybookSession& session) {
    const int n = daybookArea(d);
    if (!useShowTable(app, n, true, 5, kDaybookIndexes, kDaybookAlias)) return false;  // told
    WorkArea& area = app.db.area(n);
    const std::optional<DaybookCounters> counters = daybookCounters(app, d, area);
    Status st;
    if (counters) {
        // Each step runs only if the one before succeeded, so st holds the first failure. The
        // relations let the account, exhibitor and fee tables follow the daybook line, and
        // goBottom comes last so that it moves within the date order with the relations in place.
        st = area.setOrder(kDaybookByDate);
        if (st.ok()) st = area.setRelation(kRekArea, [](const WorkArea& a) { return a.text("REKNR"); }, "REKNR");
        if (st.ok()) st = area.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "INZCD");
        if (st.ok()) st = area.setRelation(kFinArea, [](const WorkArea& a) { return a.text("INZCD"); }, "INZCD");
        if (st.ok()) st = area.goBottom();
        if (!st.ok()) reportReadFailure(app, st);
    }
    if (!counters || !st.ok()) {
        // Set only so that closeDaybookSession knows which area to close; it clears the pointer
        // again.
        session.area = &area;
        closeDaybookSession(app, session);
        return false;
    }
    session.daybook = d;
    session.area = &area;
    session.counters = *counters;
    return true;
}

void closeDaybookSession(App& app, DaybookSession& session) {
    // Makes a second call harmless: the pointer is cleared below even when closing failed, so the
    // same area is not closed twice.
    if (session.area == nullptr) return;
    if (const Status closed = app.db.closeArea(session.area->number()); !closed.ok())
        reportShowTableFailure(app, session.area->number(), closed);
    session.area = nullptr;
}

}  // namespace booking

void GRBba(App& app) {
    using booking::SearchMode;
    booking::DaybookSession session;
    // Only the starting proposal: four fee records start at none, five at feeRecords. The session
    // lives outside the loop, so a mode chosen later is proposed again for the next daybook.
    session.searchMode = app.db.area(kFinArea).lastRec() < 5 ? SearchMode::none : SearchMode::feeRecords;
    int menuChoice = 1;
    for (;;) {
        const Menu menu = booking::daybookMenu(app, entryHelp);
        BEELDSCHERM(app, "Boeken", "Invoeren", true);
        const int chosen = GETMENU(app, menu, menuChoice);
        if (chosen == 0 || chosen == menu.size()) return;
        // Leaving the choice of search mode ends the entry altogether and does not return to the
        // daybook menu.
        if (!chooseSearchMode(app, session.searchMode)) return;
        MENUKEUSHISTMIN1(app);
        BEELDSCHERM(app, "Boeken", "Invoeren", true);
        statusLine(app, Session::cTekstMoment);
        if (booking::openDaybookSession(app, chosen - 1, session)) {
            booking::GRBbaEdit(app, session);
            // Must come before the next round, since every daybook is opened under the same alias.
            booking::closeDaybookSession(app, session);
        }
        MENUKEUSHISTMIN1(app);
    }
}

}  // namespace zandor
