// The exchange of exhibitors through workbooks: the menu, the export in the exchange layout
// and what the import and the one-field replacement share with it.
#include "members/bulk/exchange.hpp"

#include <cmath>
#include <string>

#include "members/bulk/bulk.hpp"
#include "members/members.hpp"
#include "platform/docs/file_names.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

// Built on the first call and shared from then on, so the returned reference stays valid. The
// import finds each field by its position: naam is the second entry and so column 2 (B). A field
// inserted in the middle would shift every later column.
const std::vector<FieldDef>& exchangeLayout() {
    static const std::vector<FieldDef> layout = [] {
        // The import looks at this column only to find where the rows end and gives each new
        // member a code of its own.
        std::vector<FieldDef> f = {{"inzcd", 'N', 5, 0}};
        const auto c = [&f](const char* name, int width) { f.push_back({name, 'C', width, 0}); };
        const auto d = [&f](const char* name) { f.push_back({name, 'D', 8, 0}); };
        c("naam", 30), c("adres", 30), c("postcd", 8), c("plaats", 30), c("land", 3);
        c("bondsnr1", 9), c("bondsnr2", 9), c("telefoon", 13), c("mobiel", 13), d("datumgeb");
        c("jeugd", 1), c("email", 40), c("selectvp", 1), c("Catbon", 1), c("doorloop", 2);
        c("prininz", 1), c("mailjn", 1), c("avg_tt", 1), c("relacd", 4);
        // The import pads these four on the left to width 4, so "12" is stored as "  12".
        c("spc1", 4), c("spc2", 4), c("spc3", 4), c("spc4", 4);
        c("jaar0", 1), c("jaar1", 1), c("jaar2", 1), c("jaar3", 1), c("jaar4", 1), c("jaar5", 1);
        c("aantek", 150), c("incmacht", 1), d("incdatum"), c("bgnr", 22), c("bic", 11), c("mandaat", 35);
        // Width 6 counts the point and the sign: 999.99 and -99.99 are the extremes, and the
        // import refuses amounts beyond them.
        f.push_back({"contrib1", 'N', 6, 2});
        f.push_back({"contrib2", 'N', 6, 2});
        d("datumlid");
        return f;
    }();
    return layout;
}

// The tests run from the name itself to the disk, so the folder is consulted only for a name that
// has passed all the others. The check keeps a reference to the app, which must outlive the form.
Check workbookNameCheck(App& app) {
    return Check(
        [&app](Field& f) {
            const std::string name = f.trimmed();
            // The colon also keeps out a drive, as in "C:lijst.xlsx". Two dots are refused
            // anywhere in the name, so "lijst..xlsx" fails too.
            if (name.empty() || name.find_first_of("/\\:") != std::string::npos || name.find("..") != std::string::npos ||
                plainFileName(name) != name) {
                return f.refuse("Alleen de naam van een bestand, zonder map of \"..\"");
            }
            // Tested before the general extension test, which would refuse the name as well but
            // without saying how to solve it.
            if (hasExtension(name, ".xls")) {
                return f.refuse("Een .xls bestand kan niet worden gelezen: sla het op als .xlsx");
            }
            if (!hasExtension(name, ".xlsx") && !hasExtension(name, ".csv")) {
                return f.refuse("Alleen een .xlsx of .csv bestand");
            }
            if (!FILEEXISTS(workbookInFolder(app, name))) {
                return f.refuse("Het bestand staat niet in de map " + app.folders.cMapImportExcel);
            }
            return true;
        },
        "de naam van een .xlsx of .csv bestand in de map voor Excel");
}

std::string workbookInFolder(App& app, const std::string& typed) {
    return pathInFolder(app.folders.cMapImportExcel, AllTrim(typed));
}

// Both callers copy their fields into their options only after true, so a form left with Esc
// leaves the options at their defaults.
bool readImportForm(App& app, InputScreen& screen) {
    screen.status(Session::cTekstPagedown);
    for (;;) {
        if (!screen.read()) return false;
        if (confirmed(app, Comes::everyTime, "Is dit juist ingevoerd", 2)) return true;
    }
}

// The callers run this before they open a table, so when nothing comes back they can return
// without closing anything.
std::optional<Sheet> gateAndReadWorkbook(App& app, const std::string& path) {
    if (!administratorGate(app, Gate::Short,
                           {"U bent niet bevoegd!", "Fout wachtwoord! U bent niet bevoegd.", "Waarschuwing"})) {
        return std::nullopt;
    }
    DocResult<Sheet> book = readWorkbook(path);
    if (!book) {
        tellFault(app, book.status(), Situation::doing({}));
        return std::nullopt;
    }
    return std::move(book.value());
}

std::string cellText(const CellValue& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    if (const auto* number = std::get_if<double>(&cell)) {
        // A code typed as the number 123 must become "123": the replacement accepts only digits as
        // a code and would refuse "123.00". The bound keeps the conversion to a whole number
        // within range. 12.5 takes the line below and becomes "12.50".
        if (std::floor(*number) == *number && std::fabs(*number) < 1e15) return std::to_string(static_cast<long long>(*number));
        return AllTrim(Str(*number, 20, 2));
    }
    if (const auto* date = std::get_if<Date>(&cell)) return DTOC(*date, true);
    // Gives the same ja and nee values that the forms use, so a logical cell can fill a yes/no
    // field.
    if (const auto* logical = std::get_if<bool>(&cell)) return *logical ? Session::ja : Session::nee;
    return {};
}

