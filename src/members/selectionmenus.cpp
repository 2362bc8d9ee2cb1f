// The menus of the selections other than the schedule: the special print selection (Vpcb),
// the youth status (VPcc), the catalogue vouchers (TTdd) and the pick-up card selections
// (TTdf), with the items that mark persons by hand and set or count a whole selection.
#include "members/exhibitorrecord.hpp"
#include "members/screens.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/screenkit/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/app/session.hpp"

namespace zandor {

namespace {

void toInz(App& app) {
    (void)app.db.area(kInzArea).setOrder(kInzByCode);  // an order the table always has
}

// "Gehele selectie ... op ..." of the pick-up card menu: administrator only.
void resetForAll(App& app, const char* field, const std::string& value) {
    if (!administratorGate(app, Gate::Short)) return;
    if (setWholeTable(app, field, value)) MEDEDELING(app, "Klaar!");
}

}  // namespace

void Vpcb(App& app) {
    runMenu(app, "Speciale selectie", "Inzenders", [&app] {
        toInz(app);
        Menu menu;
        menu.add("Handmatig selecteren voor speciale selectie", "Handmatig selecteren voor de speciale selectie", [&app] {
            selectionOrderMenu(app, "Speciale selectie", "Inzenders selecteren voor de speciale selectie",
                               SelectionKind::afdruk, true);
        });
        menu.add("Automatische selectie voor speciale selectie", "", [&app] { notYetAvailable(app); });
        menu.add("Automatisch verwijderen uit de selectie", "", [&app] { notYetAvailable(app); });
        menu.add("Gehele selectie op Ja of Nee zetten", "Alles op of \"Ja\" of op \"Nee\" zetten", [&app] { VPcad(app, false); });
        menu.add("Afdrukken lijst met vermelding selectie", "", [&app] { notYetAvailable(app); });
        menu.add("Tellen van geselecteerde aantallen op het scherm",
                 "Aantallen van geselecteerde en niet-geselecteerde personen", [&app] { VPcag(app, 2); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

void VPcc(App& app) {
    runMenu(app, "Status jeugdlid", "Inzenders", [&app] {
        toInz(app);
        Menu menu;
        menu.add("Handmatig status wel/niet jeugd wijzigen", "Handmatig de status jeugdlid wijzigen", [&app] {
            selectionOrderMenu(app, "Status jeugdlid", "Status jeugdlid wijzigen", SelectionKind::jeugd, false);
        });
        menu.add("Automatisch op geen jeugdlid zetten", "", [&app] { notYetAvailable(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

void TTdd(App& app) {
    runMenu(app, "Catalogusbon", "Kaarten/labels/bonnen", [&app] {
        toInz(app);
        Menu menu;
        menu.add("Handmatig selecteren voor catalogusbon", "Handmatig het aantal catalogusbonnen invullen", [&app] {
            selectionOrderMenu(app, "Catalogusbon", "Handmatig selecteren voor catalogusbon", SelectionKind::catbon, false);
        });
        menu.add("Automatisch selecteren voor catalogusbon",
                 "Alle inzenders van " + app.show.mm_cShowJaar + "een catalogusbon toekennen en andere niet",
                 [&app] { TTddb(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
    DBUNLOCKALL(app);
    toInz(app);
}

void TTdf(App& app) {
    runMenu(app, "Selecties", "Kaarten/labels/bonnen", [&app] {
        toInz(app);
        Menu menu;
        menu.add("Handmatig selecteren doorloopkaart", "Handmatig het aantal doorloopkaarten invullen", [&app] {
            selectionOrderMenu(app, "Selecties", "Handmatig selecteren doorloopkaart", SelectionKind::doorloop, false);
        });
        menu.add("Gehele selectie doorloopkaart aantal op 0 kaarten zetten", "Alleen voor de beheerder",
                 [&app] { resetForAll(app, "DOORLOOP", " 0"); });
        menu.add("Handmatig selecteren principiële inzender"_cp, "Handmatig selecteren principiële inzender"_cp,
                 [&app] { selectionOrderMenu(app, "Selecties", "Principiële inzender"_cp, SelectionKind::prininz, false); });
        menu.add("Gehele selectie principiële inzender op Nee zetten"_cp, "Alleen voor de beheerder",
                 [&app] { resetForAll(app, "PRININZ", Session::nee); });
        menu.add("Handmatig selecteren mailen afhaalkaart", "Handmatig selecteren mailen afhaalkaart",
                 [&app] { selectionOrderMenu(app, "Selecties", "Mailen afhaalkaart", SelectionKind::mailjn, false); });
        menu.add("Gehele selectie EP mailen afhaalkaart op Nee zetten", "Alleen voor de beheerder",
                 [&app] { resetForAll(app, "MAILJN", Session::nee); });
        menu.add("Einde", "Terug vorig menu");
        return menu;
    });
    toInz(app);
}

}  // namespace zandor
