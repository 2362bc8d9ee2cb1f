// Code page 850 <-> Unicode. Bytes 0 to 127 are ASCII; the table below gives the upper half.
#include "platform/text/cp850.hpp"

#include <array>
#include <cstdio>

namespace zandor {

namespace {

// The code point of every byte from 128 to 255.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128-135
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136-143
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144-151
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 152-159
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160-167
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168-175
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // 176-183
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // 184-191
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // 192-199
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // 200-207
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // 208-215
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // 216-223
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // 224-231
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // 232-239
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // 240-247
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // 248-255
};

// Kept apart from the table because the euro belongs to byte 127, below the range the table
// covers.
constexpr char32_t kEuro = 0x20AC;
// Marks a malformed sequence. A correctly encoded U+FFFD in the input gives the same value, so a
// caller cannot tell the two apart.
constexpr char32_t kReplacement = 0xFFFD;

// The first byte tells the length and each following byte carries six bits: U+00E9 gives 0xC0 | 3
// and 0x80 | 0x29, the bytes C3 A9.
void appendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos` and moves `pos` past it. A malformed sequence (a stray
// continuation byte, a cut-off sequence, an overlong form, a surrogate or a value above
// U+10FFFF) gives kReplacement and skips one byte.
char32_t decodeUtf8(std::string_view s, std::size_t& pos) {
    // Reads before any length check, so pos must be below s.size(). Each path moves pos by at
    // least one, which lets a caller's loop end.
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t u = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        // minimum is the smallest value that needs this many bytes; the check after the loop uses
        // it to refuse overlong forms.
        extra = 1; u = lead & 0x1F; minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2; u = lead & 0x0F; minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3; u = lead & 0x07; minimum = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    // The last byte needed is at pos + extra, so reaching s.size() means the sequence is cut off.
    // This must come before the loop, which reads without a bounds check.
    if (pos + static_cast<std::size_t>(extra) >= s.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80) {
            // Skipping one byte, not the whole sequence, lets a valid character that follows a
            // broken lead byte still be read.
            ++pos;
            return kReplacement;
        }
        // For E2 82 AC u goes from 0x2 to 0x82 to 0x20AC, the euro sign.
        u = (u << 6) | (c & 0x3F);
    }
    // C0 AF decodes to 0x2F, below the minimum of 0x80, and ED A0 80 to the surrogate 0xD800; both
    // are refused.
    if (u < minimum || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return u;
}

}  // namespace

char32_t cp850ToUnicode(unsigned char c) {
    // This must precede the ASCII test, since byte 127 is below 0x80 and would come out as U+007F.
    if (c == static_cast<unsigned char>(kEuroByte)) return kEuro;
    return c < 0x80 ? static_cast<char32_t>(c) : kUpperHalf[c - 0x80];
}

unsigned char unicodeToCp850(char32_t u) {
    if (u == kEuro) return static_cast<unsigned char>(kEuroByte);
    // A real U+007F becomes '?', because byte 127 would show as a euro sign when converted back.
    if (u < 0x80) return u == static_cast<unsigned char>(kEuroByte) ? '?' : static_cast<unsigned char>(u);
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        // The place in the table gives the byte: U+00E9 is at index 2, so it becomes 130.
        if (kUpperHalf[i] == u) return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

char32_t nextCodePoint(std::string_view utf8, std::size_t& pos) { return decodeUtf8(utf8, pos); }

std::string cp850ToUtf8(std::string_view cp850) {
    std::string out;
    // A lower bound only: the upper half takes two or three bytes per character in UTF-8, and the
    // string grows as needed.
    out.reserve(cp850.size());
    for (char c : cp850) appendUtf8(out, cp850ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp850(std::string_view utf8) {
    std::string out;
    // Enough for the whole result, as each pass reads at least one byte and writes exactly one.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t u = decodeUtf8(utf8, pos);
        out += static_cast<char>(u == kReplacement ? '?' : unicodeToCp850(u));
    }
    return out;
}

std::string unstorableCharacterText(char32_t u) {
    // The message holds the euro as kEuroByte, so it is code page 850 text and needs cp850ToUtf8
    // before it goes out as UTF-8.
    if (u == kEuro) return std::string("Het euroteken (") + kEuroByte + ") kan niet worden opgeslagen; schrijf EUR";
    // Room for "U+", the eight hex digits a 32-bit value can have and the closing null. Four
    // digits is the minimum width, so U+1F600 is written in full.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(u));
    return std::string("Het teken ") + code + " kan niet worden opgeslagen (niet in tekenset 850)";
}

std::string operator""_cp(const char* utf8, std::size_t length) {
    // The length comes from the literal itself, so a null character inside it does not end the
    // text. The two bytes of "ë" become the single byte 137.
    return utf8ToCp850(std::string_view(utf8, length));
}

}  // namespace zandor
