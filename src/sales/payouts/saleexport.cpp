// "Export Excel" of the sale overviews: every sales record as one row of a workbook, with its
// prices, card fee, sale and pay-out, the seller's address and bank, and the show group, animal
// group, breed, variety, colour, class and mark of the entry in its first cage.
#include "platform/console/console.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/payouts/payoutparts.hpp"
#include "sales/payouts/payouts.hpp"
#include "sales/sales.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Both answers fit the three positions of the yes/no columns.
std::string yesNoText(bool yes) { return yes ? "Ja" : "Nee"; }

// Each column is a field description, a heading and a function that makes the cell for one record.
// Those functions are called after this one has returned, so they capture the app pointer, the
// area and the field name by value; a reference to a local here would be left dangling.
ExportRun saleExportRun(App& app) {
    ExportRun run{"Verkoop Export", "***  Bezig met export verkoop ***", "export verkoop"};
    const App* a = &app;
    // The record passed in is ignored: the text comes from a table related to the current sales
    // record. The sales table must therefore stand on the row being made when the function is
    // called.
    const auto field = [a](int area, const char* name) {
        return [a, area, name](const WorkArea&) { return Value(payouts::relatedText(*a, area, name)); };
    };
    // This gives the text as it is stored, with its blanks, where the next one trims it.
    const auto own = [](const char* name) { return [name](const WorkArea& v) { return Value(v.text(name)); }; };
    const auto trimmed = [](const char* name) { return [name](const WorkArea& v) { return Value(AllTrim(v.text(name))); }; };
    // Only the yes value gives "Ja"; an empty field or any other text becomes "Nee".
    const auto flag = [](const char* name) {
        return [name](const WorkArea& v) { return Value(yesNoText(v.text(name) == Session::ja)); };
    };
    // This small test is copied into the commission and pay-out columns, which have to agree on
    // what counts as sold.
    const auto sold = [](const WorkArea& v) { return v.text("VERKOCHT") == Session::ja; };
    // The exhibitor's number is taken from the catalogue entry and turned into a number for the
    // numeric column; the name next to it comes from the exhibitors' table.
    run.column({"INZCD", 'N', 5}, "Inzendersnummer",
               [a](const WorkArea&) { return Value(Val(payouts::relatedText(*a, kCatArea, "INZCD"))); });
    run.column({"INZENDER", 'C', 30}, "inzender", field(kInzArea, "NAAM"));
    // The prices are filled for unsold records as well. They are worked out again for each column
    // that needs them, as the columns share nothing between them.
    run.column({"PRYSBRUTO", 'N', 7, 2}, "Bruto verkoopprijs", [a](const WorkArea&) { return Value(payouts::saleAmounts(*a).gross); });
    run.column({"PRYSNETTO", 'N', 7, 2}, "Netto verkoopprijs", [a](const WorkArea&) { return Value(payouts::saleAmounts(*a).net); });
    run.column({"KOOI1", 'C', 6}, "Kooi 1", trimmed("KOOI1"));
    run.column({"KOOI2", 'C', 6}, "Kooi 2", trimmed("KOOI2"));
    run.column({"KOOI3", 'C', 6}, "Kooi 3", trimmed("KOOI3"));
    run.column({"OPSHOWTEK", 'C', 3}, "Op de show te koop gezet", flag("TEKOOPGEZ"));
    run.column({"DATUM_TEK", 'D', 8}, "Datum te koop gezet", [](const WorkArea& v) { return Value(v.date("TEKDATUM")); });
    run.column({"KAART_TEK", 'N', 7, 2}, "Bedrag verkoopkaart", [](const WorkArea& v) { return Value(v.money("TEKBEDRAG")); });
    run.column({"VERKOCHT", 'C', 3}, "Verkocht", flag("VERKOCHT"));
    run.column({"KASSA", 'C', 1}, "Kassa", own("KASSA"));
    // An unsold record has prices but earns no commission, so it shows a zero amount. Adding up
    // this column thus gives the commission on what was really sold.
    run.column({"PROVISIE", 'N', 7, 2}, "Provisie", [a, sold](const WorkArea& v) {
        return Value(sold(v) ? payouts::saleAmounts(*a).commission() : Money());
    });
    // There are three answers: "Ja" or "Nee" for a sold record, and "NVT" for an unsold one,
    // whatever its KASBET holds.
    run.column({"UITBETAAL", 'C', 3}, "Uitbetaald", [sold](const WorkArea& v) {
        return Value(sold(v) ? yesNoText(v.text("KASBET") == Session::ja) : std::string("NVT"));
    });
    run.column({"DATUM_BET", 'D', 8}, "Datum uitbetaald", [](const WorkArea& v) { return Value(v.date("KASDATUM")); });
    // This is the amount recorded at the pay-out, not the net price worked out from the sale, so
    // the two columns can differ.
    run.column({"BEDRAGBET", 'N', 7, 2}, "Uitbetaald bedrag", [](const WorkArea& v) { return Value(v.money("KASBEDRAG")); });
    // The same name as in the column INZENDER, here passed through NAAMNORMAAL.
    run.column({"INZENDER2", 'C', 30}, "Inzender normaal",
               [a](const WorkArea&) { return Value(NAAMNORMAAL(payouts::relatedText(*a, kInzArea, "NAAM"))); });
    run.column({"ADRES", 'C', 30}, "Adres", field(kInzArea, "ADRES"));
    run.column({"POSTCODE", 'C', 8}, "Postcode", field(kInzArea, "POSTCD"));
    run.column({"PLAATS", 'C', 30}, "Woonplaats", field(kInzArea, "PLAATS"));
    run.column({"LAND", 'C', 3}, "Land", field(kInzArea, "LAND"));
    run.column({"TELEFOON", 'C', 13}, "Telefoon", field(kInzArea, "TELEFOON"));
    run.column({"MOBIEL", 'C', 13}, "Mobiel", field(kInzArea, "MOBIEL"));
    run.column({"KLNNR", 'C', 9}, "KLNnummer", field(kInzArea, "BONDSNR1"));
    run.column({"NBSNR", 'C', 9}, "NBSnummer", field(kInzArea, "BONDSNR2"));
    // The flag helper reads the sales record itself, so a yes/no field of the exhibitor needs its
    // own function.
    run.column({"JEUGD", 'C', 3}, "Jeugdlid",
               [a](const WorkArea&) { return Value(yesNoText(payouts::relatedText(*a, kInzArea, "JEUGD") == Session::ja)); });
    run.column({"BANK", 'C', 22}, "Bank", field(kInzArea, "BGNR"));
    run.column({"BIC", 'C', 11}, "BIC", field(kInzArea, "BIC"));
    // When the catalogue is at its end there is no entry for this cage, and the cell stays empty
    // instead of showing whatever the sub-show table stands on.
    run.column({"SHOW", 'C', 5}, "Show", [a](const WorkArea&) {
        return Value(a->db.area(kCatArea).eof() ? std::string() : payouts::relatedText(*a, kSubshowArea, "AFKORTING"));
    });
    // The group name is looked up only when there is a code; an empty code gives an empty cell.
    run.column({"GROEP", 'C', 30}, "Diergroep", [a](const WorkArea&) {
        const std::string group = payouts::saleGroup(*a);
        return Value(group.empty() ? std::string() : GROEP(*a, group, 3));
    });
    // The code tables follow the entry; without an entry in the cage they say nothing.
    const auto code = [a](int area, const char* name) {
        // The end of the catalogue is tested when the cell is made, not when the column is set up,
        // because it can differ for each sales record.
        return [a, area, name](const WorkArea&) {
            return Value(a->db.area(kCatArea).eof() ? std::string() : payouts::relatedText(*a, area, name));
        };
    };
    run.column({"RAS", 'C', 40}, "Ras", code(kRasArea, "RAS"));
    // The hex escape in the heading ends at the "t", which is no hex digit. A letter from a to f
    // in that place would be read as part of the escape.
    run.column({"VARIETEI", 'C', 30}, "Vari\x89teit", code(kVarieteitArea, "NAAM"));
    run.column({"KLEUR", 'C', 40}, "Kleur", code(kKleurArea, "KLEUR"));
    run.column({"KLAS", 'C', 4}, "Klas", code(kKlasArea, "KLASKORT"));
    // The mark is a field of the catalogue entry itself and not of a table that follows it, so it
    // is read through the plain helper.
    run.column({"MERK", 'C', 15}, "Merk", field(kCatArea, "MERK"));
    return run;
}

}  // namespace

