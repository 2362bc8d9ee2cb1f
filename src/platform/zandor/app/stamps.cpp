/*
 * Packs a day and a minute into two-character base-200 numbers and unpacks them again. Encoding
 * clamps what does not fit, while decoding answers an empty date or blanks for what is no code, so
 * neither direction reports an error. The App overloads read the clock and pass on to the plain
 * ones.
 */
#include "platform/zandor/app/stamps.hpp"

#include "platform/zandor/app/app.hpp"

namespace zandor {

namespace {

const Date kEpoch = Date::fromYmd(2000, 1, 1);
constexpr long kMaxTwoDigits = kStampRadix * kStampRadix - 1;

// Day 366 (1-1-2001) gives digits 1 and 166, so characters 57 and 222.
std::string twoDigits(long value) {
    if (value < 0) value = 0;
    if (value > kMaxTwoDigits) value = kMaxTwoDigits;
    std::string code(2, ' ');
    code[0] = static_cast<char>(kStampDigitBase + value / kStampRadix);
    code[1] = static_cast<char>(kStampDigitBase + value % kStampRadix);
    return code;
}

// The value of two code characters, or -1 when they are no code.
long fromTwoDigits(std::string_view code) {
    if (code.size() < 2) return -1;
    long value = 0;
    for (int i = 0; i < 2; ++i) {
        // Codes run up to character 255; without the unsigned cast, those above 127 could turn
        // negative and be rejected.
        int digit = static_cast<unsigned char>(code[i]) - kStampDigitBase;
        if (digit < 0 || digit >= kStampRadix) return -1;
        value = value * kStampRadix + digit;
    }
    return value;
}

}  // namespace

std::string DATUMTOCODE(const Date& day) {
    if (day.empty()) return twoDigits(0);
    return twoDigits(day - kEpoch);
}

std::string DATUMTOCODE(const App& app) { return DATUMTOCODE(app.clock.today()); }

std::string TIJDTOCODE(int secondsSinceMidnight) {
    // The modulo wraps 86400 seconds to minute 0.
    return twoDigits((secondsSinceMidnight / 60) % (24 * 60));
}

std::string TIJDTOCODE(const App& app) { return TIJDTOCODE(app.clock.secondsSinceMidnight()); }

std::string STAMP(const App& app) { return DATUMTOCODE(app) + TIJDTOCODE(app); }

Date CODETODATUM(std::string_view stamp) {
    long days = fromTwoDigits(stamp.substr(0, 2));
    if (days < 0) return Date();
    return kEpoch + days;
}

std::string CODETOTIJD(std::string_view stamp) {
    // The size is tested first because substr throws when its start lies past the end.
    long minutes = stamp.size() >= 4 ? fromTwoDigits(stamp.substr(2, 2)) : -1;
    // Two digits can hold up to 39999, so values from 1440 on are refused here.
    if (minutes < 0 || minutes >= 24 * 60) return std::string(5, ' ');
    std::string text = "00:00";
    text[0] = static_cast<char>('0' + minutes / 600);
    text[1] = static_cast<char>('0' + (minutes / 60) % 10);
    text[3] = static_cast<char>('0' + (minutes % 60) / 10);
    text[4] = static_cast<char>('0' + minutes % 10);
    return text;
}

std::string STAMPTEKST(std::string_view stamp) {
    Date day = CODETODATUM(stamp);
    if (day.empty()) return std::string(16, ' ');
    return DTOC(day, true) + " " + CODETOTIJD(stamp);  // stamp lines show the century
}

bool isEmptyStamp(std::string_view check) { return check == kNeverStamped; }

}  // namespace zandor
