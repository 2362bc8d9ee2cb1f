// The best quartets exported: one row per exhibitor block that reaches the minimum, read back
// as the spreadsheet shows it.
#include "bestgroups_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::showtest {
namespace {

struct QuartetExport : BestGroupsTest {};

TEST_F(QuartetExport, RowPerVarietyAtOrAboveTheMinimum) {
    for (int c = 1; c <= 4; ++c) scored("1", c, "95");
    for (int c = 1; c <= 4; ++c) scored("1", c, "96", {{"SUBRASCD", "  1"}});
    for (int c = 1; c <= 4; ++c) scored("12", c, c == 4 ? "94.5" : "95");  // 379.5
    con().keys({'3'});
    one().type("\r\r380");
    con().keys({Key::PgDn, 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
    TTgk(app());
    const auto books = testsupport::readWorkbooks({tekst + "T_Catalogus Kwartet export per ras.xlsx"});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& cells = books[0].cells;
    ASSERT_EQ(cells.size(), 3u);  // the field names and two rows
    ASSERT_EQ(cells[0].size(), 52u);
    EXPECT_EQ(cells[0][0], "PUNTEN");
    EXPECT_EQ(cells[1][0], "380.0");
    EXPECT_EQ(cells[1][1], "1");
    EXPECT_EQ(cells[1][2], "Jansen, P.");
    EXPECT_EQ(cells[1][6], "Wyandotte");
    EXPECT_EQ(cells[1][7], "    1");  // the cage of class 01, as stored
    EXPECT_EQ(cells[1][8], "95.0");
    EXPECT_EQ(cells[1][10], "K1");
    EXPECT_EQ(cells[1][11], "Wit");
    EXPECT_EQ(cells[1][22], "    4");  // class 04 in the fourth group of columns
    EXPECT_EQ(cells[1][27], "");    // the fifth is empty
    EXPECT_EQ(cells[2][0], "384.0");
    EXPECT_EQ(cells[2][6], "Wyandotte/krielvorm");
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
}

}  // namespace
}  // namespace zandor::showtest
