#pragma once
// Converting the club part of breeder numbers to the federations' new regions.
//
// A breeder number is a club part, "-" and a member number. The member number is looked up
// in the list of current breeder numbers ("Fokkersnummers.dat" in the DATA folder); the club
// part is taken from the list. A number that is not in the list, or that lies outside the
// federation's ranges, becomes "Verwijder". Each number changed is counted once per
// federation: converted (found, the club part taken from the list), not found (made
// "Verwijder": the list does not have it, or it has no member number) or skipped (made
// "Verwijder": out of the federation's range).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zandor {

class App;

// The member-number ranges of a federation (inclusive).
struct RegionRange {
    int low4, high4;  // four-digit numbers
    int low5, high5;  // five-digit numbers
};
inline constexpr RegionRange kRangeKln{9000, 9800, 40000, 59999};
inline constexpr RegionRange kRangeNbs{9800, 9999, 30000, 35000};

struct RegionCounts {
    int converted = 0;
    int notFound = 0;
    int skipped = 0;
};

// The club part of a member number in the list; nullopt when the list does not have it.
using ClubOfNumber = std::function<std::optional<std::string>(const std::string& number)>;

// The converted form of breeder number `number` (unchanged when it is blank, foreign "BTL" or
// has neither a club letter nor a member number), counted in `counts`.
std::string convertBreederNumber(std::string_view number, const RegionRange& range, const ClubOfNumber& clubOf,
                                 RegionCounts& counts);

// The run of the exhibitors menu: administrator only, once per show, after a backup.
void VPConvertRegio(App& app);

}  // namespace zandor
