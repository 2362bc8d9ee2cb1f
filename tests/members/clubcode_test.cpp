// Removing a club code from every person.
#include "members_fixture.hpp"

#include "members/screens.hpp"

namespace zandor::memberstest {
namespace {

class ClubCodeTest : public MembersTest {
protected:
    void SetUp() override {
        MembersTest::SetUp();
        one().append(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Pluimvee Ede"}});
        one().exhibitor("1", "Een, E.", {{"SPC1", "  12"}, {"SPC2", "   7"}, {"SPC3", "  12"}});
        one().exhibitor("2", "Twee, T.", {{"SPC4", "  12"}}, true);
        one().exhibitor("3", "Drie, D.", {{"SPC1", "   7"}});
        one().adminPassword();
    }
};

TEST_F(ClubCodeTest, AdministratorClearsTheCodeInEveryFieldOfEveryPerson) {
    one().enter("0012");
    one().enter("geheim");
    one().type("J");
    one().type("J");
    // The run looks for a waiting key before every person (3 records): Enter goes on.
    one().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});  // ... and Klaar!
    VPDeleteLidvan(app());
    EXPECT_EQ(one().row(24).substr(0, 21), "Verwijderd: 3 stuks  ");
    WorkArea& first = one().find("1");
    EXPECT_EQ(first.text("SPC1"), "    ");
    EXPECT_EQ(first.text("SPC2"), "   7");  // the fields are not closed up
    EXPECT_EQ(first.text("SPC3"), "    ");
    EXPECT_EQ(one().find("2").text("SPC4"), "    ");
    EXPECT_EQ(one().find("3").text("SPC1"), "   7");
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

TEST_F(ClubCodeTest, UnknownCodeIsRefusedAndAnotherUserChangesNothing) {
    one().enter("99");  // not a club: the field stays
    one().keys({Key::Esc});
    VPDeleteLidvan(app());
    app().session.cUserNummer = "3";
    app().session.nUserNummer = 3;
    one().enter("12");
    one().keys({Key::Enter});  // "U bent niet bevoegd!"
    VPDeleteLidvan(app());
    EXPECT_EQ(one().find("1").text("SPC1"), "  12");
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::memberstest
