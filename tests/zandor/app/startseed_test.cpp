// The random generator behind the random recoding of the exhibitors and the drawn cage order.
#include <gtest/gtest.h>

#include <vector>

#include "zandor/workstation.hpp"

namespace zandor {
namespace {

std::vector<std::uint32_t> draws(Random& random) {
    std::vector<std::uint32_t> v;
    for (int i = 0; i < 4; ++i) v.push_back(random());
    return v;
}

// Every start drew the same numbers, so the "random" recoding and the drawn cage order came
// out the same each time: the generator was never seeded. Each start seeds it from the system;
// a test that needs one sequence sets the seed itself.
TEST(StartSeed, EveryStartDrawsOtherNumbersAndASetSeedRepeats) {
    const std::string folder = coretest::scratchFolder("startseed");
    coretest::Workstation first(folder);
    coretest::Workstation second(folder);
    EXPECT_NE(draws(first.app.random), draws(second.app.random));
    first.app.random = Random(7);
    second.app.random = Random(7);
    EXPECT_EQ(draws(first.app.random), draws(second.app.random));
}

}  // namespace
}  // namespace zandor
