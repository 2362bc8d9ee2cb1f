/*
 * Rounds a double by working on its printed digits, so what lies beyond the fifteenth significant
 * digit has no say in the result. The value is printed in scientific form, its digits are lined up
 * around the decimal point, cut at the requested place with a carry done by hand, and split into
 * whole part and fraction. The sign is settled last, once it is known whether anything but zeros
 * remains.
 */
#include "platform/text/decimal.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zandor {

namespace {
constexpr int kSignificantDigits = 15;
}

DecimalText roundedDecimal(double value, int decimals) {
    DecimalText out;
    if (!std::isfinite(value)) {
        out.finite = false;
        return out;
    }
    const int fractionDigits = decimals > 0 ? decimals : 0;
    // Minus zero also ends here, with `negative` left false.
    if (value == 0.0) {
        out.fraction.assign(static_cast<std::size_t>(fractionDigits), '0');
        return out;
    }

    // "d.dddddddddddddde+XX": 15 significant digits and the exponent.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (sci[i] != '.') digits += sci[i];
    }
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

    // `digits` is the value with the decimal point after `intDigits` digits.
    int intDigits = exponent + 1;
    // Below one, zeros go in front so that one digit stands before the point: 0.05 has exponent
    // -2, gets two zeros and becomes 005...
    if (intDigits < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - intDigits), '0');
        intDigits = 1;
    }
    const int keep = intDigits + decimals;  // digits that survive the rounding
    std::string kept;
    if (keep >= 0) {
        if (static_cast<std::size_t>(keep) >= digits.size()) {
            kept = digits;
            kept.append(static_cast<std::size_t>(keep) - digits.size(), '0');
        } else {
            kept = digits.substr(0, static_cast<std::size_t>(keep));
            // 2.675 to two places keeps 267, sees a 5 next and becomes 268. When `keep` is 0 the
            // loop has nothing to visit: 70 to hundreds goes straight to the inserted 1, and the
            // padding makes it 100.
            if (digits[static_cast<std::size_t>(keep)] >= '5') {
                int i = keep - 1;
                while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
                    kept[static_cast<std::size_t>(i)] = '0';
                    --i;
                }
                if (i >= 0) {
                    ++kept[static_cast<std::size_t>(i)];
                } else {
                    // The kept digits were all nines, so the number grows a place: 9.96 to one
                    // place goes from 99 through 00 to 100, read as 10.0.
                    kept.insert(kept.begin(), '1');
                    ++intDigits;
                }
            }
        }
        if (decimals < 0) kept.append(static_cast<std::size_t>(-decimals), '0');
    } else {
        kept.assign(static_cast<std::size_t>(intDigits), '0');  // rounds to zero
    }

    std::string integer = kept.substr(0, static_cast<std::size_t>(intDigits));
    const std::size_t firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? "0" : integer.substr(firstNonZero);
    out.integer = integer;
    out.fraction = kept.substr(static_cast<std::size_t>(intDigits));
    out.fraction.resize(static_cast<std::size_t>(fractionDigits), '0');
    const bool zero = out.integer == "0" && out.fraction.find_first_not_of('0') == std::string::npos;
    out.negative = value < 0 && !zero;
    return out;
}

}  // namespace zandor
