// The processing report and the test report as a word processor shows them, and the numbering
// that keeps every processing report of a daybook.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "finance/posting/posting.hpp"
#include "finance/posting/postingreport.hpp"
#include "posting_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class PostingReport : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        con().keysOnlyForWaits();
        std::filesystem::create_directories(app().user.m_map_tekst);
    }
    std::string path(const std::string& title) { return app().user.m_map_tekst + "A_" + title + ".rtf"; }
};

TEST_F(PostingReport, ShowsEveryLineAsItReachesTheLedger) {
    daybookLines(0, {line(0, "1100", 5000, "   12", "", 0, "001"), line(0, "8000", -2000, "", "", 0, "001"),
                     line(0, "8000", 12100, "", "2", 2100, "002"), line(0, "8123", 700, "", "", 0, "002")});
    daybookLines(9, {line(9, "8000", 12100, "", "2", 2100, "005"), line(9, "1100", -12100, "   12", "", 0, "005")});
    // The processing report of daybook 0, and the daybook posted.
    con().keys({Key::Enter});  // the backup
    con().type("0");
    con().type("J");
    con().keys({Key::Enter});
    con().type("J");            // "Zijn deze gegevens juist"
    con().keys({Key::Enter});   // the line that cannot be posted
    con().keys({Key::Enter});   // the file name as offered
    con().keys({Key::Enter});   // where the report went
    con().keys({Key::Enter});   // not every line posted
    con().keys({Key::Esc});
    GRBc(app());
    EXPECT_EQ(daybook(0).size(), 1u);
    // The test report of daybook 9 from the booking menu, as the finance menu hands it over.
    con().type("3");
    con().type("9");
    con().type("J");
    con().keys({Key::Enter});
    con().type("J");
    con().keys({Key::Enter, Key::Enter, Key::Esc, Key::Esc});
    GRBb(app(), [](App& a, int d) { EXPECT_TRUE(GRBcSub(a, d, false)); });
    EXPECT_EQ(daybook(9).size(), 2u);  // nothing posted

    const auto docs = testsupport::readDocuments({path("GRB Verwerkingsverslag dagboek 0 001"),
                                                  path("GRB Boekingsverslag dagboek 9")});  // the name as the window offers it
    for (const auto& doc : docs) ASSERT_TRUE(doc.opened) << doc.problem;
    const auto& [processing, test] = std::tie(docs[0], docs[1]);
    EXPECT_TRUE(processing.pageSizes[0].is(testsupport::PageSize::A4Portrait()));
    for (const char* text : {"Verwerkingsverslag: Onbekend (KAS)", "Verwerkingsnummer:", "00001", "Inzender/Btwinfo",
                             "Boekingstuk: 001", "Beginsaldo: 100.00", "Eindsaldo: 130.00", "12 Jansen",
                             "Boekingstuk: 002", "Beginsaldo: 130.00", "Eindsaldo: 251.00", "2 Btw",
                             "*** Wordt niet verwerkt: rekening 8123 staat niet in het rekeningschema",
                             "Totaal ontvangsten resp. uitgaven (*)", "Totaal generaal ontvangsten resp. uitgaven (*)",
                             "171.00", "20.00"})
        EXPECT_THAT(processing.text, HasSubstr(text));
    EXPECT_THAT(test.text, HasSubstr("Boekingsverslag: Onbekend (MEM2)"));
    EXPECT_THAT(test.text, Not(HasSubstr("Verwerkingsnummer")));
    EXPECT_THAT(test.text, HasSubstr("Totaal debet resp. credit"));
    EXPECT_THAT(test.text, HasSubstr("1942"));
    EXPECT_THAT(test.text, Not(HasSubstr("(*)")));
}

// A line of a VAT code whose account the posting is still to make: the report names the
// account as the posting will.
TEST_F(PostingReport, NamesTheVatAccountThePostingIsToMake) {
    daybookLines(9, {line(9, "8000", 12100, "", "3", 2100, "005"), line(9, "1100", -12100, "   12", "", 0, "005")});
    con().type("3");
    con().type("9");
    con().type("J");
    con().keys({Key::Enter});
    con().type("J");
    con().keys({Key::Enter, Key::Enter, Key::Esc, Key::Esc});
    GRBb(app(), [](App& a, int d) { EXPECT_TRUE(GRBcSub(a, d, false)); });
    const auto docs = testsupport::readDocuments({path("GRB Boekingsverslag dagboek 9")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string name = AllTrim(BTWCODETEKST(app(), "3"));
    ASSERT_FALSE(name.empty());
    EXPECT_THAT(docs[0].text, HasSubstr("1943 " + name)) << docs[0].text;
}

TEST_F(PostingReport, TakesTheFirstFreeNumberOfItsDaybook) {
    const std::string title = "GRB Verwerkingsverslag dagboek 3 ";
    EXPECT_EQ(posting::reportTitle(app(), 3, true), title + "001");
    for (const char* n : {"001", "002", "003", "004"}) testsupport::writeFile(path(title + n), "{}");
    std::filesystem::remove(path(title + "002"));
    EXPECT_EQ(posting::reportTitle(app(), 3, true), title + "002");
    EXPECT_EQ(posting::reportTitle(app(), 4, true), "GRB Verwerkingsverslag dagboek 4 001");
    for (int i = 1; i <= 999; ++i) testsupport::writeFile(path(title + StrZero(i, 3)), "{}");
    EXPECT_EQ(posting::reportTitle(app(), 3, true), title);
    EXPECT_EQ(posting::reportTitle(app(), 3, false), "GRB Boekingsverslag dagboek 3 ");
}

}  // namespace
}  // namespace zandor::testing
