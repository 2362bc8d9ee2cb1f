// Pictures: parsing the functions and the template, and TRANSFORM of texts, numbers, dates.
#include "platform/text/picture.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/cp850.hpp"

using namespace zandor;

// Checks how a picture is split into functions and a template, which characters each template
// place accepts, and what Transform makes of texts, numbers and dates with it. Parse takes the
// functions after @ up to the first blank and keeps the rest as the mask; without @ the whole
// picture is the mask. Transform has one form per kind of value, and each reads the same picture
// in its own way: a text is laid through the places, a number is aligned and rounded, a date is
// written out as day, month and year.
TEST(Picture, Parse) {
    const struct {
        const char* picture;
        const char* flags;  // K ! R D Z A in that order, "-" where off
        int scroll;
        const char* mask;
    } cases[] = {
        {"@K 9999", "K-----", 0, "9999"},
        {"@K! XXX", "K!----", 0, "XXX"},
        {"@K", "K-----", 0, ""},
        {"@K ", "K-----", 0, ""},
        {"@KS73 !", "K-----", 73, "!"},
        {"@S30K", "K-----", 30, ""},
        {"@KS !", "K-----", 0, "!"},
        {"@KS13! ", "K!----", 13, ""},
        {"@!R XXXX XXXX", "-!R---", 0, "XXXX XXXX"},
        {"@k!r xx", "K!R---", 0, "xx"},
        {"@D", "---D--", 0, ""},
        {"@Z 99 999", "----Z-", 0, "99 999"},
        {"@A!", "-!---A", 0, ""},
        {"@ 9999", "------", 0, "9999"},
        {"@", "------", 0, ""},
        {"99 999", "------", 0, "99 999"},
        {"@K  XX", "K-----", 0, " XX"},
        {"", "------", 0, ""},
    };
    // The switches are folded into one string, so that a failure shows them all at once. Digits
    // after S belong to the scroll width and the functions go on behind them: "@KS13! " gives 13
    // and still switches capitals on. Just one blank ends the functions, so "@K  XX" keeps its
    // second blank in the mask.
    for (const auto& c : cases) {
        const Picture p = Picture::parse(c.picture);
        const std::string flags = {p.clearOnFirstKey ? 'K' : '-', p.upper ? '!' : '-',
                                   p.literalsNotStored ? 'R' : '-', p.date ? 'D' : '-',
                                   p.blankWhenZero ? 'Z' : '-', p.lettersOnly ? 'A' : '-'};
        EXPECT_EQ(flags, c.flags) << c.picture;
        EXPECT_EQ(p.scrollWidth, c.scroll) << c.picture;
        EXPECT_EQ(p.mask, c.mask) << c.picture;
    }
}

TEST(Picture, InputPositionsAndAcceptedCharacters) {
    // Positions count in the mask, not in the whole picture, so 0 is the first 9 behind "@R ". The
    // dash at 2 and the blank at 5 are literals; a lower-case x is a place like X.
    const Picture p = Picture::parse("@R 99-XX A!N#x");
    const std::string places = "11011011111";
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(p.isInputPosition(i), places[i] == '1') << "position " << i;
    }
    EXPECT_FALSE(p.isInputPosition(places.size()));

    const struct {
        char m;
        const char* yes;
        const char* no;
    } cases[] = {
        {'9', "0123456789", "a -."},
        {'#', "09 +-", "a."},
        {'X', "a9 -\x82", ""},
        {'!', "a9 ", ""},
        {'A', "aZ\x82\x90\x80", "9 -\x7F"},
        {'N', "aZ09\x82", " -."},
        {'-', "", "-a9 "},
    };
    // A mask character that is a literal, here the dash, accepts nothing, not even itself. A takes
    // accented letters of the code page but not \x7F.
    for (const auto& c : cases) {
        for (const char* y = c.yes; *y; ++y) EXPECT_TRUE(Picture::accepts(c.m, *y)) << c.m << " " << *y;
        for (const char* n = c.no; *n; ++n) EXPECT_FALSE(Picture::accepts(c.m, *n)) << c.m << " " << *n;
    }
}

