// "Catalogusbon" of the exhibitors: the vouchers by hand, or one or none for everybody before
// the first entries are typed in (VPcdb).
#include "members/screens.hpp"
#include "members/selectionruns.hpp"
#include "platform/forms/checks.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

void vpcd(App& app) {
    runMenu(app, "Catalogusbon", "Inzenders", [&app] {
        app.db.area(kInzArea).useOrder(kInzByCode);
        Menu menu;
        menu.add("Handmatig selecteren voor catalogusbon", "Inzenders selecteren voor verstrekken van een catalogusbon",
                 [&app] {
                     selectionOrderMenu(app, "Catalogusbon", "Inzenders handmatig selecteren voor verstrekken van een catalogusbon",
                                        SelectionKind::catbon, false);
                 });
        menu.add("Alles op Ja of Nee zetten", "", [&app] { VPcdb(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

void VPcdb(App& app) {
    InputScreen screen(app, "Catalogusbon", "Inzenders");
    screen.explain(5, {{3, "Dit onderdeel kan voor het invoeren van de eerste inschrijven"},
                       {4, "worden gebruikt."},
                       {5, "Alles wordt in een keer op Ja of Nee worden gezet."},
                       {6, "Zie ook onder TT/Afhaalkaarten etc voor een andere variant"},
                       {7, "voor na het inschrijven."}});
    screen.prompt(10, 5, "Alles op (J)a of (N)ee zetten", 60);
    screen.status(Session::cTekstAfbreken + "  PgDn=Klaar");
    Field& answer = screen.field(10, 67, Session::ja, "!", oneOf("JN"));
    // Its Ja (after the password) sets the vouchers of every exhibitor anew: those given by hand
    // are gone but for a backup.
    if (!readSelectionForm(app, screen, Comes::lastChance, {}) || !selectionGate(app)) return;
    const std::string vouchers = answer.text() == Session::ja ? "1" : "0";
    MarkRun run;
    run.title = "Catalogusbon alles op Ja of Nee zetten";
    run.what = "Het omzetten van de catalogusbonnen";
    run.busy = "*** Bezig met omzetten status ***";
    run.order = kInzByCode;
    run.percent = false;
    run.change = [vouchers](WorkArea& inz) -> Status {
        return inz.text("CATBON") == vouchers ? Status() : inz.putText("CATBON", vouchers);  // no change stamp
    };
    closeRun(app);  // the box after it tells what the run did
    if (runMarks(app, run) == MarkRunEnd::done) MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
}

}  // namespace zandor
