// The base-data menus: which tables each item opens, and the country list after "Landen".
#include <functional>

#include "basedata/basedata.hpp"
#include "basedata_fixture.hpp"

namespace zandor::basedatatest {
namespace {

void baseDataMenu(App& app) { OH(app); }
void judgesMenu(App& app) { MEEWERK(app); }

struct MenuCase {
    const char* name;
    std::function<void(App&)> menu;
    int item;
    std::vector<int> open;  // the work areas in use while the submenu waits
    int codeTable;          // the table the submenu browses, in its code order
};

class MenuItems : public BaseDataTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuItems, ItemOpensItsTablesAndTheUseCheckTable) {
    const MenuCase& c = GetParam();
    one().keys({'0' + c.item});
    try {
        c.menu(app());
        ADD_FAILURE() << c.name << ": the menu ended before the submenu waited";
    } catch (const ScriptExhausted&) {
    }
    std::vector<int> open;
    for (int n = 1; n <= 32; ++n)
        if (app().db.area(n).used()) open.push_back(n);
    EXPECT_EQ(open, c.open) << c.name;
    EXPECT_TRUE(app().db.area(c.codeTable).inOrder(kCodeOrder)) << c.name;
    EXPECT_NE(one().con.snapshot().find("Bladeren en wijzigen"), std::string::npos) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, MenuItems,
    ::testing::Values(MenuCase{"show groups", baseDataMenu, 1, {kCatArea, kSubshowArea}, kSubshowArea},
                      MenuCase{"breeds", baseDataMenu, 2, {kCatArea, kRasArea, kGroepArea}, kRasArea},
                      MenuCase{"clubs", baseDataMenu, 6, {kInzArea, kSpcArea}, kSpcArea},
                      MenuCase{"countries", baseDataMenu, 7, {kLandArea}, kLandArea},
                      MenuCase{"points-card groups", baseDataMenu, 8, {kRasArea, kGroepArea}, kGroepArea},
                      MenuCase{"judges", judgesMenu, 1, {kCatArea, kKeurmArea}, kKeurmArea},
                      MenuCase{"staff", judgesMenu, 2, {kInzArea, kMeewArea}, kMeewArea}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n) if (ch == ' ' || ch == '-') ch = '_';
        return n;
    });

TEST_F(BaseDataTest, BreedsFollowTheirPointsCardGroup) {
    one().keys({'2'});
    try {
        OH(app());
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(app().db.area(kRasArea).relationCount(), 1);
}

TEST_F(BaseDataTest, PointsCardGroupsHaveNoPrintSelection) {
    // Groups; print selection: refused with a message; leave the submenu and the menu.
    one().keys({'8', '3', Key::Enter, Key::Esc, Key::Esc});
    OH(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_FALSE(app().db.area(kGroepArea).used());  // all tables closed when the menu is left
}

TEST_F(BaseDataTest, LeavingTheCountriesReloadsTheCountryList) {
    one().open(kLandArea);
    one().append(kLandArea, {{"LANDCD", "NL "}, {"LAND", "Nederland"}, {"TAAL", "N"}});
    ASSERT_TRUE(app().db.closeAll().ok());
    one().keys({'7', Key::Esc, Key::Esc});
    OH(app());
    ASSERT_EQ(app().session.aLand.size(), 1u);
    EXPECT_EQ(app().session.aLand[0].first, "NL");
}

// F2 in the entry form browses the codes; Esc in its order menu returns to the same entry.
TEST_F(BaseDataTest, BrowseFromTheEntryFormReturnsToTheForm) {
    one().open(kKeurmArea);
    one().keys({Key::F2, Key::Esc});  // the order menu of the browse, left at once
    one().enter("150");
    one().enter("Jansen");
    one().keys({Key::PgDn, 'J', Key::Esc});
    OHaEdit(app(), app().db.area(kKeurmArea), CodeFormMode::invoeren);
    EXPECT_EQ(codes(kKeurmArea), std::vector<std::string>{" 150"});
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::basedatatest
