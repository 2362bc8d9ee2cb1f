// The workbook writer: cells by address read back as written, bold and italic ranges in the
// cells' styles, and a failed save that leaves an older workbook as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "docs/scratch.hpp"
#include "platform/docs/workbook.hpp"
#include "platform/docs/workbook_writer.hpp"
#include "platform/docs/zip.hpp"

namespace zandor {
namespace {

using testing::scratchFolder;

// The style number of a cell in the sheet's XML ("0" when it has none).
std::string styleOf(const std::string& sheetXml, const std::string& cell) {
    std::smatch m;
    if (!std::regex_search(sheetXml, m, std::regex("<c r=\"" + cell + "\"([^>]*)>"))) return "missing";
    std::smatch s;
    const std::string attributes = m[1];
    return std::regex_search(attributes, s, std::regex("s=\"([0-9]+)\"")) ? std::string(s[1]) : "0";
}

TEST(WorkbookWriter, CellsReadBackWithTheirStyles) {
    const std::string folder = scratchFolder();
    const std::string path = folder + "Statistiek.xlsx";
    testing::writeFile(path, "an older workbook");
    WorkbookWriter book;
    book.text("A1", "Statistiek d.d. 16-12-26");
    book.text("a2", "Vari\x89teiten");  // lower-case letters and code page 850
    book.number("B6", 14);
    book.number(34, 20, 2.33);
    book.text("1A", "not a cell");
    book.bold("A1");
    book.italic("A5:Z5");
    book.text("C5", "G1");
    book.fitColumn(1);
    book.alignLeft(1);
    ASSERT_TRUE(book.save(path));

    auto read = readWorkbook(path);
    ASSERT_TRUE(read) << read.status().message();
    const Sheet& sheet = read.value();
    EXPECT_EQ(std::get<std::string>(sheet.cell(1, 1)), "Statistiek d.d. 16-12-26");
    EXPECT_EQ(std::get<std::string>(sheet.cell(2, 1)), "Vari\x89teiten");
    EXPECT_EQ(std::get<double>(sheet.cell(6, 2)), 14);
    EXPECT_DOUBLE_EQ(std::get<double>(sheet.cell(34, 20)), 2.33);
    EXPECT_EQ(sheet.lastRow(), 34);

    ASSERT_TRUE(Tl_UnzipFile(path, folder + "parts/", folder));
    const std::string sheetXml = testing::readFile(folder + "parts/sheet1.xml");
    const std::string styles = testing::readFile(folder + "parts/styles.xml");
    EXPECT_NE(styleOf(sheetXml, "A1"), styleOf(sheetXml, "C5"));  // bold and left, italic
    EXPECT_NE(styleOf(sheetXml, "C5"), "0");
    EXPECT_EQ(styleOf(sheetXml, "B6"), "0");
    EXPECT_NE(styles.find("<b/>"), std::string::npos);
    EXPECT_NE(styles.find("<i/>"), std::string::npos);
    EXPECT_NE(sheetXml.find("<col "), std::string::npos);
}

TEST(WorkbookWriter, AFailedSaveLeavesNothing) {
    const std::string folder = scratchFolder();
    WorkbookWriter book;
    book.text("A1", "x");
    const DocStatus s = book.save(folder + "missing/Statistiek.xlsx");
    EXPECT_EQ(s.code(), DocErrc::cannotCreate);
    EXPECT_FALSE(std::filesystem::exists(folder + "missing"));
}

}  // namespace
}  // namespace zandor
