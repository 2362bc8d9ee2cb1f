// Who may store the financial settings: the fee screens users 8 and 9 with their own
// password, the other screens the administrator with his.
#include "finance/finance_fixture.hpp"

namespace zandor::testing {
namespace {

struct Access {
    const char* name;
    void (*screen)(App&);
    int user;
    const char* password;  // nullptr: no password is asked
    const char* message;   // nullptr: stored
};

// Each screen is given one changed value: the first fee (1.23) or the first VAT rate (20).
bool changed(const ShowSettings& s) {
    return s.aFinancieelGeld[0].senior == Money::cents(123) || s.mm_btw1 == Rate::whole(20);
}

class Rights : public FinanceTest, public ::testing::WithParamInterface<Access> {};

TEST_P(Rights, DecideWhetherTheChangeIsStored) {
    const Access& c = GetParam();
    becomeUser(c.user);
    fields({c.screen == &SYSc_bea1 ? "1.23" : "20"});
    pageDown();
    if (c.password) password(c.password);
    if (c.message) {
        con().keys({Key::Enter});
        if (c.password) con().keys({Key::Esc});  // a mistyped password: the form again, left
    } else {
        con().type("J");  // "Zijn de gewijzigde gegevens juist"
    }
    c.screen(app());
    if (c.message) {
        EXPECT_TRUE(con().showed(c.message)) << c.name;
    }
    EXPECT_EQ(changed(stored()), c.message == nullptr) << c.name;
    EXPECT_EQ(changed(app().show), c.message == nullptr) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rights,
    ::testing::Values(
        Access{"fees_user7", &SYSc_bea1, 7, nullptr, "U bent niet bevoegd voor dit onderdeel"},
        Access{"fees_user8", &SYSc_bea1, 8, "acht", nullptr},
        Access{"fees_user8_wrong", &SYSc_bea1, 8, "geheim", "Fout wachtwoord. U bent niet bevoegd!"},
        Access{"fees_user9", &SYSc_bea1, 9, "geheim", nullptr},
        Access{"vat_user7", &SYSc_bed, 7, nullptr, "U bent niet bevoegd!"},
        Access{"vat_user8", &SYSc_bed, 8, nullptr, "U bent niet bevoegd!"},
        Access{"vat_user9", &SYSc_bed, 9, "geheim", nullptr},
        Access{"vat_user9_wrong", &SYSc_bed, 9, "acht", "Fout wachtwoord! U bent niet bevoegd."}),
    [](const auto& info) { return std::string(info.param.name); });

// A finance user or administrator without a password could store the settings unasked
// (the password was only asked when one was set). Now he sets one first.
TEST_F(FinanceTest, WithoutAPasswordOneIsSetBeforeAnythingIsStored) {
    ASSERT_TRUE(saveUsers(app(), [](UsersFile& f) {
        f.setPassword(8, "", PasswordHashCost::minimum());
        f.setPassword(9, "", PasswordHashCost::minimum());
    }));
    for (int user : {8, 9}) {
        becomeUser(user);
        fields({"1.23"});
        pageDown();
        con().keys({Key::Esc, Key::Esc});  // no password set: nothing stored; the form again, left
        SYSc_bea1(app());
        EXPECT_NE(stored().aFinancieelGeld[0].senior, Money::cents(123)) << user;
    }
    becomeUser(9);
    fields({"20"});
    pageDown();
    fields({"nieuw", "nieuw"});  // the new password, twice
    con().type("J");
    SYSc_bed(app());
    EXPECT_TRUE(con().showed("Er is nog geen wachtwoord voor"));
    EXPECT_EQ(stored().mm_btw1, Rate::whole(20));
    EXPECT_TRUE(UsersFile::load(app()).verify(9, "nieuw"));
}

// Regression: a mistyped password at the save closed the fee form and dropped what was typed.
// Now the form comes again as typed, and the right password stores it.
TEST_F(FinanceTest, AMistypedPasswordGivesTheFormAgainAsTyped) {
    becomeUser(8);
    fields({"1.23"});
    pageDown();
    password("geheim");
    con().keys({Key::Enter});  // "Fout wachtwoord. U bent niet bevoegd!"
    pageDown();                // the typed 1.23 is still there
    password("acht");
    con().type("J");
    SYSc_bea1(app());
    EXPECT_TRUE(con().showed("Fout wachtwoord. U bent niet bevoegd!"));
    EXPECT_EQ(stored().aFinancieelGeld[0].senior, Money::cents(123));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

TEST_F(FinanceTest, ASaveThatCannotTakeTheSettingsLockSaysSo) {
    auto other = another();
    SettingsLock held(other->app);
    ASSERT_TRUE(held);
    fields({"j"});
    password();
    con().type("J");
    con().keys({Key::Enter, Key::Esc});  // the failure; then the form again, left
    SYSc_bef(app());
    EXPECT_TRUE(con().showed("Instellingen zijn niet bewaard."));
    EXPECT_EQ(app().show.mm_IncassoInvullenBijInschrijven, "N");
    EXPECT_EQ(stored().mm_IncassoInvullenBijInschrijven, "N");
}

TEST_F(FinanceTest, NeeReadsTheTypedValuesAgainAndAsksTheRightAgain) {
    fields({"j"});
    password();
    con().keys({Key::Enter});  // Nee is proposed
    pageDown();                // the typed "J" is still there
    password();
    con().type("J");
    SYSc_bef(app());
    EXPECT_EQ(stored().mm_IncassoInvullenBijInschrijven, "J");
}

TEST_F(FinanceTest, ItemFiveOfTheShowSettingsOpensTheFinancialMenu) {
    con().type("5");                       // "Financiële instellingen"
    con().type("8");                       // "Incassogegevens bij inschrijven"
    con().keys({Key::Esc});                // leaves the screen
    con().keys({Key::Esc, Key::Esc});      // both menus
    SYSc_b(app());
    EXPECT_TRUE(con().showed("Instellingen financieel"));
    EXPECT_TRUE(con().showed("Koppeling rekeningnummers voor bijzondere acties"));
    EXPECT_TRUE(con().showed("Incasso inzenders"));
}

}  // namespace
}  // namespace zandor::testing
