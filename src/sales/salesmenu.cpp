// The sales menus: "Verkoop", "Verkoop volgsysteem" and "Verkoopregistratie", and the
// relations of the sales tables.
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/salebrowse.hpp"
#include "sales/salejournal.hpp"
#include "sales/salerecord.hpp"
#include "sales/sales.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Opens the sales tables once, runs three nested menus over them and closes everything on the way
// out. The outer menu leads to the tracking menu, which puts the entries in cage order and relates
// the sales records before it calls the chosen routine; one of those routines is itself the
// registration menu. The routines share the open work areas, with their current orders and
// relations, through the app object. List runs end in a common close that puts the sales table
// back in its normal state. The index count below serves both the opening and that reset, so the
// two stay in step.
constexpr int kVrkIndexFiles = 3;

// The tables of the sales, shared: every cash desk works in the sales menu at the same time.
constexpr TableToOpen kSalesTables[] = {
    {kInzArea, "INZ", 3, 1},         {kCatArea, "CAT", kCatIndexFiles, 1},
    {kRasArea, "RAS", 2, 1},         {kKleurArea, "KLEUR", 2, 1},
    {kKlasArea, "KLAS", 2, 1},       {kKeurmArea, "KEURM", 2, 1},
    {kSpcArea, "SPC", 2, 1},         {kVrkArea, "VRK", kVrkIndexFiles, kVrkByCoupling},
    {kMeewArea, "MEEW", 2, 1},       {kFinArea, "FIN", 2, 1},
    {kGroepArea, "GROEP", 1, 1},     {kSubshowArea, "SUBSHOW", 2, 1},
    {kVarieteitArea, "VARIETEIT", 2, 1},
};

KeyFunction fieldOf(const char* name) {
    // The closure keeps the pointer, not a copy of the text, so the name must outlive the
    // relation; the string literals passed here do.
    return [name](const WorkArea& a) { return a.text(name); };
}

// The relations of CAT to the code tables (and to the exhibitor when `withExhibitor`).
Status relateEntryCodes(App& app, bool withExhibitor) {
    WorkArea& cat = app.db.area(kCatArea);
    // Old relations go first, so a change from mode 2 to mode 1 also drops the link from CAT to
    // the exhibitor.
    cat.clearRelations();
    const std::pair<int, const char*> relations[] = {
        {kSubshowArea, "SUBSHOWCD"}, {kInzArea, "INZCD"},   {kRasArea, "RASCD"},
        {kVarieteitArea, "SUBRASCD"}, {kKleurArea, "KLEURCD"}, {kKlasArea, "KLASCD"},
    };
    for (const auto& [area, name] : relations) {
        // Without the exhibitor five of the six relations are set: in that mode VRK leads to INZ
        // itself, on its own INZCD.
        if (area == kInzArea && !withExhibitor) continue;
        // The first failure ends the loop and leaves the earlier relations set. The text for
        // RASCD, for example, becomes "CAT->RASCD".
        if (Status s = cat.setRelation(area, fieldOf(name), std::string("CAT->") + name); !s.ok()) return s;
    }
    return {};
}

Status relateSales(App& app) {
    WorkArea& vrk = app.db.area(kVrkArea);
    vrk.clearRelations();
    if (Status s = relateEntryCodes(app, false); !s.ok()) return s;
    // The key is a cage number, so CAT must be in cage order for this relation to find the right
    // entry.
    if (Status s = vrk.setRelation(kCatArea, fieldOf("KOOI"), "VRK->KOOI"); !s.ok()) return s;
    return vrk.setRelation(kInzArea, fieldOf("INZCD"), "VRK->INZCD");
}

// Before every item of "Verkoop volgsysteem": CAT in cage order, VRK related.
void prepareSalesItem(App& app) {
    // The order comes before the relations because VRK looks up CAT by cage; when it cannot be
    // set, the relations are left untouched.
    if (!useCatOrder(app, kCatByCage)) return;
    TThRelatie(app, 1);
}

