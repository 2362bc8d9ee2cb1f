// The exhibitors menu (Vp): main menu choice 1.
#include "members/memberlists.hpp"
#include "members/members.hpp"
#include "members/regions.hpp"
#include "members/screens.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

// Opens the tables once for the whole menu and closes them when it ends. Items such as the region
// conversion take INZ from its work area without opening it, so they rely on being started from
// here.
void Vp(App& app) {
    // Without all four tables no menu appears. The closing call stands outside this test because
    // VPOpenDbf leaves the tables it had already opened open when a later one fails.
    if (VPOpenDbf(app)) {
        MenuLoopOptions options;
        options.layout = {.col = 9, .width = 52};
        // The callback builds a new Menu on each call. Its actions hold `app` by reference, so
        // they are valid only while the App lives.
        runMenu(app, "Submenu", "", [&app] {
            Menu menu;
            menu.add("Invoeren van inzenders / leden",
                     "Invoeren / wijzigen en bladeren gegevens van (potentiële) inzenders"_cp, [&app] { VPa(app); });
            menu.add("Bladeren en wijzigen van inzenders / leden",
                     "Bladeren / wijzigen en invoeren gegevens van (potentiële) inzenders"_cp, [&app] { VPb(app); });
            menu.add("Selecties en status jeugd",
                     "Selecties VP/speciale afdrukselectie/cat.bon/doorLoopkaart/mailen afhaalkaart", [&app] { Vpc(app); }, 3);
            menu.add("Overzichten, etiketten en export", "Aanmaken lijsten, etiketten en export van leden/inzenders",
                     [&app] { VPd(app); });
            menu.add("Verwijderen \"Lid van vereniging ...\"", "Een verenigingscode bij alle inzenders/leden verwijderen",
                     [&app] { VPDeleteLidvan(app); }, 2);
            menu.add("Omzetten prov. verenigingsnummers naar regionummers",
                     "Het verenigingsnummer bij een fokkersnummer omzetten naar de nieuwe regio's",
                     [&app] { VPConvertRegio(app); }, 3);
            menu.add("Ongedaan maken van verwijderingen", "Ongedaan maken van verwijdering van inzenders/leden",
                     [&app] { Vpf(app); }, 2);
            // The one item without an action of its own.
            menu.add("Einde", "Terug naar opstartmenu");
            return menu;
        }, options);
    }
    DBCLOSEALL(app);
}

}  // namespace zandor
