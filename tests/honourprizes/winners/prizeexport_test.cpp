// The export of the show's honour prizes: the awarded ones, those not (yet) awarded, or all,
// in 48 columns.
#include "platform/text/cp850.hpp"
#include "support/libreoffice.hpp"
#include "winners_fixture.hpp"

namespace zandor::prizetest {
namespace {

class PrizeExport : public WinnersTest {
protected:
    void SetUp() override {
        WinnersTest::SetUp();
        add(kKeurmArea, {{"KEURMCD", "  10"}, {"NAAM", "Vries, J. de"}});
        add(kKeurmArea, {{"KEURMCD", "  20"}, {"NAAM", "Bakker, P."}});
        add(kKeurmArea, {{"KEURMCD", "  40"}, {"NAAM", "Smit, K."}});
        add(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Sint-Michaël {Zuid}"_cp}});
        exhibitor("   12", "Jansen, Piet", "NL", {{"BGNR", "DE89370400440532013000"}});
        prize("   12A", "   12", "   101",
              {{"GELD", "J"}, {"BEDRAG", "12345.67"}, {"SPECCD", "  12"}, {"RASCD", "030001"}, {"OVERLEG", "J"},
               {"K1", "  99"}, {"K2", "  20"}, {"K4", "  40"}});
        prize("   13 ", "     ", "      ", {{"NAAM", "Nog niet"}});
        prize("   14 ", "   12", "NT    ", {{"NAAM", "Niet toegekend"}});
        prize("   15 ", "     ", "      ", {{"NAAM", "Overlegrij"}, {"TOEKEN", "N"}});
        prize("   16 ", "   12", "   102", {{"NAAM", "Overlegrij met kooi"}, {"TOEKEN", "N"}});
        related();
    }
    // The menu: each choice with the file name as offered and the message where it went.
    void exportChoices(std::initializer_list<int> choices) {
        for (const int choice : choices) con().keys({choice, Key::Enter, Key::Enter});
        con().keys({'0'});
        EPef(app());
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_TRUE(app().db.area(kEpiArea).used());
        EXPECT_TRUE(app().db.area(kEpiArea).filterText().empty());
        EXPECT_FALSE(app().db.area(kExportArea).used());
    }
    std::string book(const std::string& kind) { return tekst + "T_EP Export gewonnen ereprijzen - " + kind + ".xlsx"; }
};

TEST_F(PrizeExport, TheChoicesTakeTheirRowsAndTheColumnsHoldTheWholeValues) {
    exportChoices({'1', '2', '3'});
    const auto books = testsupport::readWorkbooks({book("toegekend"), book("niet toegekend"), book("alles")});
    for (const auto& b : books) ASSERT_TRUE(b.opened) << b.problem;
    const auto& awarded = books[0].cells;
    ASSERT_EQ(awarded.size(), 2u);
    ASSERT_EQ(awarded[0].size(), 48u);
    EXPECT_EQ(awarded[0][31], "Bedrag");
    const auto& row = awarded[1];
    EXPECT_EQ(AllTrim(row[0]), "12A");
    EXPECT_EQ(row[1], "12");
    EXPECT_EQ(row[3], "Grote hoenders");
    EXPECT_EQ(row[21], "Piet Jansen");
    EXPECT_EQ(row[22], "Jansen, Piet");
    EXPECT_EQ(row[28], "DE89370400440532013000");
    EXPECT_EQ(row[31], "12345.67");
    EXPECT_EQ(row[32], "Vries, J. de");  // the judge as stored
    EXPECT_EQ(row[37], "12");
    EXPECT_EQ(row[38], "03");
    EXPECT_EQ(row[39], "1");
    EXPECT_EQ(row[40], "10");
    // Consulted: a code that names no judge stays blank, the others keep their own columns.
    EXPECT_THAT(std::vector<std::string>(row.begin() + 41, row.begin() + 46),
                ::testing::ElementsAre("", "  20", "", "  40", ""));
    EXPECT_EQ(row[46], "  12");
    EXPECT_EQ(row[47], "Sint-Michaël {Zuid}");

    // Not (yet) awarded: without a cage and "NT", never a row whose judge may not award it.
    const auto& notAwarded = books[1].cells;
    ASSERT_EQ(notAwarded.size(), 3u);
    EXPECT_EQ(notAwarded[1][6], "Nog niet");
    EXPECT_EQ(notAwarded[1][10], "");  // no cage: no winner's columns
    EXPECT_EQ(notAwarded[1][37], "0");
    EXPECT_EQ(notAwarded[2][6], "Niet toegekend");
    EXPECT_EQ(notAwarded[2][21], "Piet Jansen");
    EXPECT_EQ(books[2].cells.size(), 4u);
}

}  // namespace
}  // namespace zandor::prizetest
