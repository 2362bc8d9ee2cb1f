#pragma once
// Text inside the program is code page 850, one byte per character, exactly as the tables
// store it. Conversion happens only at the edges (terminal, XML, spreadsheets, mail).
//
// Byte 128 is the euro sign everywhere (the data use it so), although code page 850 has
// "Ç" there.
#include <cstddef>
#include <string>
#include <string_view>

namespace zandor {

// The Unicode code point of one code page 850 byte (128 -> U+20AC euro sign).
char32_t cp850ToUnicode(unsigned char c);

// The code page 850 byte of a code point; '?' where code page 850 has no such character.
// U+00C7 "Ç" also maps to 128, as the euro sign took its place.
unsigned char unicodeToCp850(char32_t u);

// Whole texts. Invalid UTF-8 sequences become '?'.
std::string cp850ToUtf8(std::string_view cp850);
std::string utf8ToCp850(std::string_view utf8);

// The converting literal suffix: a literal with characters outside ASCII is written in the
// source as UTF-8 and becomes code page 850: "Financiële"_cp. A test refuses any non-ASCII
// string literal in src/ without it.
std::string operator""_cp(const char* utf8, std::size_t length);

}  // namespace zandor
