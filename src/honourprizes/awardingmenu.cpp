// The awarding menu "Verwerken toegekende prijzen" (EPc).
#include "honourprizes/awarding/awarding.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/honourprizes.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

namespace {

// Builds the awarding submenu and runs it, each item handing control to the screen of one task.
// The relations of the show's prizes are set before the items are added, so they are in place by
// the time a screen is chosen. The items capture the app by reference and run only when picked,
// after this function has returned.
Menu awardingMenu(App& app) {
    relateShowPrizes(app);
    Menu menu;
    menu.add("Invoeren toegekende ereprijzen",
             "Invoeren vanaf ingevulde, door de computer vervaardigde, ereprijslijsten", [&app] { EPca(app); });
    menu.add("Bladeren en wijzigen van toegekende ereprijzen", "Bladeren van de toegekende ereprijzen",
             [&app] { EPcb(app); });
    menu.add("Invoeren vanaf handmatige ereprijslijsten",
             "Rechtstreeks invoeren vanaf handmatige lijsten ZONDER voorbereiding keurdag",
             [&app] { EPcc(app); }, 16);
    menu.add("Predikaatprijzen automatisch toekennen", "Vanuit de catalogus/predikaten de predikaatprijzen verzamelen",
             [&app] { EPcd(app); });
    menu.add("Overzichten van toegekende ereprijzen", "Lijsten voor de catalogus, inzenders, verenigingen en bonden",
             [&app] { EPe(app); });
    // Has no action of its own, unlike the items above.
    menu.add("Einde", "Terug naar vorig menu");
    return menu;
}

}  // namespace

void EPc(App& app) {
    // The menu is passed as a function that builds it, so setting the relations is part of each
    // build.
    runMenu(app, "Submenu", "Verwerken toegekende prijzen", [&app] { return awardingMenu(app); },
            {.unlockAfterItem = true});
}

}  // namespace zandor
