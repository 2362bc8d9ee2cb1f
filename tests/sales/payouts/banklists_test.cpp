// The lists for paying sellers by bank: the sellers whose account is missing, once each, and
// the pay-out list per exhibitor with its block totals.
#include <gmock/gmock.h>

#include "payouts_fixture.hpp"

namespace zandor::payouttest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class BankLists : public PayoutTest {
protected:
    void SetUp() override {
        PayoutTest::SetUp();
        sold(single, "20261212");
        sold(group, "20261212");
        sold(forty, "20261212");
        sold(putUp, "20261213");
        paid(putUp, "20261213", "9.00");
        sold(twentyFive, "20261212");
        paid(twentyFive, "20261212", "22.50");  // exhibitor 3 was paid at the desk
    }
    static int count(const std::string& text, const std::string& part) {
        int n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(BankLists, MissingAccountsListsEachSellerStillToBePaidOnce) {
    store(zero, {{"VERKOCHT", "J"}});
    con().keysOnlyForWaits();
    con().keys({'O', Key::Enter, 'N', Key::Enter, 'J'});  // only missing accounts, no notes line
    acceptDocument();
    TThvdf(app());
    const std::string missing = document("Verkoop Lijst ontbrekende banknummers");
    EXPECT_EQ(count(missing, "Pieters, A."), 1) << "two sales, one line";
    EXPECT_THAT(missing, HasSubstr(cells({"*", "2", "Pieters, A.", std::string(40, '.'), "Kerkpad 2, 1234 AB Ede", "0318-1", ""})));
    EXPECT_THAT(missing, Not(HasSubstr("Smit")));    // paid at the desk
    EXPECT_THAT(missing, Not(HasSubstr("Jansen")));  // has an account
    EXPECT_EQ(testsupport::openGroups(missing), 0);

    con().keys({'A', Key::Enter, 'J', Key::Enter, 'J'});  // everybody, with a line for notes
    acceptDocument();
    TThvdf(app());
    const std::string all = document("Verkoop Lijst ontbrekende banknummers");
    EXPECT_EQ(count(all, "Jansen, P."), 1);
    EXPECT_THAT(all, HasSubstr(cells({"", "1", "Jansen, P.", "NL91 ABNA 0417 1643 00"})));
    EXPECT_THAT(all, HasSubstr("Pieters, A."));
    EXPECT_THAT(all, HasSubstr(app().rtf.rtf_eind + app().rtf.rtf_regel));
}

TEST_F(BankLists, PayOutListGivesOneLineBlocksTheirNetTwiceAndLongerBlocksATotal) {
    con().keysOnlyForWaits();
    con().keys({'M', Key::Enter, Key::Enter, 'J'});  // with those without account, all exhibitors
    acceptDocument();
    tthvdg(app());
    const std::string doc = document("Verkoop Uitbetaling - overzicht met banknummers");
    EXPECT_THAT(doc, HasSubstr("1 - Jansen, P.   Bank: NL91 ABNA 0417 1643 00"));
    EXPECT_THAT(doc, HasSubstr("2 - Pieters, A.   Bank: ....................."));
    // Jansen: two sales and a total; the coupled group with its three cages.
    EXPECT_THAT(doc, HasSubstr(line({"12", "", "", "Wyandotte", "", "", "", "20.00", "18.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"20", "21", "22", "Wyandotte", "", "", "", "30.00", "27.00"})));
    EXPECT_THAT(doc, HasSubstr(line({"", "Totaal", "45.00"})));
    // Pieters: one sale (the other was paid at the desk), its net in "Totaal" too, no total line.
    EXPECT_THAT(doc, HasSubstr(line({"40", "", "", "Wyandotte", "", "", "NL-40", "40.00", "36.00", "36.00"})));
    EXPECT_EQ(count(doc, tab() + "Totaal" + tab()), 1);
    EXPECT_THAT(doc, Not(HasSubstr("Smit")));
    EXPECT_THAT(doc, HasSubstr(line({"Totaal", "81.00"})));
    EXPECT_TRUE(con().showed("Totaal bruto               :       90.00"));
    EXPECT_EQ(testsupport::openGroups(doc), 0);

    con().keys({'Z', Key::Enter, Key::Enter, 'J'});  // without the sellers that lack an account
    acceptDocument();
    tthvdg(app());
    const std::string with = document("Verkoop Uitbetaling - overzicht met banknummers");
    EXPECT_THAT(with, HasSubstr("en zonder ontbrekende banknummers)"));
    EXPECT_THAT(with, Not(HasSubstr("Pieters")));
    EXPECT_THAT(with, HasSubstr(line({"Totaal", "45.00"})));

    con().keys({'M', Key::Enter, 'E', Key::Enter, '2', Key::Enter, 'J'});  // one exhibitor
    acceptDocument();
    tthvdg(app());
    const std::string one = document("Verkoop Uitbetaling - overzicht met banknummers");
    EXPECT_THAT(one, Not(HasSubstr("Jansen")));
    EXPECT_THAT(one, HasSubstr(line({"Totaal", "36.00"})));
}

}  // namespace
}  // namespace zandor::payouttest
