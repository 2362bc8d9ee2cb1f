// Reading workbooks (.xlsx and .csv) into cells, and the cell arrays the imports read.
#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "docs/scratch.hpp"
#include "platform/docs/workbook.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {
namespace {

using testing::scratchFolder;
using testing::writeFile;

// Turns a cell into a word for its kind plus its value, so a comparison checks both: the number 12
// gives "number 12.000000", the text 12 gives "text 12". Texts are held in code page 850 and come
// out as UTF-8, which is how the expected strings are written. The last branch takes the value as
// a bool; std::get throws for a kind that has no branch above it.
std::string cellText(const CellValue& v) {
    if (isEmptyCell(v)) return "<empty>";
    if (auto* s = std::get_if<std::string>(&v)) return "text " + cp850ToUtf8(*s);
    if (auto* d = std::get_if<double>(&v)) return "number " + std::to_string(*d);
    if (auto* d = std::get_if<Date>(&v)) return "date " + DTOC(*d, true);
    return std::get<bool>(v) ? "true" : "false";
}

// Keeps the order and the empty cells, so one EXPECT_EQ compares a whole row and a failure prints
// both rows in readable form.
std::vector<std::string> shown(const std::vector<CellValue>& row) {
    std::vector<std::string> out;
    for (const auto& v : row) out.push_back(cellText(v));
    return out;
}

// A workbook as a spreadsheet program writes it: shared strings, styles, a date format.
TEST(Workbook, ReadsTextsNumbersDatesAndEmptyCells) {
    std::string path = scratchFolder() + "codes.xlsx";
    lxw_workbook* book = workbook_new(path.c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Rassen");
    lxw_format* dateFormat = workbook_add_format(book);
    format_set_num_format(dateFormat, "dd/mm/yyyy");
    // Rows and columns count from zero here, while the addresses read back start at A1: row 1,
    // column 3 is D2.
    worksheet_write_string(sheet, 0, 0, "code", nullptr);
    worksheet_write_string(sheet, 0, 1, "naam", nullptr);
    worksheet_write_number(sheet, 1, 0, 12, nullptr);
    worksheet_write_string(sheet, 1, 1, "Hollander \xc3\xa9\xc3\xa9n", nullptr);
    lxw_datetime day = {2020, 5, 17, 0, 0, 0};
    // A date is stored as a plain day number; only the cell's number format tells the reader that
    // it is a date. Column 2 is passed over, so C2 stays empty.
    worksheet_write_datetime(sheet, 1, 3, &day, dateFormat);
    worksheet_write_number(sheet, 1, 4, 12.5, nullptr);
    worksheet_write_boolean(sheet, 1, 5, 1, nullptr);
    // Closing is what writes the file, and it also frees the workbook with its sheets and formats:
    // none of these pointers may be used afterwards.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    auto read = readWorkbook(path);
    ASSERT_TRUE(read) << read.status().message();
    // Seven columns are asked for and the last one written is F, so G2 shows that a range may run
    // past the data and still gets a cell for each column.
    auto rows = GETCELLDATAARRAY(read.value(), "A2:G2");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(shown(rows[0]), (std::vector<std::string>{
                                  "number 12.000000", "text Hollander \xc3\xa9\xc3\xa9n", "<empty>",
                                  "date 17-05-2020", "number 12.500000", "true", "<empty>"}));
    EXPECT_EQ(shown(GETCELLDATAARRAY(read.value(), "A1:B1")[0]),
              (std::vector<std::string>{"text code", "text naam"}));
    // Row 3 was never written, yet the range still yields one row with one empty cell.
    EXPECT_TRUE(isEmptyCell(GETCELLDATAARRAY(read.value(), "A3:A3")[0][0]));
    // A text that is no range gives an array without rows, so a caller must check for that before
    // taking row 0.
    EXPECT_TRUE(GETCELLDATAARRAY(read.value(), "nonsense").empty());
}

// Builds an archive from pairs of entry name and content. The ASSERT macros return from this
// helper only: the calling test is marked as failed but runs on.
void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& parts) {
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, text] : parts) {
        // With 0 as the last argument libzip neither copies nor frees the text. It is read at
        // zip_close, so the strings in parts must live until then; the loop takes them by
        // reference, because a copy would be gone after each round.
        zip_source_t* s = zip_source_buffer(z, text.data(), text.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), s, 0), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// The sheet is tied to its part only by r:id, which must match the Id in kRels. With date1904 on,
