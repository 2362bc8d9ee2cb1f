// The base-data menus: "Opvragen bestand" of the code tables (OH), the judges and staff
// (MEEWERK), and the per-table submenu (OHSubMenu).
#include "basedata/basedata.hpp"

#include "basedata/codetable.hpp"
#include "basedata/screens.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace zandor {

namespace {

const std::string kHelpPrefix = "Onderhoud en overzichten van het bestand ";

// The caption of code table n while it is open, or "".
std::string openCaption(App& app, int n) { return app.db.area(n).used() ? tableCaption(n) : ""; }

// Opens code table n shared (5 seconds) with its index files in its work area and selects it;
// the user is told when it fails.
bool openCodeTable(App& app, int n) {
    const std::string alias = n == kSubshowArea ? "SHOWGROEP" : "";
    return useShowTable(app, n, false, 5, -1, alias);
}

// Opens the table of the use checks (entries or exhibitors) without index files. False, after
// telling the user, when it could not be opened.
bool openUseCheckTable(App& app, int useTable) {
    return useShowTable(app, useTable, false, 5, 0);
}

// The table whose codes the use check of `codeTable` reads first, opened beside it by the menus.
int useCheckTableOf(int codeTable) {
    switch (codeTable) {
        case kRasArea: case kVarieteitArea: case kKleurArea: case kKlasArea: case kSubshowArea:
        case kKeurmArea:
            return kCatArea;
        case kSpcArea: case kMeewArea:
            return kInzArea;
        default:
            return 0;
    }
}

// Opens the code table of a menu item with what goes with it; false when it failed (the user
// was told why; the menu is then shown again).
bool openForItem(App& app, int table) {
    if (table == kRasArea || table == kGroepArea) {
        if (!openCodeTable(app, kRasArea)) return false;
        if (!openCodeTable(app, kGroepArea)) {
            DBCLOSEALL(app);
            return false;
        }
        if (table == kRasArea) {
            const KeyFunction groupOf = [](const WorkArea& a) { return a.text("GROEPCD"); };
            WorkArea& breeds = app.db.area(kRasArea);
            (void)breeds.setRelation(kGroepArea, groupOf, "RAS->groepcd");  // both open, GROEP unrelated: never refused
            finishPendingShift(app);  // a shift it cannot finish yet waits for the next opening
        }
    } else {
        if (!openCodeTable(app, table)) return false;
        if (table == kKleurArea) finishPendingShift(app);  // a shift it cannot finish yet waits for the next opening
    }
    const int useTable = useCheckTableOf(table);
    return useTable == 0 || openUseCheckTable(app, useTable);
}

// A routine handed in, or "not yet available".
void runRoutine(App& app, const std::function<void(App&)>& routine) {
    if (routine) routine(app);
    else notYetAvailable(app);
}

// One pass of OH or MEEWERK after the choice: open and run the submenu. Returns the caption
// the menu shows next: the code table's when its use-check table could not be opened (the
// code table then stays open until the next choice), "" otherwise.
std::string runTableItem(App& app, int table, const BaseDataRoutines& routines) {
    if (!openForItem(app, table)) return openCaption(app, table);
    OHSubMenu(app, app.db.area(table), routines.overviews);
    DBCLOSEALL(app);  // however the submenu ended (the close request too), its tables go
    MENUKEUSHISTMIN1(app);
    return {};
}

}  // namespace

