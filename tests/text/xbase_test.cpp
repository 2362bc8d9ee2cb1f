// The xBase text and number functions, edge cases first.
#include "platform/text/xbase.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/text/cp850.hpp"

using namespace zandor;

// Checks the xBase functions on code page 850 text and on numbers: cutting, searching, padding,
// letter case, reading and writing numbers, rounding, comparing and wrapping. Most tests are
// tables of a call's name, its result and the expected value; the result is computed while the
// table is built, and the name serves only to identify a failure. Positions in a text count from
// 1, with 0 for not found. Lengths and positions out of range are expected to give a shorter or
// empty text and not an error.
TEST(XBase, LeftRightSubStr) {
    const struct {
        const char* call;
        std::string got;
        std::string want;
    } cases[] = {
        {"Left(abc,2)", Left("abc", 2), "ab"},
        {"Left(abc,0)", Left("abc", 0), ""},
        {"Left(abc,-1)", Left("abc", -1), ""},
        {"Left(abc,5)", Left("abc", 5), "abc"},
        {"Left('',3)", Left("", 3), ""},
        {"Right(abc,2)", Right("abc", 2), "bc"},
        {"Right(abc,0)", Right("abc", 0), ""},
        {"Right(abc,-2)", Right("abc", -2), ""},
        {"Right(abc,9)", Right("abc", 9), "abc"},
        {"SubStr(abcdef,2,3)", SubStr("abcdef", 2, 3), "bcd"},
        {"SubStr(abcdef,0,2)", SubStr("abcdef", 0, 2), "ab"},
        {"SubStr(abcdef,1)", SubStr("abcdef", 1), "abcdef"},
        {"SubStr(abcdef,4)", SubStr("abcdef", 4), "def"},
        {"SubStr(abcdef,6)", SubStr("abcdef", 6), "f"},
        {"SubStr(abcdef,7)", SubStr("abcdef", 7), ""},
        {"SubStr(abcdef,-2)", SubStr("abcdef", -2), "ef"},
        {"SubStr(abcdef,-2,1)", SubStr("abcdef", -2, 1), "e"},
        {"SubStr(abcdef,-6,2)", SubStr("abcdef", -6, 2), "ab"},
        {"SubStr(abcdef,-10,2)", SubStr("abcdef", -10, 2), "ab"},
        {"SubStr(abcdef,3,0)", SubStr("abcdef", 3, 0), ""},
        {"SubStr(abcdef,3,-1)", SubStr("abcdef", 3, -1), ""},
        {"SubStr(abcdef,4,10)", SubStr("abcdef", 4, 10), "def"},
        {"SubStr('',1,1)", SubStr("", 1, 1), ""},
    };
    // A negative start counts from the end, so -2 in "abcdef" is the e; one before the beginning,
    // such as -10, falls back to the first character. Start 0 acts as 1. A length beyond the end
    // is cut, and a length of zero or below gives an empty text.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.call;
}

TEST(XBase, AtRAt) {
    const struct {
        const char* needle;
        const char* haystack;
        long at;
        long rat;
    } cases[] = {
        {"c", "abcabc", 3, 6},  {"abc", "abcabc", 1, 4}, {"", "abc", 0, 0},
        {"x", "abc", 0, 0},     {"abcd", "abc", 0, 0},  {"a", "", 0, 0},
    };
    // RAt finds the last occurrence but still counts its place from the left: the last c of
    // "abcabc" is at 6. An empty needle gives 0, unlike std::string::find, which would find it at
    // the start.
    for (const auto& c : cases) {
        EXPECT_EQ(At(c.needle, c.haystack), c.at) << c.needle << " in " << c.haystack;
        EXPECT_EQ(RAt(c.needle, c.haystack), c.rat) << c.needle << " in " << c.haystack;
    }
}

TEST(XBase, StuffReplicateSpace) {
    const struct {
        const char* call;
        std::string got;
        std::string want;
    } cases[] = {
        {"Stuff(abcdef,3,2,XY)", Stuff("abcdef", 3, 2, "XY"), "abXYef"},
        {"Stuff(abc,2,0,X)", Stuff("abc", 2, 0, "X"), "aXbc"},
        {"Stuff(abc,2,-1,X)", Stuff("abc", 2, -1, "X"), "aXbc"},
        {"Stuff(abc,2,10,'')", Stuff("abc", 2, 10, ""), "a"},
        {"Stuff(abc,0,1,X)", Stuff("abc", 0, 1, "X"), "Xbc"},
        {"Stuff(abc,4,0,d)", Stuff("abc", 4, 0, "d"), "abcd"},
        {"Stuff(abc,10,1,d)", Stuff("abc", 10, 1, "d"), "abcd"},
        {"Replicate(ab,3)", Replicate("ab", 3), "ababab"},
        {"Replicate(ab,0)", Replicate("ab", 0), ""},
        {"Replicate(ab,-2)", Replicate("ab", -2), ""},
        {"Space(3)", Space(3), "   "},
        {"Space(0)", Space(0), ""},
        {"Space(-1)", Space(-1), ""},
    };
    // Stuff takes characters out at a position and puts the new text there: from "abcdef" it
    // removes c and d at 3 and gives "abXYef". A delete count of zero or below only inserts.
    // Position 0 acts as 1, and a position past the end appends without filling the gap.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.call;
}

