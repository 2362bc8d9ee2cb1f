// The honour-prize menu (Ep) and the base-file menu (EPa).
#include "codefiles/codefiles.hpp"
#include "honourprizes/awarding/awarding.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/honourprizes.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

const std::string kBaseFile = "Onderhoud basisbestand";

// The base-file menu's work area: EPV in code order with its club at hand.
void selectBaseFile(App& app) {
    setPrizeTableOrder(app, kEpvArea, kEpvByCode);  // a failure is told; the menu is shown all the same
    EPRelatie(app, 1);
}

// Item 7: the tables are closed around the import of a new base file and opened again. False
// when they could not be opened again: they are closed and the user was told.
bool importAlmanac(App& app) {
    app.db.closeAllQuietly();  // the menu wrote all after each item; the import opens what it needs itself
    OHUpdateAlmanak(app);
    if (!EpOpenDbf(app)) {
        app.db.closeAllQuietly();  // closing what did open: nothing more to do when that fails
        MEDEDELING(app, Comes::sometimes,
                   "De bestanden van de ereprijzen konden niet opnieuw worden geopend. "
                   "U keert terug naar het hoofdmenu.",
                   "Attentie");  // a fault
        return false;
    }
    selectBaseFile(app);
    reportReadFailure(app, app.db.area(kEpvArea).goTop());
    return true;
}

// The base-file menu; false when the honour-prize tables were lost on the way.
bool baseFileMenu(App& app) {
    selectBaseFile(app);
    int nMenuKeus = 1;
    while (!closeRequested(app)) {
        Menu menu;
        menu.add("Invoeren van ereprijzen", "Invoeren / wijzigen en bladeren gegevens van ereprijzen (basisbestand)",
                 [&] { EPaa(app); });
        menu.add("Bladeren en wijzigen van ereprijzen", "Bladeren en wijzigen van gegevens van ereprijzen (basisbestand)",
                 [&] { EPab(app); });
        menu.add("Speciale selectie ereprijzen", "Een selectie aanmaken van ereprijzen (basisbestand)",
                 [&] { EPaC(app); });
        menu.add("Overzichten en export", "Aanmaken lijsten en export (basisbestand)", [&] { EPaD(app); });
        menu.add("Ongedaan maken van verwijderingen", "Ongedaan maken van foutieve verwijderingen (basisbestand)",
                 [&] { EPaE(app); }, 20);
        menu.add("Bijzondere bewerkingen", "Opschuiven van codes, verwijderen van codes en hernummeren van ereprijzen",
                 [&] { EPaF(app); }, 4);
        menu.add("Import almanak", "Nieuwe bestanden inlezen van EP basisbestand");
        menu.add("Einde", "Terug naar vorig menu");
        BEELDSCHERM(app, "Submenu", kBaseFile, true);
        GETMENU(app, menu, nMenuKeus);
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) return true;
        if (nMenuKeus == 7) {
            if (!importAlmanac(app)) return false;
        } else {
            menu.items[static_cast<std::size_t>(nMenuKeus - 1)].action();
            selectBaseFile(app);
        }
        DBUNLOCKALL(app);
        MENUKEUSHISTMIN1(app);
    }
    return true;
}

}  // namespace

void Ep(App& app) {
    if (!EpOpenDbf(app)) return;
    int nMenuKeus = 1;
    while (!closeRequested(app)) {
        bool tablesLost = false;
        Menu menu;
        menu.add("Onderhoud basisbestand ereprijzen", "Bewerken/overzichten van het basisbestand voor ereprijzen",
                 [&] { tablesLost = !baseFileMenu(app); }, 11);
        menu.add("Voorbereiding keurdag", "Prijzen aan keurmeesters toewijzen/ereprijzenlijsten keurdag etc.",
                 [&] { EPb(app); });
        menu.add("Afwerking keurdag/overzichten catalogus/inzenders",
                 "Verwerking/overzichten van de door de keurmeesters toegekende prijzen", [&] { EPc(app); }, 11);
        menu.add("Einde", "Terug naar opstartmenu");
        BEELDSCHERM(app, "Submenu", "", true);
        GETMENU(app, menu, nMenuKeus);
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) return;
        menu.items[static_cast<std::size_t>(nMenuKeus - 1)].action();
        DBUNLOCKALL(app);
        MENUKEUSHISTMIN1(app);
        if (tablesLost) return;
    }
}

void EPa(App& app) { baseFileMenu(app); }  // lost tables were told; the main menu follows either way

void EPaC(App& app) {
    runMenu(app, "Speciale selectie", kBaseFile, [&] {
        setPrizeTableOrder(app, kEpvArea, kEpvByCode);  // a failure is told; the menu is shown all the same
        Menu menu;
        menu.add("Handmatig selecteren voor speciale selectie",
                 "Ereprijzen handmatig selecteren voor \"speciale selectie\"", [&] { EPaca(app); });
        menu.add("Automatische selecteren voor speciale selectie", "Voorselectie op basis van diergroep/soort/vereniging",
                 [&] { EPaCB(app); }, 14);
        menu.add("Gehele selectie op Ja of Nee zetten", "Alles op of \"Ja\" of op \"Nee\" zetten", [&] { EPacc(app); });
        menu.add("Aanmaken lijst met vermelding selectie", "Overzicht met vermelding van selectie",
                 [&] { EPaCD(app); }, 10);
        menu.add("Einde", "Terug vorig menu");
        return menu;
    });
}

}  // namespace zandor
