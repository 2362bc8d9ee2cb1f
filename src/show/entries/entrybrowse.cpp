// The entry browser: the order menu, the browse loop with its layouts and detail pane, the
// Enter hook; and the two items of the entries menu that run it.
#include "show/entries/entrybrowse.hpp"

#include <optional>

#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/entries/entrydelete.hpp"
#include "show/entries/entryinput.hpp"
#include "show/entries/entrysearch.hpp"
#include "show/entries/entries.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr int kDetailCol = 45;
constexpr int kDetailWidth = 34;

// The exhibitor of the current entry was found by the relation.
bool exhibitorFound(App& app) {
    const WorkArea& inz = app.db.area(kInzArea);
    return !inz.eof() && inz.text("INZCD") == app.db.area(kCatArea).text("INZCD");
}

// The relation found no record that holds the entry's exhibitor code because INZ's code index
// is damaged there (an entry naming another exhibitor's record, or one past the file), or INZ
// could not be read: the exhibitor is not missing, he cannot be read.
bool exhibitorUnread(App& app) { return !app.db.area(kInzArea).lastError().ok(); }

// The detail panes of screen type 2, and the deletion mark at the foot of the screen.
void TTbbScreen2(App& app, Browser& browser) {
    Screen& screen = app.con.screen();
    WorkArea& cat = app.db.area(kCatArea);
    if (browser.nBrowseScrType == 2) {
        const auto related = [&app](int area, const char* field) { return app.db.area(area).text(field); };
        const auto show = [&](int row, const std::string& text) {
            screen.say(row, kDetailCol, PADRIGHT(text, kDetailWidth));
        };
        KLEUR(app, 4);
        show(3, JUSTLEFT(cat.text("KOOI")) + " " + cat.text("PUNTEN") + " " + cat.text("PRED"));
        show(5, GROEP(app, Left(cat.text("RASCD"), 2), 3));
        show(6, related(kRasArea, "RAS"));
        show(7, related(kKleurArea, "KLEUR"));
        show(8, related(kKlasArea, "KLAS"));
        const std::string mark = cat.text("MARKCOLL");
        show(9, cat.text("MERK") + (Empty(mark) ? "" : Space(6) + "Collectie (" + mark + ")"));
        show(11, "");
        showExhibitorSaleAndStamp(app, show);
    }
    KLEUR(app, 1);
    screen.say(24, 69, cat.deleted() ? "Verwijderd" : Space(10));
    browser.lBeeldHerschrijven = false;
}

// Enter: the entry screen on the current entry; nothing when its exhibitor is missing or
// cannot be read (told: the damage, or the read that failed).
void TTbaEditProc(App& app, Browser& browser, EntryBrowseMode mode) {
    if (!exhibitorFound(app) && exhibitorUnread(app)) {
        const WorkArea& inz = app.db.area(kInzArea);
        tellDamageMet(app, inz, inz.lastError());
        return;
    }
    if (!exhibitorFound(app)) {
        // A refusal.
        MEDEDELING(app, Comes::sometimes,
                   "De inzender " + AllTrim(app.db.area(kCatArea).text("INZCD")) +
                       " van deze inschrijving bestaat niet.",
                   "Let op");
        return;
    }
    TTbaEdit(app, mode == EntryBrowseMode::corrigeren ? EntryMode::corrigeren : EntryMode::wijzigen);
    browser.nRet = 2;
}

