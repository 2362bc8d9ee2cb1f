// The catalogue menu ("Catalogus, collectie en kwartet"): the catalogue itself, the exhibitor
// and judge lists, the collections and the best groups.
#include "platform/zandor/zandor.hpp"
#include "show/bestgroups/bestgroups.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/collections/collections.hpp"
#include "show/exhibitorlists/exhibitorlists.hpp"
#include "show/show.hpp"

namespace zandor {

// Opens the catalogue tables once, runs the submenu over them and closes them when the user leaves
// it. The items therefore share the open tables and CAT's relations and do not open them again
// from this menu. Each item hands control to its own function and returns to the menu, with locks
// released in between through unlockAfterItem.
void TTg(App& app) {
    // On failure TTgOpenDbf has already told the user and closed what was open, so there is
    // nothing left to do here.
    if (!TTgOpenDbf(app)) return;
    runMenu(app, "Submenu", "Catalogus", [&app] {
        Menu menu;
        menu.add("Bladeren catalogus", "Bladeren catalogus op scherm in volgorde van kooi/inzender/keurmeester",
                 [&app] { TTga(app); });
        menu.add("Catalogus / inzendingen aanmaken als Wordbestand", "Diverse modellen van de catalogus",
                 [&app] { TTgb(app); });
        menu.add("Inzenderslijst aanmaken als Wordbestand", "Diverse modellen van de inzenderslijst",
                 [&app] { TTgc(app); });
        menu.add("Rassenlijsten keurmeesters", "Diverse modellen van de keurmeestersopgave",
                 [&app] { TTgd(app); });
        menu.add("Verzamelkaart 4tal konijnen Europese klasse", "Kaart met alle predikaten van een 4tal",
                 [&app] { TTGee4talkaart(app); });
        menu.add("Export catalogus naar Excel", "Omzetting naar een Excel bestand", [&app] { TTgx(app); },
                 2);
        menu.add("Collecties en dergelijke",
                 "Lijsten van kooinummers gemarkeerd voor collecties of totalen van punten",
                 [&app] { TTgj(app); }, 3);
        menu.add("Kwartet", "Beste kwartet per ras of per diergroep", [&app] { TTgk(app); });
        menu.add("Xtal", "Beste Xtal per ras of per diergroep", [&app] { TTgt(app); }, 2);
        menu.add("Instellingen opmaak catalogus", "Papierformaat, opmaak kopjes etc.",
                 [&app] { RTFINSTELLING(app); }, 3, "I");  // saved or told by the dialog
        // Has no action of its own, unlike the items above.
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
    // Reached only after a successful opening, and needed because the items leave the tables open
    // for one another.
    DBCLOSEALL(app);
}

}  // namespace zandor
