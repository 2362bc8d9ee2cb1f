#pragma once
// Change stamps. A record's `check` field (C4) holds DATUMTOCODE() + TIJDTOCODE(): two
// characters for the day and two for the minute. Four CHR(1) mean "never stamped"; no real
// stamp can equal it, because every code character lies at or above kStampDigitBase.
//
//   code character = kStampDigitBase + digit, digit 0 .. kStampRadix - 1, most significant first
//   date code      = days since 1-1-2000 (0 .. 39999: up to the year 2109), two digits
//   time code      = minutes since midnight (0 .. 1439), two digits
//
// Both codes are fixed-width and big-endian, so they sort in date and time order when
// compared byte by byte as texts (as index keys and `<` on std::string do).
#include <string>
#include <string_view>

#include "platform/text/date.hpp"

namespace zandor {

class App;

constexpr int kStampDigitBase = 56;
constexpr int kStampRadix = 200;
inline const std::string kNeverStamped(4, '\x01');

// The date code of `day`; the empty date and days before 2000 give the code of 1-1-2000,
// days after the last codable day the last code.
std::string DATUMTOCODE(const Date& day);
std::string DATUMTOCODE(const App& app);  // today's
std::string TIJDTOCODE(int secondsSinceMidnight);
std::string TIJDTOCODE(const App& app);   // now
// The whole stamp of this moment: DATUMTOCODE(app) + TIJDTOCODE(app).
std::string STAMP(const App& app);

// The date of a stamp (its first two characters); the empty date for "never stamped",
// blanks or anything that is no code.
Date CODETODATUM(std::string_view stamp);
// "hh:mm" of a stamp (characters 3 and 4); blanks ("     ") when there is no time code.
std::string CODETOTIJD(std::string_view stamp);
// How a stamp is shown: "dd-mm-yyyy hh:mm", or blanks of that width when never stamped.
std::string STAMPTEKST(std::string_view stamp);

// The empty stamp of a record that no screen saved.
bool isEmptyStamp(std::string_view check);

}  // namespace zandor