TEST(XBase, TrimAndPad) {
    const struct {
        const char* call;
        std::string got;
        std::string want;
    } cases[] = {
        {"AllTrim", AllTrim("  a b  "), "a b"},
        {"Trim", Trim("  a b  "), "  a b"},
        {"RTrim", RTrim("  a b  "), "  a b"},
        {"LTrim", LTrim("  a b  "), "a b  "},
        {"AllTrim blanks", AllTrim("    "), ""},
        {"Trim keeps tabs", Trim("a\t"), "a\t"},
        {"PadR(abc,5)", PadR("abc", 5), "abc  "},
        {"PadR(abc,2)", PadR("abc", 2), "ab"},
        {"PadR(abc,0)", PadR("abc", 0), ""},
        {"PadR(abc,-3)", PadR("abc", -3), ""},
        {"PadL(abc,5,*)", PadL("abc", 5, '*'), "**abc"},
        {"PadL(abcdef,3)", PadL("abcdef", 3), "abc"},
        {"PadC(ab,5)", PadC("ab", 5), " ab  "},
        {"PadC(abc,7,-)", PadC("abc", 7, '-'), "--abc--"},
        {"PadC(abcdef,3)", PadC("abcdef", 3), "abc"},
    };
    // All three Pad functions keep the left part when the text is too long, PadL and PadC
    // included. When the fill cannot be shared evenly, PadC puts the extra character on the right:
    // "ab" in 5 gets one blank before and two after.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.call;
}

TEST(XBase, UpperLowerWithAccents) {
    EXPECT_EQ(Upper("Financi\u00EBle Vari\u00EBteiten"_cp), "FINANCI\u00CBLE VARI\u00CBTEITEN"_cp);
    EXPECT_EQ(Lower("\u00C9\u00C8\u00CA\u00CB \u00C4\u00D6\u00DC \u00D1"_cp), "\u00E9\u00E8\u00EA\u00EB \u00E4\u00F6\u00FC \u00F1"_cp);
    EXPECT_EQ(Upper("\u00E5\u00F8\u00E6\u00E1\u00ED\u00F3\u00FA"_cp), "\u00C5\u00D8\u00C6\u00C1\u00CD\u00D3\u00DA"_cp);
    // c with cedilla keeps its case (the name keys made by Upper held it so); the euro stays.
    EXPECT_EQ(Upper("\u00E7a \u20AC"_cp), "\x87" "A \x7F");
    // Lower leaves the capital with cedilla alone as well, so the letter is not changed in either
    // direction.
    EXPECT_EQ(Lower("\u00C7 \u20AC"_cp), "\x80 \x7F");
    EXPECT_EQ(Upper("\u00DF\u00FF"_cp), "\u00DF\u00FF"_cp);  // no capitals in the code page
    // Box characters are no letters and stay.
    EXPECT_EQ(Upper("\xC4\xB3\xDA"), "\xC4\xB3\xDA");
}

TEST(XBase, CaseMappingIsConsistentForEveryByte) {
    // The counter is an int because a char cannot hold 256, so a loop over a char would not end.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const char up = UpperChar(c);
        const char low = LowerChar(c);
        // A byte that changes must come back by the opposite function, so no two letters may share
        // one capital. Both ends of such a pair must also be letters for IsAlpha.
        if (up != c) {
            EXPECT_EQ(LowerChar(up), c) << "byte " << b;
            EXPECT_TRUE(IsAlpha(c) && IsAlpha(up)) << "byte " << b;
        }
        if (low != c) {
            EXPECT_EQ(UpperChar(low), c) << "byte " << b;
        }
        // In this code page table \x7F is the euro sign. No other byte may map to it, or changing
        // the case of a name would put a currency sign in it.
        if (b != 0x7F) {
            EXPECT_NE(up, '\x7F') << "byte " << b << " must not turn into the euro sign";
            EXPECT_NE(low, '\x7F') << "byte " << b << " must not turn into the euro sign";
        }
    }
    // Both cedilla letters count as letters though Upper and Lower leave them alone, so IsAlpha
    // cannot be derived from whether the case changes.
    EXPECT_TRUE(IsAlpha('\x80'));  // the capital C with cedilla
    EXPECT_FALSE(IsAlpha('\x7F'));
    EXPECT_TRUE(IsAlpha('\x87'));
    EXPECT_FALSE(IsAlpha('1'));
    EXPECT_TRUE(IsDigit('7'));
    EXPECT_FALSE(IsDigit('a'));
}

