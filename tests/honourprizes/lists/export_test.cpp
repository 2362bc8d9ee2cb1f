// The export of the base file: one row per live prize, the cells as a spreadsheet shows them.
#include <filesystem>

#include "honourprizes/honourprizes_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/textfolder.hpp"

namespace zandor::prizetest {
namespace {

TEST_F(PrizeTest, ExportHasOneRowPerLivePrize) {
    const std::string tekst = testsupport::useTextFolder(app(), folder);
    testsupport::appendRecord(app(), kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Kleindiervrienden"}});
    testsupport::appendRecord(app(), kEpvArea, {{"EPCD", "  123A"}, {"NAAM", "Beste haan"}, {"GROEPCD", "01"},
                                                {"EPSOORT", "02"}, {"UITKEREN", "J"}, {"GELD", "J"},
                                                {"BEDRAG", "12.50"}, {"SPECCD", "  12"}});
    prize("    7 ", "Beste hen");
    markDeleted(prize("    8 ", "Weg"));
    // The file name as offered; a key per row, read by the break-off test; where the workbook went.
    one().keys({Key::Enter, 'x', 'x', Key::Enter});
    EPaDD(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);

    const auto books = testsupport::readWorkbooks({tekst + "T_EP Basisbestand export.xlsx"});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& cells = books[0].cells;
    ASSERT_EQ(cells.size(), 3u);  // the titles and two prizes
    EXPECT_EQ(cells[0][1], "EPnummer zonder a-nummer");
    EXPECT_EQ(cells[1][0], "    7");
    EXPECT_EQ(cells[1][12], "");  // no club
    EXPECT_EQ(cells[1][10], "Nee");
    EXPECT_EQ(cells[2][1], "123");
    EXPECT_EQ(cells[2][3], "");
    EXPECT_EQ(cells[2][10], "Ja");
    EXPECT_EQ(cells[2][11], "12.50");
    EXPECT_EQ(cells[2][12], "Kleindiervrienden");
    EXPECT_EQ(cells[2][13], "  12");  // as stored
}

}  // namespace
}  // namespace zandor::prizetest
