// The sales menus: "Verkoop", "Verkoop volgsysteem" and "Verkoopregistratie".
#include "platform/zandor/zandor.hpp"
#include "sales/cards/salecards.hpp"
#include "sales/manual/manualsales.hpp"
#include "sales/payouts/payouts.hpp"
#include "sales/menu/salesmenu.hpp"
#include "sales/sales.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Before every item of "Verkoop volgsysteem": CAT in cage order, VRK related.
void prepareSalesItem(App& app) {
    // When the order cannot be set the relations are left as they are; they are set only on a CAT
    // that stands in cage order.
    if (!useCatOrder(app, kCatByCage)) return;
    TThRelatie(app, 1);
}

// "Verkoopregistratie".
void tthvc(App& app) {
    // The items here call their routines directly: the order and the relations are set by TThv
    // when this submenu is chosen, not again between its items.
    runMenu(app, "Registreren", "Verkoopregistratie", [&app] {
        Menu menu;
        menu.add("Registreren verkochte nummers", "De verkoop vastleggen voor overzichten", [&app] { TThvca(app); });
        menu.add("Bladeren verkochte nummers", "", [&app] { TThcbBrowse(app, true); });
        menu.add("Registreren per kas uitbetaalde nummers", "De uitbetaling vastleggen voor overzichten",
                 [&app] { TThvcc(app); });
        menu.add("Bladeren per kas uitbetaalde nummers", "", [&app] { TThcbBrowse(app, false); }, 18);
        menu.add("Uitbetaling EN verkocht in een keer registreren",
                 "Bedoeld voor na afLoop van de show om in een keer alles in te voeren", [&app] { TThvce(app); });
        menu.add("Totaaloverzicht voortgang verkoop", "", [&app] { TThvea(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

// "Verkoop volgsysteem".
void TThv(App& app) {
    // Kept in a local, so that the line after the menu can put back the name the calling menu had.
    const std::string outer = app.session.cModule;
    app.session.cModule = "Verkoop volgsysteem";
    // Wraps a routine so that the preparation runs at each choice, not when the menu is built;
    // what one item does to the order of CAT then does not carry over to the next. The routine
    // pointer is captured by value, because the parameter is gone once item returns.
    const auto item = [&app](void (*routine)(App&)) {
        return [&app, routine] {
            prepareSalesItem(app);
            routine(app);
        };
    };
    runMenu(app, "Submenu", "Verkoop", [&] {
        Menu menu;
        menu.add("Afdrukken verkoopkaarten (van de inschrijving)",
                 "Verkoopkaarten van de bij de inschrijving te koop gezette nummers", item(TThva));
        menu.add("Te koop zetten tijdens de show", "Acties tijdens openingstijden verkoopkantoor op de show",
                 item(TThvb), 4);
        menu.add("Op dit moment nog te koop", "Bladeren en overzichten (geen muteren)", item(TThvt));
        menu.add("Registreren verkochte/uitbetaalde nummers",
                 "Invoeren/bladeren verkochte kooinummers of per kas uitbetaalde nummers", item(tthvc));
        menu.add("Betalingsoverzichten kas/bank",
                 "Overzichten verkoop resultaat, per dag en uit te betalen per inzender", item(tthvd));
        menu.add("Totaaloverzichten verkochte nummers",
                 "Overzichten verkoop resultaat, per dag en uit te betalen per inzender", item(TThve));
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
    app.session.cModule = outer;
}

}  // namespace

void TTh(App& app) {
    // A failure halfway may leave some tables open, so everything is closed before leaving.
    if (!openSalesTables(app)) {
        DBCLOSEALL(app);
        return;
    }
    // Only this menu passes unlockAfterItem; the two submenus run with the defaults.
    runMenu(app, "Submenu", "Verkoop", [&app] {
        Menu menu;
        menu.add("Afdrukken formulieren en etiketten",
                 "Etiketten \"Te koop\" etc, verkoopformulieren bij GEEN verkoopvolgsysteem",
                 [&app] { TTha(app); });
        menu.add("Lijst met aantallen per ras voor de website",
                 "Lijst per ras en evt. ook kleur met aantallen te koop per klasse", [&app] { TThc(app); });
        menu.add("Verkoop volgsysteem", "Speciale cModule voor het digitaal volgen van de papieren verkoopkaart",
                 [&app] { TThv(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
    // Reached once the menu is left, whichever items were used. The items must leave the show's
    // tables open, as the next one chosen still needs them.
    DBCLOSEALL(app);
}

}  // namespace zandor
