// The pieces every VAT report uses: the period form, the lock for printing, the texts of
// amounts and rates, VAT computed exactly, the walk over the accounts and the document's end.
#include "finance/vat/vatreports.hpp"

#include <cstdlib>

#include "platform/docs/rtf_run.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor::vatreports {

namespace {

std::string monthYear(int month, int year, std::string_view slash, bool padded) {
    const std::string m = std::to_string(month);
    return (padded ? PADLEFT(m, 2) : m) + std::string(slash) + PADLEFT(std::to_string(year), 4);
}

constexpr const char* kYearAccepts = "een jaartal van vier cijfers, zoals 2025";

bool isFourDigitYear(double year) { return year >= 1000 && year <= 9999; }

}  // namespace

// With a period of 11-2024 to 2-2025 the keys are 202411 and 202502, so a booking in December 2024
// (202412) counts, although its month number is larger than the 2 at which the period ends.
bool VatPeriod::holds(Date date) const {
    if (date.empty()) return false;
    const int key = date.year() * 100 + date.month();
    return key >= fromKey() && key <= toKey();
}

std::string VatPeriod::text(std::string_view slash, std::string_view separator, bool padded) const {
    return monthYear(fromMonth, fromYear, slash, padded) + std::string(separator) +
           monthYear(toMonth, toYear, slash, padded);
}

std::optional<VatPeriod> askPeriod(App& app, const PeriodForm& form) {
    InputScreen screen(app, form.title, "Overzichten BTW");
    if (!form.intro.empty()) screen.explain(5, form.intro);
    screen.prompt(10, 5, "Vanaf de maand", 60);
    screen.prompt(11, 5, "Vanaf jaar", 60);
    screen.prompt(13, 5, "Tot en met de maand", 60);
    screen.prompt(14, 5, "Tot en met jaar", 60);
    screen.status(form.status);
    const double showYear = Val(app.show.mm_cShowJaar);
    const Check year([](Field& f) { return isFourDigitYear(f.number()); }, kYearAccepts);
    Field& fromMonth = screen.field(10, 67, 1.0, "@K 99", between(1, 12));
    Field& fromYear = screen.field(11, 67, showYear, "@K 9999", year);
    Field& toMonth = screen.field(13, 67, 12.0, "@K 99", between(1, 12));
    // The check of the last field needs the whole period, and so the field it belongs to, which
    // does not exist yet. The lambda therefore reads it through this pointer, captured by
    // reference; period() may be called only once the pointer has been set below.
    Field* toYearField = nullptr;
    const auto period = [&] {
        return VatPeriod{static_cast<int>(fromMonth.number()), static_cast<int>(fromYear.number()),
                         static_cast<int>(toMonth.number()), static_cast<int>(toYearField->number())};
    };
    const auto endsBeforeStart = [&] {
        const VatPeriod p = period();
        return "de periode eindigt voor zij begint: tot en met " + monthYear(p.toMonth, p.toYear, "-", false) +
               " ligt voor vanaf " + monthYear(p.fromMonth, p.fromYear, "-", false);
    };
    // The four digits are tested first, so that the two ends are compared only when this year is
    // acceptable.
    Field& toYear = screen.field(14, 67, showYear, "@K 9999", Check([&](Field& f) {
        if (!isFourDigitYear(f.number())) return f.refuse(kYearAccepts);
        if (period().toKey() < period().fromKey()) return f.refuse(endsBeforeStart());
        return true;
    }, kYearAccepts));
    toYearField = &toYear;
    for (;;) {
        if (!screen.read()) return std::nullopt;
        // The fields may have passed one by one while the other end changed afterwards.
        if (period().toKey() < period().fromKey()) {
            MEDEDELING(app, Comes::sometimes, "Niet juist: " + endsBeforeStart() + ".", "Attentie");  // a refusal
            continue;
        }
        // Any answer but yes goes round the loop and reads the same fields again; only a confirmed
        // period leaves the function.
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) return period();
    }
}

bool lockWhenAsked(App& app, WorkArea& mut) {
    return holdForPrint(app, mut, 5);
}

std::string wholeAmount(Money amount) { return AllTrim(ESTR(amount, 15, 0)); }

std::string rateHeading(const Rate& rate) { return AllTrim(rate.isWhole() ? rate.toString(0) : rate.toString(2)); }

std::string showLine(const App& app) {
    const ShowSettings& s = app.show;
    return showNameAndPlace(s);
}

