// The way from the show menu to the sales forms, and the relations of the sales tables.
#include "sales_fixture.hpp"
#include "show/show.hpp"
#include "startup/startup.hpp"

namespace zandor::salestest {
namespace {

TEST_F(SalesTest, RelationsFollowTheSalesRecordToItsKeyEntryAndExhibitor) {
    const WorkArea& ras = app().db.area(kRasArea);
    ASSERT_TRUE(cat().goTo(1).ok());
    ASSERT_TRUE(vrk().goTo(group).ok());
    EXPECT_EQ(cat().text("KOOI"), "   20 ");
    EXPECT_EQ(inz().text("NAAM").substr(0, 10), "Jansen, P.");
    EXPECT_EQ(AllTrim(ras.text("RAS")), "Wyandotte");
    // Any other kind of relation leaves them as they are.
    TThRelatie(app(), 3);
    ASSERT_TRUE(vrk().goTo(single).ok());
    EXPECT_EQ(cat().text("KOOI"), "   12 ");
}

using SalesMenu = showtest::ShowTest;

TEST_F(SalesMenu, ShowMenuLeadsThroughTheSalesMenusToTheRegistrationForms) {
    // "Verkoop", "Verkoop volgsysteem", "Registreren verkochte/uitbetaalde nummers", item 3.
    con().keys({'V', 'V', 'R', '3', Key::Esc, Key::Esc, Key::Esc, Key::Esc, Key::Esc});
    MainBranches::standard().TT(app());  // the show menu as the main menu opens it
    EXPECT_TRUE(con().showed("Uitbetaling EN verkocht in een keer registreren"));
    EXPECT_TRUE(con().showed("Invoeren per kas uitbetaald"));
    EXPECT_FALSE(cat().used());
    EXPECT_FALSE(vrk().used());
}

}  // namespace
}  // namespace zandor::salestest
