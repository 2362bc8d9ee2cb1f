// The main menu ("Hoofdmenu"): one pass per choice; after every branch the menu history drops
// the branch's level and every table is closed, so that each branch starts with none open.
// "Einde" and Esc offer the choice of another show; choosing none ends the program.
#include "platform/text/cp850.hpp"
#include "platform/zandor/zandor.hpp"
#include "backup/backup.hpp"
#include "basedata/basedata.hpp"
#include "basedata/reports/basedatareports.hpp"
#include "codefiles/codefiles.hpp"
#include "finance/finance.hpp"
#include "honourprizes/honourprizes.hpp"
#include "import/import.hpp"
#include "judgingcards/judgingcards.hpp"
#include "members/members.hpp"
#include "sales/menu/salesmenu.hpp"
#include "show/show.hpp"
#include "startup/startup.hpp"

namespace zandor {

namespace {

// What the base-data menus reach in the folders above them.
BaseDataRoutines baseDataRoutines() {
    BaseDataRoutines routines;
    routines.overviews = Ohd;
    routines.codeFiles = OHupdate;
    routines.judgesFile = OHUpdateKeurmeester;
    return routines;
}

// What the show menu reaches in the folders above the show.
ShowRoutines showRoutines() {
    return {.cards = TTd, .sales = TTh};
}

}  // namespace

MainBranches MainBranches::standard() {
    MainBranches b;
    b.IMPortAO = zandor::IMPortAO;
    b.backup = zandor::backup;
    b.GRB = zandor::GRB;
    b.Ep = zandor::Ep;
    b.Vp = zandor::Vp;
    b.TT = [](App& app) { zandor::TT(app, showRoutines()); };
    b.MEEWERK = [](App& app) { zandor::MEEWERK(app, baseDataRoutines()); };
    b.OH = [](App& app) { zandor::OH(app, baseDataRoutines()); };
    b.SYS = zandor::SYS;
    return b;
}

namespace {

// One item of the main menu: its routine and the name the running branch is known by
// (empty: the item's text).
struct MainItem {
    std::string module;
    const std::function<void(App&)>* routine;
};

}  // namespace

void mainMenu(App& app, const MainBranches& branches) {
    const std::vector<MainItem> items = {
        {"Leden/inzenders", &branches.Vp},
        {"", &branches.TT},
        {"", &branches.Ep},
        {"Fin. administratie", &branches.GRB},
        {"Keurmeesters/medewerkers", &branches.MEEWERK},
        {"Stamgegevens", &branches.OH},
        {"", &branches.IMPortAO},
        {"", &branches.SYS},
        {"", &branches.backup},
    };
    int nMenuKeus = 1;
    while (!closeRequested(app)) {
        app.session.cModule = "Show";
        Menu menu;
        menu.add("Vraagprogramma / leden / inzenders",
                 "Toevoegen en selecteren van inzenders etc. tevens voor ledenadministratie");
        menu.add("Tentoonstelling", "Alle voor de tentoonstelling relevante werkzaamheden.");
        menu.add("Ereprijzen", "Ereprijzen voor keurmeesters, inzenders, bonden en verenigingen", {}, 4);
        menu.add("Financiële administratie"_cp, "Inschrijfgelden, incasso, boekhouding en btw");
        menu.add("Keurmeesters / medewerkers",
                 "Onderhoud en overzichten van keurmeesters en medewerkers/vervoerders");
        menu.add("Rassen, kleuren, klassen, verenigingen etc.",
                 "Ook showgroepen, varieteiten, landen, groepen voor puntenkeuringen en inlezen");
        menu.add("Import uit Animal Office",
                 "Importeren van gegevens uit het inschrijvingssyteem van Animal Office");
        menu.add("Beheer en instellingen", "Algemene beheerfuncties en instellingen");
        menu.add("Backup/restore", "Maken van een veiligheidskopie en terugzetten van een kopie", {}, 3);
        menu.add("Einde", "Selecteren andere show of einde programma");

        BEELDSCHERM(app, "Hoofdmenu", "", true);
        GETMENU(app, menu, nMenuKeus);
        if (closeRequested(app)) return;
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) {
            if (!LOADSHOW(app)) return;
            nMenuKeus = 1;
            continue;
        }
        const MainItem& item = items[static_cast<std::size_t>(nMenuKeus - 1)];
        app.session.cModule =
            item.module.empty() ? menu.items[static_cast<std::size_t>(nMenuKeus - 1)].text : item.module;
        if (*item.routine) {
            const GateMemory choice(app);  // a password given once is enough for the choice
            (*item.routine)(app);
        }
        MENUKEUSHISTMIN1(app);
        DBUNLOCKALL(app);
        DBCLOSEALL(app);
    }
}

}  // namespace zandor
