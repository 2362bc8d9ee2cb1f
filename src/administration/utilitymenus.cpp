// The utilities of the management menu ("Overig"), its submenus and the error log viewer.
// The menus only choose: every utility asks, gates and reports for itself.
#include "administration/administration.hpp"
#include "codefiles/codefiles.hpp"
#include "codefiles/spreadsheets/spreadsheets.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// The menu is built by a lambda handed to runMenu and returned by value together with its item
// actions. Those actions may capture app, which outlives the menu, but a variable local to the
// lambda would be gone by the time an action runs.
void sysz(App& app) {
    runMenu(app, "Overig", "Systeembeheer", [&] {
        Menu menu;
        menu.add("Hulpprogramma's", "Bijzondere hulpprogramma's waaronder ouder conversieprogramma's",
                 [&] { SYSza(app); });
        menu.add("Landcode NL verwijderen bij inzenders etc.",
                 "De niet meer verplichte code verwijderen voor uniformiteit", [&] { SYSzb(app); });
        menu.add("Bepaalde systeemfoutmeldingen raadplegen", "Raadplegen van voorgekomen foutmeldingen",
                 [&] { SYSzf(app); });
        menu.add("Resetten default instellingen van de show",
                 "Alle showinstellingen (behalve rtf) terugzetten naar standaard", [&] { SYSzc(app); });
        // Added without an action: this item has only its texts, here and in both submenus.
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

// Runs inside the action of the first item of sysz, so this menu nests in that one and control
// returns there when runMenu ends.
void SYSza(App& app) {
    runMenu(app, "Submenu", "Systeembeheer", [&] {
        Menu menu;
        menu.add("Import uit Excel", "Rechtstreeks uit Excel volgens veldendefinitie Zandor",
                 [&] { SYSzaa(app); });
        menu.add("Overige acties", "Diversen waaronder ingevoerde aantallen naar diergroep uitsplitsen",
                 [&] { SYSzab(app); });
        menu.add("Telling in de kop herstellen",
                 "Records die een afgebroken ander programma na de telling liet staan opnemen of weglaten",
                 [&] { syszac(app); });
        menu.add("Einde", "Terug naar vorig menu");
        // Both submenus set this option; sysz leaves it at its default.
        return menu;
    }, {.closeAllAfterItem = true});
}

void SYSzab(App& app) {
    // Stands before runMenu, not in the lambda, so it comes once per entry into this submenu and
    // not again for each item. Its result is not used: the menu follows whatever the answer.
    MEDEDELING(app, Comes::everyTime, "Deze programma-onderdelen alleen uitvoeren na overleg a.u.b.!",
               "Attentie");  // the menu choice always shows it
    runMenu(app, "Submenu", "Systeembeheer", [&] {
        Menu menu;
        menu.add("Aantallen per diergroep in inzendersbestand opbouwen",
                 "Ingevoerde aantallen naar diergroep uitsplitsen", [&] { syszaba(app); });
        menu.add("Verkoopbestand opnieuw opbouwen", "Verkoopbestand herstellen vanuit de catalogus",
                 [&] { syszabb(app); });
        menu.add("Inzenders anonimiseren - ALLEEN VOOR ZANDOR", "Namen inzenders vervangen door Zender1,I etc.",
                 [&] { syszabc(app); });
        menu.add("Verenigingscode uitlijnen bij inzenders", "Rechts uitlijnen", [&] { syszabd(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.closeAllAfterItem = true});
}

// The && asks for the password only when the user number is "9". User "3", for example, gets no
// question and edit stays false, just as for "9" after a wrong password.
void SYSzf(App& app) {
    const std::string log = SYSTEMFILE(app, 7);
    // A wrong password is no refusal here: the log is still shown, read only.
    const bool edit = app.session.cUserNummer == "9" && PASSWORD(app, 9);
    // The one flag sets both the title and the last argument, so the screen's heading cannot
    // contradict the mode it is opened in.
    ZDEDITORMETBESTAND(app, log, edit ? "Bladeren/bewerken" : "Bladeren", "Foutmeldingen", edit);
}

}  // namespace zandor
