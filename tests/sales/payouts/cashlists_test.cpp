// The lists of the proceeds paid out at the cash desk: the period, the difference from the net
// amount computed now, the totals, and the groups per exhibitor.
#include <gmock/gmock.h>

#include "payouts_fixture.hpp"

namespace zandor::payouttest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class CashLists : public PayoutTest {
protected:
    void SetUp() override {
        PayoutTest::SetUp();
        sold(forty, "20251230");
        paid(forty, "20260101", "36.00");       // the first day of the period, as computed
        sold(twentyFive, "20261230", "2");
        paid(twentyFive, "20261231", "21.50");  // the last day; net 22.50, so 1.00 short
        sold(single, "20251230");
        paid(single, "20251231", "18.00");      // a day before the period
        store(group, {{"VERKOCHT", "J"}, {"KASDATUM", "20260601"}, {"KASBEDRAG", "27.00"}});  // not paid out
        sold(putUp, "20261201");
        store(putUp, {{"KASBET", "J"}});        // no pay-out date
    }
};

TEST_F(CashLists, ByCageListsThePayOutsOfThePeriodWithTheirDifferences) {
    con().keysOnlyForWaits();
    con().keys({Key::Enter, Key::Enter, 'J'});  // the whole of 2026
    acceptDocument();
    TThvdd(app());
    const std::string doc = document("Verkoop Lijst per kas uitbetaalde verkochte nummers - info dieren");
    // Paid what was computed: no difference column.
    EXPECT_THAT(doc, HasSubstr(line({"01-01-2026", "40", "", "", "Wyandotte", "", "", "NL-40", "40.00", "36.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"31-12-2026", "41", "", "", "Barnevelder", "", "", "NL-41", "25.00", "21.50", "1.00"})));
    EXPECT_THAT(doc, Not(HasSubstr(tab() + "12" + tab())));  // paid out the day before
    EXPECT_THAT(doc, Not(HasSubstr(tab() + "20" + tab())));  // not paid out
    EXPECT_THAT(doc, Not(HasSubstr(tab() + "43" + tab())));  // no pay-out date
    EXPECT_THAT(doc, HasSubstr(line({"Totaal", "65.00", "57.50", "1.00"})));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    // "Verschillen" is the computed net total less what was paid.
    EXPECT_TRUE(con().showed("Totaal netto   :       58.50"));
    EXPECT_TRUE(con().showed("Totaal betaald :       57.50"));
    EXPECT_TRUE(con().showed("Verschillen    :        1.00"));
    EXPECT_TRUE(vrk().inOrder(kVrkByExhibitor));
    EXPECT_TRUE(vrk().used());
}

TEST_F(CashLists, PerExhibitorGivesEachExhibitorItsGroupAndOneExhibitorOnlyItsOwn) {
    store(single, {{"KASDATUM", "20260315"}});  // exhibitor 1 in the period too
    con().keysOnlyForWaits();
    con().keys({Key::Enter, Key::Enter, Key::Enter, 'J'});  // all exhibitors
    acceptDocument();
    TThvde(app());
    const std::string all = document("Verkoop Lijst per kas uitbetaalde verkochte nummers - info inzenders");
    EXPECT_THAT(all, HasSubstr("1 - Jansen, P., Dorpsstraat 1, Epe"));
    EXPECT_THAT(all, HasSubstr("2 - Pieters, A., Kerkpad 2, 1234 AB Ede Tel 0318-1"));
    EXPECT_THAT(all, HasSubstr("3 - Smit, K., Laan 3, Ulft\\par}"));  // no telephone
    EXPECT_THAT(all, HasSubstr(line({"Totaal Jansen, P.", "20.00", "18.00", "0.00"})));
    EXPECT_THAT(all, HasSubstr(line({"Totaal Smit, K.", "25.00", "21.50", "1.00"})));
    EXPECT_THAT(all, HasSubstr(line({"Totaal", "85.00", "75.50", "1.00"})));  // the sum of the groups

    con().keys({Key::Enter, Key::Enter, 'E', Key::Enter, '3', Key::Enter, 'J'});  // exhibitor 3 only
    acceptDocument();
    TThvde(app());
    const std::string one = document("Verkoop Lijst per kas uitbetaalde verkochte nummers - info inzenders");
    EXPECT_THAT(one, Not(HasSubstr("Jansen")));
    EXPECT_THAT(one, Not(HasSubstr("Pieters")));
    EXPECT_THAT(one, HasSubstr(line({"Totaal Smit, K.", "25.00", "21.50", "1.00"})));
    EXPECT_THAT(one, HasSubstr(line({"Totaal", "25.00", "21.50", "1.00"})));
}

TEST_F(CashLists, AnExhibitorCodeNoExhibitorHasIsRefused) {
    con().keysOnlyForWaits();
    con().keys({Key::Enter, Key::Enter, 'E', Key::Enter, '9', Key::Enter, Key::Esc});
    TThvde(app());
    EXPECT_TRUE(con().showed("de code van een bestaande inzender"));
    EXPECT_FALSE(std::filesystem::exists(path("Verkoop Lijst per kas uitbetaalde verkochte nummers - info inzenders")));
}

// Symptom: a list broken off half-way was left without the brace that closes the document.
// Fix: it is closed with what was written, the user is told so, and the sales table is unlocked.
TEST_F(CashLists, BrokenOffListIsAValidDocument) {
    app().user.m_LockBestand = Session::ja;
    con().keys({Key::Enter, Key::Enter, 'J', Key::Enter, Key::Esc, 'J', Key::Enter});  // Esc, stop, the message
    TThvdd(app());
    const std::string doc = document("Verkoop Lijst per kas uitbetaalde verkochte nummers - info dieren");
    EXPECT_THAT(doc, Not(HasSubstr("Totaal" + tab())));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_TRUE(con().showed("Het overzicht is afgebroken."));
    EXPECT_FALSE(vrk().fileLocked());
}

}  // namespace
}  // namespace zandor::payouttest
