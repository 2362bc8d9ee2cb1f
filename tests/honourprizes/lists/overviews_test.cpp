// The menu of overviews of awarded prizes, reached from the honour-prize menu.
#include "prizelists_fixture.hpp"

namespace zandor::prizetest {
namespace {

using Overviews = PrizeListTest;

TEST_F(Overviews, ReachedFromTheAwardingMenuWithEveryList) {
    // "3" the awarding menu, "5" its overviews, "6" an export not there yet.
    con().keys({'3', '5', '6', Key::Enter, Key::Esc, Key::Esc, Key::Esc});
    Ep(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("Overzichten toegekende prijzen"));
    for (const char* item : {"Lijsten voor de catalogus", "Uitbetaling geldprijzen per bank", "Export naar Excel",
                             "Controlelijst invoer in totalen"})
        EXPECT_TRUE(con().showed(item)) << item;
    EXPECT_TRUE(con().showed("Dit onderdeel van het programma is nog niet beschikbaar."));
}

}  // namespace
}  // namespace zandor::prizetest
