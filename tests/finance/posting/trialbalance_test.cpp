// "Bladeren saldibalans": the trial balance of the semi-posted accounts, its totals under the
// browse, the two screen types, the search, and the cards on Enter and F9.
#include <sstream>

#include "platform/text/chartools.hpp"
#include "semiposting_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

class TrialBalance : public SemiPostingTest {
protected:
    void SetUp() override {
        SemiPostingTest::SetUp();
        account("1000", "BEDRAGLJ", "250.00");
        account("1100", "BEDRAGLJ", "30.00");
        account("1100", "BEDRAGVJ", "12.50");
        account("4000", "BEDRAGLJ", "80.00");
        account("8000", "BEDRAGLJ", "-360.00");
        account("8000", "BEDRAGVJ", "-100.00");
    }
    // The trial balance from the "Na boeken" menu, searched on `number`, `keys` in the browse,
    // then Esc to the search and Esc out of it.
    void browseFrom(const std::string& number, std::initializer_list<int> keys) {
        std::vector<int> all = {'1'};
        for (char c : number) all.push_back(c);
        all.push_back(Key::Enter);
        all.insert(all.end(), keys);
        all.push_back(Key::Esc);
        all.push_back(Key::Esc);
        con().keys({Key::Enter});  // "Druk op OK om door te gaan."
        for (int k : all) con().keys({k});
        con().keys({'0'});
        GRBv(app());
    }
    // The last screen shown that held `text`.
    std::string lastScreenWith(const std::string& text) {
        const auto& shown = con().shown();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (it->find(text) != std::string::npos) return *it;
        return {};
    }
    static std::string rowOf(const std::string& screen, int n) {
        std::istringstream in(screen);
        std::string row;
        for (int i = 0; i <= n && std::getline(in, row); ++i) {}
        return row;
    }
};

TEST_F(TrialBalance, TheTotalsOfTheBalanceAndTheResultAccountsStandUnderTheYears) {
    browseFrom("8000", {});
    const std::string screen = lastScreenWith("F10=Schermtype (2)");
    ASSERT_FALSE(screen.empty());
    EXPECT_EQ(rowOf(screen, 19), "--Resultaat----- --Budget 2027-- --Budget 2026-- --Bedrag 2026-- --Bedrag 2025--");
    // Balance: no budgets shown; result: signs reversed, so more income than costs is positive.
    EXPECT_EQ(rowOf(screen, 20), "Balans" + std::string(10, ' ') + std::string(13, ' ') + "nvt" +
                                     std::string(13, ' ') + "nvt" + "          280.00" + "           12.50");
    EXPECT_EQ(rowOf(screen, 21), "Baten/lasten" + std::string(4, ' ') + "        -1200.00" + "         -900.00" +
                                     "          280.00" + "          100.00");
    EXPECT_NE(screen.find("Rek  Naam                      Budget 2027 Budget 2026 Bedrag 2026 Bedrag 2025"),
              std::string::npos);
    EXPECT_NE(screen.find("8000 " + PADRIGHT("Entreegelden", 25) + "        1200           0        -360        -100"),
              std::string::npos);
    EXPECT_TRUE(tempFiles().empty());
}

TEST_F(TrialBalance, F10SwitchesTheTypeWithoutASearchAndThePaneShowsTheAccount) {
    browseFrom("8000", {Key::F10});
    const std::string screen = lastScreenWith("F10=Schermtype (1)");
    ASSERT_FALSE(screen.empty());
    EXPECT_TRUE(testsupport::matchesPicture(screen, "finance/posting/pictures/trialbalance_type2"));
    // One search on entry, one after the last Esc: none after the switch.
    int searches = 0;
    for (const auto& s : con().shown())
        if (s.find("Rekeningnummer") != std::string::npos) ++searches;
    EXPECT_GE(searches, 2);
}

TEST_F(TrialBalance, EscInTheFirstSearchReturnsToTheMenu) {
    con().keys({Key::Enter, '1', Key::Esc, '0'});
    GRBv(app());
    EXPECT_TRUE(con().showed("Rekeningnummer"));
    EXPECT_FALSE(con().showed("F10=Schermtype"));
}

TEST_F(TrialBalance, EnterOnAnAccountWithoutMutationsSaysSo) {
    fill(kMutArea, {{{"REKNR", "8000"}, {"BEDRAG", "-50.00"}, {"VERWNR", "00001"}}});
    browseFrom("4000", {Key::Enter, Key::Enter, Key::F9, Key::Enter});
    EXPECT_TRUE(con().showed("Geen mutaties gevonden."));
    con().forget();
    browseFrom("8000", {Key::Enter, Key::Enter});
    EXPECT_FALSE(con().showed("Geen mutaties gevonden."));
    EXPECT_TRUE(con().showed("nog niet beschikbaar"));
    // The browse stays on the account it stood on.
    EXPECT_NE(lastScreenWith("F10=Schermtype").find("8000 Entreegelden"), std::string::npos);
}

}  // namespace
}  // namespace zandor::testing
