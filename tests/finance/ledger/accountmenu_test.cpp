// The fixed-data menu and the accounts menu: the daybooks named after their accounts when the
// accounts menu is left, and a table held elsewhere told without the menu.
#include "ledger_fixture.hpp"

namespace zandor::testing {
namespace account_menu {

class AccountMenu : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        // Accounts of daybooks 0 to 9 but 5; daybook 5 was named before.
        std::vector<testsupport::FieldValues> daybooks;
        for (int d = 0; d <= 9; ++d)
            if (d != 5)
                daybooks.push_back({{"REKNR", ledger::daybookAccount(d)}, {"NAAM", "Dagboek " + std::to_string(d)},
                                    {"BR", "B"}, {"RUBRIEK", "010"}, {"DC", "D"}});
        ledgerAccounts(daybooks);
        groups({{"010", "Liquide middelen"}});
        for (auto& name : app().show.aJournaalNaam) name = "oud";
    }
};

TEST_F(AccountMenu, LeavingTheAccountsMenuNamesTheDaybooksAfterTheirAccounts) {
    for (int leave : {int('0'), int(Key::Esc)}) {
        SCOPED_TRACE(leave);
        con().keys({'1', leave, Key::Esc});
        GRBf(app());
        EXPECT_TRUE(con().showed("Bladeren en wijzigen grootboekrekeningen"));
        EXPECT_EQ(app().show.aJournaalNaam[0], PADRIGHT("Dagboek 0", 25));
        EXPECT_EQ(app().show.aJournaalNaam[9], PADRIGHT("Dagboek 9", 25));
        EXPECT_EQ(app().show.aJournaalNaam[5], PADRIGHT("Onbekend", 25));
        EXPECT_FALSE(app().db.area(kRekArea).used());  // every table closed
    }
}

TEST_F(AccountMenu, AnAccountRenamedInTheBrowserRenamesItsDaybook) {
    con().keys({'1', '2', '1'});
    con().type("1000");
    con().keys({Key::Enter, Key::Enter});  // found; Enter changes it, from its name on
    con().type("Kas vereniging");
    con().keys({Key::Enter, Key::PgDn, 'J', Key::Esc, Key::Esc, Key::Esc, Key::Esc, Key::Esc});
    GRBf(app());
    EXPECT_TRUE(con().showed("Zijn de gewijzigde gegevens juist"));
    EXPECT_EQ(app().show.aJournaalNaam[0], PADRIGHT("Kas vereniging", 25));
}

TEST_F(AccountMenu, AnAccountsTableHeldElsewhereIsToldAndTheMenuNotShown) {
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kRekArea, true, 0).ok());
    con().keys({'1', Key::Enter, Key::Esc});
    GRBf(app());
    EXPECT_FALSE(con().showed("Bladeren en wijzigen grootboekrekeningen"));
    EXPECT_TRUE(con().showed("Het bestand Grootboekrekeningen is in gebruik bij een andere gebruiker."));
    EXPECT_EQ(app().show.aJournaalNaam[0], "oud");
}

}  // namespace account_menu
}  // namespace zandor::testing
