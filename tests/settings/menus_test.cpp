// The show-settings menus.
#include "settings_fixture.hpp"

namespace zandor::testing {
namespace {

using Menus = SettingsTest;

TEST_F(Menus, TheAnimalOfficeItemShowsTheNewValueWhenTheMenuComesBack) {
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) { s.mm_cAnimalOffice = "N"; }));
    con().type("7");  // "Gebruikt u Animal Office (nu Nee)"
    password();
    fields({"J"});
    con().type("J");
    con().keys({Key::Esc});
    SYSc_bg(app());
    EXPECT_TRUE(con().showed("Gebruikt u Animal Office (nu Nee)"));
    EXPECT_TRUE(con().showed("Gebruikt u Animal Office (nu Ja)"));
}

TEST_F(Menus, TheMenuShowsItsEightItemsAgainAfterASubmenu) {
    con().type("1");          // the submenu of the animal groups
    con().keys({Key::Esc});   // back
    con().keys({Key::Esc});   // and out
    SYSc_b(app());
    EXPECT_TRUE(con().showed("Namen diergroepen en afkortingen"));
    EXPECT_NE(con().snapshot().find("Overige showinstellingen"), std::string::npos);
    EXPECT_NE(con().snapshot().find("Instellingen diergroepen/bonden"), std::string::npos);
    EXPECT_EQ(app().session.nMKHistorieAantal, 0);
}

}  // namespace
}  // namespace zandor::testing
