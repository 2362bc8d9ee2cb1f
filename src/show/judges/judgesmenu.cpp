// The judges menu and the tables of the judges branch.
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/judges/judgedocs.hpp"
#include "show/judges/judges.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// In the order they are opened.
constexpr TableToOpen kBranchTables[] = {
    {kInzArea, "INZ", 2, kInzByCode},          {kCatArea, "CAT", kCatIndexFiles, kCatByExhibitor},
    {kRasArea, "RAS", 2, kCodeOrder},          {kKleurArea, "KLEUR", 1, kCodeOrder},
    {kKlasArea, "KLAS", 2, kCodeOrder},        {kKeurmArea, "KEURM", 2, kCodeOrder},
    {kSpcArea, "SPC", 2, kCodeOrder},          {kVrkArea, "VRK", 3, kVrkByCoupling},
    {kGroepArea, "GROEP", 1, kCodeOrder},      {kSubshowArea, "SUBSHOW", 2, kCodeOrder},
    {kVarieteitArea, "VARIETEIT", 2, kCodeOrder}, {kLandArea, "LAND", 2, kCodeOrder},  // the judges' languages
};

void mailingNotice(App& app) {
    MEDEDELING(app, Comes::everyTime, "AUB handleiding hoofdstuk \"1.9 Mailen vanuit Zandor\" raadplegen.",
               "Let op");  // the menu choice always shows it
    TTem(app);
}

}  // namespace

bool TTeOpen(App& app) {
    int failedArea = kCatArea;
    Status s = openTablesShared(app, kBranchTables, &failedArea);
    if (s.ok()) return true;
    reportShowTableFailure(app, failedArea, s);
    if (const Status closed = app.db.closeAll(); !closed.ok()) reportShowTableFailure(app, failedArea, closed);
    return false;
}

bool TTERelation(App& app) {
    const Status s = relateEntries(app);
    if (!s.ok()) reportShowTableFailure(app, kCatArea, s);
    return s.ok();
}

void TTeClose(App& app) {
    WorkArea& keurm = app.db.area(kKeurmArea);
    if (const Status s = keurm.setOrder(kCodeOrder); !s.ok()) reportShowTableFailure(app, kKeurmArea, s);
    keurm.clearFilter();
    app.db.area(kCatArea).clearFilter();
    DBUNLOCKALL(app);
}

void TTe(App& app) {
    // The entries' indexes are made afresh; when that fails (another workstation has the
    // entries open, say) the branch works with them as they are, and the user knows.
    if (const Status s = herindexeren(app, kCatArea); !s.ok())
        tellFault(app, s, Situation::mending("De indexbestanden van " + DBFBESTANDNAAM(app, true, true, kCatArea) +
                                                 " zijn niet opnieuw opgebouwd; er wordt gewerkt met de bestaande.",
                                             Remedy::reindexing));
    if (!TTeOpen(app)) return;
    runMenu(app, "Submenu", "Keurmeesters", [&app] {
        // Every item starts from CAT without filter, with its relations set afresh.
        app.db.area(kCatArea).clearFilter();
        TTERelation(app);  // a failure is told; the menu is still shown
        Menu menu;
        menu.add("Invoeren van keurmeesters in catalogusbestand", "Inzendingen koppelen aan keurmeesters",
                 [&app] { TTea(app); });
        menu.add("Bladeren van keurmeesters in catalogusbestand",
                 "Bladeren van inschrijvingen op volgorde van keurmeester, kooi etc.", [&app] { TTeb(app); });
        menu.add("Aantallen op het scherm", "Overzicht op scherm van aantallen per keurmeester",
                 [&app] { TTec(app); });
        menu.add("Keurlijsten, brieven, kwitanties en aantallen", "Diverse overzichten voor Word",
                 [&app] { TTed(app); });
        menu.add("Mailen opgave te keuren dieren", "Per e-mail de opgave versturen",
                 [&app] { mailingNotice(app); });
        menu.add("Invoeren keurmeesters elke 1 op ... dieren.",
                 "Inzendingen koppelen aan keurmeesters voor Europese shows en kampioenskeuring",
                 [&app] { TTeg(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
    DBCLOSEALL(app);
}

}  // namespace zandor