// "Verkoopregistratie".
void tthvc(App& app) {
    runMenu(app, "Registreren", "Verkoopregistratie", [&app] {
        Menu menu;
        menu.add("Registreren verkochte nummers", "De verkoop vastleggen voor overzichten", [&app] { TThvca(app); });
        menu.add("Bladeren verkochte nummers", "", [&app] { TThcbBrowse(app, true); });
        menu.add("Registreren per kas uitbetaalde nummers", "De uitbetaling vastleggen voor overzichten",
                 [&app] { TThvcc(app); });
        menu.add("Bladeren per kas uitbetaalde nummers", "", [&app] { TThcbBrowse(app, false); }, 18);
        menu.add("Uitbetaling EN verkocht in een keer registreren",
                 "Bedoeld voor na afLoop van de show om in een keer alles in te voeren", [&app] { TThvce(app); });
        menu.add("Totaaloverzicht voortgang verkoop", "", [&app] { notYetAvailable(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

// "Verkoop volgsysteem".
void TThv(App& app) {
    // The caller's module name is kept here and put back after the menu ends.
    const std::string outer = app.session.cModule;
    app.session.cModule = "Verkoop volgsysteem";
    // Wraps a routine so that order and relations are set afresh at each choice, whatever the
    // previous item left. The registration menu is wrapped as a whole: its own items follow one
    // another without this preparation.
    const auto item = [&app](void (*routine)(App&)) {
        return [&app, routine] {
            prepareSalesItem(app);
            routine(app);
        };
    };
    runMenu(app, "Submenu", "Verkoop", [&] {
        Menu menu;
        menu.add("Afdrukken verkoopkaarten (van de inschrijving)",
                 "Verkoopkaarten van de bij de inschrijving te koop gezette nummers", item(notYetAvailable));
        menu.add("Te koop zetten tijdens de show", "Acties tijdens openingstijden verkoopkantoor op de show",
                 item(notYetAvailable), 4);
        menu.add("Op dit moment nog te koop", "Bladeren en overzichten (geen muteren)", item(TThvt));
        menu.add("Registreren verkochte/uitbetaalde nummers",
                 "Invoeren/bladeren verkochte kooinummers of per kas uitbetaalde nummers", item(tthvc));
        menu.add("Betalingsoverzichten kas/bank",
                 "Overzichten verkoop resultaat, per dag en uit te betalen per inzender", item(notYetAvailable));
        menu.add("Totaaloverzichten verkochte nummers",
                 "Overzichten verkoop resultaat, per dag en uit te betalen per inzender", item(notYetAvailable));
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
    app.session.cModule = outer;
}

}  // namespace

// For any p1 other than 1 or 2 the status keeps its initial value and no relation is cleared or
// set.
void TThRelatie(App& app, int p1) {
    Status s;
    if (p1 == 1) {
        s = relateSales(app);
    } else if (p1 == 2) {
        s = relateEntryCodes(app, true);
    }
    if (!s.ok()) reportShowTableFailure(app, p1 == 1 ? kVrkArea : kCatArea, s);
}

void TThdClose(App& app, RtfRun& run, const std::string& tempIndex) {
    FCLOSE(app, run);  // an incomplete document is told there
    WorkArea& vrk = app.db.area(kVrkArea);
    vrk.clearFilter();
    // This runs before the temporary index file is deleted below, so that the file is no longer in
    // use as an order of VRK.
    Status s = setShowOrders(app, vrk, kVrkArea, kVrkIndexFiles);
    if (s.ok()) s = vrk.setOrder(kVrkByExhibitor);
    if (s.ok()) s = vrk.goTop();
    reportShowTableFailure(app, kVrkArea, s);
    // Reached whether or not the reset succeeded, so a failure there does not leave locks behind
    // for the other cash desks.
    DBUNLOCKALL(app);
    if (!tempIndex.empty()) (void)FILEDELETE(tempIndex);  // a missing file is no fault
}

bool openSalesTables(App& app) {
    int failedArea = 0;
    Status s = openTablesShared(app, kSalesTables, &failedArea);
    if (s.ok()) return true;
    // Tables opened before the failing one are not closed here; that falls to the caller.
    tellNotOpened(app, s, failedArea);
    return false;
}

// Owns the tables for the whole sales menu: both the failed opening and the normal end pass
// through DBCLOSEALL, so a partly opened set is closed too.
void TTh(App& app) {
    if (!openSalesTables(app)) {
        DBCLOSEALL(app);
        return;
    }
    runMenu(app, "Submenu", "Verkoop", [&app] {
        Menu menu;
        menu.add("Afdrukken formulieren en etiketten",
                 "Etiketten \"Te koop\" etc, verkoopformulieren bij GEEN verkoopvolgsysteem",
                 [&app] { notYetAvailable(app); });
        menu.add("Lijst met aantallen per ras voor de website",
                 "Lijst per ras en evt. ook kleur met aantallen te koop per klasse", [&app] { notYetAvailable(app); });
        menu.add("Verkoop volgsysteem", "Speciale cModule voor het digitaal volgen van de papieren verkoopkaart",
                 [&app] { TThv(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
    DBCLOSEALL(app);
}

}  // namespace zandor
