// The code browser: the order menu (OHbBrowse) and the browse of a code table in code or name
// order (OHbBrowseSub), as the submenu, the entry form's F2 and the undo-deletions view run it.
#include "basedata/codetables.hpp"
#include "basedata/screens.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

namespace {

// The filter of the name order of breeds, colours and classes: withdrawn names ("*") hidden;
// in the undo-deletions view also every record that is not deleted.
Filter nameOrderFilter(int table, bool undo) {
    const std::string alias = table == kRasArea ? "RAS" : table == kKleurArea ? "KLEUR" : "KLAS";
    const std::string field = nameFieldOf(table);
    const std::string visible = "\"*\" != Left(" + alias + "->" + Lower(field) + ",1)";
    Filter filter;
    // The text and the predicate state the same condition, so a change to one has to be made in
    // the other as well.
    filter.text = undo ? "Deleted() .and. " + visible : visible;
    // The field name and the undo flag are captured by value because the filter outlives this
    // function. With undo set, a live record fails the first half; a deleted record passes it but
    // still drops out when its name starts with "*".
    filter.predicate = [field, undo](const WorkArea& a) {
        return (!undo || a.deleted()) && Left(a.text(field), 1) != "*";
    };
    return filter;
}

// Runs one browse in the order that OHbBrowse has already selected. Whatever happens in the
// browse, the area ends in code order with the caller's filter back in place.
void OHbBrowseSub(App& app, Browser& browser, BrowseKind kind) {
    WorkArea& area = browser.area();
    const int table = area.number();
    // Copied before the name order filter replaces it; the end of this function needs the caller's
    // filter to put it back.
    const Filter before = area.filter();
    // In code order, and for the other tables, the caller's filter stays in force, so withdrawn
    // names do show when browsing by code.
    if (area.inOrder(kNameOrder) && (table == kRasArea || table == kKleurArea || table == kKlasArea))
        area.setFilter(nameOrderFilter(table, kind == BrowseKind::undo));
    (void)area.goTop();  // a failed read leaves end of file, which the browse shows as empty

    // Both branches set the same two members, because OHbBrowse passes one Browser through all its
    // passes and the hooks of an earlier pass would otherwise stay. From the entry form no change
    // routine is set: a second form must not open on top of the one that is waiting.
    if (kind == BrowseKind::invoeren) {
        browser.cBrowseProcedure = {};
        browser.enterMovesDown = true;
    } else {
        browser.enterMovesDown = false;
        browser.cBrowseProcedure = [&app, &browser] {
            // The form works on the record the browse stands on. Its result is not looked at: nRet
            // becomes 2 after a cancelled change too, the value that OHbDelete sets after a
            // deletion.
            OHaEdit(app, browser.area(), CodeFormMode::wijzigen);
            browser.nRet = 2;
        };
    }
    // The shared hooks come first and the three routines below are emptied afterwards, so nothing
    // that the shared set-up may have put there survives in this browse.
    useSharedBrowseHooks(app, browser, "Bladerscherm");
    browser.cBrowseInsert = {};
    browser.cBrowseJaNee = {};
    browser.cBrowseWijzig = {};
    setCodeBrowseLayout(app, browser);
    browser.search = [&app, &browser] { return OHbZoekGet(app, browser); };
    // F10 names the type it switches to, not the current one: while nBrowseScrType is 2 the hint
    // reads "(1)".
    browser.paintHints = [&app, &browser, kind, table] {
        Screen& screen = app.con.screen();
        screen.clearRect(23, 0, 24, 79);
        screen.say(23, 0, Session::cTekstAfbreken + "  /zoeken  " +
                              (kind != BrowseKind::invoeren ? "ENTER=Wijzigen  " : "") + "DEL=Verwijderen  F10=Schermtype " +
                              (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
        if (hasMailAddress(table)) screen.say(24, 0, "F12=E-mail");
    };
    // The browse is over once run returns, and a failed read is told here, before the order and
    // the filter are put back.
    reportReadFailure(app, browser.run());
    area.useOrder(kCodeOrder);
    // A filter counts as present when it has a predicate or a text. With neither there was none
    // before, and the name order filter has to be cleared or it would go on hiding records from
    // the caller.
    if (before.predicate || !before.text.empty()) area.setFilter(before);
    else area.clearFilter();
}

}  // namespace

// Sets what the code browses have in common. The hooks hold references to app and browser, so both
// must live as long as the hooks can be called. A table without mail addresses gets an empty mail
// routine.
void useSharedBrowseHooks(App& app, Browser& browser, std::string title) {
    const int table = browser.area().number();
    browser.cBrowseDelete = [&app, &browser] { OHbDelete(app, browser); };
    browser.cBrowseScreen2 = [&app, &browser] { OHbScreen2(app, browser); };
    browser.mail = hasMailAddress(table) ? Browser::Routine([&app, &browser] { OHbMail(app, browser.area()); })
                                         : Browser::Routine();
    setUpBrowser(app, browser, tableCaption(table), std::move(title));
    browser.lBrowseChange = true;
}

// Alternates between the order menu and the browse until the user leaves. The group table has no
// menu: its choice stays 1, which gives code order. Called from the entry form, it runs a single
// browse and returns.
void OHbBrowse(App& app, WorkArea& area, BrowseKind kind) {
    Screen& screen = app.con.screen();
    const int table = area.number();
    // Zero means that no window was opened; the end of the function tests it before closing one
    // and restoring the cursor.
    int window = 0;
    if (kind == BrowseKind::invoeren) {
        window = screen.wopen(0, 0, 24, 79, true);
        screen.setCursor(CursorShape::Off);
    }
    Browser browser(app.con, area);
    browser.nBrowseVeldNummer = 1;
    const std::string title = kind == BrowseKind::invoeren ? "Invoeren" : "Bladeren";
    int nMenuKeus = 1;
    for (;;) {
        const std::string caption = tableCaption(table);
        if (table != kGroepArea) {
            Menu menu;
            menu.add("Op volgorde van code", "Bladeren op volgorde van code " + caption, {}, 17);
            menu.add("Op volgorde van naam", "Bladeren op volgorde van naam " + caption, {}, 17);
            menu.add("Einde", std::string("Terug naar ") + (kind == BrowseKind::invoeren ? "invoeren" : "vorig menu"));
            BEELDSCHERM(app, title, caption, true);
            GETMENU(app, menu, nMenuKeus);
            if (nMenuKeus == 0 || nMenuKeus == menu.size()) break;
            MENUKEUSHISTMIN1(app);
        }
        BEELDSCHERM(app, title, caption);
        // The menu's choices are the table's code order and name order.
        area.useOrder(nMenuKeus == 2 ? kNameOrder : kCodeOrder);
        OHbBrowseSub(app, browser, kind);
        if (kind == BrowseKind::invoeren) break;
        if (closeRequested(app)) break;  // the close request leaves every browse
        // Without a menu there is no "Einde" to choose, so for groups Esc is the way out; after
        // another ending the browse starts again.
        if (table == kGroepArea && app.con.keyboard().lastKey() == Key::Esc) break;
    }
    if (window != 0) {
        screen.wclose(window);
        screen.setCursor(CursorShape::Normal);
    }
}

void OHb(App& app, WorkArea& area) {
    area.useOrder(kCodeOrder);
    OHbBrowse(app, area, BrowseKind::wijzigen);
}

}  // namespace zandor
