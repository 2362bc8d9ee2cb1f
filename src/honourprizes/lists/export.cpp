// The lists menu of the base file (EPaD) and the export of the base file (EPaDD).
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

// Draws the export screen and describes the prize table as a series of columns, each a field
// definition, a heading and a function that takes its value from a record. The description goes to
// runExport together with the table and a text for the row. The table is put in code order for the
// run and gets its earlier order back afterwards. EPaD builds the menu from which this export and
// the printed lists are started.
void EPaDD(App& app) {
    BEELDSCHERM(app, "Export Excel", "Overzichten");
    WorkArea& epv = app.db.area(kEpvArea);
    Screen& screen = app.con.screen();
    KLEUR(app, 2);
    screen.box(11, 15, 13, 63, Session::cFrames);
    screen.say(12, 17, "Export van ereprijzen (basisbestand)");
    KLEUR(app, 1);

    // Both helpers return a function that outlives the call and keeps just the pointer to the
    // field name, so pass string literals, not the c_str() of a temporary.
    const auto text = [](const char* field) { return [field](const WorkArea& a) { return Value(a.text(field)); }; };
    const auto yesNo = [](const char* field) {
        // A blank field also gives "Nee": only Session::ja counts as yes.
        return [field](const WorkArea& a) { return Value(std::string(a.text(field) == Session::ja ? "Ja" : "Nee")); };
    };
    ExportRun run{"EP Basisbestand export", "***  Bezig met export ereprijzen  ***", "export ereprijzen"};
    run.column({"EPCODE", 'C', 6}, "EPnummer", text("EPCD"));
    // The first five characters of the code as a number, without the letter in the sixth: "  100A"
    // gives 100, and so does "  100 ".
    run.column({"EPCODE2", 'N', 5}, "EPnummer zonder a-nummer",
               [](const WorkArea& a) { return Value(Val(Left(a.text("EPCD"), 5))); });
    run.column({"EPTEKST", 'C', 52}, "EP omsprijving", text("NAAM"));
    run.column({"PRIJS", 'C', 20}, "EP waarde", text("WAARDE"));
    run.column({"MINPRED", 'C', 4}, "Minimumpredikaat", text("MINPRED"));
    run.column({"GROEP", 'C', 30}, "Diergroep", [&app](const WorkArea& a) { return Value(GROEP(app, a.text("GROEPCD"), 3)); });
    run.column({"GROEPCD", 'C', 2}, "Diergroep nummer", text("GROEPCD"));
    run.column({"EPSOORT", 'C', 23}, "EP soort", [&app](const WorkArea& a) { return Value(EPCODE(app, a.text("EPSOORT"), 2)); });
    run.column({"EPSOORT2", 'C', 4}, "EP soort afkorting",
               [&app](const WorkArea& a) { return Value(EPCODE(app, a.text("EPSOORT"), 3)); });
    // The column is called UITREIKEN, but the table field it reads is UITKEREN.
    run.column({"UITREIKEN", 'C', 3}, "Uitreiken op TT", yesNo("UITKEREN"));
    run.column({"GELD", 'C', 3}, "Geldprijs", yesNo("GELD"));
    run.column({"BEDRAG", 'N', 8, 2}, "Bedrag", [](const WorkArea& a) { return Value(a.money("BEDRAG")); });
    // Nothing is looked up here: the name comes from the record on which the kSpcArea table
    // stands, so that table has to follow the prize row. A prize without a club code gets an empty
    // text instead of the name on that record.
    run.column({"SPECCLUB", 'C', 50}, "Speciaalclub naam", [](const WorkArea& a) {
        return Value(AllTrim(a.text("SPECCD")).empty() ? std::string() : a.database().area(kSpcArea).text("NAAM"));
    });
    run.column({"SPECNR", 'C', 4}, "Speciaalclub code", text("SPECCD"));
    // Only stored here; the hold is asked when this function is called.
    run.hold = [&app, &epv] { return holdForPrint(app, epv, 3); };

    // Read before the next line changes the order, since this is the name put back at the end.
    const OrderName order = epv.orderName();
    if (!setPrizeTableOrder(app, kEpvArea, kEpvByCode)) return;
    const auto rowText = [](const WorkArea& a) { return JUSTLEFT(a.text("EPCD")) + " " + a.text("NAAM"); };
    runExport(app, run, epv, rowText);  // the export tells its failures and the workbook it made
    // Also reached after a failed export, as the result of runExport is not tested.
    setPrizeTableOrder(app, kEpvArea, order);
}

void EPaD(App& app) {
    // The menu is built inside the function given to runMenu, so the code order is set again
    // whenever that function is called.
    runMenu(app, "Overzichten/etiketten", "Onderhoud basisbestand", [&] {
        setPrizeTableOrder(app, kEpvArea, kEpvByCode);  // a failure is told; the menu is shown all the same
        Menu menu;
        menu.add("Lijst ereprijzen", "Afdrukken van lijsten van het basisbestand ereprijzen/vraagprogramma",
                 [&] { EPaDA(app); });
        // The actions use app and not the local menu, which is gone once it has been returned.
        menu.add("Export naar Excel", "Uitvoer naar een Excel bestand", [&] { EPaDD(app); }, 2);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
}

}  // namespace zandor
