// The extended export of the catalogue: one row per cage number, two for a pair judged in one
// cage; for the collections menu and for the best X-tal menu.
#include <optional>
#include <vector>

#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/collections/collections.hpp"
#include "show/collections/collections_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// The columns of the export; `points` is the score of the row's animal, in tenths.
std::vector<ExportColumn> extendedColumns(App& app, const long& points) {
    // The order of the pushes is the order of the columns in both the table and the workbook. The
    // functions stored here run later, once per row, against the record CAT is on at that moment.
    std::vector<ExportColumn> c;
    const auto own = [](const char* field) {
        return [field](const WorkArea& cat) { return Value(cat.text(field)); };
    };
    // The CAT argument is ignored: the value comes from the record CAT's relation selected in the
    // other table, and is empty when there is none.
    const auto related = [&app](int area, const char* field) {
        return [&app, area, field](const WorkArea&) { return Value(catRelated(app, area, field)); };
    };
    c.push_back({{"COLLECTIE", 'C', 1}, "Collectie", own("MARKCOLL")});
    c.push_back({{"KOOI", 'C', 6}, "Kooi", [](const WorkArea& cat) { return Value(AllTrim(cat.text("KOOI"))); }});
    c.push_back({{"PRED", 'C', 5}, "Predikaat", own("PRED")});
    c.push_back({{"PRED2", 'C', 5}, "Predikaat zonder klassering", [](const WorkArea& cat) {
                     // Keeps only the characters of PRED that occur in Session::cLetters; that
                     // list is trimmed first, so its padding does not let blanks through.
                     return Value(CHARONLY(AllTrim(Session::cLetters), cat.text("PRED")));
                 }});
    // Up to 100.0: a score of 100 fits.
    c.push_back({{"PUNTEN", 'N', 5, 1}, "Punten", [&points](const WorkArea&) { return Value(pointsNumber(points)); }});
    c.push_back({{"SUBSHOW", 'C', 30}, "Show", related(kSubshowArea, "NAAM")});
    c.push_back({{"GROEP", 'C', 30}, "Diergroep", [&app](const WorkArea& cat) {
                     // The animal group is the first two characters of the breed code.
                     return Value(GROEP(app, Left(cat.text("RASCD"), 2), 3));
                 }});
    c.push_back({{"RAS", 'C', 40}, "Ras", related(kRasArea, "RAS")});
    c.push_back({{"VARIETEIT", 'C', 30}, "Variëteit"_cp, related(kVarieteitArea, "NAAM")});
    c.push_back({{"KLEUR", 'C', 40}, "Kleur", related(kKleurArea, "KLEUR")});
    c.push_back({{"KLASSE", 'C', 20}, "Klasse", related(kKlasArea, "KLAS")});
    c.push_back({{"MERK", 'C', 15}, "Merk", own("MERK")});
    c.push_back({{"SAMEN", 'C', 23}, "Te koop met", [&app](const WorkArea& cat) {
                     // Without a SAMEN value the cell stays empty and ZOEKVERKOOP is not called.
                     return Value(Empty(cat.text("SAMEN")) ? std::string() : ZOEKVERKOOP(app));
                 }});
    c.push_back({{"PRIJS", 'C', 10}, "Prijs", [&app](const WorkArea& cat) {
                     // The price goes out as text with two decimals, unlike the points, which are
                     // a numeric column.
                     return Value(ESTR(VERKOOPPRIJS(app, 4, cat.money("PRYS")), 10, 2));
                 }});
    c.push_back({{"KEURMEEST", 'C', 33}, "Keurmeester", [&app](const WorkArea& cat) {
                     // An entry without a judge code gives an empty cell; this also keeps the
                     // KEURBEVOEGDHEID text from standing there without a name.
                     if (Empty(cat.text("KEURMCD"))) return Value(std::string());
                     return Value(AllTrim(NAAMNORMAAL(catRelated(app, kKeurmArea, "NAAM"))) + KEURBEVOEGDHEID(app));
                 }});
    c.push_back({{"INZENDER", 'C', 30}, "Inzender", [&app](const WorkArea&) {
                     return Value(NAAMNORMAAL(catRelated(app, kInzArea, "NAAM")));
                 }});
    // This is the name as INZ stores it, not in reading order, and appendRow cuts it to the six
    // characters of the column: "Pietersen" becomes "Pieter".
    c.push_back({{"ALFA_INZ", 'C', 6}, "Zoekcode", related(kInzArea, "NAAM")});
    c.push_back({{"JEUGD", 'C', 1}, "Jeugd", related(kInzArea, "JEUGD")});
    c.push_back({{"ADRES", 'C', 30}, "Adres", related(kInzArea, "ADRES")});
    c.push_back({{"POSTCODE", 'C', 8}, "Postcode", related(kInzArea, "POSTCD")});
    c.push_back({{"PLAATS", 'C', 30}, "Plaats", related(kInzArea, "PLAATS")});
    c.push_back({{"LAND", 'C', 3}, "Land", related(kInzArea, "LAND")});
    c.push_back({{"KLNNR", 'C', 9}, "KLNnr", [&app](const WorkArea&) { return Value(FOKKERSKAART(app, 1)); }});
    c.push_back({{"NBSNR", 'C', 9}, "NBSnr", [&app](const WorkArea&) { return Value(FOKKERSKAART(app, 2)); }});
    return c;
}

