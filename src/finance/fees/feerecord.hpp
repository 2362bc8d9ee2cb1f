#pragma once
// The fee table FIN (work area 13) as the fee screens share it: the exhibitor code as a form
// takes it, the eleven fee columns and their titles, the amounts of a record and its totals,
// the change stamp as shown, and the look-up of an exhibitor's record.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tables/tables.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class App;

constexpr int kFeeColumns = 11;          // bedrag1 .. bedrag11
constexpr int kContributionColumn = 10;  // filled by the transfer of contributions
// The largest total a fee record holds.
inline constexpr Money kMaxFeeTotal = Money::cents(999'999);
inline const std::string kFeeTotalTooHigh = "Het totale inschrijfgeld is te hoog (maximum 9.999,99)!";
// The lowest total: what the total's picture (kFeeShownPicture) can show, as for one column.
inline constexpr Money kMinFeeTotal = Money::cents(-99'999);
inline const std::string kFeeTotalTooLow = "Het totale inschrijfgeld is te laag (minimum -999,99)!";
// The picture of a typed fee column, and of the totals shown.
inline const std::string kFeeInputPicture = "@K 9 999.99";
inline const std::string kFeeShownPicture = "9 999.99";

// A typed exhibitor code as FIN and INZ store it: leading zeros become blanks, right-aligned in
// five ("00012", "12" and "12   " give "   12"); five blanks for zeros or nothing.
std::string feeExhibitorKey(std::string_view typed);
// The code as a form shows it: left-aligned in five.
std::string feeExhibitorShown(std::string_view code);

// "BEDRAG<column>" (1 to 11).
std::string feeColumnField(int column);
// The title of a fee column from the financial settings, trimmed.
std::string feeColumnTitle(const App& app, int column);

// The change stamp as the fee screens show it: date and time ("dd-mm-yyyy hh:mm"), or blanks
// of that width when the record was never stamped.
std::string feeStampText(std::string_view check);

// The amounts of one fee record.
struct FeeAmounts {
    std::array<Money, kFeeColumns> columns{};  // columns[i - 1] is bedrag<i>
    Money totaal;
    Money betaald;
    Money onverwerk;

    // The amounts of the current record of FIN.
    static FeeAmounts read(const WorkArea& fin);
    Money& column(int i) { return columns[static_cast<std::size_t>(i - 1)]; }
    Money column(int i) const { return columns[static_cast<std::size_t>(i - 1)]; }
    // The sum of all eleven columns: what `totaal` always holds.
    Money columnSum() const;
    // What is still to be paid: totaal - betaald - onverwerk.
    Money open() const { return totaal - betaald - onverwerk; }
    // The entry fee without the contribution: totaal - bedrag10.
    Money withoutContribution() const { return totaal - column(kContributionColumn); }
};

// Where an exhibitor's fee record is: the live record, a deleted one (0 = none), or the read
// that failed (then neither counts as absent).
struct FeeLookup {
    std::uint32_t live = 0;
    std::uint32_t deleted = 0;
    Status failure;
    bool ok() const { return failure.ok(); }
};
// Seeks `key` (as stored) in FIN's code order, first among live records, then, when there is
// none, among deleted ones. FIN keeps its order and filter and stands on the record found (the
// live one first), or at its end.
FeeLookup lookupFeeRecord(App& app, const std::string& key);

// The caption of FIN for messages ("Inschrijfgelden").
std::string feeTableName(const App& app);

}  // namespace zandor