void OH(App& app, const BaseDataRoutines& routines) {
    struct Item {
        std::string text;
        int table;
        int hotLetter;
    };
    const std::vector<Item> items = {
        {"Showgroepen", kSubshowArea, 1},
        {"Rassen", kRasArea, 1},
        {"Variëteiten"_cp, kVarieteitArea, 3},
        {"Kleuren", kKleurArea, 1},
        {"Klassen", kKlasArea, 3},
        {"Verenigingen", kSpcArea, 1},
        {"Landen", kLandArea, 1},
        {"Groepen voor puntenkeuring pelsdieren", kGroepArea, 1},
    };
    int nMenuKeus = 1;
    // The menus start with no table of the show open (the main menu closes them all).
    std::string caption;
    while (!closeRequested(app)) {
        Menu menu;
        for (const Item& item : items) menu.add(item.text, kHelpPrefix + Lower(item.text), {}, item.hotLetter);
        menu.add("Inlezen nieuwe codebestanden",
                 "Inlezen nieuw bestand rassen, variëteiten, kleuren, klassen of 7pos groepen"_cp);
        menu.add("Einde", "Terug naar opstartmenu");
        BEELDSCHERM(app, "Opvragen bestand ", caption, true);
        GETMENU(app, menu, nMenuKeus);
        DBCLOSEALL(app);
        caption.clear();
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) return;
        if (nMenuKeus == 9) {
            runRoutine(app, routines.codeFiles);
            MENUKEUSHISTMIN1(app);
            continue;
        }
        caption = runTableItem(app, items[static_cast<std::size_t>(nMenuKeus - 1)].table, routines);
    }
}

void MEEWERK(App& app, const BaseDataRoutines& routines) {
    int nMenuKeus = 1;
    std::string caption;  // as in OH
    while (!closeRequested(app)) {
        Menu menu;
        menu.add("Keurmeesters", kHelpPrefix + "keurmeesters");
        menu.add("Medewerkers", kHelpPrefix + "medewerkers/vervoerders");
        menu.add("Inlezen nieuwe codebestand keurmeesters", "Nieuwe bestanden inlezen van keurmeesters");
        menu.add("Einde", "Terug naar opstartmenu");
        BEELDSCHERM(app, "Opvragen bestand", caption, true);
        GETMENU(app, menu, nMenuKeus);
        DBCLOSEALL(app);
        caption.clear();
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) return;
        if (nMenuKeus == 3) {
            runRoutine(app, routines.judgesFile);
            MENUKEUSHISTMIN1(app);
            continue;
        }
        caption = runTableItem(app, nMenuKeus == 1 ? kKeurmArea : kMeewArea, routines);
    }
}

void OHSubMenu(App& app, WorkArea& area, const std::function<void(App&, WorkArea&)>& overviews) {
    const int table = area.number();
    int nMenuKeus = 1;
    while (!closeRequested(app)) {
        const std::string caption = tableCaption(table);
        Menu menu;
        menu.add("Invoeren van " + caption, "Invoeren / wijzigen en bladeren gegevens van " + caption,
                 [&] { OHa(app, area); });
        menu.add("Bladeren en wijzigen " + caption, "Bladeren en wijzigen van gegevens van " + caption,
                 [&] { OHb(app, area); });
        menu.add("Afdrukselectie " + caption, "Selecteren van af te drukken " + caption, [&] {
            if (const CodeTable* description = codeTable(table); !description || !description->selectionViews)
                MEDEDELING(app, Comes::everyTime, "Deze keuze is niet beschikbaar voor groepen.",
                           "Helaas");  // the menu choice always brings it here
            else
                Ohc(app, area);
        });
        menu.add("Overzichten, etiketten en export", "Aanmaken lijsten, etiketten en export van " + caption, [&] {
            if (overviews) overviews(app, area);
            else notYetAvailable(app);
        });
        menu.add("Systeemfuncties", "Ongedaan maken verwijderingen / tussenvoegen ruimte in codelijst",
                 [&] { Ohz(app, area); });
        menu.add("Einde", "Terug naar vorig menu");
        BEELDSCHERM(app, "Submenu", openCaption(app, table), true);
        GETMENU(app, menu, nMenuKeus);
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) break;
        menu.items[static_cast<std::size_t>(nMenuKeus - 1)].action();
        MENUKEUSHISTMIN1(app);
    }
    if (table == kLandArea) LOADLAND(app, area);
}

}  // namespace zandor
