// The export of the mutations read back as a spreadsheet shows it: the looked-up names, the
// month, a line without exhibitor, and an empty ledger.
#include <gtest/gtest.h>

#include "finance/finance.hpp"
#include "reports_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::testing {
namespace {

class MutationExport : public LedgerReportsTest {
protected:
    std::string workbook() { return app().user.m_map_tekst + "A_GRB Export grootboekmutaties.xlsx"; }
    void exportAll() {
        con().keys({'5', Key::Enter, Key::Enter});  // the file name as offered; where it went
        menu({});
    }
};

TEST_F(MutationExport, EveryMutationWithItsAccountGroupExhibitorAndMonth) {
    mutations({mutation("8000", "-121.00", {{"OMSCHR", "Entree"}, {"BTWCD", "2"}, {"BTWBEDRAG", "-21.00"},
                                            {"INZCD", "12345"}, {"DATUM", "20260905"}, {"JOURNAAL", "9"},
                                            {"VERWNR", "00007"}, {"STUKNR", "012"}}),
               mutation("1000", "100.00", {{"OMSCHR", "Kasstorting"}}),
               mutation("1100", "25.00", {{"OMSCHR", "Zonder inzender"}})});
    exportAll();
    const auto books = testsupport::readWorkbooks({workbook()});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& cells = books[0].cells;
    ASSERT_EQ(cells.size(), 4u);  // the titles and three rows, in account order
    EXPECT_EQ(cells[0], (std::vector<std::string>{"Rekeninnummer", "Naam", "Rekening + Naam", "Journaal", "Datum",
                                                  "Maand", "Omschrijving", "Bedrag", "Btw code", "Btw bedrag",
                                                  "Btw info", "Inzendersnaam", "Inzenderscode", "Journaalnummer",
                                                  "Boekstuknummer", "Verwerkingsnnummer", "Rubrieknummer",
                                                  "Rubrieknaam"}));
    const auto& kas = cells[1];
    EXPECT_EQ(kas[0], "1000");
    EXPECT_EQ(kas[2], "1000 - Dagboek 0");
    EXPECT_EQ(kas[5], "11");
    EXPECT_EQ(kas[16], "010");
    EXPECT_EQ(kas[17], "Liquide middelen");
    // A line without exhibitor: code 0, no name; an account without group: no group.
    const auto& receivable = cells[2];
    EXPECT_EQ(receivable[0], "1100");
    EXPECT_EQ(receivable[11], "");
    EXPECT_EQ(receivable[12], "0");
    EXPECT_EQ(receivable[16], "");
    EXPECT_EQ(receivable[17], "");
    const auto& entree = cells[3];
    EXPECT_EQ(entree[1], "Entreegelden");
    EXPECT_EQ(entree[5], "9");
    EXPECT_EQ(entree[7], "-121.00");
    EXPECT_EQ(entree[8], "2");
    EXPECT_EQ(entree[9], "-21.00");
    EXPECT_EQ(entree[11], "Pietersen, P.");
    EXPECT_EQ(entree[12], "12345");
    EXPECT_EQ(entree[13], "9");
    EXPECT_EQ(entree[14], "012");
    EXPECT_EQ(entree[15], "00007");
    EXPECT_EQ(entree[16], "800");
    EXPECT_EQ(entree[17], "Opbrengsten");
}

TEST_F(MutationExport, AnEmptyLedgerGivesTheTitlesOnly) {
    exportAll();
    const auto books = testsupport::readWorkbooks({workbook()});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    ASSERT_EQ(books[0].cells.size(), 1u);
    EXPECT_EQ(books[0].cells[0][0], "Rekeninnummer");
}

TEST_F(MutationExport, NaBoekenExportsTheLinesNotYetPostedToo) {
    mutations({mutation("1000", "100.00", {{"OMSCHR", "Kasstorting"}})});
    line(0, "8000", "10.00", {{"OMSCHR", "Nog te verwerken"}});
    // "Overzichten na boeken": the message, the export, the file name, where it went; Einde twice.
    con().keys({'3', Key::Enter, '6', Key::Enter, Key::Enter, '0', '0'});
    GRB(app());
    const auto books = testsupport::readWorkbooks({workbook()});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    std::vector<std::string> descriptions;
    for (std::size_t r = 1; r < books[0].cells.size(); ++r) descriptions.push_back(books[0].cells[r][6]);
    EXPECT_EQ(descriptions, (std::vector<std::string>{"Kasstorting", "* Nog te verwerken", "* Nog te verwerken"}));
}

}  // namespace
}  // namespace zandor::testing
