#include "platform/console/keys.hpp"

#include <string_view>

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

char Key::altLetter(int code) {
    int i = code - FirstAlt;
    if (i < 0 || i >= static_cast<int>(AltRows.size()) || AltRows[i] == ' ') return 0;
    return AltRows[i];
}

}  // namespace zandor
