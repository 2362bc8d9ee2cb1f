// The import of a workbook in the exchange layout: every row above the first without a code
// becomes a new member with the next free code from a typed start. INZ is held under its file
// lock for the whole run, so that no other workstation issues a code meanwhile, and the run
// goes through the run journal: it is stored whole (up to a break-off or the last code) or
// not at all. A row whose bank account or BIC is not right, or whose date or amount cannot
// be read, is not imported and is listed at the end.
#include <string>
#include <vector>

#include "members/bulk/bulk.hpp"
#include "members/bulk/exchange.hpp"
#include "members/members.hpp"
#include "platform/docs/workbook.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/documents/browsetoscreen.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {

namespace {

// The codes the import may give: below this one.
constexpr long kExchangeCodeLimit = 99998;

struct ExchangeImportOptions {
    std::string file;
    long start = 80000;
    bool scheduleYes = true;  // every member in the questionnaire selection
    bool oneVoucher = true;   // one catalogue voucher, else none
    bool removeDots = false;  // no "." in the names
};

// A row that was not imported: its number, the name it holds and why.
struct ExchangeRefusedRow {
    int row;
    std::string name;
    std::string reason;
};

bool readExchangeImportForm(App& app, ExchangeImportOptions& options) {
    InputScreen screen(app, "Toevoegen", "Systeembeheer");
    screen.explain(5, {{5, "Lees eerst de handleiding en maak een backup."}}, 4);
    // The folder on a line of its own; a long one shows its end.
    const std::string& folder = app.folders.cMapImportExcel;
    screen.explain(5, {{6, "Het importbestand moet staan in:"},
                       {7, Len(folder) > 75 ? "..." + Right(folder, 72) : folder}});
    constexpr int width = 55;
    screen.prompt(8, 5, "Naam van het te importeren Excel bestand", width);
    Field& name = screen.field(9, 5, PADRIGHT("Export inzenders.xlsx", 50), "@K " + std::string(50, 'X'), workbookNameCheck(app));
    screen.prompt(11, 5, "Inzenderscode gebruiken vanaf", width);
    Field& start = screen.field(11, 63, std::string("80000"), "@K 99999", between(1, 99999));
    screen.prompt(12, 5, "Vraagprogramma op Ja zetten (j/n)", width);
    Field& schedule = screen.field(12, 63, Session::ja, "@K! X", yesNo());
    screen.prompt(13, 5, "Catalogusbon op 1 ipv 0 zetten  (j/n)", width);
    Field& voucher = screen.field(13, 63, Session::ja, "@K! X", yesNo());
    screen.prompt(14, 5, "Punten uit de naam verwijderen (j/n)", width);
    Field& dots = screen.field(14, 63, Session::nee, "@K! X", yesNo());
    if (!readImportForm(app, screen)) return false;
    options.file = name.trimmed();
    options.start = static_cast<long>(start.number());
    options.scheduleYes = schedule.text() == Session::ja;
    options.oneVoucher = voucher.text() == Session::ja;
    options.removeDots = dots.text() == Session::ja;
    return true;
}

// The values of one row for the fields of the layout after the code, converted to their
// field's type; empty cells are left out. Empty when the row may be imported, otherwise why
// not.
std::string exchangeRowValues(App& app, const Sheet& sheet, int row, const ExchangeImportOptions& options,
                              std::vector<std::pair<std::string, Value>>& values) {
    const std::vector<FieldDef>& layout = exchangeLayout();
    for (int col = 2; col <= static_cast<int>(layout.size()); ++col) {
        const FieldDef& field = layout[static_cast<std::size_t>(col - 1)];
        const CellValue& cell = sheet.cell(row, col);
        if (cellIsBlank(cell)) continue;
        const std::string name = Upper(field.name);
        const std::string column = " in kolom " + columnLetters(col);
        if (field.type == 'D') {
            Date date;
            if (const auto* d = std::get_if<Date>(&cell)) date = *d;
            else if (const auto* text = std::get_if<std::string>(&cell)) date = CTOD(AllTrim(*text), app.clock.today().year());
            if (date.empty()) return "datum onjuist" + column;
            values.emplace_back(name, date);
        } else if (field.type == 'N') {
            const auto* number = std::get_if<double>(&cell);
            const std::optional<Money> amount = Money::parse(AllTrim(number ? Str(*number, 20, 2) : cellText(cell)));
            if (!amount || *amount > Money::cents(99999) || *amount < Money::cents(-9999)) return "bedrag onjuist" + column;
            values.emplace_back(name, *amount);
        } else {
            std::string text = cellText(cell);
            if (name == "NAAM" && options.removeDots) text = CHARREM(".", text);
            if (name == "SPC1" || name == "SPC2" || name == "SPC3" || name == "SPC4") text = PADLEFT(AllTrim(text), 4);
            if (name == "BGNR" && bankNumberFault(AllTrim(text))) return "IBAN onjuist";
            if (name == "BIC" && !bicFormRight(text)) return "BIC onjuist";
            values.emplace_back(name, text);
        }
    }
    return {};
}

// Fills the new member INZ stands on (appended and locked).
Status fillExchangeMember(App& app, WorkArea& inz, long code, const std::vector<std::pair<std::string, Value>>& values,
                          const ExchangeImportOptions& options) {
    Status st;
    for (const auto& [field, value] : values)
        if (st.ok()) st = inz.put(field, value);
    if (st.ok()) st = inz.putText("INZCD", PADLEFT(std::to_string(code), 5));
    if (st.ok()) st = inz.putText("CHECK", STAMP(app));
    if (st.ok()) st = inz.putText("CHECKIN", DATUMTOCODE(app));
    // An empty youth mark follows the youth rule.
    const Date born = inz.date("DATUMGEB");
    if (st.ok() && AllTrim(inz.text("JEUGD")).empty() && !born.empty()) {
        st = inz.putText("JEUGD", ofYouthAge(born, app.clock.today()) ? Session::ja : Session::nee);
    }
    if (st.ok() && options.scheduleYes) st = inz.putText("SELECTVP", Session::ja);
    if (st.ok()) st = inz.putText("CATBON", options.oneVoucher ? "1" : "0");
    return st;
}

// The first code from `code` on that no record has, deleted ones included.
Result<long> nextExchangeCode(App& app, WorkArea& inz, long code) {
    ShowDeleted all(app.db);
    for (; code < kExchangeCodeLimit; ++code) {
        const KeyTaken taken = inz.keyTaken(kInzByCode, PADLEFT(std::to_string(code), 5));
        if (taken.unknown()) return taken.why();
        if (taken.isFree()) break;
    }
    return code;
}

// The rows that were not imported, page by page.
void showExchangeRefusedRows(App& app, const std::vector<ExchangeRefusedRow>& refused) {
    constexpr int perPage = 17;
    BROWSETOSCREEN(app, [&](int page) {
        Screen& screen = app.con.screen();
        screen.say(2, 0, "Niet geïmporteerde regels"_cp + PADLEFT("blz." + std::to_string(page), 54));
        screen.say(3, 0, "Regel  Naam                            Reden");
        const std::size_t first = static_cast<std::size_t>(page - 1) * perPage;
        for (std::size_t i = first; i < refused.size() && i < first + perPage; ++i) {
            const ExchangeRefusedRow& r = refused[i];
            screen.say(4 + static_cast<int>(i - first), 0,
                       PADLEFT(std::to_string(r.row), 5) + "  " + PADRIGHT(r.name, 30) + "  " + r.reason);
        }
        return first + perPage < refused.size();
    });
}

}  // namespace

