#include "platform/text/xbase.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/text/decimal.hpp"

namespace zandor {

namespace {

using Size = std::string_view::size_type;

Size clampLength(long n, Size max) {
    if (n <= 0) return 0;
    return static_cast<Size>(n) < max ? static_cast<Size>(n) : max;
}

// Small and capital letters of code page 850 that form a pair inside the code page. "c" with
// cedilla and its capital (bytes 135 and 128) are no pair: the index keys of names made by
// Upper kept "c" with cedilla as it stands, and a key must read the same for as long as the
// index file lives. "y" with diaeresis, sharp s, dotless i and the florin have no partner.
constexpr std::array<std::array<unsigned char, 2>, 29> kCasePairs = {{
    {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7}, {0x86, 0x8F},
    {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8}, {0x8C, 0xD7}, {0x8D, 0xDE},
    {0x91, 0x92}, {0x93, 0xE2}, {0x94, 0x99}, {0x95, 0xE3}, {0x96, 0xEA}, {0x97, 0xEB},
    {0x9B, 0x9D}, {0xA0, 0xB5}, {0xA1, 0xD6}, {0xA2, 0xE0}, {0xA3, 0xE9}, {0xA4, 0xA5},
    {0xC6, 0xC7}, {0xD0, 0xD1}, {0xE4, 0xE5}, {0xE7, 0xE8}, {0xEC, 0xED},
}};

// Letters of code page 850 without a partner in the code page.
constexpr std::array<unsigned char, 9> kLoneLetters = {0x80, 0x87, 0x98, 0x9F, 0xA6,
                                                       0xA7, 0xD5, 0xE1, 0xE6};

// Every byte mapped to its capital (or small) counterpart, built once from the pairs above:
// Upper and Lower run over whole index keys, so a lookup beats a search through the pairs.
struct CaseTable {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
};

constexpr CaseTable makeCaseTable() {
    CaseTable t;
    for (int c = 0; c < 256; ++c) {
        t.upper[static_cast<Size>(c)] = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        t.lower[static_cast<Size>(c)] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    for (const auto& pair : kCasePairs) {
        t.upper[pair[0]] = pair[1];
        t.lower[pair[1]] = pair[0];
    }
    return t;
}

constexpr CaseTable kCase = makeCaseTable();

bool isBlank(char c) { return c == ' '; }

// Line breaks inside memo text: CR LF, LF, a lone CR, and the soft break (byte 141 then LF)
// that word-wrapping editors insert.
Size lineBreakLength(std::string_view s, Size i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '\r' || c == 0x8D) {
        if (i + 1 < s.size() && s[i + 1] == '\n') return 2;
        return c == '\r' ? 1 : 0;
    }
    return c == '\n' ? 1 : 0;
}

// Hands the lines of `text` wrapped at `width` to `visit` as [start, end) ranges, in order,
// until `visit` returns false.
template <typename Visit>
void wrapLines(std::string_view text, Size width, Visit visit) {
    Size pos = 0;
    while (pos < text.size()) {
        // The paragraph runs up to the next line break.
        Size end = pos;
        Size breakLen = 0;
        while (end < text.size() && (breakLen = lineBreakLength(text, end)) == 0) ++end;
        Size start = pos;
        while (end - start > width) {
            // The last blank within width + 1 characters: a word that ends exactly at the
            // width still fits on the line.
            Size cut = start + width;
            while (cut > start && !isBlank(text[cut])) --cut;
            if (cut > start) {
                if (!visit(start, cut)) return;
                start = cut + 1;
            } else {
                if (!visit(start, start + width)) return;  // one word longer than a line
                start += width;
            }
        }
        if (!visit(start, end)) return;
        pos = end + breakLen;
    }
}

}  // namespace

std::string Left(std::string_view s, long n) {
    return std::string(s.substr(0, clampLength(n, s.size())));
}

std::string Right(std::string_view s, long n) {
    const Size len = clampLength(n, s.size());
    return std::string(s.substr(s.size() - len));
}

std::string SubStr(std::string_view s, long start) {
    return SubStr(s, start, static_cast<long>(s.size()));
}

std::string SubStr(std::string_view s, long start, long count) {
    const long len = static_cast<long>(s.size());
    if (start < 0) {
        start += len + 1;
        if (start < 1) start = 1;
    } else if (start == 0) {
        start = 1;
    }
    if (start > len || count <= 0) return {};
    const Size from = static_cast<Size>(start - 1);
    return std::string(s.substr(from, clampLength(count, s.size() - from)));
}

long At(std::string_view needle, std::string_view haystack) {
    if (needle.empty()) return 0;
    const Size p = haystack.find(needle);
    return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

long RAt(std::string_view needle, std::string_view haystack) {
    if (needle.empty()) return 0;
    const Size p = haystack.rfind(needle);
    return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

std::string Stuff(std::string_view s, long start, long remove, std::string_view insert) {
    Size from = start <= 1 ? 0 : static_cast<Size>(start - 1);
    if (from > s.size()) from = s.size();
    const Size cut = clampLength(remove, s.size() - from);
    std::string out(s.substr(0, from));
    out += insert;
    out += s.substr(from + cut);
    return out;
}

std::string Replicate(std::string_view s, long times) {
    std::string out;
    if (times <= 0) return out;
    out.reserve(s.size() * static_cast<Size>(times));
    for (long i = 0; i < times; ++i) out += s;
    return out;
}

std::string Space(long n) { return n > 0 ? std::string(static_cast<Size>(n), ' ') : std::string(); }

std::string AllTrim(std::string_view s) { return LTrim(Trim(s)); }

std::string Trim(std::string_view s) {
    Size end = s.size();
    while (end > 0 && isBlank(s[end - 1])) --end;
    return std::string(s.substr(0, end));
}

std::string RTrim(std::string_view s) { return Trim(s); }

std::string LTrim(std::string_view s) {
    Size start = 0;
    while (start < s.size() && isBlank(s[start])) ++start;
    return std::string(s.substr(start));
}

std::string PadR(std::string_view s, long n, char fill) {
    const Size width = n > 0 ? static_cast<Size>(n) : 0;
    std::string out(s.substr(0, width));
    out.resize(width, fill);
    return out;
}

std::string PadL(std::string_view s, long n, char fill) {
    const Size width = n > 0 ? static_cast<Size>(n) : 0;
    if (s.size() >= width) return std::string(s.substr(0, width));
    return std::string(width - s.size(), fill) + std::string(s);
}

std::string PadC(std::string_view s, long n, char fill) {
    const Size width = n > 0 ? static_cast<Size>(n) : 0;
    if (s.size() >= width) return std::string(s.substr(0, width));
    const Size left = (width - s.size()) / 2;
    std::string out(left, fill);
    out += s;
    out.resize(width, fill);
    return out;
}

char UpperChar(char c) { return static_cast<char>(kCase.upper[static_cast<unsigned char>(c)]); }

char LowerChar(char c) { return static_cast<char>(kCase.lower[static_cast<unsigned char>(c)]); }

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = UpperChar(c);
    return out;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = LowerChar(c);
    return out;
}

bool IsAlpha(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80) return false;
    for (const auto& pair : kCasePairs) {
        if (pair[0] == u || pair[1] == u) return true;
    }
    for (unsigned char lone : kLoneLetters) {
        if (lone == u) return true;
    }
    return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Empty(std::string_view s) {
    for (char c : s) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    }
    return true;
}

std::string Chr(int code) { return std::string(1, static_cast<char>(code & 0xFF)); }

int Asc(std::string_view s) { return s.empty() ? 0 : static_cast<unsigned char>(s[0]); }

long Len(std::string_view s) { return static_cast<long>(s.size()); }

double Val(std::string_view s) {
    Size i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    std::string number;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        if (s[i] == '-') number += '-';
        ++i;
    }
    bool anyDigit = false;
    std::string digits;
    while (i < s.size() && IsDigit(s[i])) {
        digits += s[i++];
        anyDigit = true;
    }
    number += digits.empty() ? "0" : digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        std::string fraction;
        while (i < s.size() && IsDigit(s[i])) {
            fraction += s[i++];
            anyDigit = true;
        }
        if (!fraction.empty()) number += "." + fraction;
    }
    if (!anyDigit) return 0.0;
    double value = 0.0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

