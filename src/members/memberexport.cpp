// "Export gegevens leden/inzenders naar Excel" (VPdx): the data of the persons chosen, one row
// of 47 columns each, in a workbook with Dutch column titles.
#include <string>

#include "members/memberlists.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

// Asks which persons to export and in what order, then writes them to a workbook. VPdx holds the
// flow: the form fills a MemberSelection, memberExportRun builds the columns as functions that
// read a value from an INZ row, and runExport is handed both the run and INZ. The selection and
// the lock reach it only through `takes` and `hold`, so both are set before the call. The column
// functions refer to the app and to field names long after they are made. mandateTypeText supplies
// the words of the last column.
std::string mandateTypeText(std::string_view incmacht, int collections) {
    if (incmacht == Session::nee) return "N.v.t.";
    if (incmacht == "E") return "Eenmalig";
    // Str pads the count to two places, which also gives the blank before it: 1 becomes " 1" and
    // the text "Doorlopend 1 keer uitgevoerd". From 2 on the word stands alone.
    if (incmacht == "D")
        return collections < 2 ? "Doorlopend" + Str(collections, 2) + " keer uitgevoerd" : "Doorlopend";
    return "";
}

namespace {

bool readMemberExportForm(App& app, MemberSelection& selection) {
    InputScreen screen(app, "Export Excel", "Inzenders");
    constexpr int col = 70;
    constexpr int width = 60;
    screen.prompt(10, 5, "Op volgorde van (N)aam, (I)nzenderscode of (P)ostcode", width);
    screen.field(10, col, &selection.order, "!", oneOf("NIP"));
    screen.prompt(11, 5, "(A)lles, alleen (I)nzenders of (S)peciale afdrukselectie of");
    screen.prompt(12, 5, "selectie voor (V)raagprogramma", width);
    // MemberSelection::takes also knows N and G, but this form does not offer them.
    screen.field(12, col, &selection.letter, "!", oneOf("AVSI"));
    addClubChoice(screen, selection, 13, col, width);
    addClubCode(app, screen, selection, 15, col, width);
    screen.status(Session::cTekstZoek);
    return readListForm(app, screen, selection);
}

// The function keeps the pointer and not a copy of the name, so `field` must live until the export
// has run. String literals do; the c_str() of a local string would not.
std::function<Value(const WorkArea&)> stored(const char* field) {
    return [field](const WorkArea& a) { return Value(a.text(field)); };
}
// Only Session::ja gives "Ja"; a blank or any other mark becomes "Nee". Columns that must show the
// mark itself use `stored`.
std::function<Value(const WorkArea&)> yesWord(const char* field) {
    return [field](const WorkArea& a) { return Value(std::string(a.text(field) == Session::ja ? "Ja" : "Nee")); };
}
std::function<Value(const WorkArea&)> dateOf(const char* field) {
    return [field](const WorkArea& a) { return Value(a.date(field)); };
}

ExportRun memberExportRun(App& app) {
    ExportRun run{"VP Export leden - inzenders", "***  Bezig met export inzenders  ***", "export inzenders"};
    // The code goes out as a number to suit the N column, so "  123" becomes 123 and leading zeros
    // are lost.
    run.column({"Code", 'N', 5}, "Code", [](const WorkArea& a) { return Value(Val(a.text("INZCD"))); });
    run.column({"Alfa_inz", 'C', 5}, "Zoekcode", [](const WorkArea& a) { return Value(Left(a.text("NAAM"), 5)); });
    // The name twice: Naam2 as INZ holds it, Naam after NAAMNORMAAL.
    run.column({"Naam2", 'C', 30}, "Naam", stored("NAAM"));
    run.column({"Naam", 'C', 30}, "Naam normaal", [](const WorkArea& a) { return Value(NAAMNORMAAL(a.text("NAAM"))); });
    run.column({"Adres", 'C', 30}, "Adres", stored("ADRES"));
    run.column({"Postcode", 'C', 8}, "Postcode", stored("POSTCD"));
    run.column({"Plaats", 'C', 30}, "Plaats", stored("PLAATS"));
    run.column({"Land", 'C', 3}, "Land", stored("LAND"));
    // FOKKERSKAART gets the app and not the row passed in, so this column and the next depend on
    // the app's own INZ area standing on the person being written.
    run.column({"KLNnr", 'C', 9}, "KLNnr", [&app](const WorkArea&) { return Value(FOKKERSKAART(app, 1)); });
    run.column({"Nbsnr", 'C', 9}, "Nbsnr", [&app](const WorkArea&) { return Value(FOKKERSKAART(app, 2)); });
    run.column({"Telefoon", 'C', 13}, "Telefoon", stored("TELEFOON"));
    run.column({"Mobiel", 'C', 13}, "Mobiel", stored("MOBIEL"));
    run.column({"Email", 'C', 40}, "Email", stored("EMAIL"));
    run.column({"Jeugd", 'C', 3}, "Jeugdlid", yesWord("JEUGD"));
    run.column({"AVG_tt", 'C', 3}, "AVG toestemming", yesWord("AVG_TT"));
    run.column({"Datumgeb", 'D', 8}, "Geboortedatum", dateOf("DATUMGEB"));
    run.column({"Datumlid", 'D', 8}, "Lid sinds", dateOf("DATUMLID"));
    run.column({"Vraagprog", 'C', 1}, "Vraagprogramma", stored("SELECTVP"));
    run.column({"Catalogus", 'C', 1}, "Catalogus", stored("CATBON"));
    run.column({"PrinInz", 'C', 1}, "Principiële inzender"_cp, stored("PRININZ"));
    run.column({"Mailjn", 'C', 1}, "Afhaalkaart mailen", stored("MAILJN"));
    run.column({"DoorLoop", 'N', 3}, "Doorloopkaarten", [](const WorkArea& a) { return Value(Val(a.text("DOORLOOP"))); });
    run.column({"Aantal", 'N', 3}, "Aantal", [](const WorkArea& a) { return Value(a.number("AANTAL")); });
    // The show year is text. It goes into the heading of JAAR0 as it is, but the five earlier
    // years need a number to subtract from.
    const int year = static_cast<int>(Val(app.show.mm_cShowJaar));
    run.column({"Inzender", 'C', 1}, "Inzender in " + app.show.mm_cShowJaar, stored("JAAR0"));
    static const char* const kYears[] = {"JAAR1", "JAAR2", "JAAR3", "JAAR4", "JAAR5"};
    // JAAR1 is the year before the show and JAAR5 five years before it: with show year 2024 the
    // headings run from 2023 down to 2019. The heading and the field both follow from `i`, so they
    // must shift together.
    for (int i = 1; i <= 5; ++i)
        run.column({"Inzjr_" + std::to_string(i), 'C', 1}, "Inzender in " + Str(year - i, 4), stored(kYears[i - 1]));
    run.column({"Aantek", 'C', 150}, "Aantekening", stored("AANTEK"));
    static const char* const kClubs[] = {"SPC1", "SPC2", "SPC3", "SPC4"};
    for (int i = 1; i <= 4; ++i) {
        // Captured by value below, because `slot` itself ends with this turn of the loop; the
        // literal it points to stays.
        const char* slot = kClubs[i - 1];
        const std::string n = std::to_string(i);
        run.column({"vernr" + n, 'C', 4}, "VerNr " + n, stored(slot));
        run.column({"vernm" + n, 'C', 50}, "Ver.Naam " + n, [&app, slot](const WorkArea& a) {
            // A blank slot gives an empty name at once, without a search in SPC.
            return Value(AllTrim(a.text(slot)).empty() ? std::string() : clubNameOf(app, a.text(slot)));
        });
    }
    // The total is added up from the two amounts for the row at hand, so 25.00 and 7.50 give
    // 32.50.
    run.column({"Contrtot", 'N', 7, 2}, "Contributie totaal",
               [](const WorkArea& a) { return Value(a.money("CONTRIB1") + a.money("CONTRIB2")); });
    run.column({"Contrib1", 'N', 7, 2}, "Bedrag contributie", [](const WorkArea& a) { return Value(a.money("CONTRIB1")); });
    run.column({"Contrib2", 'N', 7, 2}, "Bedrag overig", [](const WorkArea& a) { return Value(a.money("CONTRIB2")); });
    run.column({"Bank", 'C', 22}, "Bank", stored("BGNR"));
    run.column({"Bic", 'C', 11}, "Bic", stored("BIC"));
    run.column({"Incmacht", 'C', 1}, "Incassomachtiging", stored("INCMACHT"));
    run.column({"Incdatum", 'D', 8}, "Datum machtiging", dateOf("INCDATUM"));
    run.column({"Mandaat", 'C', 35}, "Mandaat incasso", stored("MANDAAT"));
    run.column({"Inctype", 'C', 30}, "Incmachtiging type", [](const WorkArea& a) {
        // INCAANTAL is the number of collections; it matters only for mandate type D.
        return Value(mandateTypeText(a.text("INCMACHT"), static_cast<int>(a.number("INCAANTAL"))));
    });
    return run;
}

}  // namespace

void VPdx(App& app) {
    MemberSelection selection;
    selection.entriesCount = true;
    if (!readMemberExportForm(app, selection)) return;
    WorkArea& inz = app.db.area(kInzArea);
    ExportRun run = memberExportRun(app);
    // `selection` is held by reference, which is sound because runExport returns before this
    // function does.
    run.takes = [&selection](const WorkArea& a) { return selection.takes(a); };
    run.hold = [&app, &inz] { return holdForPrint(app, inz, 3); };
    // The order must be set before the walk starts; if that fails, no export is begun.
    if (const Status s = inz.setOrder(selection.inzOrder()); !s.ok()) return reportReadFailure(app, s);
    runExport(app, run, inz, [](const WorkArea& a) { return a.text("NAAM"); });
    // The next user of INZ counts on code order.
    inz.useOrder(kInzByCode);
}

}  // namespace zandor
