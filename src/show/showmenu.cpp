// The show menu and the entries menu: plain menus that lead to the work on the show.
#include "platform/text/cp850.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/cages/cagenumbering.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/countlists/countlists.hpp"
#include "show/counts/counts.hpp"
#include "show/entries/entries.hpp"
#include "show/judges/judges.hpp"
#include "show/scores/scores.hpp"
#include "show/show.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// An item the main menu hands in, or "not yet available".
void runShowRoutine(App& app, const std::function<void(App&)>& routine) {
    // Calling an empty std::function would throw std::bad_function_call, so it is tested first.
    if (routine) routine(app);
    else notYetAvailable(app);
}

}  // namespace

// The menu is built in a function given to runMenu. Its items hold references to app and routines,
// not copies, so both must stay alive while the menu runs; a defaulted routines argument lives
// until the call to TT has ended.
void TT(App& app, const ShowRoutines& routines) {
    runMenu(app, "Submenu", "", [&app, &routines] {
        Menu menu;
        // TTb opens the tables it needs by itself, so nothing has to be opened before this item is
        // chosen.
        menu.add("Inschrijvingen", "Invoeren en bladeren van inschrijvingen, nummeren en aantallen",
                 [&app] { TTb(app); });
        menu.add("Proefcatalogus", "Proefcatalogus van alle inschrijvingen of een gedeelte hiervan",
                 [&app] { TTc(app); }, 2);
        menu.add("Keurmeesters",
                 "Toewijzen kooinummers aan keurmeesters, keurbrieven, keurlijsten etc. ",
                 [&app] { TTe(app); });
        // This item and "Verkoop" run what the caller passed in routines, while the others call
        // their routine directly.
        menu.add("Afhaal- en beoordelingskaarten, labels en bonnen",
                 "Afhaalkaarten, labels, beoordelingskaarten, catalogusbonnen en gez. vervoer",
                 [&app, &routines] { runShowRoutine(app, routines.cards); });
        menu.add("Punten en predikaten invoeren", "Invoeren van predikaten en punten voor de catalogus",
                 [&app] { TTf(app); }, 2);
        menu.add("Catalogus, collectie en kwartet",
                 "Bladeren/afdrukken definitieve catalogus, collecties, beste kwartet etc.",
                 [&app] { TTg(app); });
        menu.add("Verkoop", "Verkoopkaarten etc.", [&app, &routines] { runShowRoutine(app, routines.sales); });
        // Has a title and a help text but no routine: there is nothing to run on leaving.
        menu.add("Einde", "Terug naar opstartmenu");
        return menu;
    }, {.closeAllAfterItem = true});
}

// The tables are opened once, before the menu, and stay open from one item to the next; the items
// can count on them. Only locks are given up between items, and the tables are closed after the
// menu has ended.
void TTb(App& app) {
    // TTbOpenFiles stops at the first table that fails and leaves the earlier ones open, so they
    // are closed here before giving up.
    if (!TTbOpenFiles(app)) {
        DBCLOSEALL(app);
        return;
    }
    runMenu(app, "Submenu", "Inschrijvingen", [&app] {
        Menu menu;
        menu.add("Invoeren van inschrijvingen", "Invoeren / wijzigen en bladeren gegevens van inschrijvingen",
                 [&app] { TTba(app); });
        menu.add("Bladeren en wijzigen van inschrijvingen", "Bladeren en wijzigen van gegevens van inschrijvingen",
                 [&app] { TTbb(app); });
        menu.add("Kooinummers toekennen", "Kooinummers toekennen aan inschrijvingen en na-inschrijvingen",
                 [&app] { TTbc(app); });
        menu.add("Aantallen op het scherm bekijken",
                 "Overzichten van aantallen per ras, ras/kleur, inzender en kooienlijst", [&app] { TTbd(app); });
        menu.add("Overzichten van aantallen, kooienlijst etc.",
                 "Aantallen per ras, ras/kleur, inzender, kooienlijsten en statistieken",
                 [&app] { TTbe(app); });
        menu.add("Vervangen van coderingen in het catalogusbestand",
                 "Code van ras of kleur vervangen (i.v.m. verplaatsing van een ras)", [&app] { TTbi(app); });
        menu.add("Ongedaan maken van verwijderingen",
                 "Ongedaan maken van foutieve verwijderingen van inschrijvingen", [&app] { TTbf(app); }, 20);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
    // Reached when the menu is left; the failed opening above has its own close.
    DBCLOSEALL(app);
}

}  // namespace zandor
