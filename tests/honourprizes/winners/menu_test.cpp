// The exhibitor lists reached from the overviews of awarded prizes, after the reminder.
#include "winners_fixture.hpp"

namespace zandor::prizetest {
namespace {

using ExhibitorListsMenu = WinnersTest;

TEST_F(ExhibitorListsMenu, TheReminderComesOnceAndEscOnItLeaves) {
    // Esc on the reminder: no menu.
    con().keys({Key::Esc});
    EPeb(app(), {});
    EXPECT_FALSE(con().showed("Submenu inzenders etc."));
    // The counts not there yet; the menu again on that item; "Einde".
    con().forget();
    con().keys({Key::Enter, '2', Key::Enter, '0'});
    EPeb(app(), {});
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("Heeft u de predikaatprijzen al toegekend?"));
    EXPECT_TRUE(con().showed("Dit onderdeel van het programma is nog niet beschikbaar."));
    // The counts handed in are run.
    int counted = 0;
    con().keys({Key::Enter, '2', '0'});
    EPeb(app(), [&counted](App&) { ++counted; });
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(con().pendingKeys(), 0u);
}

TEST_F(ExhibitorListsMenu, ReachedFromTheOverviews) {
    // The honour-prize menu, its awarding menu, the overviews, the exhibitor lists.
    con().keys({'3', '5', '2', Key::Enter, '0', Key::Esc, Key::Esc, Key::Esc});
    Ep(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    for (const char* item : {"Lijsten voor inzenders / uitgifte EP", "Aantallen + totalen per geldprijs",
                             "Adresetiketten van winnaars EP", "Export adressen van winnaars naar Excel"})
        EXPECT_TRUE(con().showed(item)) << item;
}

}  // namespace
}  // namespace zandor::prizetest