// day number 0 is 1 January 1904.
const std::string kWorkbook1904 =
    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<workbookPr date1904="1"/><sheets><sheet name="Blad" sheetId="1" r:id="rId7"/></sheets></workbook>)";
// The target is relative to the workbook's own folder, so it leads to xl/worksheets/data.xml. The
// Type is a dummy; the Id has to be enough to find the sheet.
const std::string kRels =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId7" Type="x" Target="worksheets/data.xml"/></Relationships>)";
// A cell's s attribute is a zero-based index into cellXfs: s="1" leads to format 164, the custom
// date, and s="2" to built-in format 4, a plain number. The quoted " dag " is literal text inside
// the date format.
const std::string kStyles =
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<numFmts count="1"><numFmt numFmtId="164" formatCode="d&quot; dag &quot;mmmm yyyy"/></numFmts>)"
    R"(<cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="4"/></cellXfs></styleSheet>)";

// The rows go in unchanged, so they must already be well-formed XML with special characters
// escaped.
std::string sheetWith(const std::string& rows) {
    return R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           rows + "</sheetData></worksheet>";
}

// Inline texts, rich-text runs, cells without references, the 1904 date system, and a
// sheet part found through the relationships.
TEST(Workbook, ReadsInlineTextsAnd1904Dates) {
    std::string path = scratchFolder() + "hand.xlsx";
    writeZip(path, {{"xl/workbook.xml", kWorkbook1904},
                    {"xl/_rels/workbook.xml.rels", kRels},
                    {"xl/styles.xml", kStyles},
                    {"xl/worksheets/data.xml",
                     sheetWith(R"(<row r="3"><c t="inlineStr"><is><r><t>Fin</t></r><r><t>anci&#235;le</t></r></is></c>)"
                               R"(<c s="1"><v>0</v></c><c s="2"><v>1234.5</v></c><c t="str"><v>som</v></c></row>)")}});
    auto read = readWorkbook(path);
    ASSERT_TRUE(read) << read.status().message();
    // The cells have no references and so fill A3 to D3 in order. The two runs join into one text,
    // with &#235; as its e with diaeresis; day number 0 under the date style becomes 01-01-1904,
    // while 1234.5 under style 2 stays a number.
    EXPECT_EQ(shown(GETCELLDATAARRAY(read.value(), "A3:E3")[0]),
              (std::vector<std::string>{"text Financi\xc3\xable", "date 01-01-1904",
                                        "number 1234.500000", "text som", "<empty>"}));
}

// A sheet of a thousand rows is read in parts of a few hundred: every row, also those that
// carry no number of their own, and those of a sheet written with a namespace prefix.
TEST(Workbook, ReadsEveryRowOfALongSheet) {
    std::string rows;
    // Every third row leaves out its own number and its cell's reference, so row 3 must be placed
    // by counting on from row 2. The others name both and put their value in column B.
    for (int r = 1; r <= 1000; ++r)
        rows += r % 3 == 0 ? "<x:row><x:c><x:v>" + std::to_string(r) + "</x:v></x:c></x:row>"
                           : R"(<x:row r=")" + std::to_string(r) + R"("><x:c r="B)" + std::to_string(r) + R"("><x:v>)" +
                                 std::to_string(r) + "</x:v></x:c></x:row>";
    // A row without cells closes the sheet. It lies below the range asked for, so it only has to
    // be read without an error.
    rows += R"(<x:row r="1001"/>)";
    const std::string sheet = R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                              R"(<x:sheetData>)" + rows + "</x:sheetData></x:worksheet>";
    std::string path = scratchFolder() + "lang.xlsx";
    // This archive has no styles part; its cells name no style, and the read must still succeed.
    writeZip(path, {{"xl/workbook.xml", kWorkbook1904}, {"xl/_rels/workbook.xml.rels", kRels},
                    {"xl/worksheets/data.xml", sheet}});
    auto read = readWorkbook(path);
    ASSERT_TRUE(read) << read.status().message();
    auto cells = GETCELLDATAARRAY(read.value(), "A1:B1000");
    ASSERT_EQ(cells.size(), 1000u);
    for (int r = 1; r <= 1000; ++r) {
        SCOPED_TRACE(r);
        // A row without a number follows the one before; its cell without a reference is A.
        const CellValue& v = cells[static_cast<std::size_t>(r - 1)][r % 3 == 0 ? 0 : 1];
        ASSERT_TRUE(std::holds_alternative<double>(v));
        // Each row holds its own number, so a row lost, doubled or shifted where two parts meet
        // shows up as a wrong value.
        EXPECT_EQ(std::get<double>(v), r);
    }
}