TEST(XBase, EmptyChrAscLen) {
    EXPECT_TRUE(Empty(""));
    EXPECT_TRUE(Empty("   "));
    // Empty also passes over tabs and line ends, whereas Trim takes off blanks only and keeps a
    // tab.
    EXPECT_TRUE(Empty(" \t\r\n"));
    EXPECT_FALSE(Empty(" a"));
    EXPECT_FALSE(Empty("0"));
    EXPECT_TRUE(Empty(0.0));
    EXPECT_FALSE(Empty(0.01));
    EXPECT_EQ(Chr(196), "\xC4");
    EXPECT_EQ(Chr(65), "A");
    // Only the low byte counts: 321 - 256 is 65, the letter A.
    EXPECT_EQ(Chr(256 + 65), "A");
    // Asc must give 0 to 255. Where char is signed, \xC4 is -60 and has to be read as unsigned to
    // become 196.
    EXPECT_EQ(Asc("\xC4x"), 196);
    EXPECT_EQ(Asc(""), 0);
    EXPECT_EQ(Len("abc"), 3);
    EXPECT_EQ(Len(""), 0);
}

TEST(XBase, ValReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"93.5", 93.5}, {"93/95", 93},  {" 94", 94},     {"abc", 0},     {"", 0},
        {"-12.25", -12.25}, {"+3", 3},  {"-", 0},        {".5", 0.5},    {"-.5", -0.5},
        {"1.2.3", 1.2}, {"12,5", 12},   {"   0007", 7},  {"5.", 5},      {"1e3", 1},
        {"- 5", 0},     {"12 34", 12},
    };
    // Reading stops at the first character that does not continue the number, and what was read so
    // far counts: "93/95" gives 93 and "1.2.3" gives 1.2. A comma is no decimal point and an e
    // starts no exponent, so "12,5" is 12 and "1e3" is 1. Blanks before the number are skipped,
    // but one after the sign ends it, and "- 5" gives 0.
    for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << "Val(\"" << c.text << "\")";
}

TEST(XBase, StrWidthDecimalsAndOverflow) {
    const struct {
        const char* call;
        std::string got;
        std::string want;
    } cases[] = {
        {"Str(123)", Str(123), "       123"},
        {"Str(-5)", Str(-5), "        -5"},
        {"Str(93.5)", Str(93.5), "        93.50"},
        {"Str(1e15)", Str(1e15), "**********"},
        {"Str(3.14159,6,2)", Str(3.14159, 6, 2), "  3.14"},
        {"Str(2.5,3)", Str(2.5, 3), "  3"},
        {"Str(-2.5,3)", Str(-2.5, 3), " -3"},
        {"Str(2.675,6,2)", Str(2.675, 6, 2), "  2.68"},
        {"Str(1.005,5,2)", Str(1.005, 5, 2), " 1.01"},
        {"Str(99.995,6,2)", Str(99.995, 6, 2), "100.00"},
        {"Str(99.995,5,2)", Str(99.995, 5, 2), "*****"},
        {"Str(12345,4)", Str(12345, 4), "****"},
        {"Str(-123,3)", Str(-123, 3), "***"},
        {"Str(-0.001,6,2)", Str(-0.001, 6, 2), "  0.00"},
        {"Str(0.5,1)", Str(0.5, 1), "1"},
        {"Str(1234.5,7,2)", Str(1234.5, 7, 2), "1234.50"},
        {"Str(1234.5,6,2)", Str(1234.5, 6, 2), "******"},
        {"Str(1234.56,14,2)", Str(1234.56, 14, 2), "       1234.56"},
        {"Str(aantal,10,0)", Str(42, 10, 0), "        42"},
        {"Str(5,0)", Str(5, 0), ""},
        {"Str(nan,4)", Str(std::nan(""), 4), "****"},
        {"StrZero(5,3)", StrZero(5, 3), "005"},
        {"StrZero(-5,4)", StrZero(-5, 4), "-005"},
        {"StrZero(3.5,6,2)", StrZero(3.5, 6, 2), "003.50"},
        {"StrZero(12345,3)", StrZero(12345, 3), "***"},
        {"StrZero(7,1)", StrZero(7, 1), "7"},
    };
    // Without a width a whole number takes 10 places and one with a fraction 13 with two decimals.
    // Rounding comes before the fit: 99.995 becomes 100.00, which fills six places and gives stars
    // in five. Halves are judged by the decimal value, so 2.675 gives 2.68 although the stored
    // double lies just below it. StrZero puts the zeros behind the minus: "-005".
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.call;
}

