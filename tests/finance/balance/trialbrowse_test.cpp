// "Bladeren saldibalans" and the menu around it: the item naming the previous year, the
// search first, the ledger card on Enter and the VAT card on F9 (the exhibitor card on the
// exhibitors' account), back on the same account after each.
#include <gtest/gtest.h>

#include "balance_fixture.hpp"
#include "platform/text/chartools.hpp"

namespace zandor::testing {
namespace {

class TrialBrowse : public BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        mutations({mutation("8000", "-121.00", {{"OMSCHR", "Entree"}, {"BTWCD", "2"}, {"BTWBEDRAG", "-21.00"}}),
                   mutation("1100", "25.00", {{"INZCD", "   12"}, {"OMSCHR", "Inschrijfgeld"}})});
    }
    // The browse searched on `number`, `keys` in it, then Esc to the search and Esc out.
    void browse(const std::string& number, std::initializer_list<int> keys) {
        con().keys({'1'});
        con().type(number);
        con().keys({Key::Enter});
        con().keys(keys);
        balanceMenu({Key::Esc, Key::Esc});
    }
};

TEST_F(TrialBrowse, TheMenuNamesThePreviousYear) {
    balanceMenu({});
    EXPECT_TRUE(con().showed("Invoeren en wijzigen van budgetten en bedragen 2025"));
    EXPECT_TRUE(con().showed("Balans enz."));
    EXPECT_FALSE(app().db.area(kRekArea).used());  // every table closed on leaving
}

TEST_F(TrialBrowse, EnterShowsTheLedgerCardF9TheVatCardAndTheBrowseStaysOnTheAccount) {
    browse("8000", {Key::Enter, Key::Esc});
    EXPECT_TRUE(con().showed("Entree"));
    EXPECT_TRUE(con().showed("Dagboek Stuknr"));
    EXPECT_FALSE(con().showed("Btwcode"));
    const std::string after = lastScreenWith("F10=Schermtype");
    EXPECT_NE(after.find("ENTER=Grootboekkaart    F9=Btwkaart"), std::string::npos);
    EXPECT_NE(after.find("8000 Entreegelden"), std::string::npos);
    con().forget();
    browse("8000", {Key::F9, Key::Esc});
    EXPECT_TRUE(con().showed("Btwcode"));
    con().forget();
    // The exhibitors' account: the exhibitor card on either key.
    browse("1100", {Key::F9, Key::Esc});
    EXPECT_TRUE(con().showed("Inzender"));
    EXPECT_TRUE(con().showed("Jansen, J."));
}

TEST_F(TrialBrowse, AnAccountWithoutMutationsSaysSo) {
    browse("4000", {Key::Enter, Key::Enter});
    EXPECT_TRUE(con().showed("Geen mutaties gevonden."));
    EXPECT_NE(lastScreenWith("F10=Schermtype").find("4000 Huur zaal"), std::string::npos);
}

TEST_F(TrialBrowse, EscInTheFirstSearchEndsTheBrowse) {
    balanceMenu({'1', Key::Esc});
    EXPECT_TRUE(con().showed("Rekeningnummer"));
    EXPECT_FALSE(con().showed("F10=Schermtype"));
}

}  // namespace
}  // namespace zandor::testing
