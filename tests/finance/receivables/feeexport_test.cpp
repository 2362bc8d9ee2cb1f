// The export of the fee records to a workbook, short and extended, read back as the
// spreadsheet shows it.
#include "platform/docs/export_workbook.hpp"
#include "receivables_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::receivablestest {
namespace {

using FeeExport = ReceivablesTest;

TEST_F(FeeExport, TheExtendedLayoutKeepsAddressAndAccountWholeAndTheShortOneHasElevenColumns) {
    const std::string address = "Lange Voorhout 1234 achterhuis";  // 30, the whole field
    exhibitor("1", "Vries, J. de", {{"ADRES", address}, {"BGNR", "DE89370400440532013000"}, {"PLAATS", "Ede"}});
    exhibitor("2", "Klaar, K.");
    fee("1", "12.50", "2.50", "1.00", {{"BEDRAG3", "4.00"}});
    fee("2", "3.00", "3.00");  // settled
    fee("3", "5.00");          // without an exhibitor record
    enterBranch();
    enter("I");
    enter("O");
    enter("U");
    con().keys({'J', Key::Enter, Key::Enter});  // confirmed; the file name; where it went
    GRBax(app());
    con().keys({Key::PgDn, 'J', Key::Enter, Key::Enter});  // as proposed: name order, all, short
    GRBax(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_EQ(app().db.area(kFinArea).relationCount(), 0);

    const std::string extended = path("FIN Export inschrijfgelden uitgebreid overzicht", ".dbf");
    const std::string brief = path("FIN Export inschrijfgelden kort overzicht", ".dbf");
    const auto books = testsupport::readWorkbooks({workbookPathOf(extended), workbookPathOf(brief)});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    ASSERT_TRUE(books[1].opened) << books[1].problem;

    const auto& cells = books[0].cells;
    ASSERT_EQ(cells.size(), 3u);  // the titles and the two records with something open
    ASSERT_EQ(cells[0].size(), 30u);
    EXPECT_EQ(cells[0][2], "Naam (alfabetisch)");
    EXPECT_EQ(cells[0][11], "Kooi-huur 2x");
    EXPECT_EQ(cells[0][19], "Verschillen");
    EXPECT_EQ(cells[1][0], "1");
    EXPECT_EQ(cells[1][1], "J. de Vries");
    EXPECT_EQ(cells[1][3], address);
    EXPECT_EQ(cells[1][11], "4.00");
    EXPECT_EQ(cells[1][23], "9.00");  // the balance
    EXPECT_EQ(cells[1][25], "DE89370400440532013000");
    EXPECT_EQ(cells[2][0], "3");
    EXPECT_EQ(cells[2][23], "5.00");

    // The fee column's field is named after its letter and title.
    ASSERT_TRUE(app().db.use(95, extended, "EXP", {.exclusive = false}).ok());
    std::vector<std::string> names;
    for (const FieldDef& f : app().db.area(95).structure()) names.push_back(f.name);
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(names[9], "A_INSCHRI");
    EXPECT_EQ(names[11], "C_KOOIHUU");
    EXPECT_EQ(names[19], "VERSCHIL");
    EXPECT_TRUE(app().db.closeArea(95).ok());

    const auto& rows = books[1].cells;
    ASSERT_EQ(rows.size(), 4u);  // every record, settled too, in name order
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Code", "Naam", "Naam_2", "Adres", "Postcode", "Plaats", "Land",
                                                  "Totaal", "Onverwerk", "Betaald", "Saldo"}));
    EXPECT_EQ(rows[1][3], address);
    EXPECT_EQ(rows[1][10], "9.00");
    EXPECT_EQ(rows[2][2], "Klaar, K.");
    EXPECT_EQ(rows[2][10], "0.00");
    EXPECT_EQ(rows[3][0], "3");
}

}  // namespace
}  // namespace zandor::receivablestest