TEST(XBase, RoundHalfAwayFromZero) {
    const struct {
        double n;
        int decimals;
        double want;
    } cases[] = {
        {2.5, 0, 3},      {-2.5, 0, -3},     {2.4999, 0, 2},   {2.675, 2, 2.68},
        {-2.675, 2, -2.68}, {0.125, 2, 0.13}, {1.005, 2, 1.01}, {1234.5, -1, 1230},
        {1235, -1, 1240}, {-1235, -1, -1240}, {49, -2, 0},      {50, -2, 100},
        {0, 2, 0},        {0.1 + 0.2, 2, 0.3}, {123.456, 5, 123.456},
    };
    // Negative decimals round before the point: 1235 at -1 is 123.5 tens and becomes 1240, and 49
    // at -2 is less than half a hundred and becomes 0. The comparison is exact, so Round must
    // return the very double that the expected literal stands for; 0.1 + 0.2 at two decimals has
    // to equal 0.3.
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.n, c.decimals), c.want) << "Round(" << c.n << ", " << c.decimals << ")";
    }
}

TEST(XBase, TextEqualsComparesAsFarAsTheRightHandText) {
    const struct {
        const char* left;
        const char* right;
        bool equal;
    } cases[] = {
        {"G  ", "G", true},   {"Ve", "V", true},    {"V1", "V", true},     {"S ", "S", true},
        {"V", "Ve", false},   {"abc", "", true},    {"", "", true},        {"", "a", false},
        {"abc", "abc", true}, {"ab ", "ab  ", false}, {"abc", "abd", false}, {"a", "A", false},
    };
    // The order of the arguments matters: "Ve" equals "V", but "V" does not equal "Ve". An empty
    // right-hand text therefore matches "abc" too. Blanks at the end of the right-hand text count,
    // so "ab " does not equal "ab  ".
    for (const auto& c : cases) {
        EXPECT_EQ(TextEquals(c.left, c.right), c.equal) << "\"" << c.left << "\" = \"" << c.right << "\"";
    }
}

TEST(XBase, MemoLineWrapsAtWords) {
    const struct {
        const char* text;
        int width;
        int count;
        std::vector<std::string> lines;  // lines 1..count, then one line past the end
    } cases[] = {
        {"aaa bbb ccc", 7, 2, {"aaa bbb", "ccc    ", "       "}},
        {"one two three", 6, 3, {"one   ", "two   ", "three ", "      "}},
        {"abcdefghij", 4, 3, {"abcd", "efgh", "ij  ", "    "}},
        {"aaa\r\nbbb", 10, 2, {"aaa       ", "bbb       ", "          "}},
        {"aaa\nbbb\n", 5, 2, {"aaa  ", "bbb  ", "     "}},
        {"aaa\r\n\r\nbbb", 5, 3, {"aaa  ", "     ", "bbb  ", "     "}},
        {"aaa \x8D\nbbb", 8, 2, {"aaa     ", "bbb     ", "        "}},
        {"", 5, 0, {"     "}},
        {"Beste hen van de show in de klasse", 33, 2,
         {"Beste hen van de show in de      ", "klasse                           ",
          "                                 "}},
    };
    // Each line comes back filled to the full width. A word that does not fit moves to the next
    // line whole: the last sentence has 34 characters, so at width 33 "klasse" wraps. A word
    // longer than the width is cut, "abcdefghij" at 4 into three pieces. CR LF, LF alone and \x8D
    // with LF each end a line, but a break at the very end of the text opens no further line.
    for (const auto& c : cases) {
        EXPECT_EQ(MLCount(c.text, c.width), c.count) << c.text;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(MemoLine(c.text, c.width, static_cast<int>(i) + 1), c.lines[i])
                << c.text << " line " << i + 1;
        }
    }
    EXPECT_EQ(MemoLine("abc def", 3, 0), "abc");
    EXPECT_EQ(MemoLine("abc", 0, 1), "");
    EXPECT_EQ(MLCount("abc", 0), 0);
}
