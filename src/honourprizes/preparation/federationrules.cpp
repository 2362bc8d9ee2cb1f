// How one judge's federation prizes are spread over his animal groups.
//
// Each listed group earns whole(entries / N) prizes, one more when the remainder reaches the
// threshold M. The judge's target is the larger of the number of groups with at least M
// entries and what his whole federation count earns by the same rule. Then one pass raises
// groups (from group 18 down: a group not rounded up and with more than N entries) while the
// sum is below the target, and one pass lowers groups (from group 1 up: a group rounded up and
// holding more than two prizes) while the sum is above it. Each pass moves a group at most
// once, so a difference may remain; the summary's check lines show it.
#include <algorithm>

#include "honourprizes/preparation/preparation.hpp"

namespace zandor {

FederationPrizes distributeFederationPrizes(const GroupCounts& counts, const std::array<bool, 19>& listed,
                                            int federationCount, const FederationRule& rule) {
    const int n = rule.divisor;
    const auto roundedUp = [&rule](int entries) { return rule.roundedUp(entries); };
    const auto earned = [&rule](int entries) { return rule.earned(entries); };

    FederationPrizes result;
    int qualifying = 0;
    for (int g = 1; g <= 18; ++g) {
        if (!listed[static_cast<std::size_t>(g)]) continue;
        const int c = counts[static_cast<std::size_t>(g)];
        if (c >= rule.threshold) ++qualifying;
        result.prizes[static_cast<std::size_t>(g)] = earned(c);
        result.total += earned(c);
    }
    const int target = std::max(qualifying, earned(federationCount));

    for (int g = 18; g >= 1 && result.total < target; --g) {
        const int c = counts[static_cast<std::size_t>(g)];
        if (listed[static_cast<std::size_t>(g)] && !roundedUp(c) && c > n) {
            ++result.prizes[static_cast<std::size_t>(g)];
            ++result.total;
        }
    }
    for (int g = 1; g <= 18 && result.total > target; ++g) {
        int& p = result.prizes[static_cast<std::size_t>(g)];
        if (listed[static_cast<std::size_t>(g)] && roundedUp(counts[static_cast<std::size_t>(g)]) && p > 2) {
            --p;
            --result.total;
        }
    }
    return result;
}

}  // namespace zandor
