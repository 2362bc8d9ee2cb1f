// The close request while browsing a code table ends the browser and the menus above it, and
// leaves no table of the show open.
#include "basedata/basedata.hpp"
#include "basedata_fixture.hpp"

namespace zandor::basedatatest {
namespace {

TEST_F(BaseDataTest, TheCloseRequestInTheBrowserClosesEveryTable) {
    one().open(kRasArea);
    one().open(kGroepArea);
    one().append(kRasArea, {{"RASCD", "01   1"}, {"RAS", "Ancona"}});
    DBCLOSEALL(app());
    // Breeds, browse, code order, the search as proposed, then the close request.
    one().keys({'2', '2', '1', Key::Enter, Key::Enter, Key::CtrlQ});
    OH(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_TRUE(one().con.keyboard().closeRequested());
    for (int n : {kRasArea, kGroepArea, kCatArea}) EXPECT_FALSE(app().db.area(n).used()) << n;
    auto other = another();
    EXPECT_TRUE(openShowTable(other->app, kRasArea, true, 0).ok()) << "the table is free for exclusive use";
}

}  // namespace
}  // namespace zandor::basedatatest
