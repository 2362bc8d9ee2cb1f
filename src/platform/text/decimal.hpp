#pragma once
// Numbers as decimal digits, rounded half away from zero the way a user reads the number:
// the double is first taken to 15 significant digits, so 2.675 rounds to 2.68 although its
// binary value lies just below. Str, Round and Transform share it.
#include <string>

namespace zandor {

struct DecimalText {
    bool finite = true;     // false for infinity and not-a-number
    bool negative = false;  // only when the rounded value is not zero
    std::string integer = "0";  // no leading zeros; "0" for a value below one
    std::string fraction;       // exactly `decimals` digits (none when decimals <= 0)
};

// `value` rounded to `decimals` places after the point, half away from zero; a negative
// `decimals` rounds to tens, hundreds, ...
DecimalText roundedDecimal(double value, int decimals);

}  // namespace zandor
