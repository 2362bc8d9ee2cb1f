// The best-quartet and best X-tal menus.
#include "platform/text/cp850.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/bestgroups/bestgroups.hpp"
#include "show/bestgroups/bestgroups_run.hpp"
#include "show/collections/collections.hpp"

namespace zandor {

namespace {

// An item of these menus: afterwards the locks are released (the menu loop) and CAT's
// filter is lifted, so the next list sees every entry.
std::function<void()> catItem(App& app, std::function<void()> run) {
    // The closure outlives this call, so it owns the moved-in `run` and holds only a reference to
    // `app`, which must outlive the menu. The filter goes once `run` has returned, whether the
    // list was finished, cancelled or given up early; lifting it sooner would take it from under
    // the list.
    return [&app, run = std::move(run)] {
        run();
        app.db.area(kCatArea).clearFilter();
    };
}

}  // namespace

void TTgk(App& app) {
    runMenu(app, "Submenu", "Beste kwartet", [&app] {
        Menu menu;
        menu.add("Overzicht beste kwartet", "Beste kwartet (m/o v/o m/j v/j) per ras of per diergroep",
                 catItem(app, [&app] { TTgka(app); }));
        // Texts with an accented letter carry the `_cp` suffix, which puts them in the code page
        // of the screen; plain ASCII texts do without.
        menu.add("Overzicht beste kwartet per ras en één kleur"_cp,
                 "Beste kwartet (m/o v/o m/j v/j) per ras of per diergroep en per kleur",
                 catItem(app, [&app] { TTgkb(app); }), 18);
        menu.add("Export Excel beste kwartet", "Export kwartetten", catItem(app, [&app] { TTgkc(app); }), 2);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
}

// `TTgta` serves two items, its flag choosing between per breed and per colour of a breed. The
// export goes through `catItem` as well, so it too leaves CAT without a filter.
void TTgt(App& app) {
    runMenu(app, "Submenu", "Beste Xtal", [&app] {
        Menu menu;
        menu.add("Overzicht beste Xtal per diergroep", "Beste Xtal (min 4/max 99) per diergroep - alle rassen en kleuren",
                 catItem(app, [&app] { TTgtd(app); }));
        menu.add("Overzicht beste Xtal per ras", "Beste Xtal (min 4/max 99) per ras van alle kleuren en klassen",
                 catItem(app, [&app] { TTgta(app, false); }), 26);
        menu.add("Overzicht beste Xtal per ras/kleur", "Beste Xtal (min 4/max 99) per kleur van één ras"_cp,
                 catItem(app, [&app] { TTgta(app, true); }), 30);
        menu.add("Export Excel basisinfo Xtal", "Export catalogus", catItem(app, [&app] { TTgjea(app, false); }));  // a failure is told there
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
}

}  // namespace zandor
