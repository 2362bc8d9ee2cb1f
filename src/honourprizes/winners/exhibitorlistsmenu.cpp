// "Inzenders / uitgifte ereprijzen" (EPeb): the lists that go to the exhibitors who won prizes
// the show hands out, after a reminder to award the predicate prizes first.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/winners/winners.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// Prepares EPI in prize code order with its relations, asks the reminder question and then runs
// the menu of exhibitor lists. A failed order or Esc at the reminder returns before any menu is
// shown. The order and the relations are set once, ahead of the loop, and not in the builder. The
// money prize count comes in as a function from the caller, so this menu does not depend on the
// code behind it.
void EPeb(App& app, const std::function<void(App&)>& moneyPrizeCounts) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    EPRelatie(app, 2);
    // Follows the menu choice.
    if (!MEDEDELINGMETESC(app, Comes::everyTime,
                          "Indien van toepassing: Heeft u de predikaatprijzen al toegekend?" + Session::cLineFeed +
                              "Zo nee, deze eerst doen.",
                          "Attentie"))
        return;
    // The builder holds moneyPrizeCounts by reference, which is enough because the menu is run
    // inside this call and the caller's function outlives it.
    runMenu(app, "Submenu inzenders etc.", "Overzichten toegekende prijzen", [&app, &moneyPrizeCounts] {
        Menu menu;
        menu.add("Lijsten voor inzenders / uitgifte EP",
                 "Lijsten per inzender van de door de tt-organisatie uit te reiken prijzen", [&app] { EPeba(app); });
        menu.add("Aantallen + totalen per geldprijs",
                 "Overzicht van uitsluitend de door de TT te betalen geldprijzen/keuzeprijzen", [&app, &moneyPrizeCounts] {
                     // An empty std::function throws when it is called, so it is tested first;
                     // without one the item stays in the menu and gives a message.
                     if (moneyPrizeCounts) moneyPrizeCounts(app);
                     else notYetAvailable(app);
                 });
        menu.add("Adresetiketten van winnaars EP", "Adresetiketten van inzenders die uit te reiken EP hebben gewonnen",
                 [&app] { EPebf(app); }, 2);
        menu.add("Export adressen van winnaars naar Excel",
                 "Om in Word met samenvoegfunctie etiketten voor de enveloppen te maken", [&app] { EPebx(app); }, 2);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
}

}  // namespace zandor
