// The menu of the judging-day preparation: leaving it, and coming back to it after an item.
#include "honourprizes/preparation/preparation.hpp"
#include "honourprizes/honourprizes_fixture.hpp"

namespace zandor::prizetest {
namespace {

TEST_F(PrizeTest, PreparationMenuIsLeftWithEscOrZeroAndComesBackOnShowPrizes) {
    const std::vector<std::vector<int>> scripts = {
        {Key::Esc},
        {'0'},
        {'3', Key::Enter, Key::Esc, Key::Esc},  // the calculation: its notice, Esc in its form
    };
    for (const auto& keys : scripts) {
        app().db.area(kEpiArea).clearRelations();
        for (int key : keys) one().keys({key});
        EPb(app());
        EXPECT_EQ(one().con.pendingKeys(), 0u) << keys.size();
        EXPECT_EQ(app().db.area(kEpiArea).relationCount(), 9) << keys.size();
    }
}

}  // namespace
}  // namespace zandor::prizetest
