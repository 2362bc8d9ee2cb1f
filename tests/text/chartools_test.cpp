// The character tools.
#include "platform/text/chartools.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace zandor;

// Each result is computed while the table is built, so the call text is only the label a failure
// prints and has to be kept in step with its expression by hand. The padding cases cut as well as
// fill: PADLEFT keeps the right end (12345 in 3 gives 345), PADRIGHT the left end (Naam in 2 gives
// Na).
TEST(CharTools, FillAndJustify) {
    // The literal with \xC4 is split before the e because a hex escape takes in every hex digit
    // that follows; n and u are no hex digits and can stay attached. The club code case takes two
    // steps: the leading zeros of "0012 " become blanks, giving "  12 ", and JUSTRIGHT then moves
    // the last blank to the front.
    const struct {
        const char* call;
        std::string got;
        std::string want;
    } cases[] = {
        {"PADRIGHT(Naam,8,.)", PADRIGHT("Naam", 8, '.'), "Naam...."},
        {"PADRIGHT(Naam,2)", PADRIGHT("Naam", 2), "Na"},
        {"PADRIGHT(x,0)", PADRIGHT("x", 0), ""},
        {"PADRIGHT(x,-1)", PADRIGHT("x", -1), ""},
        {"PADRIGHT('',3)", PADRIGHT("", 3), "   "},
        {"PADLEFT(12,5)", PADLEFT("12", 5), "   12"},
        {"PADLEFT(12345,3)", PADLEFT("12345", 3), "345"},
        {"PADLEFT(7,3,0)", PADLEFT("7", 3, '0'), "007"},
        {"PADLEFT(x,0)", PADLEFT("x", 0), ""},
        {"JUSTLEFT(  12)", JUSTLEFT("  12"), "12  "},
        {"JUSTLEFT( 1 2)", JUSTLEFT(" 1 2"), "1 2 "},
        {"JUSTLEFT(12)", JUSTLEFT("12"), "12"},
        {"JUSTLEFT(blanks)", JUSTLEFT("   "), "   "},
        {"JUSTLEFT('')", JUSTLEFT(""), ""},
        {"JUSTRIGHT(12  )", JUSTRIGHT("12  "), "  12"},
        {"JUSTRIGHT(1 2 )", JUSTRIGHT("1 2 "), " 1 2"},
        {"JUSTRIGHT(blanks)", JUSTRIGHT("   "), "   "},
        {"REPLLEFT(  12,0)", REPLLEFT("  12", '0'), "0012"},
        {"REPLLEFT(0012, ,0)", REPLLEFT("0012", ' ', '0'), "  12"},
        {"REPLLEFT(0000, ,0)", REPLLEFT("0000", ' ', '0'), "    "},
        {"REPLLEFT(1020, ,0)", REPLLEFT("1020", ' ', '0'), "1020"},
        {"REPLLEFT(1 2,0)", REPLLEFT("1 2", '0'), "1 2"},
        {"REPLLEFT(JUSTRIGHT(12 ),0)", REPLLEFT(JUSTRIGHT("12 "), '0'), "012"},
        {"club code normal form", JUSTRIGHT(REPLLEFT("0012 ", ' ', '0')), "   12"},
        {"EXPAND(ABC,1,-)", EXPAND("ABC", 1, '-'), "A-B-C"},
        {"EXPAND(AB,2, )", EXPAND("AB", 2, ' '), "A  B"},
        {"EXPAND(A,1,-)", EXPAND("A", 1, '-'), "A"},
        {"EXPAND('',1,-)", EXPAND("", 1, '-'), ""},
        {"EXPAND(Menu,1,CHR(196))", EXPAND("Menu", 1, '\xC4'), "M\xC4" "e\xC4n\xC4u"},
        {"EXPAND(AB,0)", EXPAND("AB", 0), "AB"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.call;
}

// CHARONLY, CHARREM and CHARREPL take the set of characters first and the text second. CHARREPL
// pairs set and replacement by position: where the replacement is too short its last character
// serves (abc with x turns abcd into xxxd), and an empty one changes nothing. A character is
// replaced once, so 12 with the replacement 23 gives 23 and not 33.
TEST(CharTools, Filters) {
    const struct {
        const char* call;
        std::string got;
        std::string want;
    } cases[] = {
        {"CHARONLY groups", CHARONLY("1234567890,", "01, 03;x11"), "01,0311"},
        {"CHARONLY empty set", CHARONLY("", "abc"), ""},
        {"CHARONLY numbers", CHARONLY("1234567890.", "12,5 kg."), "125."},
        {"CHARREM", CHARREM(" ,.*/\\+-$%^&()#@'\"", "Geb. datum (dd-mm)"), "Gebdatumddmm"},
        {"CHARREM empty set", CHARREM("", "a b"), "a b"},
        {"CHARREPL blanks to zeros", CHARREPL(" ", " 12 ", "0"), "0120"},
        {"CHARREPL by position", CHARREPL("ab", "abc", "xy"), "xyc"},
        {"CHARREPL short replacement", CHARREPL("abc", "abcd", "x"), "xxxd"},
        {"CHARREPL no re-replacement", CHARREPL("12", "12", "23"), "23"},
        {"CHARREPL empty replacement", CHARREPL("a", "abc", ""), "abc"},
        {"CHARLIST", CHARLIST("abcabd"), "abcd"},
        {"CHARLIST empty", CHARLIST(""), ""},
        {"CHARODD", CHARODD("abcde"), "ace"},
        {"CHARODD one", CHARODD("a"), "a"},
        {"CHARODD empty", CHARODD(""), ""},
        {"CHARXOR", CHARXOR("A", ' '), "a"},
        {"ADDASCII text", ADDASCII("12A", 1), "12B"},
        {"ADDASCII empty", ADDASCII("", 1), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.call;
}

// A text in one line: whole when it fits, else cut before the last word that fits with " ...",
// and a first word longer than the room cut in it.
TEST(CharTools, StartUpToAWord) {
    // The four characters of " ..." count towards the room. "Drie korte" is 10 long, so it needs
    // 14 and at 13 drops back to "Drie ..."; the long first word keeps 12 - 4 = 8 letters.
    const struct {
        std::string got;
        std::string want;
    } cases[] = {
        {startUpToAWord("Twee woorden", 12), "Twee woorden"},
        {startUpToAWord("Drie korte woorden", 17), "Drie korte ..."},
        {startUpToAWord("Drie korte woorden", 14), "Drie korte ..."},
        {startUpToAWord("Drie korte woorden", 13), "Drie ..."},
        {startUpToAWord("Eenheelenlangwoord daarna", 12), "Eenheele ..."},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CharTools, CharXorTwiceRestores) {
    std::string all;
    // The counter is an int because an unsigned char would never reach 256 and the loop would not
    // end.
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    for (char key : {'\x01', '\x7F', '\xAA', 'K'}) {
        EXPECT_EQ(CHARXOR(CHARXOR(all, key), key), all) << int(key);
        // Without this, a CHARXOR that returned its input would pass the check above. It holds for
        // nonzero keys only, so 0 can't join the list.
        EXPECT_NE(CHARXOR(all, key), all) << int(key);
    }
}

TEST(CharTools, AddAscii) {
    EXPECT_EQ(ADDASCII('A', 1), 'B');
    EXPECT_EQ(ADDASCII('@', 1), 'A');  // a cage without letter gets "A" next
    // The sum wraps within one byte: 255 + 1 gives 0, and 0 - 1 gives 255.
    EXPECT_EQ(ADDASCII('\xFF', 1), '\0');
    EXPECT_EQ(ADDASCII('B', -1), 'A');
    EXPECT_EQ(ADDASCII('\0', -1), '\xFF');
}

TEST(CharTools, Checksum) {
    EXPECT_EQ(CHECKSUM(""), 0u);
    EXPECT_EQ(CHECKSUM("123456789"), 0xCBF43926u);  // the CRC-32 check value
    EXPECT_EQ(CHECKSUM("Hollandse kriel"), CHECKSUM("Hollandse kriel"));
    EXPECT_NE(CHECKSUM("Hollandse kriel"), CHECKSUM("Hollandse Kriel"));
    // A plain sum of the bytes would be equal here; their order has to count.
    EXPECT_NE(CHECKSUM("ab"), CHECKSUM("ba"));
}

// The calls build on one another, so their order matters: a number is added to the running count,
// no argument only reads it, and true starts over from the number given.
TEST(CharTools, NumCount) {
    NumCount count;
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(count(3, true), 3);
    EXPECT_EQ(count(1), 4);
    EXPECT_EQ(count(1), 5);
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(count(0), 5);
    EXPECT_EQ(count(0, true), 0);
}

TEST(CharTools, RandomIsRepeatableFromItsSeed) {
    Random a(42);
    Random b(42);
    Random c(43);
    Random zero(0);
    std::set<std::uint32_t> seen;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t x = a();
        EXPECT_EQ(x, b());
        EXPECT_LT(x, 1u << 31);
        // Once a difference is found, || no longer calls c(), so c stands still from then on;
        // until then both are compared at the same position.
        differs = differs || x != c();
    }
    // 5000 draws are about 20 for each of the 254 values, and the fixed seed gives the same
    // outcome in every run. Seed 0 must yield a full sequence too, not one stuck on a single
    // value.
    for (int i = 0; i < 5000; ++i) seen.insert(zero() % 254 + 1);
    EXPECT_TRUE(differs);
    EXPECT_EQ(seen.size(), 254u);  // the one-character keys cover the range 1..254
    EXPECT_EQ(*seen.begin(), 1u);
    EXPECT_EQ(*seen.rbegin(), 254u);
}
