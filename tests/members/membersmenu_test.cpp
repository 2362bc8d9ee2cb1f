// The exhibitors menu: its tables, and what happens when they cannot be opened.
#include "members_fixture.hpp"

namespace zandor::memberstest {
namespace {

TEST_F(MembersTest, MenuOpensItsTablesAndClosesAllOnEsc) {
    (void)app().db.closeAll();
    one().keys({Key::Esc});
    Vp(app());
    EXPECT_NE(one().con.snapshot().find("Ongedaan maken van verwijderingen"), std::string::npos);
    for (int area : {kInzArea, kSpcArea, kMeewArea, kFinArea}) EXPECT_FALSE(app().db.area(area).used()) << area;
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

TEST_F(MembersTest, MenuIsNotShownWhileAnotherWorkstationHasTheExhibitorsExclusively) {
    (void)app().db.closeAll();
    Workstation two(folder);
    ASSERT_TRUE(openShowTable(two.app, kInzArea, true, 0).ok());
    one().keys({Key::Enter});  // the message that the exhibitors are in use; no menu
    Vp(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(one().con.snapshot().find("Ongedaan maken van verwijderingen"), std::string::npos);
    EXPECT_FALSE(app().db.area(kFinArea).used());
}

}  // namespace
}  // namespace zandor::memberstest
