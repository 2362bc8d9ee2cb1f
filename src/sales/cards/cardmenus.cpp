// The menus of the sale cards: "Afdrukken verkoopkaarten (van de inschrijving)" and
// "Te koop zetten tijdens de show".
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/cards/salecards.hpp"
#include "sales/sales.hpp"

namespace zandor {

namespace {

// Before every item of "Te koop zetten tijdens de show": VRK related.
void relateSalesForItem(App& app) { TThRelatie(app, 1); }

}  // namespace

// These items call their routines directly, without relateSalesForItem(), so they work with the
// relation of VRK as it stands when the menu is opened.
void TThva(App& app) {
    runMenu(app, "Submenu", "Verkoop", [&app] {
        Menu menu;
        menu.add("Verkoopkaarten afdrukken", "Overzicht op een neutrale A4-verkoopkaart met kleurvelden",
                 [&app] { TThvaa(app); });
        menu.add("Handmatig nummers op opnieuw afdrukken zetten",
                 "Bladeren en handmatig nummers weer op afdrukken zetten", [&app] { TThvab(app); });
        menu.add("Alle nummers op opnieuw afdrukken zetten", "Alles in een keer weer op afdrukken",
                 [&app] { tthvac(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

void TThvb(App& app) {
    const auto item = [&app](void (*routine)(App&)) {
        // The routine is captured by value, because the menu calls it after item() has returned
        // and its parameter is gone.
        return [&app, routine] {
            // Set anew for each choice, since a routine may leave VRK changed: TThvaa(), for one,
            // ends by putting it in exhibitor order and releasing the locks.
            relateSalesForItem(app);
            routine(app);
        };
    };
    runMenu(app, "Submenu", "Verkoop", [&] {
        Menu menu;
        menu.add("Te koop zetten van nummers",
                 "Nummers te koop zetten op de show, kosten verkoopkaart gaat automatisch", item(TThvba));
        // The same card run as in TThva(), here with the relation set first.
        menu.add("Verkoopkaarten afdrukken",
                 "Overzicht voor Word op een neutrale, blanco A4-verkoopkaart met kleurvelden", item(TThvaa));
        menu.add("Handmatig nummers op opnieuw afdrukken zetten",
                 "Bladeren en handmatig nummers weer op afdrukken zetten", item(TThvab));
        menu.add("Lijst van de te koop gezette nummers (inzender)",
                 "Controlelijst te koop gezet tijdens de show met bedragen", item(TThvbc), 39);
        menu.add("Lijst van de te koop gezette nummers (dierinfo)",
                 "Controlelijst te koop gezet tijdens de show met bedragen", item(TThvbb), 39);
        // Has no routine and so does not pass through item(); that is why the relation is set once
        // more below, when the menu has ended.
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
    relateSalesForItem(app);  // after "Einde" as after every item
}

}  // namespace zandor
