// The account group browser: Enter changes a group, Del deletes a group no account uses and
// brings a deleted one back, F2 in the entering form looks through the groups without a form.
#include "groups_fixture.hpp"

namespace zandor::testing {
namespace group_browse {

class GroupBrowse : public GroupsTest {
protected:
    void SetUp() override {
        GroupsTest::SetUp();
        groups({{"010", "Eigen vermogen"}, {"100", "Liquide middelen"}, {"170", "-Schulden"}});
        groupedAccounts({{"1000", "Kas", "100"}});
    }
    // Menu item 2, the keys in the browser, Esc and Einde.
    void browse(std::initializer_list<int> keys) {
        con().keys({'2'});
        con().keys(keys);
        con().keys({Key::Esc, '0'});
        GRBfb(app());
    }
};

TEST_F(GroupBrowse, AGroupThatAnAccountUsesIsNotDeleted) {
    browse({Key::Down, Key::Del, 'J', Key::Enter});
    EXPECT_TRUE(con().showedTogether("Deze rubriek is gebruikt. Verwijderen niet toegestaan!", "Niet toegestaan"));
    EXPECT_FALSE(storedGroups()[1].deleted);
}

// Del on an unused group deletes it with a new stamp; Del on it again brings it back (the
// question proposes Ja); the delete question proposes Nee.
TEST_F(GroupBrowse, DelDeletesAnUnusedGroupAndBringsItBack) {
    browse({Key::Del, 'J'});
    auto stored = storedGroups();
    EXPECT_TRUE(stored[0].deleted);
    EXPECT_FALSE(isEmptyStamp(stored[0].stamp));
    browse({Key::Down, Key::Down, Key::Del, Key::Enter});  // the deleted 170: Ja proposed
    browse({Key::Down, Key::Del, Key::Enter});              // the live 100: Nee proposed
    stored = storedGroups();
    EXPECT_TRUE(stored[0].deleted);
    EXPECT_FALSE(stored[1].deleted);
    EXPECT_FALSE(stored[2].deleted);
    EXPECT_TRUE(con().showed("Verwijdering ongedaan maken"));
    EXPECT_TRUE(con().showed("Verwijderd"));
}

// A deleted group whose number has been given to a live group meanwhile stays deleted.
TEST_F(GroupBrowse, ADeletedGroupWhoseNumberIsLiveAgainStaysDeleted) {
    groups({{"170", "Kortlopende schulden"}});
    browse({Key::Down, Key::Down, Key::Del, Key::Enter, Key::Enter});
    const auto stored = storedGroups();
    EXPECT_TRUE(stored[2].deleted);
    EXPECT_TRUE(con().showed("Rubriek 170 bestaat al. Herstellen is niet mogelijk."));
}

TEST_F(GroupBrowse, EnterChangesTheGroupUnderTheCursor) {
    con().keys({'2', Key::Down, Key::Enter});
    con().keys({Key::CtrlY});
    con().type("Geldmiddelen");
    con().keys({Key::Enter});
    con().type("J");
    con().keys({Key::Esc, '0'});
    GRBfb(app());
    const auto stored = storedGroups();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[1].name, "Geldmiddelen");
    EXPECT_TRUE(con().showed("ENTER=Wijzigen"));
}

// F2 in the entering form: the browser over the form, Enter opens no form; Esc returns to
// the form, which reads its field again.
TEST_F(GroupBrowse, F2LooksThroughTheGroupsFromTheForm) {
    con().keys({'1', Key::F2, Key::Enter, Key::Esc, Key::Esc, '0'});
    GRBfb(app());
    EXPECT_FALSE(con().showed("ENTER=Wijzigen"));
    EXPECT_TRUE(con().showed("DEL=Verwijderen"));
    EXPECT_EQ(storedGroups().size(), 3u);
}

}  // namespace group_browse
}  // namespace zandor::testing
