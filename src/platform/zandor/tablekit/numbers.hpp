#pragma once
// Entry numbers: INVOERNUMMERCAT.
//
// CATCODE (table 31) holds the state of the numbering in its records 1 and 2, field `nummer`
// (C3). Both hold three digits of one counter in the alphabet of the printable characters
// "!" (33, the digit 0) to "~" (126, the digit 93), most significant digit first; record 2
// holds the high digits, record 1 the low ones. So "!!!" in both is the counter 0, and a
// `nummer` never sorts below "!!!". A character outside the alphabet (a blank or empty
// `nummer`) reads as the digit 0.
//
// An entry number (CAT `nummer`, C4) is the four lowest digits of the counter after it was
// raised by one, in the same alphabet: "!!!\"" is the first. Numbers are never given twice
// (up to 94^4 entries), deleted entries included, because the counter only goes up.
#include <cstdint>
#include <string>

namespace zandor {

class App;

constexpr int kNumberRadix = 94;
constexpr char kNumberZero = '!';

// The counter's digits as text of `width` characters, and back.
std::string numberDigits(std::uint64_t value, int width);
std::uint64_t numberValue(const std::string& digits);

// INVOERNUMMERCAT(1): raises the counter in CATCODE (which must be open in work area 31 and
// held by the caller exclusively or under its file lock, with at least two records) and
// returns the new entry number. "" when CATCODE is not ready or cannot be written; the
// counter is then at most raised, never lowered, so no number is given twice. The selected
// work area and CATCODE's record stay as they were.
std::string INVOERNUMMERCAT(App& app, int nSoort = 1);

}  // namespace zandor
