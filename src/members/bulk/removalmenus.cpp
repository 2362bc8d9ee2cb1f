// The bulk-action menu, the removal submenu, the manual removal selection and the reset of
// every removal mark.
#include "members/bulk/bulk.hpp"
#include "members/bulk/removal.hpp"
#include "members/members.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

// Enter, J and N on a row of the removal selection: an exhibitor with entries in the current
// show, or noted for the running year, keeps his mark and the cursor stays on him.
void removalMarkRow(App& app) {
    // Read-only view of the INZ work area: the test looks at the record the cursor stands on, and
    // the mark itself is left to markSelectionRow.
    const WorkArea& inz = app.db.area(kInzArea);
    // Either condition alone refuses: JAAR0 on ja with AANTAL 0 is enough, and so is AANTAL 2 with
    // JAAR0 on nee. AANTAL is read as text, so Val turns it into a number first, and a blank field
    // counts as 0. At end of file there is no exhibitor to test, so the check is passed over.
    if (!inz.eof() && (inz.text("JAAR0") == Session::ja || Val(inz.text("AANTAL")) > 0)) {
        MEDEDELING(app, Comes::sometimes,
                   "Deze inzender is genoteerd als inzender in " + app.show.mm_cShowJaar +
                       " Verwijderen is niet toegestaan!",
                   "Waarschuwing");  // a refusal
        return;
    }
    markSelectionRow(app, SelectionKind::verwyder);
}

}  // namespace

bool openExhibitorsAlone(App& app) {
    // On success INZ stays open and exclusive, and the caller has to close it.
    if (openShowTable(app, kInzArea, true, 3).ok()) return true;
    MEDEDELING(app, Comes::sometimes,
               "Het bestand " + DBFBESTANDNAAM(app, true, true, kInzArea) +
                   " is in gebruik of niet te openen. Er is niets gewijzigd.",
               "Attentie");  // a clash
    // Closes the caller's other tables too, such as the SPC table SYSe_av opened earlier. That is
    // why callers return at once on false, with no message or clean-up of their own.
    DBCLOSEALL(app);
    return false;
}

// Building the menu runs none of the actions: each choice is a lambda that holds app by reference
// until it is picked.
void SYSe(App& app) {
    runMenu(app, "Submenu", "Hercoderen/verwijderen", [&app] {
        Menu menu;
        menu.add("Verwijderen van grotere aantallen inzenders",
                 "Verwijderen van oude en overbodige adressen uit het inzendersbestand", [&app] { SYSe_a(app); });
        menu.add("Hercoderen van inzenders", "Inzenders van een nieuwe code voorzien.",
                 [&app] { SYSe_b(app); });
        menu.add("Bondsnummer gebruiken als inzenderscode",
                 "Bondsnummer gebruiken voor inzenderscode, ideaal voor grotere shows", [&app] { syse_c(app); });
        menu.add("Import en export leden of info bij leden en export",
                 "Importeren leden of telefoonnummers en speciale export voor import elders",
                 [&app] { SYSe_d(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

// The choices work on one shared mark per exhibitor, the VERWYDER field of INZ, so what one of
// them sets is what the next one finds.
void SYSe_a(App& app) {
    runMenu(app, "Submenu", "Verwijderen", [&app] {
        Menu menu;
        menu.add("Gehele selectie voor verwijderen op Nee zetten", "Alles op \"Nee\" zetten / selectie ongedaan maken",
                 onClearedScreen(app, [&app] { SYSe_ac(app); }));
        menu.add("Automatische selectie voor verwijderen",
                 "Voorselectie op basis van datum van invoer in het inzendersbestand",
                 onClearedScreen(app, [&app] { SYSe_ab(app); }), 14);
        menu.add("Handmatig selecteren voor verwijderen", "Inzenders handmatig selecteren voor \"verwijderen\"",
                 onClearedScreen(app, [&app] { SYSe_aa(app); }));
        // Writes nee as well as ja: an exhibitor who was marked by hand but does not meet its
        // conditions loses that mark. Manual selection therefore belongs after this choice.
        menu.add("Selecteren niet meer actieve fokkerskaarten",
                 "Bij check op fokkerskaarten \"Verwijder\" ingevuld ipv fokkersnummer",
                 onClearedScreen(app, [&app] { SYSe_av(app); }));
        menu.add("Afdrukken lijst met vermelding selectie", "Overzicht met vermelding van selectie en inzendhistorie",
                 onClearedScreen(app, [&app] {
                     if (VPOpenDbf(app)) vpcae_f(app, 3);
                     // Outside the if, so that tables are also closed when VPOpenDbf fails
                     // partway.
                     DBCLOSEALL(app);
                 }));
        menu.add("Verwijderen uitvoeren", "Alle geselecteerde inzenders verwijderen",
                 onClearedScreen(app, [&app] { SYSe_ae(app); }));
        menu.add("Laatste verwijdering ongedaan maken", "De laatste verwijdering voorzover mogelijk ongedaan maken",
                 onClearedScreen(app, [&app] { SYSe_af(app); }));
        menu.add("Einde", "Terug vorig menu");
        return menu;
    });
}

void SYSe_aa(App& app) {
    if (VPOpenDbf(app)) {
        // The row routine ignores the Browser it is handed, because removalMarkRow works on the
        // current record of INZ.
        selectionOrderMenu(app, SelectionKind::verwyder, true,
                           {.menuTitle = "Submenu",
                            .browseTitle = "Selectie verwijderen",
                            .subtitle = "Verwijderen",
                            .help = "Inzenders selecteren voor \"verwijderen\"",
                            .rowRoutine = [&app](Browser&) { removalMarkRow(app); }});
    }
    DBCLOSEALL(app);
}

// Both questions and the password come before any table is opened, so the early returns have
// nothing to close and leave every mark as it was.
void SYSe_ac(App& app) {
    BEELDSCHERM(app, "Selectie Nee", "Verwijderen");
    Screen& screen = app.con.screen();
    screen.say(8, 5, "U kunt de selectie van alle inzenders voor verwijderen");
    screen.say(10, 5, "op Nee laten zetten.");
    screen.say(12, 5, "Wees attent, herstel is niet mogelijk!");
    // Follows the menu choice.
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt U alles op NIET verwijderen zetten", 2) ||
        !ANTWOORDJANEE(app, Comes::lastChance, "Wilt werkelijk alles op NEE zetten", 2)) {  // cannot be undone
        return;
    }
    if (!administratorGate(app, Gate::Short,
                           {"U bent niet bevoegd!", "Fout wachtwoord. U bent niet bevoegd!", "Attentie"})) {
        return;
    }
    if (!openExhibitorsAlone(app)) return;
    RunLines lines(app);
    lines.banner("*** Bezig met selectie voor verwijderen op nee te zetten ***");
    screen.clearRect(23, 0, 23, 79);
    // The result is kept until the tables are closed and the run has ended; "Klaar!" appears only
    // when it is true.
    const bool done = setWholeTable(app, "VERWYDER", Session::nee);
    // Comes before the closing box, so that INZ is not held exclusively, keeping other
    // workstations out, while the box waits for the user.
    DBCLOSEALL(app);
    lines.end();
    closeRun(app);  // the box after it tells what the run did
    if (done) MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
}

}  // namespace zandor
