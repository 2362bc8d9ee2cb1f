// The spreading of one judge's federation prizes over his animal groups, on the worked
// examples of the KLN and NBS rules.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "honourprizes/preparation/preparation.hpp"

namespace zandor {
namespace {

struct Case {
    std::string name;
    std::map<int, int> entries;  // listed group -> entries
    // Given separately because it need not be the sum of the entries: one case sets 45 against a
    // single group of 20.
    int federationCount;
    FederationRule rule;
    // A group left out is still checked, against 0.
    std::map<int, int> prizes;   // group -> prizes (groups not named get none)
    int total;
};

TEST(FederationPrizes, SpreadOverTheJudgesGroups) {
    // Entries per prize, then the remainder that earns one more: 39 entries give 1 prize, and the
    // 19 left make it 2.
    const FederationRule kln{20, 11};
    // The groups are rounded one by one, then moved towards the rounded federation count. In the
    // first case 2, 1 and 1 make 4, but 94 gives 5, so group 3 is raised; in the second 3, 1 and 1
    // make 5, but 79 gives 4, so group 1 is lowered.
    const Case cases[] = {
        {"raised from the highest group", {{1, 39}, {2, 28}, {3, 27}}, 94, kln, {{1, 2}, {2, 1}, {3, 2}}, 5},
        {"lowered from the lowest group", {{1, 55}, {2, 12}, {3, 12}}, 79, kln, {{1, 2}, {2, 1}, {3, 1}}, 4},
        {"no group to lower keeps one too many", {{1, 11}, {2, 31}, {4, 32}}, 74, kln, {{1, 1}, {2, 2}, {4, 2}}, 5},
        {"every group of the threshold gets one", {{1, 12}, {2, 12}, {3, 12}, {4, 12}}, 48, kln,
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 4},
        {"no group above the divisor to raise", {{1, 5}, {2, 5}, {3, 5}, {4, 5}}, 20, kln, {}, 0},
        {"a group of exactly the divisor is never raised", {{1, 20}}, 45, kln, {{1, 1}}, 1},
        {"a remainder equal to the threshold earns one", {{1, 11}, {2, 30}, {3, 31}}, 72, kln,
         {{1, 1}, {2, 1}, {3, 2}}, 4},
        {"NBS pigeons rounded up", {{5, 179}}, 179, {15, 10}, {{5, 12}}, 12},
        {"NBS pigeons rounded down when no remainder reaches the threshold", {{5, 179}}, 179, {15, 15}, {{5, 11}}, 11},
    };
    for (const Case& c : cases) {
        GroupCounts counts{};
        // Indexed by group number, 1 to 18; slot 0 stays unused.
        std::array<bool, 19> listed{};
        for (const auto& [g, n] : c.entries) {
            counts[static_cast<std::size_t>(g)] = n;
            listed[static_cast<std::size_t>(g)] = true;
        }
        const FederationPrizes got = distributeFederationPrizes(counts, listed, c.federationCount, c.rule);
        for (int g = 1; g <= 18; ++g) {
            const auto want = c.prizes.count(g) ? c.prizes.at(g) : 0;
            EXPECT_EQ(got.prizes[static_cast<std::size_t>(g)], want) << c.name << ", group " << g;
        }
        EXPECT_EQ(got.total, c.total) << c.name;
    }
}

}  // namespace
}  // namespace zandor
