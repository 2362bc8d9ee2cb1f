// "Submenu betaalopdrachten": the money prizes the show pays by bank after the show.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/moneyprizes/moneyprizes.hpp"
#include "honourprizes/moneyprizes/transfer.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// Prepares the prize tables and then offers the payment overviews as a menu. EPI is put in code
// order and related to INZ first, and the items call EPebc, EPecb, EPecc and EPecd, which work on
// those same areas.
void EPec(App& app) {
    setPrizeTableOrder(app, kEpiArea, kEpiByCode);  // a failure is told; the menu is shown all the same
    EPRelatie(app, 2);
    // Done before an item can start a new file, so a finished file whose prizes are marked gets
    // its name first. EPecd does it again, since the menu may have stood open a long time.
    settleLeftTransferFiles(app);
    // This warns and goes on: the menu opens even for a show that pays its prizes in cash.
    if (app.show.mm_EpPerKasUitbetalen == Session::ja)
        MEDEDELING(app, Comes::sometimes,
                   "Volgens uw instellingen worden de geldprijzen op de show uitbetaald! U heeft dan deze overzichten "
                   "niet nodig!",
                   "Attentie");  // a warning
    runMenu(app, "Submenu betaalopdrachten", "Overzichten toegekende prijzen", [&app] {
        Menu menu;
        menu.add("Aantallen en totaalbedrag per geldprijs",
                 "Overzicht van uitsluitend de door de TT te betalen geldprijzen/keuzeprijzen", [&app] { EPebc(app); });
        menu.add("Controlelijst uitbetaling geldprijzen", "Lijsten met vermelding van bank/girogegevens van inzenders",
                 [&app] { EPecb(app); });
        menu.add("Uitbetalingslijst in Excel", "Lijst voor o.a. een dienst die de betalingen voor u verzorgt",
                 [&app] { EPecc(app); });
        menu.add("XML Uitbetalingslijst", "XML bestand voor import in internetbankieren", [&app] { EPecd(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
}

}  // namespace zandor
