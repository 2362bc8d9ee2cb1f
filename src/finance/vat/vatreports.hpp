#pragma once
// What the VAT reports share: the period of months and its form, the lock for printing, the
// texts of amounts and rates, VAT computed exactly at a rate, the walk over the accounts of the
// period and the end of a document.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/date.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class App;
class RtfRun;
class RunProgress;
class WorkArea;

namespace vatreports {

// A range of months. A booking date lies in it when its year and month, taken as one key
// yyyymm, lie between the from and the to key; so a period may run over a year end.
struct VatPeriod {
    int fromMonth = 1;
    int fromYear = 0;
    int toMonth = 12;
    int toYear = 0;

    int fromKey() const { return fromYear * 100 + fromMonth; }
    int toKey() const { return toYear * 100 + toMonth; }
    // An empty date (month and year 0) never lies in a period.
    bool holds(Date date) const;
    // from + separator + to, each month + `slash` + year: the month without blanks, or
    // right-aligned in two places when `padded`.
    std::string text(std::string_view slash, std::string_view separator, bool padded) const;
};

// The texts of one report's period form.
struct PeriodForm {
    std::string title;                               // of the frame
    std::vector<std::pair<int, std::string>> intro;  // rows with text at column 5
    std::string status;                              // the status line while it is read
};

// The period form: from month and year, to month and year, the months of the show year
// proposed. Months 1 to 12 and years of four digits only; a period that ends before it starts
// is refused. Nothing when left with Esc or the close request.
std::optional<VatPeriod> askPeriod(App& app, const PeriodForm& form);

// Locks MUT as a whole when the user's setting asks for it; false when that was given up
// (told).
bool lockWhenAsked(App& app, WorkArea& mut);

// An amount in whole units, trimmed ("-315", "1000"): how the VAT documents write amounts
// in their overviews.
std::string wholeAmount(Money amount);
// A rate as the headings write it: "21" for a whole rate, else two decimals ("6.50").
std::string rateHeading(const Rate& rate);
// The show line of every VAT document: name, year, " te " and place.
std::string showLine(const App& app);

// VAT computed from a base at a rate, kept exact until it is written.
class ComputedVat {
public:
    ComputedVat() = default;
    ComputedVat(Money base, const Rate& rate);
    ComputedVat operator+(const ComputedVat& other) const;
    // True when it lies more than `limit` away from `booked`.
    bool differsMoreThan(Money booked, Money limit) const;
    // In whole units, trimmed, rounded half away from zero.
    std::string wholeText() const;

private:
    __extension__ typedef __int128 Wide;
    Wide cents_ = 0;  // the value is cents_ / per_ cents
    Wide per_ = 1;
};

// One account of the walk: its number (from MUT), its name and its own VAT code (from REK,
// blank when REK does not hold it).
struct WalkAccount {
    std::string number;
    std::string name;
    std::string code;
};

enum class Outcome { written, brokenOff, failed, unreadable };

// The mutations of the period in MUT's first order, account by account: `line` sees every line
// in the period (MUT standing on it), `done` the account after its last line, and returns false
// when its write failed. The progress line names the account; Esc asks to stop.
Outcome walkAccounts(App& app, const VatPeriod& period, RunProgress& progress,
                     const std::function<void(const WorkArea& mut, const WalkAccount& account)>& line,
                     const std::function<bool(const WalkAccount& account)>& done);

// Ends the document by the outcome of its run: shown when written; closed with its closing
// piece when broken off, and the user told that it holds `what` only up to the break-off; not
// made after a failed write (told) or a failed read (told by the walk).
void finish(App& app, RtfRun& run, Outcome outcome, std::string_view what);

}  // namespace vatreports
}  // namespace zandor
