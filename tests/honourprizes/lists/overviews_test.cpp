// The menu of overviews of awarded prizes, reached from the honour-prize menu.
#include "prizelists_fixture.hpp"

namespace zandor::prizetest {
namespace {

using Overviews = PrizeListTest;

TEST_F(Overviews, ReachedFromTheAwardingMenuWithEveryList) {
    // "3" the awarding menu, "5" its overviews.
    con().keys({'3', '5', Key::Esc, Key::Esc, Key::Esc});
    Ep(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("Overzichten toegekende prijzen"));
    for (const char* item : {"Lijsten voor de catalogus", "Inzenders / uitgifte ereprijzen",
                             "Uitbetaling geldprijzen per bank", "Bonden / speciaalclubs", "Export naar Excel",
                             "Controlelijst invoer in totalen"})
        EXPECT_TRUE(con().showed(item)) << item;
}

// "Lijsten voor de catalogus" opens the submenu of the four catalogue lists; "Einde" goes back.
TEST_F(Overviews, CatalogueListsHaveTheirOwnMenu) {
    con().keys({'3', '5', '1', '0', Key::Esc, Key::Esc, Key::Esc});
    Ep(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("Submenu prijzen catalogus"));
    for (const char* item : {"Standaardlijst", "Lijst op inzender", "Lijst op kooinummer", "Speciale lijst op inzender"})
        EXPECT_TRUE(con().showed(item)) << item;
}

}  // namespace
}  // namespace zandor::prizetest