void SYSe_da(App& app) {
    ExchangeImportOptions options;
    if (!readExchangeImportForm(app, options)) return;
    const std::string path = workbookInFolder(app, options.file);
    if (!FILEEXISTS(path))
        return MEDEDELING(app, Comes::sometimes, "Importbestand is niet aanwezig.", "Fout");  // nothing found
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt u doorgaan", 2)) return;  // follows the form
    const std::optional<Sheet> book = gateAndReadWorkbook(app, path);
    if (!book) return;
    const Sheet& sheet = *book;
    if (!useShowTable(app, kInzArea, false, 5)) return DBCLOSEALL(app);
    WorkArea& inz = app.db.area(kInzArea);

    BEELDSCHERM(app, "Toevoegen", "Systeembeheer");
    KLEUR(app, 2);
    app.con.screen().box(11, 15, 13, 63, Session::cFrames);
    app.con.screen().say(12, 17, "Import van inzenders");
    KLEUR(app, 1);
    RunLines lines(app);
    lines.hint(Session::cTekstAfbreken);

    long code = options.start;
    int row = 2;
    long imported = 0;
    bool limit = false;
    bool brokenOff = false;
    std::vector<ExchangeRefusedRow> refused;
    Status st;
    {
        ShowRun run(app, "Importeren leden/inzenders");
        st = run.began();
        if (st.ok() && !LOCKFILE(app, inz, 5)) {  // the lock routine told why
            (void)run.finish(Status());  // nothing changed: a journal left is undone at the next open
            return DBCLOSEALL(app);
        }
        if (st.ok()) st = inz.setOrder(kInzByCode);
        RunProgress progress(app, "import");
        while (st.ok() && !(brokenOff = progress.stopRequested())) {
            Result<long> free = nextExchangeCode(app, inz, code);
            if (!free) {
                st = free.status();
                break;
            }
            code = free.value();
            if (code >= kExchangeCodeLimit) {
                limit = true;
                break;
            }
            if (cellIsBlank(sheet.cell(row, 1))) break;
            std::vector<std::pair<std::string, Value>> values;
            if (std::string why = exchangeRowValues(app, sheet, row, options, values); !why.empty()) {
                refused.push_back({row, cellText(sheet.cell(row, 2)), why});
                ++row;
                continue;
            }
            st = inz.appendBlank();
            if (st.ok()) st = fillExchangeMember(app, inz, code, values, options);
            if (!st.ok()) break;
            ++imported;
            ++code;
            ++row;
            progress.line([&] { return "Bezig met regel " + PADLEFT(std::to_string(imported), 5) + " " + inz.text("NAAM"); });
            if (code >= kExchangeCodeLimit) {
                limit = true;
                break;
            }
        }
        // A file imported half would be imported whole when it is read again, its first members
        // twice: a break-off puts back every member added.
        if (st.ok() && brokenOff) {
            st = run.undo();
        } else {
            if (st.ok()) st = inz.commit();
            if (st.ok()) st = commitWrites(app);
            st = run.finish(st);
        }
        inz.release();  // the outcome is told below
    }
    lines.end();  // the run is over: its hint goes before the box that closes it
    if (!st.ok()) {
        reportNotStored(app, inz, "De import van leden/inzenders", st);
        return DBCLOSEALL(app);
    }
    DBCLOSEALL(app);
    if (brokenOff)
        return tellBrokenOff(app, "Er is niemand geïmporteerd: de "_cp + std::to_string(imported) +
                                      " leden/inzenders die al waren toegevoegd, zijn weer weggehaald. Kies het opnieuw "
                                      "om het importbestand in te lezen.");
    if (limit) {
        MEDEDELING(app, Comes::sometimes,
                   "Maximale waarde inzenderscode (99.998) is bereikt. Importeren wordt afgebroken.",
                   "Waarschuwing");  // a refusal
    }
    std::string done = "Klaar met importeren. Er zijn " + std::to_string(imported) +
                       " leden/inzenders geïmporteerd. Het importbestand bevat "_cp + std::to_string(row - 2) + " regels.";
    if (!refused.empty()) {
        done += " " + std::to_string(refused.size()) +
                " regels zijn niet geïmporteerd (IBAN, BIC, datum of bedrag onjuist); de lijst volgt."_cp;
    }
    // Ends the import he started; with rows not imported, or after the limit was told, it carries
    // a warning that only some imports bring.
    const bool warned = limit || !refused.empty();
    MEDEDELING(app, warned ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime), done, "");
    if (!refused.empty()) showExchangeRefusedRows(app, refused);
}

}  // namespace zandor
