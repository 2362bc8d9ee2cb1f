// The two items of "Verkoop volgsysteem" that lead to the sale cards.
#include "platform/zandor/zandor.hpp"
#include "show/show.hpp"
#include "startup/startup.hpp"
#include "show/show_fixture.hpp"

namespace zandor::salestest {
namespace {

using CardMenus = showtest::ShowTest;

TEST_F(CardMenus, TheTrackingMenuLeadsToTheSaleCardsAndToPuttingUpForSale) {
    // "Verkoop", "Verkoop volgsysteem", item 1 and back, item 2 and back, then out.
    con().keys({'V', 'V', '1', Key::Esc, '2', Key::Esc, Key::Esc, Key::Esc, Key::Esc});
    MainBranches::standard().TT(app());  // the show menu as the main menu opens it
    EXPECT_TRUE(con().showed("Alle nummers op opnieuw afdrukken zetten"));
    EXPECT_TRUE(con().showed("Lijst van de te koop gezette nummers (dierinfo)"));
    EXPECT_FALSE(con().showed("nog niet beschikbaar"));
    EXPECT_FALSE(vrk().used());
}

}  // namespace
}  // namespace zandor::salestest
