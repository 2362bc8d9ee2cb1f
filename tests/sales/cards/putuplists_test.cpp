// The control lists of the numbers put up for sale in a period: both ends of the period
// included, a group one line with one card fee, per exhibitor with subtotals, and totals that
// are the sums of the lines.
#include <gmock/gmock.h>

#include "platform/zandor/zandor.hpp"
#include "sales/cards/cards_fixture.hpp"
#include "support/textruns.hpp"
#include "support/libreoffice.hpp"

namespace zandor::salestest {
namespace {

using testsupport::cellOf;
using testsupport::expectApart;
using testsupport::expectUnder;
using testsupport::rowOf;
using testsupport::rowTexts;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
constexpr int kListWait = testsupport::RecordingBackend::kWhenWaiting;

class PutUpLists : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        exhibitor("2", "Bakker, A.", {{"ADRES", "Kerkpad 2"}, {"PLAATS", "Ede"}, {"MOBIEL", "06-1234"}});
        entry("2", "01   5", "   50 ", {{"NUMMER", "  50"}, {"KOOP", "J"}, {"PRYS", "10.00"}});
        second = one().append(kVrkArea, {{"SAMEN", "  50"}, {"SAMEN1", "  50"}, {"KOOI", "   50 "}, {"KOOI1", "   50 "},
                                         {"INZCD", "    2"}});
        store(group, {{"TEKOOPGEZ", "J"}, {"TEKDATUM", "20261201"}, {"TEKBEDRAG", "1.50"}});   // the first day
        store(single, {{"TEKOOPGEZ", "J"}, {"TEKDATUM", "20261216"}, {"TEKBEDRAG", "1.50"}});  // the last day
        store(pair, {{"TEKOOPGEZ", "J"}, {"TEKDATUM", "20261217"}, {"TEKBEDRAG", "1.50"}});    // one day after
        store(second, {{"TEKOOPGEZ", "J"}, {"TEKDATUM", "20261210"}, {"TEKBEDRAG", "2.00"}});
        relate(app());
        con().keysOnlyForWaits();
    }
    void period() {
        con().type("01122026");
        con().keys({Key::Enter});
        con().type("16122026");
        con().keys({Key::Enter});
    }
    std::string document(const char* which) {
        return testsupport::fileText(tekst + "T_Verkoop Controlelijst te koop gezette nummers - info " + which + ".rtf");
    }
    std::string tab() { return app().rtf.rtf_tab; }

    std::uint32_t second = 0;
};

TEST_F(PutUpLists, PerCageThePeriodWithBothEndsAndTheExhibitorUnderEachLine) {
    period();
    con().type("J");
    con().keys({Key::Enter, 'J', Key::Enter, kListWait, Key::Enter});  // confirmed, the name, where it went
    TThvbb(app());
    const std::string doc = document("dieren");
    // The group: one line, its three cages, the prices of the entry at cage 12, one card fee.
    EXPECT_THAT(doc, HasSubstr("01-12-2026" + tab() + "12" + tab() + "13" + tab() + "14" + tab() + "Wyandotte" + tab() +
                               "Zwart" + tab() + "OH" + tab() + "NL-21" + tab() + "30.00" + tab() + "27.00" + tab() + "1.50"));
    EXPECT_THAT(doc, HasSubstr("16-12-2026" + tab() + "5" + tab() + tab() + tab()));
    EXPECT_THAT(doc, Not(HasSubstr("17-12-2026")));
    EXPECT_THAT(doc, HasSubstr("1 - Vries, J. de, Dorpsstraat 1, 8161 AB Epe Tel 0578-612345"));
    EXPECT_THAT(doc, HasSubstr("2 - Bakker, A., Kerkpad 2, Ede Tel 06-1234"));
    // 30.00 + 20.00 + 10.00; 27.00 + 18.00 + 9.00; 1.50 + 1.50 + 2.00.
    EXPECT_THAT(doc, HasSubstr("Totaal" + tab() + "60.00" + tab() + "54.00" + tab() + "5.00"));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_TRUE(con().showed("Totaal verkoopkaart:        5.00"));
    EXPECT_TRUE(vrk().inOrder(kVrkByExhibitor));
    EXPECT_FALSE(vrk().fileLocked());
}

