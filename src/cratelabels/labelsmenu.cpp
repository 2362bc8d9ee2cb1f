// The labels menu with its mail-merge help, and the joint-transport menu.
#include "cratelabels/cratelabels.hpp"
#include "cratelabels/cratelabelruns.hpp"

#include "platform/text/cp850.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// Shows the help text on merging labels in Word and runs two submenus, one for labels and one for
// joint transport. Each menu wraps its routines in a local `item`, which runs the routine and then
// cleans up, so that the next choice starts without the locks of the last one. The transport menu
// also keeps one set of answers that its two routines share.
void TTdbcHelp(App& app) {
    BEELDSCHERM(app, "Info Word", "Labels");
    Screen& screen = app.con.screen();
    const auto heading = [&app](int row, std::string_view text) { sayInColour(app, 4, row, 3, text); };
    const auto line = [&screen](int row, std::string_view text) { screen.say(row, 3, text); };
    heading(3, "Info voor Word");
    line(4, "In Word zit de functie verzendlijsten (oude versie: afdruk samenvoegen)");
    line(5, "waarmee u in Word de etiketten/kistlabels kunt maken. Dit wordt in de");
    line(6, "in de handleiding onder \"Overzichten voor Word (RTF-Overzichten)\"");
    line(7, "uitgebreid toegelicht.");
    line(8, "In Zandor worden alleen de in het etiket samen te voegen gegevens");
    line(9, "klaargezet.");
    heading(11, "\"Nieuwe\" Word:");
    line(12, "Onder het menu (\"lint\") verzendlijsten de werkbalk van links naar rechts,");
    line(13, "wat van toepassing is, afhandelen. O.a starten, adressen");
    line(14, "selecteren, velden invoegen, <etiket opmaken/passend maken> doorgeven");
    line(15, "etiketten en dan afdrukken nieuw word-bestand of printer.");
    heading(17, "\"Oude\" Word");
    line(18, "Met rechtermuis boven ergens in de menu's klikken en dan de");
    line(19, "werkbalk \"Afdruk samenvoegen\" aanzetten. Ook hier van links naar rechts");
    line(20, "de werkbalk doorlopen.");
    screen.say(23, 0, "Druk op een toets ......");
    app.con.keyboard().waitKey();
}

// The routines here take only the `App`, so a plain function pointer is enough. The cleanup
// follows every normal return of a routine, including one where the user left its form at once.
void TTdb(App& app) {
    // After each item: no lock and no filter of the item left behind.
    const auto item = [&app](void (*routine)(App&)) {
        return [&app, routine] {
            routine(app);
            DBUNLOCKALL(app);
            // The filter is on the entries' table, which the items share; one left standing would
            // hide entries from the next item.
            app.db.area(kCatArea).clearFilter();
        };
    };
    runMenu(app, "Submenu", "Labels", [&] {
        Menu menu;
        menu.add("Kistlabels (etiketten voor Word)", "Compleet etikettenbestand voor Word, 2 of 3 naast elkaar, 7 hoog",
                 item(TTdba));
        menu.add("Info export kistlabels voor Word samenvoegen", "", item(TTdbcHelp), 2);
        menu.add("Export kistlabels Excel) voor samenvoegen in Word",
                 "Export om in Word etiketten te kunnen maken met samenvoegen afdruk", item(TtDbc));
        // The closing item has no routine, so it needs no `item` around it.
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

// Both routines ask the same questions and work on the same `choice`. A transporter and caging day
// entered for the address lists are therefore proposed again when the copies of the pick-up cards
// are chosen next.
void TTde(App& app) {
    // Must be declared outside the menu's lambda: the items hold a reference to it, and it has to
    // outlive every call they make.
    TransportChoice choice;  // kept while the menu is open
    // Takes a `std::function` because the routines need `choice` as well as `app`, which the
    // lambdas below bind for them.
    const auto item = [&app](std::function<void()> routine) {
        return [&app, routine = std::move(routine)] {
            routine();
            // Only the locks are released here; `TTdea` and `TTdeb` each clear their own filter
            // through an object that does so when they end.
            DBUNLOCKALL(app);
        };
    };
    runMenu(app, "Gezamenlijk vervoer", "Kaarten/labels/bonnen", [&] {
        Menu menu;
        menu.add("Adreslijsten voor vervoerders", "Lijsten van inzenders die van een vervoerder gebruik maken",
                 item([&app, &choice] { TTdea(app, choice); }));
        menu.add("Duplikaat afhaalkaarten voor vervoerders", "Aangepaste afhaalkaarten voor vervoerders",
                 item([&app, &choice] { TTdeb(app, choice); }));
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

}  // namespace zandor
