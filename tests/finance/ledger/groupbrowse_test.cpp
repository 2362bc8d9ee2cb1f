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

// A group whose record another workstation holds is not deleted, used by an account or not:
// the lock comes first, and the user is told what was not stored and in which table.
TEST_F(GroupBrowse, AGroupAnotherWorkstationHoldsIsToldAndStays) {
    struct Case {
        std::uint32_t recno;  // also the row in the browse, from the top
        const char* number;
    };
    const Case cases[] = {{1, "010"}, {2, "100"}};  // 100 is used by an account
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kRubArea, false, 0).ok());
    for (const Case& c : cases) {
        WorkArea& held = other->app.db.area(kRubArea);
        ASSERT_TRUE(held.goTo(c.recno).ok() && held.lockRecord(c.recno, 0).ok());
        con().forget();
        con().keys({'2'});
        for (std::uint32_t row = 1; row < c.recno; ++row) con().keys({Key::Down});
        con().keys({Key::Del, 'J', Key::Enter, Key::Esc, '0'});  // the question, the message, out
        GRBfb(app());
        EXPECT_TRUE(con().showedTogether("Het verwijderen van rubriek " + std::string(c.number) + " is niet opgeslagen in het bestand",
                                         tableCaption(kRubArea)))
            << c.number;
        EXPECT_FALSE(con().showed("Verwijderen niet toegestaan")) << c.number;
        EXPECT_FALSE(storedGroups()[c.recno - 1].deleted) << c.number;
        held.release();
    }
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

// The narrow list with the detail pane: number, name and the date of the last change of the
// group under the cursor (none for a group never stamped); "(1)" offers the wide list.
TEST_F(GroupBrowse, TheDetailPaneShowsTheGroupUnderTheCursor) {
    app().user.m_BladerschermType = 2;
    browse({Key::Del, 'J'});  // 010 deleted, and so stamped
    bool numberShown = false, stampShown = false, noStampShown = false;
    for (const std::string& screen : con().shown()) {
        std::vector<std::string> rows;
        for (std::size_t at = 0; at <= screen.size();) {
            const std::size_t end = std::min(screen.find('\n', at), screen.size());
            rows.push_back(screen.substr(at, end - at));
            at = end + 1;
        }
        if (rows.size() < 7) continue;
        // Row 3: the list's first row and, in the pane, the number; row 4: the list's second
        // row and the name; row 6: the date.
        const auto pane = [&rows](int row) { return rows[static_cast<std::size_t>(row)]; };
        numberShown = numberShown || (pane(3).find("010", pane(3).find("010") + 3) != std::string::npos &&
                                      pane(4).find("Eigen vermogen") != std::string::npos);
        stampShown = stampShown || pane(6).find("16-12-2026") != std::string::npos;
        noStampShown = noStampShown || (pane(4).find("Eigen vermogen") != std::string::npos &&
                                        pane(6).find("-20") == std::string::npos);
    }
    EXPECT_TRUE(numberShown);
    EXPECT_TRUE(noStampShown);
    EXPECT_TRUE(stampShown);
    EXPECT_TRUE(con().showed("F10=Schermtype (1)"));
}

}  // namespace group_browse
}  // namespace zandor::testing
