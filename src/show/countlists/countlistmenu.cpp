// The menu of the printed count lists, with the two temporary orders of CAT its lists choose
// between, and the shared end of a list.
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/countlists/countlists.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// CAT's order list: its own index files and the temporary orders of types 1 and 2. False
// (after a message naming the table) when an order could not be made; CAT then has its own
// index files only.
bool countListOrders(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    // Orders still present from the previous round are used again. If either one is missing, or
    // order 3 cannot be set, both are made anew.
    const bool opened = cat.orderNumber(tempOrderName(1)) > 0 && cat.orderNumber(tempOrderName(2)) > 0;
    if (opened && cat.setOrder(kCatByCage).ok()) return true;
    // Clearing first keeps a single leftover order from shifting the numbers: type 1 has to become
    // order 5 and type 2 order 6.
    resetCatOrders(app);
    std::string first, second;
    Result<OrderName> made = INDEXTIJDELIJK(app, cat, 1, first);
    if (made.ok()) made = INDEXTIJDELIJK(app, cat, 2, second);
    // Holds the first failure of the three steps, as each step runs only when the one before it
    // succeeded.
    const Status ordered = made.ok() ? cat.setOrder(kCatByCage) : made.status();
    if (ordered.ok()) return true;
    tellFault(app, ordered, Situation::doing("De volgorden van " + DBFBESTANDNAAM(app, true, true, kCatArea) +
                        " voor de lijsten kunnen niet worden gemaakt."));
    resetCatOrders(app);
    return false;
}

// The position of an entry is its choice number in TTbe, so adding or moving one means changing
// the switch there too. The letters of the list functions do not follow this sequence: entry 6
// starts TTbeg and entry 8 TTbef.
Menu countListMenu() {
    Menu menu;
    menu.add("Aantallen per ras", "Overzicht van aantallen per ras/diergroep (nummeren niet verplicht)", {}, 15);
    menu.add("Aantallen per ras en kleur", "Overzicht van aantallen per ras en kleur (nummeren niet verplicht)", {}, 1);
    menu.add("Aantallen per ras, kleur en klasse",
             "Overzicht van aantallen per ras, kleur en klasse (nummeren niet verplicht)", {}, 3);
    menu.add("Aantallen per ras (kooienlijst 1)", "Verkort overzicht van aantallen per ras/diergroep", {}, 19);
    menu.add("Verkorte lijst aantallen (kooienlijst 2)", "Totalen per maat met de trio's etc", {}, 1);
    menu.add("Lege en vervallen kooinummers en A-nummers", "Attentielijst van afwijkende kooinummers voor opbouwen", {}, 1);
    menu.add("Lijst koppels/nummers watervogels",
             "Lijst voor het bij elkaar leggen van nummers die samen in de kooi zitten", {}, 23);
    menu.add("Totalen diergroepen per showgroep", "Overzicht van totalen van de diergroepen per showgroep", {}, 1);
    menu.add("Aantallen per inzender", "Overzicht van aantallen per inzender, per bond en per diergroep", {}, 15);
    menu.add("Statistiek van inschrijvingen",
             "Statistiek van aantal inschrijvingen per inzender per groep en gemiddelden", {}, 1, "S");
    // Must stay last: TTbe takes the choice equal to the size of the menu, now 11, as the end.
    menu.add("Einde", "Terug naar vorig menu", {}, 1, "0");
    return menu;
}

}  // namespace

void TTbe(App& app) {
    int nMenuKeus = 1;
    BEELDSCHERM(app, "Overzicht aantallen etc.", "Inschrijvingen", true);
    WorkArea& cat = app.db.area(kCatArea);
    // The orders are checked before each showing of the menu, since a list that ends through
    // TTbeClose has removed them. When they cannot be made, the menu closes.
    while (!app.session.quitRequested && countListOrders(app)) {
        const Menu menu = countListMenu();
        BEELDSCHERM(app, "Overzicht aantallen etc.", "Inschrijvingen", true);
        GETMENU(app, menu, nMenuKeus);
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) break;
        switch (nMenuKeus) {
            case 1: ttbea(app); break;
            case 2: TTbeb(app); break;
            case 3: TTbec(app); break;
            case 4: TTbed(app); break;
            case 5: TTbee(app); break;
            case 6: TTbeg(app); break;
            case 7: TTbeh(app); break;
            case 8: TTbef(app); break;
            case 9: TTbei(app); break;
            case 10: TTbej(app); break;
            default: break;
        }
        // Runs after every list, however it ended, so the next one starts without locks, filter or
        // relations left by the last.
        DBUNLOCKALL(app);
        cat.clearFilter();
        cat.clearRelations();
        MENUKEUSHISTMIN1(app);
    }
    // Reached on each way out of the loop: the end chosen, a quit requested or orders that could
    // not be made.
    resetCatOrders(app);  // the temporary orders and their files go
}

bool TTbeGetZonderShowgroep(App& app) { return TTbdaGet(app); }

void TTbeClose(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    cat.clearFilter();
    // Once removed, the temporary orders are no longer found by name, which makes countListOrders
    // build both again before the menu returns.
    resetCatOrders(app);
    DBUNLOCKALL(app);
}

}  // namespace zandor
