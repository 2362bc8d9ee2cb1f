// The replacement of one field of exhibitors from a workbook: column A the exhibitor's code,
// column B the new telephone, mobile, e-mail or bank account. The rows are stored in one run
// of the run journal, and the outcome of every row goes into a new workbook beside the one
// read (column C), which is never written over.
#include <algorithm>
#include <string>
#include <vector>

#include "members/bulk/bulk.hpp"
#include "members/bulk/exchange.hpp"
#include "platform/docs/file_names.hpp"
#include "platform/docs/workbook.hpp"
#include "platform/docs/workbook_writer.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {

namespace {

// The field of each choice (1 to 4), its words in the question and the longest value it takes.
struct ReplaceChoice {
    const char* field;
    const char* words;
    std::size_t longest;
};
constexpr ReplaceChoice kReplaceChoices[] = {
    {"TELEFOON", "(1) telefoon", 13},
    {"MOBIEL", "(2) mobiel", 13},
    {"EMAIL", "(3) e-mail", 40},
    {"BGNR", "(4) Iban", 22},
};

struct ReplaceOptions {
    std::string file;
    int choice = 0;           // 1 to 4
    bool skipEmpty = true;    // an empty column B is passed over
};

bool readReplaceForm(App& app, ReplaceOptions& options) {
    InputScreen screen(app, "Import bijzonder", "Systeembeheer");
    screen.explain(5, {{3, "Lees eerst de handleiding. Let op het juiste bestand: bijvoorbeeld geen"},
                       {4, "IBAN nummers waar mobiele nummers bedoeld zijn."},
                       {5, "Maak altijd eerst een backup!"}},
                   4);
    // The folder on a line of its own, so that a long one stays within the screen.
    screen.explain(5, {{6, "Het importbestand (.xlsx of .csv) moet staan in:"},
                       {7, Len(app.folders.cMapImportExcel) > 75 ? "..." + Right(app.folders.cMapImportExcel, 72)
                                                                 : app.folders.cMapImportExcel},
                       {8, "In kolom A staat de inzenderscode en in kolom B staat dan een van"},
                       {9, "de volgende keuzes: telefoon, mobiel, e-mail of Iban."},
                       {10, "De uitkomst per regel komt in kolom C van een nieuw bestand ernaast."}});
    constexpr int width = 55;
    screen.prompt(12, 5, "Naam van het te importeren Excel bestand", width);
    Field& name = screen.field(13, 5, PADRIGHT("import.xlsx", 51), "@K " + std::string(51, 'X'), workbookNameCheck(app));
    screen.prompt(15, 5, "Keuze (1) telefoon (2) mobiel (3) mail (4) Iban ?", width);
    Field& choice = screen.field(15, 65, 0.0, "9", between(1, 4));
    screen.prompt(17, 5, "Lege velden overslaan bij het importeren", width);
    Field& skip = screen.field(17, 65, Session::ja, "@K! X", yesNo());
    screen.explain(5, {{18, "(bij nee: als er in Zandor iets bij die inzender"},
                       {19, "is ingevuld, dan wordt dat verwijderd!)"}});
    if (!readImportForm(app, screen)) return false;
    options.file = name.trimmed();
    options.choice = static_cast<int>(choice.number());
    options.skipEmpty = skip.text() == Session::ja;
    return true;
}

// The code of column A as INZ keeps it ("  123"); empty when the cell holds no code.
std::string replaceCodeKey(const CellValue& cell) {
    const std::string text = AllTrim(cellText(cell));
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return {};
    return PADLEFT(text, 5);
}

// One row on INZ (held alone, in code order): the outcome for column C.
Result<std::string> replaceOneRow(App& app, WorkArea& inz, const Sheet& sheet, int row, const ReplaceOptions& options) {
    const ReplaceChoice& choice = kReplaceChoices[options.choice - 1];
    const bool empty = cellIsBlank(sheet.cell(row, 2));
    if (empty && options.skipEmpty) return std::string("Overgeslagen");
    const std::string key = replaceCodeKey(sheet.cell(row, 1));
    if (key.empty()) return std::string("Nee");
    Result<bool> found = inz.trySeek(key);
    if (!found) return found.status();
    if (!found.value()) return std::string("Nee");
    const bool account = options.choice == 4;
    Status st;
    if (empty) {
        st = inz.putText(choice.field, "");
        if (st.ok() && account) st = inz.putText("MANDAAT", "");
        if (st.ok() && account) st = inz.putNumber("INCAANTAL", 0);
        if (!st.ok()) return st;
        return std::string("Verwerkt");
    }
    const std::string value = cellText(sheet.cell(row, 2));
    if (value.size() > choice.longest) return std::string("Nee");
    std::string stored = value;
    if (account) {
        stored = AllTrim(value);
        if (bankNumberFault(stored)) return std::string("Nee, IBAN onjuist");
        const std::string kind = inz.text("INCMACHT");
        if (AllTrim(inz.text("BGNR")) != stored && (kind == "D" || kind == "E")) {
            // A new account needs a new mandate: the next collection is a first one.
            st = inz.putNumber("INCAANTAL", 0);
            if (st.ok()) st = inz.putText("MANDAAT", AllTrim(key) + "-" + DTOS(app.clock.today()));
        }
    }
    if (st.ok()) st = inz.putText(choice.field, stored);
    if (st.ok()) st = inz.putText("CHECK", STAMP(app));
    if (!st.ok()) return st;
    return std::string("Verwerkt");
}

// The workbook of the outcomes beside the one read: "<name> verwerkt.xlsx".
std::string replaceOutcomePath(const std::string& read) {
    const std::size_t dot = read.find_last_of('.');
    return read.substr(0, dot) + " verwerkt.xlsx";
}

// Columns A and B as read, from row 1 to the last row reached, with the outcomes in column C.
DocStatus writeReplaceOutcomes(const Sheet& sheet, const std::vector<std::string>& outcomes, int lastRow,
                        const std::string& path) {
    WorkbookWriter book;
    for (int row = 1; row <= lastRow; ++row) {
        for (int col = 1; col <= 2; ++col) {
            const CellValue& cell = sheet.cell(row, col);
            if (const auto* number = std::get_if<double>(&cell)) book.number(row, col, *number);
            else if (!isEmptyCell(cell)) book.text(row, col, cellText(cell));
        }
        const std::size_t i = static_cast<std::size_t>(row);
        if (i < outcomes.size() && !outcomes[i].empty()) book.text(row, 3, outcomes[i]);
    }
    book.text(1, 3, "Resultaat");
    book.bold("A1:C1");
    return book.save(path);
}

}  // namespace