void TThvex(App& app) {
    BEELDSCHERM(app, "Export verkoop", "Verkoop", false);
    Screen& screen = app.con.screen();
    // Colour 2 is for the box and its text only; colour 1 is set again before the lower lines are
    // cleared.
    KLEUR(app, 2);
    screen.box(11, 15, 13, 63, Session::cFrames);
    screen.say(12, 17, "Export van verkoopdetails");
    KLEUR(app, 1);
    screen.clearRect(23, 0, 24, 79);
    // The catalogue is put in cage order before any row asks for the entry of a cage. If that
    // fails, the export does not start.
    if (!useCatOrder(app, kCatByCage)) return;
    WorkArea& vrk = app.db.area(kVrkArea);
    // The rows follow the exhibitor order. A failure to set it is reported and ends the job before
    // the export has begun.
    if (Status s = vrk.setOrder(kVrkByExhibitor); !s.ok()) return reportShowTableFailure(app, kVrkArea, s);
    // The export tells its failures and the workbook it made; a row that cannot be added ends
    // it without a workbook.
    runExport(app, saleExportRun(app), vrk, [](const WorkArea& v) { return v.text("KOOI"); });
    // The order is set once more however the export ended, so the next user of the sales table
    // finds it by exhibitor.
    reportShowTableFailure(app, kVrkArea, vrk.setOrder(kVrkByExhibitor));
}

}  // namespace zandor