TEST(Transform, Text) {
    const struct {
        std::string text;
        const char* picture;
        std::string want;
    } cases[] = {
        // The IBAN shown in groups of four: every template place copies its character.
        {"NL91ABNA0417164300", "@R 9999 9999 9999 9999 99", "NL91 ABNA 0417 1643 00"},
        {"NL91ABNA0417164300", "@R xxxx xxxx xxxx xxxx xx", "NL91 ABNA 0417 1643 00"},
        {"NL91ABNA0417164300", "@R XXXX XXXX XXXX XXXX XXXX XX", "NL91 ABNA 0417 1643 00     "},
        {"nl91abna04171643001234", "@R XXXX XXXX XXXX XXXX XX", "nl91 abna 0417 1643 00"},
        {"nl91abna", "@!R XXXX XXXX", "NL91 ABNA"},
        {"abc", "@!", "ABC"},
        {"abc", "!XX", "Abc"},
        {"abc", "@! XX", "AB"},
        {"abcdef", "XX-XX", "ab-de"},
        {"ab", "@R XX-XX", "ab-  "},
        {"\u00E9t\u00E9"_cp, "@!", "\u00C9T\u00C9"_cp},
        {"abc", "@K XXXXX", "abc  "},
        {"abc", "@KS3 XXXXXXXX", "abc     "},
        {"abc", "", "abc"},
        {"abc", "@K", "abc"},
        {"", "@R 99 99", "     "},
    };
    // Without R a literal uses up the character it covers: "abcdef" through "XX-XX" loses the c
    // and gives "ab-de". With R the literal is put in between and no character is lost. With a
    // template the result has the length of the mask, filled with blanks or cut; without one the
    // whole text comes back.
    for (const auto& c : cases) {
        EXPECT_EQ(Transform(c.text, c.picture), c.want) << c.text << " / " << c.picture;
    }
}

TEST(Transform, Number) {
    const struct {
        double n;
        const char* picture;
        const char* want;
    } cases[] = {
        {1234.5, "9 999.99", "1 234.50"},
        {5, "9 999.99", "    5.00"},
        {999.99, "9 999.99", "  999.99"},
        {-999.99, "9 999.99", " -999.99"},
        {-5, "9 999.99", "   -5.00"},
        {12345, "9 999.99", "********"},
        {-1234.56, "9 999.99", "********"},
        {9999.995, "9 999.99", "********"},
        {12345, "99 999", "12 345"},
        {345, "99 999", "   345"},
        {0, "99 999", "     0"},
        {0, "@Z 99 999", "      "},
        {0.001, "@Z 9.99", "    "},
        {0.5, "999.99", "  0.50"},
        {0.5, ".99", ".50"},
        {2.675, "9.99", "2.68"},
        {-0.001, "9.99", "0.00"},
        {1234567.891, "99 999 999.99", " 1 234 567.89"},
        {-1234567.891, "99 999 999.99", "-1 234 567.89"},
        {1234, "99,999", " 1,234"},
        {123, "99,999", "   123"},
        {-123, "99,999", "  -123"},
        {1234.5, "9999", "1235"},
        {99999, "@K 99999", "99999"},
        {-5, "##", "-5"},
        {12.5, "@K 99.9999", "12.5000"},
        {93.5, "", "        93.50"},
        {7, "", "         7"},
        {0, "@Z", "          "},
    };
    // The number is rounded to the decimals of the mask before it is fitted: 9999.995 becomes
    // 10000.00, too wide for "9 999.99", and gives stars. The same order makes 0.001 with @Z blank
    // and takes the minus from -0.001. A minus needs a place of its own, so -999.99 fits and
    // -1234.56 does not. A separator with no digit before it turns blank, or holds the minus as in
    // "  -123".
    for (const auto& c : cases) {
        EXPECT_EQ(Transform(c.n, c.picture), c.want) << c.n << " / " << c.picture;
    }
}

TEST(Transform, Date) {
    const Date d = Date::fromYmd(2023, 5, 1);
    EXPECT_EQ(Transform(d, "@D"), "01-05-23");
    // The third argument asks for the year in four digits.
    EXPECT_EQ(Transform(d, "@D", true), "01-05-2023");
    EXPECT_EQ(Transform(d, ""), "01-05-23");
    EXPECT_EQ(Transform(d, "@K"), "01-05-23");
    // An empty date gives blanks as wide as a filled one, 8 or 10, so that columns stay aligned.
    EXPECT_EQ(Transform(Date(), "@D"), "        ");
    EXPECT_EQ(Transform(Date(), "@D", true), "          ");
    // A template is laid over the date's text, so two places keep only the day.
    EXPECT_EQ(Transform(d, "@R XX"), "01");
}
