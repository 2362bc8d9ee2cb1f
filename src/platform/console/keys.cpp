#include "platform/console/keys.hpp"

#include <string_view>

#include "platform/text/cp850.hpp"

namespace zandor {

namespace {

// The letters in the order of their codes; a blank is a code no letter has.
constexpr std::string_view AltRows = "QWERTYUIOP    ASDFGHJKL     ZXCVBNM";
constexpr int FirstAlt = 272;

}  // namespace

std::optional<int> Key::alt(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    return FirstAlt + static_cast<int>(AltRows.find(letter));
}

namespace {

// The Unicode character of a typed key whose code is a letter with the eighth bit set
// (U+00C1 to U+00DA, U+00E1 to U+00FA), or 0.
char32_t withEighthBit(int code) {
    if (!Key::isCharacter(code) || code < 128) return 0;
    const char32_t u = cp850ToUnicode(static_cast<unsigned char>(code));
    const char32_t letter = u & 0x7F;
    if (u < 0x80 || u > 0xFF || !((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return 0;
    return u;
}

}  // namespace

std::optional<int> Key::eighthBitAlt(int code) {
    const char32_t u = withEighthBit(code);
    if (u == 0) return std::nullopt;
    return alt(static_cast<char>(u & 0x7F));
}

bool Key::eighthBitIsLetter(int code) {
    const char32_t u = withEighthBit(code);
    return u != 0 && u != U'\u00D7' && u != U'\u00F7';  // the multiplication and division signs
}

char Key::altLetter(int code) {
    int i = code - FirstAlt;
    if (i < 0 || i >= static_cast<int>(AltRows.size()) || AltRows[i] == ' ') return 0;
    return AltRows[i];
}

}  // namespace zandor
