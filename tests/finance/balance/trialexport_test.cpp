// The export of the trial balance read back as a spreadsheet: the titles with the book years,
// the amounts to the cent with their signs, the group's name beside its number, and an empty
// chart.
#include <gtest/gtest.h>

#include "balance_fixture.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "support/libreoffice.hpp"

namespace zandor::testing {
namespace {

class TrialExport : public BalanceTest {
protected:
    std::string workbook() { return app().user.m_map_tekst + "A_GRB Export saldibalans.xlsx"; }
    void exportAll() { balanceMenu({'5', Key::Enter, Key::Enter}); }  // the file name; where it went
};

TEST_F(TrialExport, EveryAccountWithItsGroupAmountsAndVatText) {
    app().show.mm_cShowJaar = "2024";
    account("8000", "BEDRAGLJ", "-360.25");
    account("8000", "BEDRAGVJ", "-100.10");
    account("8000", "BTWCD", "2");
    exportAll();
    const auto books = testsupport::readWorkbooks({workbook()});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& cells = books[0].cells;
    ASSERT_EQ(cells.size(), 14u);  // the titles and the thirteen accounts, in account order
    EXPECT_EQ(cells[0], (std::vector<std::string>{"Rekeningnummer", "Rekeningnaam", "Rubriek", "Rubrieknummer",
                                                  "Balans of resultaat", "Debet of credit", "Budget2025",
                                                  "Budget 2024", "Bedrag 2024", "Bedrag 2023", "Btw code",
                                                  "Btw info"}));
    const auto& kas = cells[1];
    EXPECT_EQ(kas[0], "1000");
    EXPECT_EQ(kas[2], "Liquide middelen");
    EXPECT_EQ(kas[3], "010");
    EXPECT_EQ(kas[8], "0.00");
    const auto& receivable = cells[11];
    EXPECT_EQ(receivable[0], "1100");
    EXPECT_EQ(receivable[2], "");  // no group
    const auto& entree = cells[13];
    EXPECT_EQ(entree[0], "8000");
    EXPECT_EQ(entree[2], "Opbrengsten");
    EXPECT_EQ(entree[3], "800");
    EXPECT_EQ(entree[4], "R");
    EXPECT_EQ(entree[5], "C");
    EXPECT_EQ(entree[6], "1200");
    EXPECT_EQ(entree[8], "-360.25");
    EXPECT_EQ(entree[9], "-100.10");
    EXPECT_EQ(entree[10], "2");
    EXPECT_FALSE(entree[11].empty());
}

TEST_F(TrialExport, AnEmptyChartGivesTheTitlesOnly) {
    ASSERT_TRUE(openShowTable(app(), kRekArea, true, 0).ok());
    ASSERT_TRUE(app().db.area(kRekArea).zap().ok());
    ASSERT_TRUE(app().db.closeArea(kRekArea).ok());
    exportAll();
    const auto books = testsupport::readWorkbooks({workbook()});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    ASSERT_EQ(books[0].cells.size(), 1u);
    EXPECT_EQ(books[0].cells[0][0], "Rekeningnummer");
}

}  // namespace
}  // namespace zandor::testing
