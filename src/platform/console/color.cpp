/*
 * Turns colour strings into attributes. A whole setting is cut at its commas, and each piece goes
 * through the pair parser, which drops spaces, splits at the slash and reads both sides before
 * combining them. A piece that fails leaves its target as it was, and the caller is not told.
 */
#include "platform/console/color.hpp"

#include <array>
#include <cctype>
#include <vector>

namespace zandor {

namespace {

struct ColorCode {
    std::string_view code;
    std::uint8_t value;
};

// Longest codes first, so "BG" is not read as "B" followed by "G".
constexpr std::array<ColorCode, 8> Codes{{
    {"BG", 3}, {"RB", 5}, {"GR", 6}, {"N", 0}, {"B", 1}, {"G", 2}, {"R", 4}, {"W", 7},
}};

std::string upperNoBlanks(std::string_view s) {
    std::string out;
    for (char c : s) {
        // toupper is undefined for a negative char, so the byte goes through unsigned char first.
        if (c != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// One side of a pair: a colour code with "+" and "*" anywhere, or U, I, X.
struct Side {
    std::uint8_t color = 0;
    bool bright = false, blink = false, underline = false, inverse = false, hidden = false;
    bool hasColor = false;
};

bool parseSide(std::string_view s, Side& side) {
    std::string rest;
    for (char c : s) {
        if (c == '+') side.bright = true;
        else if (c == '*') side.blink = true;
        else rest += c;
    }
    if (rest.empty()) return true;  // "+" or "*" alone, or an empty side
    if (rest == "U") { side.underline = true; return true; }
    if (rest == "I") { side.inverse = true; return true; }
    if (rest == "X") { side.hidden = true; return true; }
    // The whole remainder must equal a code: "+GR" and "GR+" both give 6 with bright set, "WB"
    // matches nothing.
    for (const auto& code : Codes) {
        if (rest == code.code) {
            side.color = code.value;
            side.hasColor = true;
            return true;
        }
    }
    return false;
}

std::vector<std::string_view> splitCommas(std::string_view s) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // One step past the end closes the last piece too: "N/W," gives "N/W" and an empty piece.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == ',') {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

}  // namespace

ColorSet ColorSet::parse(std::string_view text) { return parse(text, ColorSet{}); }

bool parseColorPair(std::string_view text, Attr& out) {
    std::string pair = upperNoBlanks(text);
    if (pair.empty()) return false;
    std::size_t slash = pair.find('/');
    Side fg, bg;
    // Without a slash, npos makes the whole text the foreground, and the background stays 0.
    if (!parseSide(std::string_view(pair).substr(0, slash), fg)) return false;
    if (slash != std::string::npos && !parseSide(std::string_view(pair).substr(slash + 1), bg)) {
        return false;
    }
    Attr a;
    // "GR+/B*" gives 6 + 8 = 14 on 1, blinking.
    a.fg = static_cast<std::uint8_t>(fg.color + (fg.bright ? 8 : 0));
    a.bg = static_cast<std::uint8_t>(bg.color + (bg.bright ? 8 : 0));
    a.blink = fg.blink || bg.blink;
    a.underline = fg.underline || bg.underline;
    if (fg.underline && !fg.hasColor) a.fg = 7;  // "U": underlined ordinary text
    if (fg.inverse || bg.inverse) {
        a.fg = 0;  // "I": black on white
        a.bg = 7;
    }
    a.hidden = fg.hidden || bg.hidden;
    // Follows the inverse step, so the foreground copies the final background: "I/X" ends as 7 on
    // 7.
    if (a.hidden) a.fg = a.bg;
    out = a;
    return true;
}

ColorSet ColorSet::parse(std::string_view text, const ColorSet& base) {
    ColorSet set = base;
    // Same order as the pairs in the text; a sixth pair is ignored.
    std::array<Attr*, 5> places{&set.standard, &set.enhanced, &set.border, &set.background,
                                &set.unselected};
    auto parts = splitCommas(text);
    for (std::size_t i = 0; i < parts.size() && i < places.size(); ++i) {
        parseColorPair(parts[i], *places[i]);  // an unreadable pair stays as it was
    }
    return set;
}

}  // namespace zandor