// A new row of the export table filled from CAT's entry; texts longer than their column cut.
Status appendRow(WorkArea& out, const std::vector<ExportColumn>& columns, const WorkArea& cat) {
    Status st = out.appendBlank();
    for (const ExportColumn& c : columns) {
        // After the first failure no further field is filled, and that failure is what the caller
        // gets.
        if (!st.ok()) break;
        Value v = c.value(cat);
        // Only texts are cut to the column's length; a number is passed on unchanged and has to
        // fit its field by itself.
        if (auto* text = std::get_if<std::string>(&v)) *text = Left(*text, c.field.length);
        st = out.put(c.field.name, v);
    }
    return st;
}

}  // namespace

bool TTgjea(App& app, bool collections, const std::string& nameSuffix) {
    BEELDSCHERM(app, std::string("Export ") + (collections ? "catalogus+collectie" : "info Xtallen"), "Export Excel");
    Screen& screen = app.con.screen();
    screen.say(6, 5, "Bij deze export worden koppels met \"/\" in het puntenveld");
    screen.say(7, 5, "als twee afzonderlijke regels in de export opgenomen (m/v).");
    const std::string title = (collections ? "Collecties export" : "Catalogus export X-tallen") + nameSuffix;
    // The points column keeps a reference to this variable, so it must outlive `columns` and hold
    // the right score before each appendRow.
    long points = 0;
    const std::vector<ExportColumn> columns = extendedColumns(app, points);
    std::vector<FieldDef> fields;
    std::vector<ExportTitle> titles;
    // Fields and titles are built in one loop from the same columns, which keeps each title above
    // its own data.
    for (const ExportColumn& c : columns) {
        fields.push_back(c.field);
        titles.emplace_back(c.title);
    }
    std::optional<ExportTable> table = openExportTable(app, title, fields);
    // Nothing has been changed on CAT yet, so there is nothing to restore here.
    if (!table) return false;
    WorkArea& cat = app.db.area(kCatArea);
    WorkArea& out = app.db.area(kExportArea);
    // The result is not tested here: after a failure the loop below skips goTop, makes no pass,
    // and the failure is reported after it.
    Status read = cat.setOrder(kCatByCage);
    RunLines lines(app);  // they go at the box that tells where the workbook went
    lines.banner(std::string("***  Bezig met export ") + (collections ? "catalogus + collecties" : "info Xtallen") + " ***");
    lines.hint(Session::cTekstAfbreken);
    RunProgress progress(app, "export catalogus");
    Status filled;
    bool brokenOff = false;
    // `read` and `filled` are kept apart because they end differently: a failed read drops the
    // table below, a failed write is handed to closeExportTable.
    for (read = read.ok() ? cat.goTop() : read; read.ok() && filled.ok() && !cat.eof(); read = cat.skip(1)) {
        // Asked once per entry, before its first row, so a stop never falls between the two rows
        // of a pair.
        if (progress.stopRequested()) {
            brokenOff = true;
            break;
        }
        progress.line([&] {
            return GROEP(app, Left(cat.text("RASCD"), 2), 3) + " " + cat.text("KOOI") + " " +
                   catRelated(app, kRasArea, "RAS");
        });
        const EntryPoints scores = entryPoints(cat.text("PUNTEN"));
        // "93/95" gives 930 here and 950 for the second row, exported as 93.0 and 95.0; a single
        // "93" gives one row.
        points = scores.first;
        filled = appendRow(out, columns, cat);
        if (filled.ok() && scores.pair) {
            // CAT has not moved, so the second row repeats the entry and differs only in its
            // points.
            points = scores.second;
            filled = appendRow(out, columns, cat);
        }
    }
    // Done before the outcome is looked at, so that CAT has its order 1 back after a stop or a
    // failure too.
    cat.useOrder(kCatByExhibitor);
    if (brokenOff || !read.ok()) {
        dropExportTable(app, *table);  // nothing of it appears
        lines.end();
        // Only one of the two can apply, as the user's stop leaves the loop while `read` is still
        // ok.
        if (!read.ok()) reportReadFailure(app, read);
        else tellExportBrokenOff(app);
        return false;
    }
    // `filled` goes along because a failed write ends the loop without a test of its own.
    if (!closeExportTable(app, *table, filled, title)) return false;  // told there
    return EXCELBESTANDAANMAKEN(app, *table, static_cast<int>(columns.size()), titles).has_value();
}

}  // namespace zandor
