#pragma once
// The checks that input screens share, each with the words that tell the user what the field
// accepts when it refuses a value.
#include <string>
#include <string_view>

#include "platform/forms/field.hpp"

namespace zandor {

// One of the letters ("A, B of C"); a blank never passes, unless the letters hold one.
Check oneOf(std::string_view letters);
// "J of N".
Check yesNo();
// Not empty ("mag niet leeg zijn").
Check notEmpty();
// Not empty, and an amount, rate or number not zero ("een waarde, niet 0").
Check notZero();
// A whole number from `low` to `high` ("1 - 99"); blank only when `blankAllowed`.
Check between(long low, long high, bool blankAllowed = false);
// A number or amount of at least zero ("0 of meer").
Check notNegative();

// "A, B of C" for the letters of oneOf.
std::string choiceText(std::string_view letters);

}  // namespace zandor