std::string Str(double n) {
    // A whole number shows in 10 positions; other numbers get two decimals in 13 (the
    // platform's default of two decimals for computed numbers).
    if (std::isfinite(n) && n == std::trunc(n)) return Str(n, 10, 0);
    return Str(n, 13, 2);
}

std::string Str(double n, int width) { return Str(n, width, 0); }

std::string Str(double n, int width, int decimals) {
    if (width <= 0) return {};
    if (decimals < 0) decimals = 0;
    const DecimalText d = roundedDecimal(n, decimals);
    const auto w = static_cast<Size>(width);
    if (!d.finite) return std::string(w, '*');
    std::string text = d.negative ? "-" : "";
    text += d.integer;
    if (decimals > 0) text += "." + d.fraction;
    if (text.size() > w) return std::string(w, '*');
    return std::string(w - text.size(), ' ') + text;
}

std::string StrZero(double n, int width, int decimals) {
    std::string s = Str(n, width, decimals);
    if (s.empty() || s[0] == '*') return s;
    const Size minus = s.find('-');
    if (minus != std::string::npos) s[minus] = ' ';
    for (char& c : s) {
        if (c != ' ') break;
        c = '0';
    }
    if (minus != std::string::npos) s[0] = '-';
    return s;
}

double Round(double n, int decimals) {
    const DecimalText d = roundedDecimal(n, decimals);
    if (!d.finite) return n;
    std::string text = d.negative ? "-" : "";
    text += d.integer;
    if (!d.fraction.empty()) text += "." + d.fraction;
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool TextEquals(std::string_view left, std::string_view right) {
    return left.substr(0, right.size()) == right;
}

std::string MemoLine(std::string_view text, int width, int line) {
    if (width <= 0) return {};
    const auto w = static_cast<Size>(width);
    std::string out;
    int n = 0;
    wrapLines(text, w, [&](Size from, Size to) {
        if (++n < line) return true;
        out = text.substr(from, to - from);
        return false;
    });
    out.resize(w, ' ');
    return out;
}

int MLCount(std::string_view text, int width) {
    if (width <= 0) return 0;
    int n = 0;
    wrapLines(text, static_cast<Size>(width), [&](Size, Size) {
        ++n;
        return true;
    });
    return n;
}

}  // namespace zandor
