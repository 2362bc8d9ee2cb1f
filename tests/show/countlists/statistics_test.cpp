// The entry statistics: the counts per number of entries, the exhibitors, the entries and the
// average of each column, and the history of the exhibitors, read back from the workbook.
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/docs/workbook.hpp"
#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_fixture.hpp"

namespace zandor::showtest {
namespace {

// Jansen: 1 entry (group 1), entered in the show year, one and three years before. Pietersen:
// 2 (group 1), entered one year before only. De Vries: 4 (1 of group 1, 3 of group 3), every
// year up to two before. A member without entries, marked in the sixth year only. Bakker: 30,
// 3 of them in group 2.
TEST_F(CountLists, StatisticsWorkbookHoldsTheCountsAveragesAndHistory) {
    exhibitor("2", "Pietersen", {{"AANTAL", "2"}, {"INVOER1", "2"}, {"JAAR1", "J"}});
    exhibitor("3", "De Vries", {{"AANTAL", "4"}, {"INVOER1", "1"}, {"INVOER3", "3"}, {"JAAR0", "J"}, {"JAAR1", "J"}, {"JAAR2", "J"}});
    exhibitor("4", "Lid", {{"JAAR5", "J"}});
    exhibitor("5", "Bakker", {{"AANTAL", "30"}, {"INVOER2", "3"}});
    (void)inz().goTop();
    ASSERT_TRUE(inz().lockRecord(inz().recNo()).ok());
    ASSERT_TRUE(inz().putNumber("AANTAL", 1).ok() && inz().putNumber("INVOER1", 1).ok());
    for (const char* year : {"JAAR0", "JAAR1", "JAAR3"}) ASSERT_TRUE(inz().putText(year, "J").ok());
    ASSERT_TRUE(inz().unlock().ok());
    app().show.mm_cShowJaar = "2026";

    con().keys({'S', Key::Enter, Key::Enter, kListWaits, Key::Enter, Key::Esc});  // the name, where it went
    TTbe(app());
    const std::string path = tekst + "T_Keuring Statistiek aantallen per inzender.xlsx";
    // The workbook is named with its folder once it is made.
    EXPECT_TRUE(con().showedTogether("Het bestand staat in de map", "onder de naam T_Keuring Statistiek aantallen per inzender.xlsx"));
    EXPECT_FALSE(std::filesystem::exists(tekst + "T_Keuring Statistiek aantallen per inzender.dbf"));
    auto read = readWorkbook(path);
    ASSERT_TRUE(read) << read.status().message();
    const Sheet& sheet = read.value();
    const auto text = [&](int row, int column) {
        const CellValue& v = sheet.cell(row, column);
        return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string("<not a text>");
    };
    const auto number = [&](int row, int column) {
        const CellValue& v = sheet.cell(row, column);
        return std::holds_alternative<double>(v) ? std::get<double>(v) : -1.0;
    };
    EXPECT_EQ(text(1, 1), "Statistiek d.d. 16-12-26");
    EXPECT_EQ(text(5, 3), "G1");
    // Rows 6 to 34 are the counts of 1 to 25 entries, 26 or more, the exhibitors, the entries
    // and the average; column B all groups, C group 1, D group 2, E group 3.
    const struct { int row; int column; double value; } cells[] = {
        {6, 2, 1},  {7, 2, 1},  {9, 2, 1},  {31, 2, 1},  {32, 2, 4},  {33, 2, 37}, {34, 2, 9.25},
        {6, 3, 2},  {7, 3, 1},  {32, 3, 3}, {33, 3, 4},  {34, 3, 1.33},
        {8, 4, 1},  {32, 4, 1}, {33, 4, 3}, {34, 4, 3},  {8, 5, 1},   {34, 5, 3},
        {38, 2, 2}, {38, 3, 2}, {38, 4, 1}, {38, 5, 0},  {38, 6, 0},
        {39, 2, 0}, {39, 3, 1}, {39, 4, 0}, {39, 5, 1},  {39, 6, 0},
        {40, 2, 2}, {40, 3, 3}, {40, 4, 1}, {40, 5, 1},  {40, 6, 0}};
    for (const auto& c : cells) EXPECT_DOUBLE_EQ(number(c.row, c.column), c.value) << c.row << "," << c.column;
    EXPECT_EQ(text(31, 1), "26 of meer");
    EXPECT_EQ(text(34, 1), "Gemiddelde inzending");
    EXPECT_TRUE(isEmptyCell(sheet.cell(34, 6)));  // a group without exhibitors has no average
    EXPECT_EQ(text(37, 3), "2025");
    EXPECT_EQ(text(38, 1), "Ingezonden in 2026 en in vorige jaren:");
    EXPECT_EQ(text(42, 1), "Denk om het effect van verwijderde inzenders!");
}

}  // namespace
}  // namespace zandor::showtest
