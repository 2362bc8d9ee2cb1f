#pragma once
// The automatic entry-fee calculation: the values the user reviews before it runs (filled from
// the financial settings), the fee of one exhibitor from his counts and entries, and the run
// over all exhibitors that writes their fee records.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finance/fees/feerecord.hpp"
#include "platform/text/money.hpp"
#include "platform/zandor/app/showsettings.hpp"
#include "platform/zandor/tablekit/runs.hpp"

namespace zandor {

class App;

// The kind of an exhibitor, which decides the amounts he is charged.
enum class ExhibitorKind { senior, youth, smallRodents };

// An amount for each kind of exhibitor.
struct KindAmounts {
    Money senior;
    Money youth;
    Money smallRodents;
    Money of(ExhibitorKind kind) const {
        return kind == ExhibitorKind::senior ? senior : kind == ExhibitorKind::youth ? youth : smallRodents;
    }
    Money sum() const { return senior + youth + smallRodents; }
};

// A cost item: whether it is charged, the fee column (1 to 9) that receives it, its amounts.
struct CostItem {
    bool charged = false;
    int column = 1;
    KindAmounts amount;
};

// The entries of several animals that pay an extra fee above a single entry.
enum class ExtraKind {
    couplesWildWaterfowl,
    couplesDomesticWaterfowl,
    pairsFowl,
    pairsDomesticWaterfowl,
    triosFowl,
    triosDomesticWaterfowl,
    broodsFowl,
    broodsDomesticWaterfowl,
    aviariesPigeons,
};
constexpr int kExtraKinds = 9;

// An extra fee: whether it is charged, the class number it counts (two characters,
// right-aligned as in a class code: " 5"), the extra amounts for seniors and youth members.
struct ExtraFee {
    bool charged = false;
    std::string klasse;
    Money senior;
    Money youth;
};

// Where an extra fee's class lies: its animal groups ("06" and "07" for fowl and bantams). An
// entry counts when its class code begins with one of them and ends with the class number.
struct ExtraRule {
    std::array<const char*, 2> groups;  // the second empty when there is one group
};
const ExtraRule& extraRule(ExtraKind kind);

constexpr int kCalcColumns = 9;  // the calculation writes fee columns 1 to 9

// Everything the calculation asks before it runs, named; the comment beside each member gives
// the number of its field in the table of 130 fields that the wizard screens show.
struct FeeCalcSettings {
    std::array<Money, kAnimalGroups> seniorPerAnimal;  // 1-18, animal group g at [g - 1]
    std::array<Money, kAnimalGroups> youthPerAnimal;   // 19-36
    Money smallRodentPerAnimal;                        // 37
    std::array<KindAmounts, 8> columnAmounts;          // 38-45, 46-53, 54-61: fee column c at [c - 2]
    CostItem administration;                           // 62-66
    CostItem catalogue;                                // 67-71
    CostItem passCard;                                 // 72-76
    CostItem saleCard;                                 // 77-81
    CostItem transport;                                // 82-86
    std::array<ExtraFee, kExtraKinds> extras;          // 87-122, four fields each, in ExtraKind order
    bool discount = false;                             // 123
    int discountFrom = 0;                              // 124
    char discountSystem = 'V';                         // 125: 'A' all animals, 'V' from animal X on
    int discountColumn = 1;                            // 126
    KindAmounts discountPerAnimal;                     // 127-129; negative is an extra charge
    bool smallRodentAmounts = false;                   // 130

    ExtraFee& extra(ExtraKind k) { return extras[static_cast<std::size_t>(k)]; }
    const ExtraFee& extra(ExtraKind k) const { return extras[static_cast<std::size_t>(k)]; }
    // The five cost items, in the order administration, catalogue, pass card, sale card,
    // transport.
    std::array<const CostItem*, 5> costItems() const {
        return {&administration, &catalogue, &passCard, &saleCard, &transport};
    }
};

// The settings as the financial settings of the show give them.
FeeCalcSettings feeCalcDefaults(const ShowSettings& s);
// The amounts of fee columns 2, 3, 6 and 5 copied into the administration, catalogue, pass
// card and sale card items (each time the cost items are shown).
void copyColumnAmountsToCostItems(FeeCalcSettings& s);
// A typed class number in the form of the class part of a class code: leading zeros become
// blanks, right-aligned in two ("06", "6 " and " 6" give " 6"; "00" gives blanks).
std::string classNumberForm(std::string_view typed);

// What the calculation reads of one exhibitor.
struct ExhibitorCounts {
    int aantal = 0;                              // his entries in this show
    std::array<int, kAnimalGroups> perGroup{};   // invoer1 .. invoer18
    int catalogues = 0;                          // catbon
    int passCards = 0;                           // doorloop
    bool transporter = false;                    // relacd not empty
    bool youth = false;                          // jeugd
};
// One of his entries.
struct EntryCodes {
    std::string klascd;  // animal group in two, class number right-aligned in two
    std::string rascd;   // its first two characters the animal group
    bool forSale = false;
};

ExhibitorKind exhibitorKind(const FeeCalcSettings& s, const ExhibitorCounts& c);

// The counters of an exhibitor's entries: per extra fee, and those for sale.
struct EntryCounters {
    std::array<int, kExtraKinds> extras{};
    int forSale = 0;
};
EntryCounters countEntries(const FeeCalcSettings& s, ExhibitorKind kind, const std::vector<EntryCodes>& entries);

// Fee columns 1 to 9 of one exhibitor: `stored` the columns his record holds ([i - 1] is
// column i); column 1, the cost columns and the discount column computed anew, the others
// kept.
std::array<Money, kCalcColumns> computeFeeColumns(const FeeCalcSettings& s, ExhibitorKind kind,
                                                  const ExhibitorCounts& c, const std::vector<EntryCodes>& entries,
                                                  const std::array<Money, kCalcColumns>& stored);

// The outcome of a run over all exhibitors.
struct FeeCalcRun {
    int calculated = 0;             // fee records written
    Money total;                    // the totals of those records together
    int notAppended = 0;            // exhibitors whose record could not be made
    Status appendFailure;           // why the first of those failed
    std::optional<WalkStop> brokenOff;  // the user stopped the walk: the exhibitors walked, of how many
};

// Calculates and writes the fee record of every exhibitor with entries, walking INZ by name,
// FIN locked as a whole and the run journaled: a failure, or the program killed, leaves every
// fee record as before; a break-off (Esc, at once: the run holds the fee table) keeps the
// exhibitors done, and choosing it again calculates every exhibitor to the same amounts. INZ, FIN and
// CAT must be open. A refused lock is told; the caller reports the outcome (reportFeeCalc).
Result<FeeCalcRun> calculateFees(App& app, const FeeCalcSettings& s);

// The message of a finished run: how many exhibitors were calculated, and those whose record
// could not be made in the fee table (`table`, its caption).
std::string feeCalcReport(const FeeCalcRun& run, const std::string& table);
// Tells the user how a run ended: a run that failed (nothing changed), naming the table; one
// broken off, or with exhibitors whose record could not be made, with the numbers; one done,
// "Klaar!" with the number of exhibitors and the total. A lock refused was told when it was
// refused.
void reportFeeCalc(App& app, const Result<FeeCalcRun>& run);

}  // namespace zandor
