// The exhibitor browse: the menu of orders (VPbBrowse), one browse in an order (VPbBrowseSub)
// with its search window (VPbZoekGet), item 2 of the exhibitors menu (VPb) and the undo
// screen of deletions (Vpf).
#include <vector>

#include "members/exhibitorform.hpp"
#include "members/exhibitorrecord.hpp"
#include "members/layouts.hpp"
#include "members/screens.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/read.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/documents/mailrun.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"

namespace zandor {

namespace {

// A filter counts as present when it has a predicate or a text; one with neither is cleared, not
// set as an empty filter.
void restoreExhibitorFilter(WorkArea& area, const Filter& filter) {
    if (filter.predicate || !filter.text.empty()) area.setFilter(filter);
    else area.clearFilter();
}

// Runs one browse in the order, filter and starting column the caller has already set. In insert
// mode Enter moves down and the edit and insert hooks are emptied, so no second form opens from
// within the entry form.
void VPbBrowseSub(App& app, Browser& browser, bool insertMode, int choice) {
    WorkArea& inz = app.db.area(kInzArea);
    if (insertMode) {
        browser.cBrowseProcedure = {};
        browser.enterMovesDown = true;
        browser.cBrowseInsert = {};
    } else {
        browser.enterMovesDown = false;
        browser.cBrowseProcedure = [&app, &browser] {
            VPaEdit(app, ExhibitorFormMode::wijzigen);
            // Set whether or not the form saved, since its result is not looked at.
            browser.nRet = 2;
        };
        browser.cBrowseInsert = [&app, &browser] {
            VPcaaInsert(app);
            browser.nRet = 2;
        };
    }
    // The shared hooks come first; what is assigned after them belongs to this browse alone.
    usePersonBrowseHooks(app, browser, "Bladerscherm");
    browser.cBrowseJaNee = {};
    browser.cBrowseWijzig = {};
    // Type 2 has this single column, which is why VPbDelete highlights aVeld[0] there instead of
    // using nBrowseVeldNummer.
    browser.layoutType2 = [&browser] { browser.aVeld = {exhibitorListColumn()}; };
    browser.layoutType1 = [&app, &browser] { exhibitorLayouts(app, browser); };
    browser.search = [&app, &browser, choice] { return searchPerson(app, browser, choice); };
    // The screen type is read at each painting, so the F10 hint names the type to switch to.
    browser.paintHints = [&app, &browser, insertMode] {
        Screen& screen = app.con.screen();
        screen.clearRect(23, 0, 24, 79);
        screen.say(23, 0, Session::cTekstAfbreken + "/zoeken " + PADRIGHT(insertMode ? "" : "ENTER=Wijzigen/invoeren", 25) +
                              "DEL=Verwijderen  F10=Schermtype " + (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        screen.say(24, 0, std::string(insertMode ? "" : "Insert=Toevoegen nieuwe inzender") + "  F12=E-mail");
    };
    (void)inz.goTop();  // a failed read leaves end of file
    reportReadFailure(app, browser.run());
}

// The position of an item is the choice VPbBrowse acts on, so the sequence here must match byClub,
// byDate and the others. "Einde" is last: item 8 with all orders, item 4 without.
Menu ordersMenu(bool allOrders) {
    Menu menu;
    auto order = [&](const std::string& tail, const std::string& help, int hot) {
        menu.add("In volgorde van " + tail, "Bladeren inzenders op volgorde van " + help, {}, hot);
    };
    order("code van de inzender", "code", 17);
    order("naam van de inzender", "naam", 17);
    order("postcode van de inzender", "postcode", 17);
    if (allOrders) {
        order("vereniging en naam van de inzender", "vereniging met tijdelijke index", 17);
        order("datum 1e invoer van de inzender", "datum invoeren met tijdelijke index", 17);
        order("fokkersnummer " + CHARREM(". ", FKNRNAAM(1)), "fokkersnummer met tijdelijke index", 31);
        order("fokkersnummer " + CHARREM(". ", FKNRNAAM(2)), "fokkersnummer met tijdelijke index", 31);
    }
    menu.add("Einde", allOrders ? "Terug naar vorig menu" : "Terug naar invoeren");
    return menu;
}

// The temporary orders of INZ the browse offers.
constexpr int kInzByCheckInType = 47;   // date of the first entry (CHECKIN), code
constexpr int kInzByBreeder1Type = 49;  // member number of the first breeder's number, code
constexpr int kInzByBreeder2Type = 50;  // member number of the second breeder's number, code


// Builds the temporary order of choices 5 to 7 and gives it the focus; false when it failed.
bool temporaryOrder(App& app, int choice) {
    // Any choice other than byDate and byBreeder1 ends up as the second breeder's order, so
    // callers must pass only the three temporary choices.
    const int type = choice == byDate ? kInzByCheckInType : choice == byBreeder1 ? kInzByBreeder1Type : kInzByBreeder2Type;
    std::string file;
    WorkArea& inz = app.db.area(kInzArea);
    const Result<OrderName> order = INDEXTIJDELIJK(app, inz, type, file);
    const Status focused = order.ok() ? inz.setOrder(order.value()) : order.status();
    if (focused.ok()) return true;
    tellFault(app, focused, Situation::doing("De tijdelijke volgorde kon niet worden gemaakt."), "Helaas");
    // Also needed when the index was built but could not get the focus.
    restorePermanentOrders(app);
    return false;
}

}  // namespace

// The hooks hold references to app and browser, so both must outlive every use of them. Mail works
// on the area of the browser, while deleting and the pane always use the exhibitor area.
void usePersonBrowseHooks(App& app, Browser& browser, const std::string& title) {
    browser.cBrowseDelete = [&app, &browser] { VPbDelete(app, browser); };
    browser.cBrowseScreen2 = [&app, &browser] { VPbScreen2(app, browser); };
    browser.mail = [&app, &browser] { MAILINBROWSE(app, browser.area()); };
    setUpBrowser(app, browser, "Inzenders", title);
    // Each number is the row just below the last line VPbScreen2 writes for that group: rows 3 to
    // 6 give 7, 8 and 9 give 10, the clubs on 15 to 18 give 19. Moving lines there means changing
    // these too.
    browser.detailBoxes = {{"Inzender", 7}, {"Fokkersnummers", 10}, {"Ingezonden", 14}, {"Lid-van", 19}, {"Mutatie-dd", 21}};
}

// Each round offers the menu, sets the chosen order, optionally narrows the filter, runs the
// browse and then puts filter and order back. An order that cannot be set leads back to the menu,
// also in insert mode, where otherwise one browse ends the loop.
void VPbBrowse(App& app, bool insertMode) {
    Screen& screen = app.con.screen();
    WorkArea& inz = app.db.area(kInzArea);
    int window = 0;
    if (insertMode) {
        window = screen.wopen(0, 0, 24, 79, true);
        screen.setCursor(CursorShape::Off);
    }
    Browser browser(app.con, inz);
    const std::string title = insertMode ? "Invoeren" : "Bladeren";
    int nMenuKeus = 1;
    while (!app.session.quitRequested) {
        // The caller's filter, read afresh each round. Any filter, such as the one Vpf sets,
        // limits the menu to the three permanent orders.
        const Filter before = inz.filter();
        const bool allOrders = !insertMode && !before.predicate && before.text.empty();
        const Menu menu = ordersMenu(allOrders);
        BEELDSCHERM(app, title, "Inzenders", true);
        const int choice = GETMENU(app, menu, nMenuKeus);
        if (choice == 0 || choice == menu.size()) break;
        MENUKEUSHISTMIN1(app);
        BEELDSCHERM(app, title, "Inzenders");

        // Reset each round, because a temporary order below moves it to column 6 or 4.
        browser.nBrowseVeldNummer = 1;
        // The club order is prepared entirely by this call; neither temporaryOrder nor setOrder
        // below runs for it.
        if (choice == byClub && !VPbVolgordeVereniging(app)) continue;
        if (choice >= byDate) {
            if (!temporaryOrder(app, choice)) continue;
            browser.nBrowseVeldNummer = choice == byDate ? 6 : 4;
        }
        if (choice <= byPostcode) {
            if (const Status s = inz.setOrder(inzOrderOf(choice)); !s.ok()) {
                reportReadFailure(app, s);
                continue;
            }
        }

        // Follows the order chosen.
        if (ANTWOORDJANEE(app, Comes::everyTime, "Wilt u een selectie van alleen inzenders", 2)) {
            Filter onlyExhibitors;
            // Text and predicate must express the same condition. From Vpf the text becomes
            // "(Deleted()) .and. jaar0 == ja", and the predicate likewise tests the earlier one
            // first.
            onlyExhibitors.text = before.text.empty() ? "jaar0 == ja" : "(" + before.text + ") .and. jaar0 == ja";
            onlyExhibitors.predicate = [before](const WorkArea& a) {
                return (!before.predicate || before.predicate(a)) && a.text("JAAR0") == Session::ja;
            };
            inz.setFilter(onlyExhibitors);
            (void)inz.goTop();  // a failed read leaves end of file
        }
        VPbBrowseSub(app, browser, insertMode, choice);
        // Must come before the next round reads the filter: a selection left in place would be
        // taken for the caller's own, stacking up and hiding the temporary orders.
        restoreExhibitorFilter(inz, before);
        // Covers the club order as well as the three of temporaryOrder.
        if (choice > byPostcode) {
            screen.say(23, 0, PADRIGHT(Session::cTekstMoment, 80));
            restorePermanentOrders(app);
        }
        // Callers get the area back in code order, whatever was chosen.
        inz.useOrder(kInzByCode);
        if (insertMode) break;
    }
    if (window != 0) {
        screen.wclose(window);
        screen.setCursor(CursorShape::Normal);
    }
}

void VPb(App& app) {
    app.db.area(kInzArea).useOrder(kInzByCode);
    VPbBrowse(app, false);
}

// Browses deleted exhibitors only, so that Del in VPbDelete takes the undelete branch. The filter
// is cleared at the end, not put back to what it was before.
void Vpf(App& app) {
    WorkArea& inz = app.db.area(kInzArea);
    inz.useOrder(kInzByCode);
    // Without this guard deleted records would stay hidden and the filter below could match
    // nothing. It holds until the function returns.
    ShowDeleted showDeleted(app.db);
    inz.setFilter({"Deleted()", [](const WorkArea& a) { return a.deleted(); }});
    VPbBrowse(app, false);
    inz.clearFilter();
}

}  // namespace zandor
