/*
 * Does exact arithmetic on amounts in whole cents and on rates held as fractions, and converts
 * both from and to decimal text. Parsing of both types starts with one splitter, which checks the
 * form of the text; each type then sets its own limit on the number of digits before building an
 * integer. Scaling, rounding and percentages go through one multiply-and-divide helper that works
 * in 128 bits and clamps its result to 64, so the rounding rule lives in a single place.
 */
#include "platform/text/money.hpp"

#include <algorithm>
#include <limits>
#include <numeric>

namespace zandor {

namespace {

__extension__ typedef __int128 Int128;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// A result outside the range of cents is held at the nearest end (no amount of the program
// comes near it; the range check keeps arithmetic defined).
std::int64_t clampToCents(Int128 v) {
    if (v > kMax) return kMax;
    if (v < kMin) return kMin;
    return static_cast<std::int64_t>(v);
}

Int128 abs128(Int128 v) { return v < 0 ? -v : v; }

// value * numerator / denominator, rounded as asked; a denominator of 0 gives 0.
std::int64_t mulDiv(std::int64_t value, Int128 numerator, Int128 denominator, bool halfAway) {
    if (denominator == 0) return 0;
    const Int128 product = static_cast<Int128>(value) * numerator;
    Int128 q = product / denominator;  // truncated towards zero
    if (halfAway) {
        const Int128 r = product % denominator;
        // The remainder carries the sign of the product, hence the absolute values. For -5 / 10
        // the quotient is 0 and the remainder -5; twice 5 reaches 10, and as the signs differ the
        // result moves away from zero to -1.
        if (2 * abs128(r) >= abs128(denominator)) q += (product < 0) != (denominator < 0) ? -1 : 1;
    }
    return clampToCents(q);
}

// A decimal number as typed: optional blanks around it, an optional sign, digits, and an
// optional "." or "," with further digits. At least one digit.
struct DecimalParts {
    bool negative = false;
    std::string_view whole;     // digits before the separator
    std::string_view fraction;  // digits after it
    bool blank = false;         // nothing but blanks
};

// The parts are views into `text`, so they are valid only as long as its characters are. Nullopt
// means malformed text, while blank text is a valid result with `blank` set.
std::optional<DecimalParts> splitDecimal(std::string_view text) {
    DecimalParts parts;
    const std::size_t from = text.find_first_not_of(' ');
    if (from == std::string_view::npos) {
        parts.blank = true;
        return parts;
    }
    const std::size_t to = text.find_last_not_of(' ');
    std::string_view s = text.substr(from, to - from + 1);
    // The sign must touch the number: in "- 5" no digits follow it directly, and the text is
    // refused.
    if (s[0] == '-' || s[0] == '+') {
        parts.negative = s[0] == '-';
        s.remove_prefix(1);
    }
    auto digitsAt = [&s](std::size_t pos) {
        std::size_t end = pos;
        while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
        return end;
    };
    const std::size_t wholeEnd = digitsAt(0);
    parts.whole = s.substr(0, wholeEnd);
    std::size_t end = wholeEnd;
    if (end < s.size() && (s[end] == '.' || s[end] == ',')) {
        const std::size_t fractionEnd = digitsAt(end + 1);
        parts.fraction = s.substr(end + 1, fractionEnd - end - 1);
        end = fractionEnd;
    }
    // Something left over, as in "12a" or "1.2.3", or no digit at all, as in "-" or ".", is
    // refused. "12." and ".5" pass.
    if (end != s.size() || (parts.whole.empty() && parts.fraction.empty())) return std::nullopt;
    return parts;
}

std::string_view withoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

std::string_view withoutTrailingZeros(std::string_view digits) {
    const std::size_t last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? std::string_view() : digits.substr(0, last + 1);
}

// Does not check for overflow: callers pass at most 18 digits, which fit in 64 bits. No digits
// give 0.
std::int64_t digitsValue(std::string_view digits) {
    std::int64_t v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    return v;
}

}  // namespace

std::optional<Money> Money::parse(std::string_view text) {
    const auto parts = splitDecimal(text);
    if (!parts) return std::nullopt;
    if (parts->blank) return Money();
    const std::string_view whole = withoutLeadingZeros(parts->whole);
    const std::string_view fraction = withoutTrailingZeros(parts->fraction);
    // Up to 16 digits of euros keep the cents inside 64 bits; a third decimal that is not
    // zero is a fraction of a cent (or a thousands separator) and refused.
    if (whole.size() > 16 || fraction.size() > 2) return std::nullopt;
    std::int64_t c = digitsValue(whole) * 100;
    // The first decimal counts for ten cents: "0.5" is 50 cents, "0.05" is 0 + 5.
    if (!fraction.empty()) c += (fraction[0] - '0') * 10;
    if (fraction.size() > 1) c += fraction[1] - '0';
    return cents(parts->negative ? -c : c);
}

std::string Money::toString(int decimals) const {
    if (decimals < 0) decimals = 0;
    if (decimals > 2) decimals = 2;
    // Cents in one unit of the last place shown. Without decimals 1250 cents is 1250 / 100,
    // remainder 50, which rounds to 13.
    const std::int64_t unit = decimals == 2 ? 1 : decimals == 1 ? 10 : 100;
    const std::int64_t rounded = mulDiv(cents_, 1, unit, true);  // in units of 10^-decimals
    // The magnitude as an unsigned number, so that the most negative amount stays defined.
    const auto magnitude = rounded < 0 ? 0 - static_cast<std::uint64_t>(rounded)
                                       : static_cast<std::uint64_t>(rounded);
    const std::uint64_t scale = decimals == 2 ? 100 : decimals == 1 ? 10 : 1;
    // The sign follows the rounded number, so -4 cents shown with one decimal is "0.0".
    std::string text = rounded < 0 ? "-" : "";
    text += std::to_string(magnitude / scale);
    if (decimals > 0) {
        text += '.';
        const std::uint64_t fraction = magnitude % scale;
        // The tens digit is written even when it is zero: 1205 cents leaves 5 and must read
        // "12.05".
        if (decimals == 2) text += static_cast<char>('0' + fraction / 10);
        text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

std::string Money::str(int width, int decimals) const {
    if (width <= 0) return {};
    const std::string s = toString(decimals);
    const auto w = static_cast<std::size_t>(width);
    if (s.size() > w) return std::string(w, '*');
    return std::string(w - s.size(), ' ') + s;
}

Money Money::mulDivHalfAway(std::int64_t numerator, std::int64_t denominator) const {
    return cents(mulDiv(cents_, numerator, denominator, true));
}

Money Money::mulDivTruncated(std::int64_t numerator, std::int64_t denominator) const {
    return cents(mulDiv(cents_, numerator, denominator, false));
}

Money Money::roundToStepHalfAway(Money step) const {
    if (step.cents_ <= 0) return *this;
    // Counts the steps, then multiplies back: 123 cents in steps of 5 is 24 remainder 3, rounded
    // to 25 steps, so 125. The count is held in 128 bits so that the product can pass the 64-bit
    // range before it is clamped.
    const Int128 steps = mulDiv(cents_, 1, step.cents_, true);
    return cents(clampToCents(steps * step.cents_));
}

std::optional<Rate> Rate::parse(std::string_view text) {
    const auto parts = splitDecimal(text);
    if (!parts) return std::nullopt;
    if (parts->blank) return Rate{};
    const std::string_view whole = withoutLeadingZeros(parts->whole);
    const std::string_view fraction = withoutTrailingZeros(parts->fraction);
    // The limit counts both sides of the point together, because they end up in one numerator; it
    // also keeps the denominator at 10^18 or less.
    if (whole.size() + fraction.size() > 18) return std::nullopt;
    std::int64_t numerator = digitsValue(whole);
    std::int64_t denominator = 1;
    for (char c : fraction) {
        numerator = numerator * 10 + (c - '0');
        denominator *= 10;
    }
    // "9.50" arrives as 95/10 and is stored as 19/2. Reducing matters because equality compares
    // the two parts directly. The denominator is at least 1, so the divisor is never 0.
    const std::int64_t g = std::gcd(numerator, denominator);
    return Rate{parts->negative ? -numerator / g : numerator / g, denominator / g};
}

Money Rate::percentOfHalfAway(Money amount) const {
    // Widened before the multiplication, since a denominator of up to 10^18 times 100 does not fit
    // in 64 bits. For 9.5% of 100 cents this is 100 * 19 / 200 = 9.5, so 10 cents; the truncated
    // form gives 9.
    return Money::cents(mulDiv(amount.cents(), numerator, static_cast<Int128>(denominator) * 100, true));
}

Money Rate::percentOfTruncated(Money amount) const {
    return Money::cents(mulDiv(amount.cents(), numerator, static_cast<Int128>(denominator) * 100, false));
}

namespace {

std::int64_t tenTo(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

std::string Rate::toString(int decimals) const {
    decimals = std::clamp(decimals, 0, 9);
    const std::int64_t scale = tenTo(decimals);
    // For 19/2 with two decimals: 100 * 19 / 2 = 950 units, split below into "9" and "50".
    const std::int64_t units = mulDiv(scale, numerator, denominator, true);  // in 10^-decimals
    const auto magnitude = units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const auto uscale = static_cast<std::uint64_t>(scale);
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(magnitude / uscale);
    if (decimals > 0) {
        std::string fraction = std::to_string(magnitude % uscale);
        // Puts back the zeros that the number lost as an integer: 5.05 leaves 5, which becomes
        // "05".
        text += '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

std::string Rate::text() const {
    std::string t = toString(9);
    // Nine decimals guarantee a point in the text, and it stops the search, so zeros of the whole
    // part survive: "100.000000000" becomes "100".
    const std::size_t last = t.find_last_not_of('0');
    t.erase(t[last] == '.' ? last : last + 1);
    return t == "-0" ? "0" : t;
}

std::strong_ordering operator<=>(const Rate& a, const Rate& b) {
    // Cross-multiplied in 128 bits to avoid dividing: 19/2 against 10/1 compares 19 with 20. The
    // order holds only for positive denominators, which parse and whole produce.
    return static_cast<Int128>(a.numerator) * b.denominator <=> static_cast<Int128>(b.numerator) * a.denominator;
}

// Going through text reduces the result again: 19/2 to no decimals is "10", read back as 10/1.
Rate Rate::rounded(int decimals) const { return *Rate::parse(toString(decimals)); }

}  // namespace zandor