TEST_F(PutUpLists, PerExhibitorABlockWithItsSubtotalForEachOrForOne) {
    period();
    con().type("A");
    con().keys({Key::Enter, 'J', Key::Enter, kListWait, Key::Enter});
    TThvbc(app());
    std::string doc = document("inzenders");
    EXPECT_THAT(doc, HasSubstr("Totaal Vries, J. de"));
    EXPECT_THAT(doc, HasSubstr(tab() + "50.00" + tab() + "45.00" + tab() + "3.00"));  // exhibitor 1
    EXPECT_THAT(doc, HasSubstr("Totaal Bakker, A."));
    EXPECT_THAT(doc, HasSubstr("Totaal" + tab() + "60.00" + tab() + "54.00" + tab() + "5.00"));
    EXPECT_LT(doc.find("1 - Vries"), doc.find("2 - Bakker"));

    // One exhibitor, typed as 002: only that block.
    period();
    con().type("E");
    con().keys({Key::Enter});
    con().type("002");
    con().keys({Key::Enter, 'J', Key::Enter, kListWait, Key::Enter});
    TThvbc(app());
    doc = document("inzenders");
    EXPECT_THAT(doc, Not(HasSubstr("Vries")));
    EXPECT_THAT(doc, HasSubstr("Totaal" + tab() + "10.00" + tab() + "9.00" + tab() + "2.00"));
}

// Symptom: the date with its four-digit year was wider than its column, so the cages, the
// breed and every amount of the line moved one tab to the right, under the wrong headings.
// Fix: the date column is as wide as the date.
TEST_F(PutUpLists, InBothListsEveryValueStandsUnderItsHeading) {
    period();
    con().type("J");
    con().keys({Key::Enter, 'J', Key::Enter, kListWait, Key::Enter});
    TThvbb(app());
    period();
    con().type("A");
    con().keys({Key::Enter, 'J', Key::Enter, kListWait, Key::Enter});
    TThvbc(app());
    const std::string stem = tekst + "T_Verkoop Controlelijst te koop gezette nummers - info ";
    const auto docs = testsupport::readDocuments({stem + "dieren.rtf", stem + "inzenders.rtf"});
    for (std::size_t d = 0; d < docs.size(); ++d) {
        SCOPED_TRACE(d == 0 ? "per cage" : "per exhibitor");
        ASSERT_TRUE(docs[d].opened) << docs[d].problem;
        const auto& page = docs[d].lines[0];
        const auto row = rowOf(page, "01-12-2026");
        EXPECT_THAT(rowTexts(row), ElementsAre("01-12-2026", "12", "13", "14", "Wyandotte", "Zwart", "OH", "NL-21",
                                               "30.00", "27.00", "1.50"));
        expectUnder(page, "Datum", cellOf(row, "01-12-2026"), false);
        expectApart(cellOf(row, "01-12-2026"), cellOf(row, "12"));
        expectUnder(page, "Bruto", cellOf(row, "30.00"), true);
        expectUnder(page, "Netto", cellOf(row, "27.00"), true);
        expectUnder(page, "Kosten", cellOf(row, "1.50"), true);
    }
}

TEST_F(PutUpLists, AToDateBeforeTheFromDateIsRefused) {
    con().type("16122026");
    con().keys({Key::Enter});
    con().type("01122026");
    con().keys({Key::Enter, Key::Esc});
    TThvbb(app());
    EXPECT_TRUE(con().showed("niet voor de vanaf-datum"));
    EXPECT_FALSE(std::filesystem::exists(tekst + "T_Verkoop Controlelijst te koop gezette nummers - info dieren.rtf"));
}

// The menu's next item starts on the sales table in exhibitor order, whatever order the list
// left it in.
TEST_F(PutUpLists, TheCloseOfAListLeavesTheSalesTableInExhibitorOrder) {
    ASSERT_TRUE(vrk().setOrder(kVrkByCage).ok());
    RtfRun run;
    TThdClose(app(), run);
    EXPECT_TRUE(vrk().used());
    EXPECT_TRUE(vrk().inOrder(kVrkByExhibitor));
}

}  // namespace
}  // namespace zandor::salestest
