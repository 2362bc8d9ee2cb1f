// The way from the sales menus to the pay-out lists and the sale overviews.
#include <gmock/gmock.h>

#include "payouts_fixture.hpp"
#include "show/show.hpp"
#include "startup/startup.hpp"

namespace zandor::payouttest {
namespace {

using ::testing::HasSubstr;

TEST_F(PayoutTest, TrackingMenuLeadsToThePayOutListsAndTheOverviews) {
    sold(forty, "20261212");
    con().keysOnlyForWaits();
    // "Verkoop", "Verkoop volgsysteem", "Betalingsoverzichten kas/bank", the bank pay-out list
    // as proposed, then back to the tracking menu.
    con().keys({'V', 'V', '5', '4', Key::Enter, Key::Enter, 'J'});
    acceptDocument();
    con().keys({Key::Esc});
    // "Totaaloverzichten verkochte nummers", its progress totals on the screen and back.
    con().keys({'6', '1', Key::Enter, 'J', Key::Esc, Key::Esc});
    // "Registreren verkochte/uitbetaalde nummers", its progress totals, and out.
    con().keys({'R', '6', Key::Enter, 'J', Key::Esc, Key::Esc, Key::Esc, Key::Esc, Key::Esc});
    MainBranches::standard().TT(app());  // the show menu as the main menu opens it
    EXPECT_THAT(document("Verkoop Uitbetaling - overzicht met banknummers"), HasSubstr(line({"Totaal", "36.00"})));
    EXPECT_TRUE(con().showed("Lijst per kas uitbetaalde bedragen (dierinfo)"));
    EXPECT_TRUE(con().showed("Gespecificeerd totaaloverzicht verkocht"));
    EXPECT_FALSE(con().showed("nog niet beschikbaar"));
    // The progress totals shown from the overviews menu, and again from the registration menu.
    const auto& shown = con().shown();
    const auto holding = [&shown](std::size_t from, const char* text) {
        for (std::size_t i = from; i < shown.size(); ++i)
            if (shown[i].find(text) != std::string::npos) return i;
        return shown.size();
    };
    const std::size_t overviewsMenu = holding(0, "Export Excel");
    const std::size_t fromOverviews = holding(overviewsMenu, "Opbrengst is excl.");
    const std::size_t registration = holding(fromOverviews, "Uitbetaling EN verkocht in een keer registreren");
    EXPECT_LT(holding(registration, "Opbrengst is excl."), shown.size());
}

}  // namespace
}  // namespace zandor::payouttest
