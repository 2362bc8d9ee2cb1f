#pragma once
// Amounts of money in whole cents. Read from and written to N fields exactly (the field holds
// decimal text), never through floating point. One named function per rounding rule.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zandor {

class Money {
public:
    constexpr Money() = default;
    static constexpr Money cents(std::int64_t c) { Money m; m.cents_ = c; return m; }
    static constexpr Money euros(std::int64_t e) { return cents(e * 100); }

    // Decimal text as typed or as an N field holds it: optional blanks, optional sign,
    // digits, optional "." or "," and at most two decimals (further zeros allowed).
    // Blank text is zero. Anything else (thousands separators, a third decimal that is not
    // zero, more than 16 digits before the point) is nullopt.
    static std::optional<Money> parse(std::string_view text);

    std::int64_t cents() const { return cents_; }
    bool isZero() const { return cents_ == 0; }  // exactly zero
    bool isNegative() const { return cents_ < 0; }

    // Plain decimal text with `decimals` places (0, 1 or 2; fewer than 2 rounds half away
    // from zero): "-12.50".
    std::string toString(int decimals = 2) const;
    // As Str(n, width, decimals): right-aligned, asterisks when too wide.
    std::string str(int width, int decimals = 2) const;

    // amount * numerator / denominator, rounded half away from zero to the cent
    // (VAT shares, percentages of a fee, commissions). Computed in 128 bits; a denominator
    // of 0 gives zero.
    Money mulDivHalfAway(std::int64_t numerator, std::int64_t denominator) const;
    // amount * numerator / denominator, the fraction of a cent cut off (towards zero).
    Money mulDivTruncated(std::int64_t numerator, std::int64_t denominator) const;
    // Rounded to a multiple of `step` (for example 5 cents or 1 euro), half away from zero.
    // A step of zero or less leaves the amount as it is.
    Money roundToStepHalfAway(Money step) const;

    Money operator+(Money o) const { return cents(cents_ + o.cents_); }
    Money operator-(Money o) const { return cents(cents_ - o.cents_); }
    Money operator-() const { return cents(-cents_); }
    Money operator*(std::int64_t n) const { return cents(cents_ * n); }
    Money& operator+=(Money o) { cents_ += o.cents_; return *this; }
    Money& operator-=(Money o) { cents_ -= o.cents_; return *this; }
    auto operator<=>(const Money&) const = default;

private:
    std::int64_t cents_ = 0;
};

// A percentage or other rate typed as decimal text ("21", "9.5", "0,75"), held exactly as a
// fraction so that money computed from it stays exact.
struct Rate {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    // Optional blanks and sign, digits, optional "." or "," and decimals (18 digits at most);
    // blank text is 0. Held reduced: "9.50" is 19/2.
    static std::optional<Rate> parse(std::string_view text);
    static constexpr Rate whole(std::int64_t n) { return Rate{n, 1}; }
    // amount * rate / 100, half away from zero: a percentage of an amount.
    Money percentOfHalfAway(Money amount) const;
    Money percentOfTruncated(Money amount) const;
    // Decimal text with `decimals` places (0 to 9), rounded half away from zero: "5.50".
    std::string toString(int decimals) const;
    // The shortest decimal text that is exactly this rate when it has one within nine places
    // ("21", "5.5", "5.1234"), else rounded to nine places.
    std::string text() const;
    // Rounded half away from zero to `decimals` places (0 to 9).
    Rate rounded(int decimals) const;
    bool isWhole() const { return denominator == 1; }
    bool isNegative() const { return numerator < 0; }
    // Held reduced, so equal rates have equal parts.
    friend bool operator==(const Rate&, const Rate&) = default;
    friend std::strong_ordering operator<=>(const Rate& a, const Rate& b);
};

}  // namespace zandor