// This decides where the import and the replacement stop: at the first row whose column A is
// blank. A code of 0 therefore ends the run too, while the text "0" counts as filled.
bool cellIsBlank(const CellValue& cell) {
    if (isEmptyCell(cell)) return true;
    if (const auto* text = std::get_if<std::string>(&cell)) return AllTrim(*text).empty();
    if (const auto* number = std::get_if<double>(&cell)) return *number == 0;
    if (const auto* date = std::get_if<Date>(&cell)) return date->empty();
    // A logical value gets here, and false is a real answer, not an empty cell.
    return false;
}

namespace {

// The export's form: which members, of all clubs or of one.
bool readExchangeExportForm(App& app, MemberSelection& selection) {
    InputScreen screen(app, "Export Excel", "Systeembeheer");
    screen.explain(5, {{5, "Maak bij voorkeur een speciale afdrukselectie van de inzenders"},
                       {6, "zodat alleen de nuttige inzenders worden geëxporteerd."_cp},
                       {7, "Het exportbestand wordt als .xlsx werkboek gemaakt."}});
    constexpr int col = 70;
    constexpr int width = 60;
    screen.prompt(10, 5, "(A)lles, alleen (I)nzenders of (S)peciale afdrukselectie of");
    screen.prompt(11, 5, "selectie voor (V)raagprogramma", width);
    // The field writes straight into the selection, which must therefore outlive the screen.
    screen.field(11, col, &selection.letter, "!", oneOf("AVSI"));
    addClubChoice(screen, selection, 12, col, width);
    addClubCode(app, screen, selection, 14, col, width);
    screen.status(Session::cTekstZoek);
    return readListForm(app, screen, selection);
}

// The value of an export column: the code as a number, the amounts exactly, the dates as
// dates, every other field as stored.
ExportRun exchangeExportRun(const MemberSelection& selection) {
    ExportRun run{"Export inzenders", "***  Bezig met export inzenders  ***", "export inzenders"};
    for (const FieldDef& field : exchangeLayout()) {
        // The record is read by the name in capitals; the column also gets the layout's own
        // spelling, such as "Catbon".
        const std::string name = Upper(field.name);
        std::function<Value(const WorkArea&)> value;
        if (name == "INZCD") {
            // Must come before the test on type 'N': the layout calls the code a number, but the
            // record holds it as padded text, so "  123" becomes 123.
            value = [](const WorkArea& a) { return Value(Val(a.text("INZCD"))); };
        } else if (field.type == 'N') {
            // The name is captured by value, because these functions are called after the loop's
            // variable is gone.
            value = [name](const WorkArea& a) { return Value(a.money(name)); };
        } else if (field.type == 'D') {
            value = [name](const WorkArea& a) { return Value(a.date(name)); };
        } else {
            value = [name](const WorkArea& a) { return Value(a.text(name)); };
        }
        run.column({name, field.type, field.length, field.decimals}, field.name, std::move(value));
    }
    // Takes a copy of the selection, so the run does not depend on the caller's variable.
    run.takes = [selection](const WorkArea& a) { return selection.takes(a); };
    return run;
}

}  // namespace

void SYSe_d(App& app) {
    runMenu(app, "Import inzenders", "Import", [&app] {
        Menu menu;
        menu.add("Export om in een ander showbestand te importeren", "Speciale export van enkele velden",
                 [&app] { SYSe_dc(app); }, 2);
        menu.add("Import leden/inzenders vanuit een Excel bestand", "Speciale import van enkele velden",
                 [&app] { SYSe_da(app); });
        menu.add("Vervangen van één veld bij inzenders via Excel"_cp, "Velden: telefoon/mobiel/e-mail/bankrekening",
                 [&app] { SYSe_db(app); });
        menu.add("Einde", "Terug naar opstartmenu");
        return menu;
    });
}

void SYSe_dc(App& app) {
    // The second table can fail when the first is already open, so this path closes them all as
    // well.
    if (!useShowTable(app, kInzArea, false, 5) || !useShowTable(app, kSpcArea, false, 5)) {
        DBCLOSEALL(app);
        return;
    }
    MemberSelection selection;
    if (readExchangeExportForm(app, selection)) {
        WorkArea& inz = app.db.area(kInzArea);
        // Set before the export starts; if the order cannot be set, the failure is reported and no
        // workbook is made.
        if (const Status order = inz.setOrder(kInzByName); !order.ok()) {
            reportReadFailure(app, order);
        } else {
            // The export tells its failures and where the workbook went.
            runExport(app, exchangeExportRun(selection), inz, [](const WorkArea& a) { return a.text("NAAM"); });
        }
    }
    // Reached after Esc, after a failed order and after the export alike, so the tables never stay
    // open.
    DBCLOSEALL(app);
}

}  // namespace zandor
