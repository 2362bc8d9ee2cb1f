// The menu of the judging-day preparation (EPb).
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {


// Puts EPI in prize code order once and then runs a menu loop in which each choice hands over to a
// routine of its own. The menu comes from a builder function, whose first step, EPRelatie(app, 2),
// renews the relations that the item before may have changed. The order by prize code is not
// renewed there, so an item that needs another order has to set it itself.
void EPb(App& app) {
    setPrizeTableOrder(app, kEpiArea, kEpiByCode);
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Submenu", "Voorbereiding keurdag", [&app] {
        EPRelatie(app, 2);  // every item starts on EPI, related to its code tables
        Menu menu;
        menu.add("Toewijzen van ereprijzen aan keurmeesters",
                 "Ereprijzen koppelen aan keurmeesters voor ereprijzenlijsten etc.", [&app] { EPba(app); });
        menu.add("Bladeren van toegewezen ereprijzen", "Bladeren van de aan een keurmeester gekoppelde ereprijzen",
                 [&app] { EPbb(app); });
        menu.add("Berekening van het aantal bondsprijzen", "KLN-prijzen en R-prijzen NBS met een overzicht voor Word",
                 [&app] {
                     // EPbC runs on relation 4 instead of the 2 set by the builder, so the switch
                     // has to come right before the call. This item does not put 2 back; the next
                     // run of the builder does.
                     EPRelatie(app, 4);
                     EPbC(app);
                 }, 20);
        menu.add("Ereprijslijsten voor de keurmeester",
                 "Ereprijzenlijsten voor gebruik door de keurmeesters op de keurdag", [&app] { EPbd(app); }, 25);
        menu.add("Controlelijst aantal toegewezen prijzen", "Aantallen per prijscode van toe te kennen / uit te keren",
                 [&app] { EPbF(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, options);
}

}  // namespace zandor
