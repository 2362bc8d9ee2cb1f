// The menus of the exhibitor lists, the judges lists and the exports of the catalogue branch.
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/exhibitorlists/exhibitorlists.hpp"
#include "show/exhibitorlists/listruns.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Before each list: CAT in cage order; after it, without filter (the menu releases the locks).
void catInCageOrder(App& app) {
    if (const Status s = app.db.area(kCatArea).setOrder(kCatByCage); !s.ok()) reportReadFailure(app, s);
}
void catWithoutFilter(App& app) { app.db.area(kCatArea).clearFilter(); }

}  // namespace

void TTgc(App& app) {
    // Wraps a list so that CAT stands in cage order before it and has no filter after it. The
    // inner lambda holds `list` by value, because the menu calls it long after the argument of
    // `run` is gone; `app` can stay a reference.
    const auto run = [&app](const std::function<void()>& list) {
        return [&app, list] {
            catInCageOrder(app);
            list();
            catWithoutFilter(app);
        };
    };
    runMenu(app, "Inzenders/vast model", "Catalogus", [&] {
        Menu menu;
        menu.add("AVG proof / alleen bondsnummer en naam", "Alles in 1 lijst met twee kolommen",
                 run([&app] { TTgcb(app); }));
        menu.add("Model 1 / standaard met optie alles in één lijst"_cp,
                 "O.a. bondsnummer, naam, adres, postcode en plaats", run([&app] { TTgca(app, 1); }));
        menu.add("Model 2 / als 1 maar met code van de inzender",
                 "O.a. bondsnummer, code, naam, adres, postcode, plaats", run([&app] { TTgca(app, 2); }), 2);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
    // Once the menu is left, CAT goes back to cage order, since `run` sets that order only ahead
    // of a list and not behind it.
    catInCageOrder(app);
}

void TTgd(App& app) {
    // No cage order is set here, unlike in TTgc: the judges lists choose their own order over CAT.
    // Clearing the filter in the wrapper also covers a list that returns early, for instance after
    // Esc on its form.
    const auto run = [&app](const std::function<void()>& list) {
        return [&app, list] {
            list();
            catWithoutFilter(app);
        };
    };
    runMenu(app, "Keurmeestersopgave", "Catalogus", [&] {
        Menu menu;
        menu.add("Rassenlijst per keurmeester", "Lijst met automatisch inspringen etc.", run([&app] { TTgda(app); }));
        menu.add("Keurmeestersopgave per ras/kleur",
                 "Speciaal voor om-en-om nummeren om in de catalogus te plakken bij het ras",
                 run([&app] { TTgdc(app); }));
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
}

void TTgx(App& app) {
    // The exports go into the menu without a wrapper, so nothing here sets an order or clears a
    // filter around them; an export that needs either must see to it itself.
    runMenu(app, "Export catalogus", "Catalogus", [&] {
        Menu menu;
        menu.add("Catalogus exporteren naar Excel", "Inschrijvingen exporteren naar een Excel bestand",
                 [&app] { TTgxExportCat(app); });
        menu.add("Inzenderslijst exporteren naar Excel", "Alle inzenders exporteren naar een Excel bestand",
                 [&app] { TTgxExportInz(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
    app.db.closeQuietly(kExportArea);  // each export closed and told its own workbook
}

}  // namespace zandor
