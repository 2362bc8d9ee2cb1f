// Exports: a DBF export table made with the table engine becomes a workbook whose cells read
// back right.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "docs/scratch.hpp"
#include "platform/docs/export_workbook.hpp"
#include "platform/docs/workbook.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/cp850.hpp"
#include "support/libreoffice.hpp"

namespace zandor {
namespace {

namespace fs = std::filesystem;
using testing::scratchFolder;

// Renders a cell as text so that whole rows compare as strings. Character cells go from code page
// 850 to UTF-8, the encoding the expected values are written in. std::to_string gives six
// decimals, so 12.5 becomes "12.500000" whatever number format the cell has.
std::string show(const CellValue& v) {
    if (isEmptyCell(v)) return "<empty>";
    if (auto* s = std::get_if<std::string>(&v)) return cp850ToUtf8(*s);
    if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    if (auto* d = std::get_if<Date>(&v)) return DTOC(*d, true);
    // Reached only when the cell is neither empty, text, number nor date. std::get throws if it
    // then holds anything but a bool, so a new kind of cell needs a branch above this one.
    return std::get<bool>(v) ? "true" : "false";
}

// Always reads the six columns A to F, so every result has the same length and a column the export
// left out shows as "<empty>". The row number is the sheet's own, counted from 1: row 1 holds the
// titles and record n stands in row n + 1.
std::vector<std::string> row(const Sheet& sheet, int r) {
    std::vector<std::string> out;
    auto cells = GETCELLDATAARRAY(sheet, "A" + std::to_string(r) + ":F" + std::to_string(r));
    for (const auto& v : cells[0]) out.push_back(show(v));
    return out;
}

// The export table of a run, filled as the export mechanism does: area 91, exclusive.
void makeExportTable(const std::string& path) {
    // The ASSERT macros need a function returning void and leave only that function: a failure
    // here is reported, but the calling test still runs on.
    Database db;
    ASSERT_TRUE(db.create(path, {{"EPCODE", 'C', 6}, {"EPCODE2", 'N', 5}, {"EPTEKST", 'C', 52},
                                 {"BEDRAG", 'N', 8, 2}, {"DATUM", 'D', 8}, {"GELD", 'L', 1}}));
    ASSERT_TRUE(db.use(91, path, "", {.exclusive = true, .waitSeconds = 5}));
    WorkArea& area = db.area(91);
    struct Row {
        const char* code;
        double number;
        std::string text;
        std::optional<double> amount;
        Date date;
        bool money;
    };
    // The first record fills every field. The second leaves text, amount and date empty, to show
    // that those come out as empty cells while a false logical comes out as a value. The codes
    // begin with zeros, which survive only if the column stays text.
    const Row rows[] = {
        {"00123A", 123, "Beste Hollander {\xc3\xa9\xc3\xa9n}"_cp, 12.5, Date::fromYmd(2026, 10, 31), true},
        {"00124", 124, "", std::nullopt, Date(), false},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(area.appendBlank());
        ASSERT_TRUE(area.putText("EPCODE", r.code));
        ASSERT_TRUE(area.putNumber("EPCODE2", r.number));
        ASSERT_TRUE(area.putText("EPTEKST", r.text));
        // A field that is never put stays blank, and the tests expect an empty cell for it;
        // putting 0 here would make it a number instead.
        if (r.amount) {
            ASSERT_TRUE(area.putNumber("BEDRAG", *r.amount));
        }
        ASSERT_TRUE(area.putDate("DATUM", r.date));
        ASSERT_TRUE(area.putLogical("GELD", r.money));
    }
    // The table was opened exclusively, so it is closed before the export is given its path.
    ASSERT_TRUE(db.closeAll());
}

TEST(Export, TableBecomesAWorkbookWithTitlesNumbersAndDates) {
    std::string folder = scratchFolder();
    auto table = PREPAIREXPORTBESTAND(".dbf", folder, "A", "EP Basisbestand export");
    ASSERT_TRUE(table) << table.status().message();
    EXPECT_EQ(table.value(), folder + "A_EP Basisbestand export.dbf");
    makeExportTable(table.value());

    // Six columns but four titles: the last two columns fall back on their field names, DATUM and
    // GELD. A title can be a plain text or a braced list of parts, and an empty second part adds
    // nothing to "Totaal".
    auto book = EXCELBESTANDAANMAKEN(table.value(), 6,
                                     {"EPnummer", {"EPnummer zonder a-nummer"}, "EP omschrijving",
                                      {"Totaal", ""}});
    ASSERT_TRUE(book) << book.status().message();
    EXPECT_EQ(book.value(), folder + "A_EP Basisbestand export.xlsx");

    auto read = readWorkbook(book.value());
    ASSERT_TRUE(read) << read.status().message();
    const Sheet& sheet = read.value();
    EXPECT_EQ(row(sheet, 1), (std::vector<std::string>{"EPnummer", "EPnummer zonder a-nummer",
                                                       "EP omschrijving", "Totaal", "DATUM",
                                                       "GELD"}));
    EXPECT_EQ(row(sheet, 2), (std::vector<std::string>{"00123A", "123.000000",
                                                       "Beste Hollander {\xc3\xa9\xc3\xa9n}",
                                                       "12.500000", "31-10-2026", "true"}));
    EXPECT_EQ(row(sheet, 3), (std::vector<std::string>{"00124", "124.000000", "<empty>",
                                                       "<empty>", "<empty>", "false"}));
    EXPECT_EQ(sheet.lastRow(), 3);
}

TEST(Export, ColumnCountAloneAndFieldNamesAsHeadings) {
    std::string folder = scratchFolder();
    std::string table = folder + "A_EP Bondsprijzen.dbf";
    makeExportTable(table);
    // The count limits the columns: of the table's six fields only the first two reach the sheet,
    // so C to F read as empty even in the title row.
    auto book = EXCELBESTANDAANMAKEN(table, 2);
    ASSERT_TRUE(book) << book.status().message();
    auto read = readWorkbook(book.value());
    ASSERT_TRUE(read);
    EXPECT_EQ(row(read.value(), 1), (std::vector<std::string>{"EPCODE", "EPCODE2", "<empty>",
                                                              "<empty>", "<empty>", "<empty>"}));
}

// The spreadsheet opens the workbook and shows what our own reader reads: titles, texts as
// typed, numbers, dates and logicals in their cell formats.
TEST(Export, SpreadsheetShowsTheCellsOurReaderReads) {
    std::string folder = scratchFolder();
    std::string table = folder + "A_EP Basisbestand export.dbf";
    makeExportTable(table);
    auto book = EXCELBESTANDAANMAKEN(table, 6, {"EPnummer", {"Omschrijving {\xc3\xab} \\ \xe2\x82\xac"_cp}});
    ASSERT_TRUE(book) << book.status().message();
    const auto shown = testsupport::readWorkbooks({book.value()})[0];
    ASSERT_TRUE(shown.opened) << shown.problem;
    // These are texts as the spreadsheet displays them, so the amount has the two decimals of its
    // field, 12.50, where show() gives 12.500000.
    EXPECT_EQ(shown.cells, (std::vector<std::vector<std::string>>{
                               {"EPnummer", "Omschrijving {\xc3\xab} \\ \xe2\x82\xac", "EPTEKST", "BEDRAG", "DATUM", "GELD"},
                               {"00123A", "123", "Beste Hollander {\xc3\xa9\xc3\xa9n}", "12.50", "31-10-2026", "TRUE"},
                               {"00124", "124", "", "", "", "FALSE"}}));
    auto read = readWorkbook(book.value());
    ASSERT_TRUE(read) << read.status().message();
    // Only columns A and C are compared, because they hold text in every row and look alike on
    // both sides. The spreadsheet's rows count from 0, hence r - 1, and its "" stands for the
    // reader's "<empty>".
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(row(read.value(), r)[0], shown.cells[r - 1][0]) << r;
        EXPECT_EQ(row(read.value(), r)[2], shown.cells[r - 1][2] == "" ? "<empty>" : shown.cells[r - 1][2]) << r;
    }
}

// A long export: its rows are written out while the table is walked; every record comes back
// in its own row, in table order, and no scratch file stays behind in the folder.
TEST(Export, LongTableComesOutWholeInOrder) {
    std::string folder = scratchFolder();
    std::string table = folder + "A_Mutaties.dbf";
    constexpr int kRecords = 3000;
    {
        Database db;
        ASSERT_TRUE(db.create(table, {{"OMSCHR", 'C', 20}, {"NUMMER", 'N', 6}, {"DATUM", 'D', 8}}));
        ASSERT_TRUE(db.use(91, table, "", {.exclusive = true, .waitSeconds = 5}));
        WorkArea& area = db.area(91);
        // Counting from 1 makes NUMMER equal to the record's place in the table, so a lost or
        // swapped row shows up in the number.
        for (int r = 1; r <= kRecords; ++r) {
            ASSERT_TRUE(area.appendBlank());
            // Texts repeat (as account names do) and some are empty.
            if (r % 7 != 0) {
                ASSERT_TRUE(area.putText("OMSCHR", "Rek " + std::to_string(r % 13)));
            }
            ASSERT_TRUE(area.putNumber("NUMMER", r));
            // The month runs from 1 to 12 and the day from 1 to 28, so each date exists in any
            // month. Record 3000 gets month 1 + 0 and day 1 + 4: 5 January 2026.
            ASSERT_TRUE(area.putDate("DATUM", Date::fromYmd(2026, 1 + r % 12, 1 + r % 28)));
        }
        ASSERT_TRUE(db.closeAll());
    }
    auto book = EXCELBESTANDAANMAKEN(table, 3, {"Omschrijving", "Nummer", "Datum"});
    ASSERT_TRUE(book) << book.status().message();
    auto read = readWorkbook(book.value());
    ASSERT_TRUE(read) << read.status().message();
    const Sheet& sheet = read.value();
    EXPECT_EQ(sheet.lastRow(), kRecords + 1);
    // The sample takes the start, the middle and the end of the table; 7 is the one whose text was
    // left empty. Record 3000 is expected in sheet row 3001 with "Rek 10", as 3000 % 13 is 10.
    for (int r : {1, 2, 7, 1500, kRecords - 1, kRecords}) {
        const std::vector<std::string> cells = row(sheet, r + 1);
        EXPECT_EQ(cells[0], r % 7 != 0 ? "Rek " + std::to_string(r % 13) : "<empty>") << r;
        EXPECT_EQ(cells[1], std::to_string(r) + ".000000") << r;
        EXPECT_EQ(cells[2], DTOC(Date::fromYmd(2026, 1 + r % 12, 1 + r % 28), true)) << r;
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"A_Mutaties.dbf", "A_Mutaties.xlsx"}));
}

