// "Overzichten toegekende prijzen": the menu of the lists, exports and payments of the prizes
// the judges awarded.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/clublists/clublists.hpp"
#include "honourprizes/honourprizes.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "honourprizes/moneyprizes/moneyprizes.hpp"
#include "honourprizes/winners/winners.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// Puts EPI in prize-code order, calls EPRelatie and then runs one menu whose items, but for the
// last, each hand App to a routine of their own. Both preparations come before the menu and are
// not repeated here between two choices, so a routine that changes the order of EPI has to put it
// back itself. The items reach runMenu through a callback that builds the Menu when called, along
// with the request to unlock after an item.
void EPe(App& app) {
    setPrizeTableOrder(app, kEpiArea, kEpiByCode);  // a failure is told; the menu is shown all the same
    EPRelatie(app, 2);
    runMenu(app, "Overzichten toegekende prijzen", "Verwerken toegekende prijzen", [&app] {
        Menu menu;
        menu.add("Lijsten voor de catalogus", "Overzichten voor de catalogus (kort en uitgebreid)", [&app] { EPea(app); });
        menu.add("Inzenders / uitgifte ereprijzen", "Lijsten EP per inzender en etiketten voor EP",
                 [&app] { EPeb(app, EPebc); });
        menu.add("Uitbetaling geldprijzen per bank", "De geldprijzen per bank uitbetalen en NIET op de show",
                 [&app] { EPec(app); });
        menu.add("Bonden / speciaalclubs", "Lijsten voor de bonden en speciaalclubs van hun prijzen",
                 [&app] { EPed(app); });
        menu.add("Fotografenlijst / diploma's", "Uitgebreide lijst voor maken van foto's etc.", [&app] { EPee(app); });
        menu.add("Export naar Excel", "Omzetting naar een Excel bestand voor o.a. samenvoegen in Word",
                 [&app] { EPef(app); }, 2);
        menu.add("Controlelijst invoer in totalen", "Totaallijst per EPnr voor 1e controle invoer", [&app] { EPeg(app); });
        // Carries no action: the choice itself is all that leads back.
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
}

}  // namespace zandor
