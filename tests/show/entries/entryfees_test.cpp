// The manual entry-fee columns: written for the exhibitor with a new total, the discount
// column left to the calculation, a deleted record taken back, and only for a user who may use
// the finance menu.
#include <functional>

#include "platform/zandor/app/users.hpp"
#include "show/entries/entryfees.hpp"
#include "entry_fixture.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "support/wrongindex.hpp"

namespace zandor::showtest {
namespace {

class EntryFeesTest : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        ASSERT_TRUE(setFinanceRights(app(), false));  // finance open to every user
        ASSERT_TRUE(app().db.area(1).goTo(1).ok());  // exhibitor 1, Jansen
    }
    std::vector<std::string> fees() {
        return rows(13, {"INZCD", "NAAM", "BEDRAG1", "BEDRAG4", "BEDRAG8", "BEDRAG9", "TOTAAL"});
    }
    void typeAmounts(const std::string& a, const std::string& b, const std::string& c) {
        enter(a);
        enter(b);
        enter(c);
    }
    // The fee record of exhibitor 1 is made elsewhere (`meanwhile`) after the panel found none:
    // the first confirmation is told so once, the panel shows that record's amounts, and the
    // next confirmation changes that record.
    void typeWhileMadeElsewhere(const std::function<void()>& meanwhile) {
        one().con.keyboard().setKey(Key::F12, meanwhile);
        one().keys({Key::F12});
        typeAmounts("1", "2", "3");
        one().keys({'J', Key::Enter});  // "zojuist door een ander ingevoerd"
        typeAmounts("8", "", "");
        one().keys({'J'});
        TTbaFinancieel(app());
        one().con.keyboard().setKey(Key::F12, {});
        EXPECT_EQ(one().con.pendingKeys(), 0u);
        EXPECT_TRUE(con().showed("Het inschrijfgeld van deze inzender is zojuist door een ander ingevoerd!"));
        EXPECT_EQ(fees(), std::vector<std::string>{"    1|Jansen|        |    8.00|    0.00|    0.00|      8.00"});
    }
};

TEST_F(EntryFeesTest, NewFeeRecordHoldsTheTypedColumnsAndTheirTotal) {
    typeAmounts("12.50", "3", "4");
    one().keys({'J'});
    TTbaFinancieel(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(fees(), std::vector<std::string>{"    1|Jansen|        |   12.50|    3.00|    4.00|     19.50"});
    EXPECT_TRUE(app().db.area(2).used());
}

TEST_F(EntryFeesTest, DiscountColumnIsLeftToTheCalculation) {
    app().show.mm_KortingKolom = 8;
    add(13, {{"INZCD", "    1"}, {"BEDRAG1", "10.00"}, {"BEDRAG8", "-2.00"}, {"TOTAAL", "8.00"}});
    typeAmounts("5", "7", "1");
    one().keys({'J'});
    TTbaFinancieel(app());
    EXPECT_EQ(fees(), std::vector<std::string>{"    1|Jansen|   10.00|    5.00|   -2.00|    1.00|     14.00"});
}

TEST_F(EntryFeesTest, DeletedRecordOfTheExhibitorIsTakenBack) {
    const auto recno = add(13, {{"INZCD", "    1"}, {"BEDRAG1", "10.00"}, {"INCSTATUS", "OK"}});
    WorkArea& fin = app().db.area(13);
    ASSERT_TRUE(fin.goTo(recno).ok() && fin.lockRecord(recno).ok() && fin.deleteRecord().ok() && fin.unlock().ok());
    typeAmounts("1", "2", "3");
    one().keys({'J'});
    TTbaFinancieel(app());
    EXPECT_EQ(fees(), std::vector<std::string>{"    1|Jansen|   10.00|    1.00|    2.00|    3.00|     16.00"});
    EXPECT_EQ(field(13, 1, "INCSTATUS"), "  ");
    EXPECT_EQ(fin.lastRec(), 1u);
}

// Regression: when another workstation made the exhibitor's fee record while the panel was
// open, every confirmation met the same message and nothing could be stored. Now it is told
// once, the panel shows that record's amounts and a confirmation changes that record.
TEST_F(EntryFeesTest, RecordMadeMeanwhileElsewhereIsToldOnceAndChanged) {
    auto other = secondStation();
    ASSERT_TRUE(app().db.area(1).goTo(1).ok());
    typeWhileMadeElsewhere([&] { add(*other, 13, {{"INZCD", "    1"}, {"BEDRAG4", "7.00"}, {"TOTAAL", "7.00"}}); });
    EXPECT_TRUE(con().showed("Zijn de gewijzigde gegevens juist"));
}

// Another program gave exhibitor 2's fee record to exhibitor 1 while the panel was open, and
// was stopped before it wrote the keys: the save reads the table, where the index no longer
// vouches for itself, finds that record and tells it once, instead of making a second one.
TEST_F(EntryFeesTest, ARecordMadeBehindTheIndexIsFoundAndChanged) {
    const auto theirs = add(13, {{"INZCD", "    2"}, {"BEDRAG4", "7.00"}, {"TOTAAL", "7.00"}});
    typeWhileMadeElsewhere([&] {
        testsupport::changeBehindIndex(DBFBESTAND(app(), 13), theirs, "INZCD", "    1", DBFBESTAND(app(), 13, 1));
    });
}

TEST_F(EntryFeesTest, EscapeWritesNothing) {
    one().keys({Key::Esc});
    TTbaFinancieel(app());
    EXPECT_TRUE(fees().empty());
}

// The fee columns are money of the finance administration: with finance kept to users 8 and
// 9, another user is refused and nothing is written.
TEST_F(EntryFeesTest, UserWithoutFinanceRightIsRefused) {
    ASSERT_TRUE(setFinanceRights(app(), true));
    switchUser(app(), 1);
    ASSERT_TRUE(app().db.area(1).goTo(1).ok());
    one().keys({Key::Enter});
    TTbaFinancieel(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd voor dit onderdeel"));
    EXPECT_TRUE(fees().empty());
}

}  // namespace
}  // namespace zandor::showtest
