// Code page 850 <-> UTF-8.
#include "platform/text/cp850.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace zandor;

namespace {

struct Byte {
    unsigned char cp850;
    char32_t unicode;
};

// A sample of every region of the upper half, byte 128 included, and the euro byte.
const Byte kBytes[] = {
    {0x41, U'A'},     {0x7F, U'\u20AC'}, {0x80, U'\u00C7'}, {0x81, U'\u00FC'}, {0x82, U'\u00E9'},
    {0x89, U'\u00EB'}, {0x90, U'\u00C9'}, {0x9C, U'\u00A3'}, {0x9F, U'\u0192'}, {0xA4, U'\u00F1'},
    {0xB3, U'\u2502'}, {0xC4, U'\u2500'}, {0xC5, U'\u253C'}, {0xCD, U'\u2550'}, {0xD5, U'\u0131'},
    {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xF8, U'\u00B0'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
};

}  // namespace

TEST(Cp850, KnownBytes) {
    for (const auto& b : kBytes) {
        EXPECT_EQ(cp850ToUnicode(b.cp850), b.unicode) << "byte " << int(b.cp850);
        EXPECT_EQ(unicodeToCp850(b.unicode), b.cp850) << "byte " << int(b.cp850);
    }
}

TEST(Cp850, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    const std::string utf8 = cp850ToUtf8(all);
    EXPECT_EQ(utf8ToCp850(utf8), all);
    for (int c = 0; c < 256; ++c) {
        const auto b = static_cast<unsigned char>(c);
        EXPECT_EQ(unicodeToCp850(cp850ToUnicode(b)), b) << "byte " << c;
    }
}

// Byte 128 is the capital C with cedilla, as every other reader of the tables takes it; the
// euro sign of the program's own texts has a byte of its own, which no character of the data
// turns into.
TEST(Cp850, CapitalCedillaIsByte128AndTheEuroSignIsNoDataCharacter) {
    EXPECT_EQ(unicodeToCp850(U'\u00C7'), 0x80);
    EXPECT_EQ(cp850ToUtf8("\x80" "elik, D\x82sir\x82" "e"), "\u00C7elik, D\u00E9sir\u00E9e");
    EXPECT_EQ(utf8ToCp850("\u00C7a va \u20AC"), std::string("\x80" "a va ") + kEuroByte);
    EXPECT_EQ(cp850ToUtf8(std::string(1, kEuroByte)), "\u20AC");
    EXPECT_EQ(unicodeToCp850(0x7F), '?');  // the control character the euro took
    EXPECT_EQ(unstorableCharacterText(0x20AC), "Het euroteken (" + std::string(1, kEuroByte) +
                                                   ") kan niet worden opgeslagen; schrijf EUR");
    EXPECT_EQ(unstorableCharacterText(0x151), "Het teken U+0151 kan niet worden opgeslagen (niet in tekenset 850)");
}

TEST(Cp850, CharactersOutsideTheCodePageAndBrokenUtf8BecomeQuestionMarks) {
    const struct {
        std::string utf8;
        std::string cp850;
    } cases[] = {
        {"\u201Cq\u201D", "?q?"},          // typographic quotes
        {"\U0001F414", "?"},                // four-byte sequence, no such character
        {"a\x80" "b", "a?b"},               // stray continuation byte
        {"a\xC3", "a?"},                    // cut-off sequence at the end
        {"\xC3(", "?("},                    // lead byte without continuation
        {"\xC0\xAF", "??"},                 // overlong form
        {"\xED\xA0\x80", "???"},            // surrogate
        {"\xFF", "?"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8ToCp850(c.utf8), c.cp850) << "input " << c.utf8;
}

TEST(Cp850, LiteralSuffixConverts) {
    EXPECT_EQ("Financi\u00EBle"_cp, "Financi\x89le");
    EXPECT_EQ("kopi\u00EBren \u20AC 5"_cp, "kopi\x89ren \x7F 5");
    EXPECT_EQ("plain"_cp, "plain");
    EXPECT_EQ(""_cp, "");
}
