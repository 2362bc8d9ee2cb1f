#pragma once
// A small reader of the RTF text that RTFCONVERT makes, as a word processor reads it:
// \\ \{ \} are characters, \'hh is a code page 1252 byte (hex digits in either case),
// \uN is a code point followed by one stand-in character that is skipped, and any other
// control word (such as \U after capitals) is ignored.
#include <cctype>
#include <string>
#include <string_view>

namespace zandor::testing {

inline char32_t cp1252ToUnicode(unsigned char b) {
    static constexpr char32_t kHigh[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
        0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b;
}

// Returns false in `ok` when an escape is broken (a \' without two hex digits).
inline std::u32string decodeRtfText(std::string_view rtf, bool& ok) {
    ok = true;
    std::u32string out;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        char c = rtf[i];
        if (c != '\\') {
            out += static_cast<char32_t>(static_cast<unsigned char>(c));
            continue;
        }
        if (++i >= rtf.size()) {
            ok = false;
            break;
        }
        char n = rtf[i];
        if (n == '\\' || n == '{' || n == '}') {
            out += static_cast<char32_t>(n);
        } else if (n == '\'') {
            if (i + 2 >= rtf.size()) {
                ok = false;
                break;
            }
            std::string hex(rtf.substr(i + 1, 2));
            if (!std::isxdigit(static_cast<unsigned char>(hex[0])) ||
                !std::isxdigit(static_cast<unsigned char>(hex[1]))) {
                ok = false;
                break;
            }
            out += cp1252ToUnicode(static_cast<unsigned char>(std::stoi(hex, nullptr, 16)));
            i += 2;
        } else if (std::isalpha(static_cast<unsigned char>(n))) {
            std::size_t start = i;
            while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) ++i;
            std::string word(rtf.substr(start, i - start));
            std::size_t numberStart = i;
            if (i < rtf.size() && rtf[i] == '-') ++i;
            while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i]))) ++i;
            std::string number(rtf.substr(numberStart, i - numberStart));
            if (i < rtf.size() && rtf[i] == ' ') {
                // the delimiter belongs to the control word
            } else {
                --i;
            }
            if (word == "u" && !number.empty()) {
                long v = std::stol(number);
                out += static_cast<char32_t>(v < 0 ? v + 65536 : v);
                ++i;  // the stand-in character
            }
        } else {
            out += static_cast<char32_t>(n);  // other control symbols: not made by RTFCONVERT
        }
    }
    return out;
}

}  // namespace zandor::testing
