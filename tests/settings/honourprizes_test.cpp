// The kinds of honour prizes (sysc_bda) and the two honour-prize switches (SYSc_bdb).
#include "settings_fixture.hpp"

namespace zandor::testing {
namespace {

using HonourPrizes = SettingsTest;

TEST_F(HonourPrizes, KindNamesGetACapitalAndAbbreviationsCapitals) {
    fields({"eigen prijs  ", "hp"});
    con().keys({Key::PgDn});
    password();
    con().type("J");
    sysc_bda(app());
    EXPECT_EQ(stored().aEpSoort[0], (NaamAfkorting{"Eigen prijs", "HP"}));
    EXPECT_EQ(con().row(4).substr(0, 2), " 1");
    EXPECT_EQ(con().row(21).substr(6, 4), "Leeg");
}

TEST_F(HonourPrizes, AClearedFieldStoresAnEmptyName) {
    con().type(" ");  // the first typed key clears the field
    con().keys({Key::Enter, Key::PgDn});
    password();
    con().type("J");
    sysc_bda(app());
    EXPECT_EQ(stored().aEpSoort[0].naam, "");
}

TEST_F(HonourPrizes, AnotherUserIsRefusedAfterTheForm) {
    becomeUser(5);
    const auto before = stored().aEpSoort;
    fields({"Anders"});
    con().keys({Key::PgDn, Key::Enter});
    sysc_bda(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    EXPECT_EQ(stored().aEpSoort, before);
}

TEST_F(HonourPrizes, ALockHeldElsewhereShowsTheFormAgainWithTheTypedValues) {
    auto other = another();
    auto held = std::make_unique<SettingsLock>(other->app);
    fields({"Eerste"});
    con().keys({Key::PgDn});
    password();
    con().type("J");
    con().keys({Key::Enter});  // "Instellingen zijn niet bewaard."
    con().keys({Key::Esc});    // the form again: leave it
    sysc_bda(app());
    EXPECT_TRUE(con().showed("Instellingen zijn niet bewaard."));
    EXPECT_NE(con().row(4).find("Eerste"), std::string::npos) << con().row(4);
    EXPECT_NE(stored().aEpSoort[0].naam, "Eerste");
}

TEST_F(HonourPrizes, TheTwoSwitches) {
    password();
    fields({"j", "n"});
    con().type("J");
    SYSc_bdb(app());
    EXPECT_EQ(stored().mm_EpAfkortingAan, "J");
    EXPECT_EQ(stored().mm_EpPerKasUitbetalen, "N");
}

TEST_F(HonourPrizes, ASwitchOtherThanJOrNIsRefused) {
    password();
    fields({"X"});
    con().keys({Key::Home});
    fields({"N", "J"});
    con().type("J");
    SYSc_bdb(app());
    EXPECT_EQ(stored().mm_EpAfkortingAan, "N");
    EXPECT_EQ(stored().mm_EpPerKasUitbetalen, "J");
}

}  // namespace
}  // namespace zandor::testing