TEST(Workbook, DamagedOrForeignFilesAreNoWorkbook) {
    std::string folder = scratchFolder();
    writeFile(folder + "text.xlsx", "just text");
    writeZip(folder + "nozip.xlsx", {{"readme.txt", "hello"}});
    // The cell points at shared text 7, but the archive has no shared texts at all.
    writeZip(folder + "badindex.xlsx",
             {{"xl/workbook.xml", kWorkbook1904},
              {"xl/_rels/workbook.xml.rels", kRels},
              {"xl/worksheets/data.xml", sheetWith(R"(<row r="1"><c r="A1" t="s"><v>7</v></c></row>)")}});
    // Column ZZZZ is number 475254, far beyond XFD, the last column of a sheet at 16384.
    writeZip(folder + "badref.xlsx",
             {{"xl/workbook.xml", kWorkbook1904},
              {"xl/_rels/workbook.xml.rels", kRels},
              {"xl/worksheets/data.xml", sheetWith(R"(<row r="1"><c r="ZZZZ1"><v>1</v></c></row>)")}});
    for (const char* name : {"text.xlsx", "nozip.xlsx", "badindex.xlsx", "badref.xlsx"}) {
        auto read = readWorkbook(folder + name);
        ASSERT_FALSE(read) << name;
        EXPECT_EQ(read.status().code(), DocErrc::notWorkbook) << name;
        EXPECT_NE(read.status().message().find("is geen leesbaar werkboek"), std::string::npos)
            << read.status().message();
    }
    // A file that does not exist has its own code, so a caller can tell it from a damaged one.
    auto missing = readWorkbook(folder + "missing.xlsx");
    EXPECT_EQ(missing.status().code(), DocErrc::notFound);
}

TEST(Workbook, ReadsSeparatedTextFiles) {
    std::string folder = scratchFolder();
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Both files must give the same cells, although separator, decimal sign, line ends and
    // encoding differ. A doubled quote inside quotes stands for one quote, and the semicolon there
    // is text. The literal is split after the UTF-8 mark because the c of "code" would otherwise
    // be read as another hex digit.
    const Case cases[] = {
        {"semicolon, code page 1252",
         "code;naam;bedrag;datum\r\n0012;\"Jan \"\"de\"\" Vries; Zo\xeb\";12,50;17-05-2020\r\n"},
        {"comma, UTF-8 with mark",
         "\xef\xbb\xbf" "code,naam,bedrag,datum\n0012,\"Jan \"\"de\"\" Vries; Zo\xc3\xab\",12.50,17-05-2020\n"},
    };
    for (const auto& c : cases) {
        writeFile(folder + "import.csv", c.bytes);
        auto read = readWorkbook(folder + "import.csv");
        ASSERT_TRUE(read) << c.name;
        // The leading zeros keep 0012 a text, where 12,50 and 12.50 both become the number 12.5.
        EXPECT_EQ(shown(GETCELLDATAARRAY(read.value(), "A2:E2")[0]),
                  (std::vector<std::string>{"text 0012", "text Jan \"de\" Vries; Zo\xc3\xab",
                                            "number 12.500000", "date 17-05-2020", "<empty>"}))
            << c.name;
        // The line end after the last record does not count as a third row.
        EXPECT_EQ(read.value().lastRow(), 2) << c.name;
    }
}

TEST(Workbook, ColumnLetters) {
    // Letters count in base 26 with digits 1 to 26 and no zero: AM is 1 * 26 + 13 = 39, and XFD is
    // 24 * 676 + 6 * 26 + 4 = 16384. Anything but letters, or nothing, gives 0.
    const std::pair<const char*, int> cases[] = {{"A", 1}, {"Z", 26}, {"AA", 27}, {"AM", 39},
                                                 {"XFD", 16384}, {"", 0}, {"A1", 0}};
    for (const auto& [letters, number] : cases) {
        EXPECT_EQ(columnNumber(letters), number) << letters;
        // 0 means no column, so only real columns are turned back into letters.
        if (number > 0) {
            EXPECT_EQ(columnLetters(number), letters) << number;
        }
    }
}

}  // namespace
}  // namespace zandor