// The browse loop over CAT in its controlling order.
void TTbbBrowseSub(App& app, Browser& browser, EntryBrowseMode mode, const std::string& exhibitorCode) {
    WorkArea& cat = app.db.area(kCatArea);
    setCatRelations(app);
    const bool enterChanges = mode == EntryBrowseMode::wijzigen || mode == EntryBrowseMode::corrigeren;
    if (!enterChanges) {
        browser.cBrowseProcedure = {};
        browser.enterMovesDown = true;
    } else {
        browser.enterMovesDown = false;
        browser.cBrowseProcedure = [&app, &browser, mode] { TTbaEditProc(app, browser, mode); };
    }
    browser.cBrowseDelete = [&app, &browser] { TTbbDelete(app, browser); };
    browser.cBrowseScreen2 = [&app, &browser] { TTbbScreen2(app, browser); };
    browser.cBrowseInsert = {};
    browser.cBrowseJaNee = {};
    frameEntryBrowser(app, browser, "Kooi");
    browser.layoutType2 = [&app, &browser, &cat] {
        browser.aVeld = {entryLayoutType2(app, entryOrderOf(cat))};
    };
    browser.layoutType1 = [&app, &browser, &cat] {
        for (EntryLayout& layout : entryLayoutsType1(app, entryOrderOf(cat))) {
            browser.aVeldNaam.push_back(std::move(layout.heading));
            browser.aVeld.push_back(std::move(layout.line));
        }
    };
    bool first = true;
    browser.search = [&app, &browser, &cat, mode, exhibitorCode, &first] {
        const bool typeChanged = screenTypeJustSwitched(browser);
        if (mode == EntryBrowseMode::corrigeren) {
            if (first) cat.seek(PADLEFT(AllTrim(exhibitorCode), 5));
            const bool goOn = first || typeChanged || app.con.keyboard().lastKey() != Key::Esc;
            first = false;
            return goOn;
        }
        return typeChanged || TTgaZoekGet(app);
    };
    browser.paintHints = [&app, &browser, mode, enterChanges] {
        Screen& screen = app.con.screen();
        screen.clearRect(23, 0, 23, 79);
        screen.say(23, 0, Session::cTekstAfbreken + (mode == EntryBrowseMode::corrigeren ? "  " : "/zoeken  ") +
                              (enterChanges ? "ENTER=Wijzigen  " : "") + "DEL=Verwijderen  " +
                              "F10=Schermtype " + (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
    };
    reportReadFailure(app, browser.run());  // starts at the top; the search (or the exhibitor's first entry) moves on
    cat.useOrder(kCatByExhibitor);
    cat.clearRelations();
}

}  // namespace

void TTbbBrowse(App& app, EntryBrowseMode mode, const std::string& exhibitorCode) {
    Screen& screen = app.con.screen();
    WorkArea& cat = app.db.area(kCatArea);
    Browser browser(app.con, cat);
    browser.nBrowseVeldNummer = 1;
    int window = 0;
    if (mode != EntryBrowseMode::wijzigen) {
        window = screen.wopen(0, 0, 24, 79, true);
        screen.setCursor(CursorShape::Off);
    }

    if (mode == EntryBrowseMode::corrigeren) {
        BEELDSCHERM(app, "Corrigeren", "Inschrijvingen");
        cat.useOrder(kCatByExhibitor);
        TTbbBrowseSub(app, browser, mode, exhibitorCode);
    } else {
        // The show-group order is a temporary order of CAT while the order menu runs. It is
        // made when it is first chosen: it reads every entry, and the menu comes at once at
        // every size of the show.
        std::optional<OrderName> showGroupOrder;
        const std::string title = mode == EntryBrowseMode::invoeren ? "Invoeren" : "Bladeren";
        int nMenuKeus = 1;
        while (!app.session.quitRequested) {
            Menu menu = entryOrderMenu("Bladeren catalogus op scherm in volgorde van ");
            BEELDSCHERM(app, title, "Inschrijvingen", true);
            GETMENU(app, menu, nMenuKeus);
            if (nMenuKeus == 0 || nMenuKeus == menu.size()) break;
            MENUKEUSHISTMIN1(app);
            const auto choice = static_cast<EntryOrder>(nMenuKeus);
            if (choice == EntryOrder::showGroup && !showGroupOrder) {
                std::string tempIndex;
                const Result<OrderName> added = INDEXTIJDELIJK(app, cat, 1, tempIndex);
                if (!added.ok()) {
                    tellFault(app, added.status(), Situation::doing("De volgorde per showgroep kan niet worden gemaakt."));
                    continue;
                }
                showGroupOrder = added.value();
            }
            BEELDSCHERM(app, title, "Inschrijvingen");
            if (!cat.useOrder(choice == EntryOrder::showGroup ? *showGroupOrder : catOrderOf(choice))) continue;
            TTbbBrowseSub(app, browser, mode, exhibitorCode);
            if (mode == EntryBrowseMode::invoeren) break;
        }
        cat.clearRelations();
        resetCatOrders(app);
    }
    if (window != 0) {
        screen.wclose(window);
        screen.setCursor(CursorShape::Normal);
    }
    cat.useOrder(kCatByExhibitor);
}

void TTbb(App& app) {
    app.db.area(kCatArea).useOrder(kCatByExhibitor);
    TTbbBrowse(app, EntryBrowseMode::wijzigen);
}

void TTbf(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    cat.useOrder(kCatByExhibitor);
    const bool hidden = app.db.deletedHidden();
    app.db.setDeletedHidden(false);
    cat.setFilter({"Deleted()", [](const WorkArea& a) { return a.deleted(); }});
    (void)cat.goTop();  // a failed read leaves end of file
    TTbbBrowse(app, EntryBrowseMode::wijzigen);
    app.db.setDeletedHidden(hidden);
    cat.clearFilter();
}

}  // namespace zandor
