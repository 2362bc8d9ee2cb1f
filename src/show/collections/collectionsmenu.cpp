// The collections menu and its export menu.
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/collections/collections.hpp"
#include "show/collections/collections_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Only the entries that carry a collection mark.
Filter markedOnly() {
    // The condition stands here twice, as text and as a function; a change to one must be made in
    // the other as well.
    return {"!Empty(CAT->markcoll)", [](const WorkArea& cat) { return !Empty(cat.text("MARKCOLL")); }};
}

}  // namespace

void TTgj(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    runMenu(app, "Submenu", "Catalogus", [&app, &cat] {
        Menu menu;
        menu.add("Bladeren catalogus (alleen gemarkeerde collecties)",
                 "Bladeren catalogus van alleen gemarkeerde collecties", [&app, &cat] {
                     // The filter is set before goTop, so that browsing starts on a marked entry
                     // and not on whatever record CAT was on.
                     cat.setFilter(markedOnly());
                     reportReadFailure(app, cat.goTop());
                     TTga(app);
                     // The filter would otherwise stay on CAT and hide the unmarked entries from
                     // the items that follow, such as the totals of all numbers.
                     cat.clearFilter();
                 });
        menu.add("Catalogus          (alleen gemarkeerde collecties)",
                 "Catalogus van alleen de als collectie gemarkeerde inschrijvingen", [&app] {
                     // The key is queued before the call, so it is already waiting when TTgb reads
                     // the keyboard.
                     app.con.keyboard().stuff('7');
                     TTgb(app);
                 });
        menu.add("Overzicht tellen per diergroep/inzenders  (alles!)",
                 "Overzicht puntentotaal van alle nummers van inzenders", [&app] { TTgjc(app); });
        menu.add("Alleen overzicht van gemarkeerde collecties", "Overzicht van de echte collecties",
                 [&app] { TTgjd(app); });
        menu.add("Export collecties naar Excel", "Omzetting naar een Excel bestand", [&app] { TTgje(app); }, 2);
        menu.add("Einde", "Terug naar vorig menu");
        // The items above do not release locks themselves; unlockAfterItem has the menu do it.
        return menu;
    }, {.unlockAfterItem = true});
}

void TTgje(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    // Wraps an export so that locks and filter are gone once it returns, whether it succeeded or
    // not. `run` is captured by value because the menu calls the wrapper after this lambda has
    // returned.
    const auto item = [&app, &cat](std::function<void()> run) {
        return [&app, &cat, run] {
            run();
            DBUNLOCKALL(app);
            cat.clearFilter();
        };
    };
    runMenu(app, "Submenu", "Export Excel", [&] {
        Menu menu;
        // No filter is set for this item: it exports everything because the wrapper cleared the
        // filter of any item run earlier.
        menu.add("Export uitgebreid overzicht (alles)", "Export uitbebreid: ieder kooinummer afzonderlijk",
                 item([&app] { TTgjea(app, true, " alles"); }), 2);
        menu.add("Export uitgebreid overzicht (collecties)", "Export uitbebreid: ieder kooinummer afzonderlijk",
                 item([&app, &cat] {
                     // Set before the export starts, as TTgjea goes to the top of CAT itself and
                     // takes the entries the filter lets through.
                     cat.setFilter(markedOnly());
                     TTgjea(app, true, " alleen collecties");
                 }),
                 8);
        menu.add("Export verkort overzicht collecties", "Export verkort: 1 regel per inzender/diergroep/collectie",
                 item([&app] { TTgjeb(app); }), 8);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

}  // namespace zandor
