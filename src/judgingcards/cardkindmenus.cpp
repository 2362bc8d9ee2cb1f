// The menus of the standard, pigeon and fanciers' cards: the same six layouts each, landscape
// or portrait A4, in run order or stacked, and blank cards.
#include "judgingcards/cardruns.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

using CardRunRoutine = void (*)(App&, CardMenuState&);

void cardLayoutMenu(App& app, CardMenuState& menu, const std::string& title, CardRunRoutine inRunOrder,
                    CardRunRoutine stacked) {
    // Every item: the paper, the run, then no blank cards and no filter left behind (the menu
    // loop releases the locks).
    const auto item = [&app, &menu](bool portrait, CardRunRoutine routine, bool blank = false) {
        return [&app, &menu, portrait, routine, blank] {
            menu.lPortrait = portrait;
            menu.lLegeKaart = blank;
            routine(app, menu);
            menu.lLegeKaart = false;
            app.db.area(kCatArea).clearFilter();
        };
    };
    runMenu(
        app, title, "Kaarten/labels/bonnen",
        [&] {
            Menu m;
            m.add("Kaart op liggend A4", "Overdwars, 2 of 3 naast elkaar", item(false, inRunOrder), 10);
            m.add("Kaart op liggend A4 gestapeld",
                  "Overdwars, 2 of 3 naast elkaar / na snijden sorteren niet meer nodig", item(false, stacked), 2);
            m.add("Kaart op staand A4", "Normaal 2 naast elkaar", item(true, inRunOrder), 10);
            m.add("Kaart op staand A4 gestapeld", "Normaal 2 naast elkaar / na snijden sorteren niet meer nodig",
                  item(true, stacked), 4);
            m.add("Lege kaarten op liggend A4", "Extra blanco kaarten", item(false, TTdcac, true), 3);
            m.add("Lege kaart op staand A4", "Extra blanco kaarten", item(true, TTdcac, true), 6);
            m.add("Einde", "Terug naar vorig menu");
            return m;
        },
        {.unlockAfterItem = true});
}

}  // namespace

void TTdca(App& app, CardMenuState& menu) {
    const bool visitPortrait = menu.lPortrait;  // the menu's own paper while it runs
    menu.lPortrait = false;
    cardLayoutMenu(app, menu, "Kaarten Ca/KK/hoenders etc", TTdcaa, TTdcab);
    menu.lPortrait = visitPortrait;
}

void TtDcd(App& app, CardMenuState& menu) {
    menu.cKaartTypeKaart = "sierduif";
    menu.lPortrait = false;
    cardLayoutMenu(app, menu, "Kaarten sierduiven", TTdcda, TtDcdb);
}

void TtDch(App& app, CardMenuState& menu) {
    menu.cKaartTypeKaart = "liefhebbers";
    menu.lPortrait = false;
    cardLayoutMenu(app, menu, "Kaarten liefhebbersklasse", TTdcda, TtDcdb);
}

}  // namespace zandor
