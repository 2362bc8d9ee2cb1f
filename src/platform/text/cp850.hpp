#pragma once
// Text inside the program is code page 850, one byte per character, exactly as the tables
// store it. Conversion happens only at the edges (terminal, XML, spreadsheets, mail).
//
// The data bytes are code page 850 as every other xBase tool reads them: byte 128 is "Ç".
// Code page 850 has no euro sign; the program's own texts (amounts, labels) hold it as byte
// 127, kEuroByte, a control character no table text holds, which every edge turns into the
// euro sign (U+20AC). A euro typed at the keyboard has no byte in the data: the read refuses it.
#include <cstddef>
#include <string>
#include <string_view>

namespace zandor {

// The euro sign of the program's own texts.
inline constexpr char kEuroByte = '\x7F';

// The Unicode code point of one code page 850 byte (128 -> U+00C7 "Ç"; kEuroByte -> U+20AC).
char32_t cp850ToUnicode(unsigned char c);

// The code page 850 byte of a code point (U+20AC -> kEuroByte); '?' where code page 850 has no
// such character.
unsigned char unicodeToCp850(char32_t u);

// Why a character typed cannot be kept in the data, naming it: "Het euroteken (€) kan niet
// worden opgeslagen; schrijf EUR", "Het teken U+0151 kan niet worden opgeslagen ...".
std::string unstorableCharacterText(char32_t u);

// The code point of the UTF-8 sequence at `pos`, moving `pos` past it; U+FFFD for a malformed
// sequence (one byte is skipped).
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);

// Whole texts. Invalid UTF-8 sequences become '?'.
std::string cp850ToUtf8(std::string_view cp850);
std::string utf8ToCp850(std::string_view utf8);

// The converting literal suffix: a literal with characters outside ASCII is written in the
// source as UTF-8 and becomes code page 850: "Financiële"_cp. A test refuses any non-ASCII
// string literal in src/ without it.
std::string operator""_cp(const char* utf8, std::size_t length);

}  // namespace zandor
