#pragma once
// The character tools the screens call beside the xBase functions: filling and justifying,
// character filters, and a few small helpers.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/text/date.hpp"

namespace zandor {

// Cut or filled on the right to exactly n characters.
std::string PADRIGHT(std::string_view s, long n, char fill = ' ');
// Cut or filled on the left to exactly n characters (right-aligned; cutting keeps the end).
std::string PADLEFT(std::string_view s, long n, char fill = ' ');
// Leading blanks moved to the end: " 12" -> "12 ".
std::string JUSTLEFT(std::string_view s);
// Trailing blanks moved to the front: "12 " -> " 12".
std::string JUSTRIGHT(std::string_view s);
// REPLLEFT(text, newChar[, oldChar = ' ']): every leading oldChar replaced by newChar.
// REPLLEFT(x, '0') makes leading blanks zeros; REPLLEFT(x, ' ', '0') makes leading zeros blanks.
std::string REPLLEFT(std::string_view s, char newChar, char oldChar = ' ');
// One `fill` character between every two characters: EXPAND("ABC", 1, '-') -> "A-B-C".
std::string EXPAND(std::string_view s, int count = 1, char fill = ' ');
// The parts that hold more than blanks, trimmed, one after another with `between`: a street,
// "postcode place" or a colour that is not there leaves no ", ," behind.
std::string joinPresent(std::initializer_list<std::string_view> parts, std::string_view between = ", ");
// A text in one line of `width` characters: whole when it fits, else its start up to the last
// word that fits followed by " ..." (a first word longer than the room cut in it).
std::string startUpToAWord(std::string_view text, std::size_t width);
// Keep only the characters of `set`.
std::string CHARONLY(std::string_view set, std::string_view s);
// Remove every character of `set`.
std::string CHARREM(std::string_view set, std::string_view s);
// Every character of `search` in s replaced by `replacement` (by position when replacement
// is longer than one character; its last character when shorter).
std::string CHARREPL(std::string_view search, std::string_view s, std::string_view replacement);
// The distinct characters of s, in order of first occurrence.
std::string CHARLIST(std::string_view s);
// The characters at odd positions (1, 3, 5, ...).
std::string CHARODD(std::string_view s);
// Every character XOR-ed with the key character; applying it twice restores the text.
std::string CHARXOR(std::string_view s, char key);
// The character `n` codes after c (wrapping at 256).
char ADDASCII(char c, int n = 1);
std::string ADDASCII(std::string_view s, int n = 1);  // applied to the last character
// A checksum of a text (the same text always gives the same number).
std::uint32_t CHECKSUM(std::string_view s);

// The line counter of screen lists: NUMCOUNT(3, true) sets it to 3, NUMCOUNT(1) adds one and
// returns the new value, NUMCOUNT() or NUMCOUNT(0) reads it.
class NumCount {
public:
    long operator()(long n = 0, bool set = false);

private:
    long value_ = 0;
};

// Random whole numbers from a seed, so a test can fix the sequence.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed);
    std::uint32_t operator()();  // RANDOM(): 0 .. 2^31-1

private:
    std::uint64_t state_;
};

}  // namespace zandor