void SYSe_db(App& app) {
    ReplaceOptions options;
    if (!readReplaceForm(app, options)) return;
    const std::string path = workbookInFolder(app, options.file);
    if (!FILEEXISTS(path))
        return MEDEDELING(app, Comes::sometimes, "Bestand " + utf8ToCp850(path) + " is niet aanwezig.",
                          "Fout");  // nothing found
    // The replacement cannot be undone without a backup: neither Ja counts before he read it.
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Wilt u doorgaan", 2) ||
        !ANTWOORDJANEE(app, Comes::lastChance, "Heeft u een backup gemaakt", 2))
        return;
    const std::optional<Sheet> book = gateAndReadWorkbook(app, path);
    if (!book) return;
    const Sheet& sheet = *book;

    // The first value of column B, so that a wrong file or a wrong choice shows before anything changes.
    std::string first = "(geen)";
    for (int row = 2; row <= sheet.lastRow(); ++row) {
        if (!cellIsBlank(sheet.cell(row, 2))) {
            first = AllTrim(cellText(sheet.cell(row, 2)));
            break;
        }
    }
    sayInColour(app, 4, 21, 5, "Inhoud 1e importregel: " + first);
    const ReplaceChoice& choice = kReplaceChoices[options.choice - 1];
    const std::string question = "Heeft u de juiste keuze gemaakt? Veld: " + std::string(choice.words);
    // About the first row, on the screen with it; its Ja starts the replacement, which cannot be
    // undone: a key typed with the password's Enter never answers it.
    if (!ANTWOORDJANEE(app, Comes::lastChance, question, 2)) return;

    if (!useShowTable(app, kInzArea, true, 5)) return DBCLOSEALL(app);
    WorkArea& inz = app.db.area(kInzArea);
    RunLines lines(app);
    lines.hint(Session::cTekstAfbreken);
    std::vector<std::string> outcomes(static_cast<std::size_t>(sheet.lastRow()) + 2);
    int row = 2;
    bool brokenOff = false;
    Status st;
    {
        ShowRun run(app, "Vervangen van een veld bij inzenders");
        st = run.began();
        if (st.ok()) st = inz.setOrder(kInzByCode);
        RunProgress progress(app, "import");
        for (; st.ok() && !cellIsBlank(sheet.cell(row, 1)); ++row) {
            progress.line([row] { return "Bezig met regel " + std::to_string(row); });
            if (progress.stopRequested()) {
                brokenOff = true;
                break;
            }
            Result<std::string> outcome = replaceOneRow(app, inz, sheet, row, options);
            if (!outcome) {
                st = outcome.status();
                break;
            }
            outcomes[static_cast<std::size_t>(row)] = outcome.value();
        }
        if (st.ok()) st = inz.commit();
        if (st.ok()) st = commitWrites(app);
        st = run.finish(st);
    }
    DBCLOSEALL(app);
    lines.end();  // the run is over: its hint goes before the box that closes it
    if (!st.ok()) return reportNotStored(app, inz, "Het vervangen van " + std::string(choice.words), st);

    const std::string outcomePath = replaceOutcomePath(path);
    const int lastRow = std::max(row - 1, sheet.lastRow());
    if (const DocStatus written = writeReplaceOutcomes(sheet, outcomes, lastRow, outcomePath); !written) {
        return tellFault(app, written,
                         Situation::doing("De gegevens zijn vervangen, maar de uitkomsten per regel zijn niet bewaard."));
    }
    if (brokenOff) {
        // The rows replaced stay so, and a row read again sets the same value: choosing it again
        // replaces the rest.
        int rows = row - 2;
        while (!cellIsBlank(sheet.cell(rows + 2, 1))) ++rows;
        return tellBrokenOff(app, partlyDone("De eerste " + std::to_string(row - 2) + " van de " + std::to_string(rows) +
                                                 " regels van het importbestand zijn verwerkt") +
                                      Session::cLineFeed + "De niet verwerkte regels ziet u in:" + Session::cLineFeed +
                                      utf8ToCp850(outcomePath));
    }
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime,
               "Klaar!" + Session::cLineFeed + "De niet verwerkte regels ziet u in:" + Session::cLineFeed +
                   utf8ToCp850(outcomePath),
               "Klaar");  // ends the run he started
}

}  // namespace zandor