TEST(Export, FailuresLeaveNoWorkbook) {
    std::string folder = scratchFolder();
    auto missing = EXCELBESTANDAANMAKEN(folder + "none.dbf", 3);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(fs::exists(folder + "none.xlsx"));

    // The callback supplies the file name in place of the proposed one; returning no value means
    // the user gave up, which has a code of its own, apart from a failure.
    auto cancelled = PREPAIREXPORTBESTAND(".dbf", folder, "A", "Export",
                                          [](const std::string&) { return std::optional<std::string>(); });
    EXPECT_EQ(cancelled.status().code(), DocErrc::cancelled);
    auto noFolder = PREPAIREXPORTBESTAND(".dbf", folder + "missing/", "A", "Export");
    EXPECT_EQ(noFolder.status().code(), DocErrc::cannotCreate);
    // Of the typed name only the last part is kept, so the file stays in the given folder. It gets
    // the extension but not the "A_" prefix.
    auto typed = PREPAIREXPORTBESTAND(".dat", folder, "A", "Rassen",
                                      [](const std::string&) { return std::optional<std::string>("../rassen"); });
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed.value(), folder + "rassen.dat");
}

// Field names made from typed texts are plain, cut to their length and unique in their table.
TEST(ExportFieldNames, ArePlainCutAndUniqueWithinOneTable) {
    ExportFieldNames names(9);
    names.reserve("Naam");
    // The order of the cases matters, since each name taken counts against the later ones. The
    // number replaces the last character instead of lengthening the name: GH_GROTEH is nine long,
    // so the next becomes GH_GROTE2.
    const struct {
        std::string text;
        std::string name;
    } cases[] = {
        {"GH_Grote hoenders", "GH_GROTEH"},
        {"GH_Grote hoenders (oud)", "GH_GROTE2"},  // same first nine: numbered
        {"GH_Grote hoenders-jong", "GH_GROTE3"},
        {"12 Konijnen", "F12KONIJN"},              // a field name begins with a letter
        {"naam", "NAAM2"},                         // the reserved name stays the table's own
        {"K" + std::string("\x84") + "se-1", "KSE1"},  // an accented letter and a hyphen dropped
        {"", "F"},
    };
    for (const auto& c : cases) EXPECT_EQ(names.take(c.text), c.name) << c.text;
    EXPECT_EQ(ExportFieldNames().take("Dwerghoenders"), "DWERGHOEND");  // ten by default
}

}  // namespace
}  // namespace zandor
