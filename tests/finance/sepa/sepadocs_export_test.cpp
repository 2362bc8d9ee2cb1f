// The spreadsheet export of the items in a collection file: the kinds asked for, in exhibitor-
// code order, under plain and unique field names made from the fee columns' titles.
#include "platform/tables/tables.hpp"
#include "sepadocs_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::sepadocstest {
namespace {

class SepaExport : public SepaDocsTest {
protected:
    std::string table() { return tekst + "T_INC export incasso.dbf"; }
    std::string workbook() { return tekst + "T_INC export incasso.xlsx"; }
    // The export with the three answers typed, confirmed, the file name as offered, and the
    // message that says where the workbook went.
    void exportKinds(const std::string& oneOff, const std::string& first, const std::string& recurring) {
        enter(oneOff);
        enter(first);
        enter(recurring);
        con().keys({'J', Key::Enter, Key::Enter});
        GRBacidx(app());
    }
};

TEST_F(SepaExport, ExportsTheChosenKindsUnderTheFeeColumnsTitles) {
    everyStatus();
    debtor({.code = "1", .name = "Langenaamvaneenlid-Achter, P.", .status = "V1", .amount = "4.00"});
    app().show.aFinancieelGeld[18].titel = "+-*/";                  // column 2: nothing left
    app().show.aFinancieelGeld[19].titel = "Kooi huur (2026)";      // column 3
    app().show.aFinancieelGeld[20].titel = "Porto's";               // column 4
    ASSERT_TRUE(app().db.area(kFinArea).setOrder(kFinByName).ok());
    exportKinds("N", "J", "J");
    EXPECT_EQ(con().pendingKeys(), 0u);
    ASSERT_TRUE(std::filesystem::exists(table()));
    ASSERT_TRUE(app().db.use(95, table(), "EXP", {.exclusive = false}).ok());
    std::vector<std::string> names;
    for (const FieldDef& f : app().db.area(95).structure()) names.push_back(f.name);
    ASSERT_EQ(names.size(), 28u);
    EXPECT_EQ(names[7], "A_INSCHRI");
    EXPECT_EQ(names[8], "B_");
    EXPECT_EQ(names[9], "C_KOOIHUU");
    EXPECT_EQ(names[10], "D_PORTOS");
    EXPECT_EQ(names[17], "VERSCHIL");
    EXPECT_EQ(names[25], "MACHTIGIN");
    EXPECT_TRUE(app().db.closeArea(95).ok());

    const auto books = testsupport::readWorkbooks({workbook()});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& cells = books[0].cells;
    ASSERT_EQ(cells.size(), 4u);  // the titles, then 1, 3 and 7 in code order
    EXPECT_EQ(cells[0][9], "Kooi huur (2026)");
    EXPECT_EQ(cells[0][21], "Saldo");
    EXPECT_EQ(cells[1][0], "1");
    EXPECT_EQ(cells[1][1], "P. Langenaamvaneenlid-Ac");  // cut to 24
    EXPECT_EQ(cells[1][2], "Langenaamvaneenlid-Achte");
    EXPECT_EQ(cells[1][25], "1e keer doorlopend");
    EXPECT_EQ(cells[2][2], "Bakker, A.");
    EXPECT_EQ(cells[2][4], "6711 AA");
    EXPECT_EQ(cells[3][0], "7");
    EXPECT_EQ(cells[3][21], "-5.00");
    EXPECT_EQ(cells[3][25], "Doorlopend");
    EXPECT_EQ(cells[3][27], "M-7");
}

TEST_F(SepaExport, NothingIsMadeWithoutAKindOrAfterEsc) {
    everyStatus();
    for (const char* answer : {"N", "N", "N"}) enter(answer);
    con().keys({'J', Key::Esc});
    GRBacidx(app());
    GRBacidx(app());
    EXPECT_FALSE(std::filesystem::exists(table()));
    EXPECT_FALSE(std::filesystem::exists(workbook()));
}

}  // namespace
}  // namespace zandor::sepadocstest