ComputedVat::ComputedVat(Money base, const Rate& rate)
    : cents_(static_cast<Wide>(base.cents()) * rate.numerator), per_(static_cast<Wide>(rate.denominator) * 100) {
    // The sign moves to cents_, because the comparison and the rounding below both count on a
    // positive per_.
    if (per_ < 0) {
        per_ = -per_;
        cents_ = -cents_;
    }
    // A rate with denominator zero counts as no VAT, 0 over 1, which keeps wholeText from dividing
    // by zero.
    if (per_ == 0) {
        cents_ = 0;
        per_ = 1;
    }
}

ComputedVat ComputedVat::operator+(const ComputedVat& other) const {
    ComputedVat sum;
    if (per_ == other.per_) {
        sum.cents_ = cents_ + other.cents_;
        sum.per_ = per_;
    } else {
        // Unequal denominators are cross-multiplied and the result is not reduced: 1/100 + 1/200
        // becomes 300/20000.
        sum.cents_ = cents_ * other.per_ + other.cents_ * per_;
        sum.per_ = per_ * other.per_;
    }
    return sum;
}

// Both sides are multiplied by per_ instead of dividing, so the test is exact. A difference equal
// to the limit does not count: 2100 cents computed against 2000 booked, with a limit of 100, gives
// false.
bool ComputedVat::differsMoreThan(Money booked, Money limit) const {
    Wide difference = cents_ - static_cast<Wide>(booked.cents()) * per_;
    if (difference < 0) difference = -difference;
    return difference > static_cast<Wide>(limit.cents()) * per_;
}

std::string ComputedVat::wholeText() const {
    const Wide unit = per_ * 100;  // one whole unit
    const Wide magnitude = cents_ < 0 ? -cents_ : cents_;
    // Adding half a unit before the integer division rounds halves up, and working on the
    // magnitude makes that away from zero for negative amounts too: 21.50 becomes 22 and -21.50
    // becomes -22.
    const Wide whole = (magnitude * 2 + unit) / (unit * 2);
    return wholeAmount(Money::euros(static_cast<std::int64_t>(cents_ < 0 ? -whole : whole)));
}

// Relies on the caller having put MUT in an order that keeps the lines of one account together;
// otherwise the same account would reach `done` more than once.
Outcome walkAccounts(App& app, const VatPeriod& period, RunProgress& progress,
                     const std::function<void(const WorkArea& mut, const WalkAccount& account)>& line,
                     const std::function<bool(const WalkAccount& account)>& done) {
    WorkArea& mut = app.db.area(kMutArea);
    const WorkArea& rek = app.db.area(kRekArea);  // related to MUT: blank when it lacks the account
    Status st = mut.goTop();
    while (st.ok() && !mut.eof()) {
        if (progress.stopRequested()) return Outcome::brokenOff;
        // Lines outside the period are passed over before an account is opened, so an account
        // without a line in the period reaches neither callback.
        if (!period.holds(mut.date("DATUM"))) {
            st = mut.skip(1);
            continue;
        }
        // Held as strings of its own, since the skips below move MUT on, and REK with it, while
        // `done` still needs the account just finished.
        const WalkAccount account{mut.text("REKNR"), rek.text("NAAM"), rek.text("BTWCD")};
        progress.line([&] { return account.number + " " + AllTrim(account.name); });
        while (st.ok() && !mut.eof() && mut.text("REKNR") == account.number) {
            if (progress.stopRequested()) return Outcome::brokenOff;
            if (period.holds(mut.date("DATUM"))) line(mut, account);
            st = mut.skip(1);
        }
        // After a failed read the account may be incomplete, so `done` is not called for it; a
        // break-off inside the account leaves it out as well.
        if (st.ok() && !done(account)) return Outcome::failed;
    }
    if (!st.ok()) {
        reportReadFailure(app, st);
        return Outcome::unreadable;
    }
    return Outcome::written;
}

void finish(App& app, RtfRun& run, Outcome outcome, std::string_view what) {
    switch (outcome) {
        case Outcome::written: finishDocument(app, run); return;
        case Outcome::failed: FCLOSE(app, run); return;  // not made: told
        case Outcome::unreadable: run.abandon(); return;       // told by the walk
        // The only outcome that leaves the switch; a new Outcome value without a returning case of
        // its own would also be ended as broken off.
        case Outcome::brokenOff: break;
    }
    finishBrokenOff(app, run, what);
}

}  // namespace zandor::vatreports
