// Money in whole cents and rates as exact fractions.
#include "platform/text/money.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

using namespace zandor;

// Checks amounts held as whole cents in 64 bits and rates held as a numerator over a denominator,
// from typed text through arithmetic and back to text. Parsing gives an optional, which is empty
// for text that is not accepted, while blank text counts as zero. Scaling exists in two forms,
// rounding halves away from zero or cutting off, and most tables state both results side by side.
// The rate tests build on the money ones, since a percentage is taken of a Money and gives a
// Money.
TEST(Money, Parse) {
    const struct {
        const char* text;
        std::optional<std::int64_t> cents;
    } cases[] = {
        {"12.50", 1250},      {"12,50", 1250},    {"  -12.5 ", -1250}, {"+3", 300},
        {"0.5", 50},          {".5", 50},         {"12.", 1200},       {"12.500", 1250},
        {"   123.45", 12345}, {"-0", 0},          {"0.01", 1},         {"-0,07", -7},
        {"", 0},              {"    ", 0},        {"007", 700},
        {"9999999999999999", 999999999999999900},
        {"12.505", std::nullopt},   {"0.001", std::nullopt},    {"1.234,56", std::nullopt},
        {"1,234.56", std::nullopt}, {"1 234", std::nullopt},    {"-", std::nullopt},
        {".", std::nullopt},        {"abc", std::nullopt},      {"12a", std::nullopt},
        {"--1", std::nullopt},      {"- 12", std::nullopt},     {"1e3", std::nullopt},
        {"12.5.0", std::nullopt},   {"EUR 5", std::nullopt},
        {"99999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto m = Money::parse(c.text);
        // ASSERT leaves the test when only one side holds a value. Past it, a filled m means that
        // c.cents is filled too, so both can be read; for rejected texts such as "12.505" both are
        // empty and the if skips them.
        ASSERT_EQ(m.has_value(), c.cents.has_value()) << "parse(\"" << c.text << "\")";
        if (m) {
            EXPECT_EQ(m->cents(), *c.cents) << "parse(\"" << c.text << "\")";
        }
    }
}

TEST(Money, Texts) {
    const struct {
        std::int64_t cents;
        int decimals;
        const char* want;
    } cases[] = {
        {-1250, 2, "-12.50"}, {5, 2, "0.05"},    {-5, 2, "-0.05"},  {0, 2, "0.00"},
        {123456, 2, "1234.56"}, {1250, 1, "12.5"}, {1255, 1, "12.6"}, {-1255, 1, "-12.6"},
        {1254, 1, "12.5"},    {-4, 1, "0.0"},    {-5, 1, "-0.1"},   {150, 0, "2"},
        {-150, 0, "-2"},      {149, 0, "1"},     {-49, 0, "0"},     {7, 3, "0.07"},
        {7, -1, "0"},
    };
    // Dropped decimals round half away from zero: 1255 cents at one decimal is 12.55 and becomes
    // 12.6. A result of zero loses its minus, so -4 cents gives "0.0", while -5 cents still
    // reaches "-0.1". Asking for three decimals adds no digit (7 cents stays "0.07"), and -1
    // decimals gives whole euros.
    for (const auto& c : cases) {
        EXPECT_EQ(Money::cents(c.cents).toString(c.decimals), c.want)
            << c.cents << " cents, " << c.decimals << " decimals";
    }
    // The lowest 64-bit value has no positive counterpart, so toString cannot simply negate it
    // before it writes the digits.
    const Money lowest = Money::cents(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(lowest.toString(), "-92233720368547758.08");
    EXPECT_EQ(Money::parse(Money::cents(-98765).toString())->cents(), -98765);
}

TEST(Money, StrLikeStr) {
    // str right-aligns in the given width. "1234.56" takes seven places, so width 8 puts one blank
    // in front, 7 fits exactly and 6 gives stars instead of a cut amount. With 0 decimals the
    // amount is rounded to 1235 first; width 0 leaves no room even for stars.
    EXPECT_EQ(Money::cents(123456).str(8), " 1234.56");
    EXPECT_EQ(Money::cents(123456).str(7), "1234.56");
    EXPECT_EQ(Money::cents(123456).str(6), "******");
    EXPECT_EQ(Money::cents(123456).str(10, 0), "      1235");
    EXPECT_EQ(Money::cents(-50).str(6), " -0.50");
    EXPECT_EQ(Money::cents(1).str(0), "");
}

TEST(Money, MulDivRoundingRules) {
    const struct {
        std::int64_t cents, numerator, denominator, halfAway, truncated;
    } cases[] = {
        {1000, 21, 121, 174, 173},    // VAT share of 10.00 at 21 %: 173.55 cents
        {-1000, 21, 121, -174, -173},
        {5, 1, 2, 3, 2},              // exactly half a cent
        {-5, 1, 2, -3, -2},
        {5, 1, -2, -3, -2},
        {-5, -1, 2, 3, 2},
        {1234, 1, 1, 1234, 1234},
        {999, 9, 109, 82, 82},        // 82.486...
        {100, 1, 3, 33, 33},
        {200, 1, 3, 67, 66},
        {1000, 7, 0, 0, 0},           // no denominator: zero
        // The intermediate product passes 64 bits; the result does not.
        {9'000'000'000'000'000'000, 3, 4, 6'750'000'000'000'000'000, 6'750'000'000'000'000'000},
        {9'000'000'000'000'000'001, 1, 2, 4'500'000'000'000'000'001, 4'500'000'000'000'000'000},
    };
    // Both forms start from the same exact quotient: 200 * 1 / 3 is 66.67 cents, so 67 when
    // rounded and 66 when cut. The sign comes from all three numbers together: 5 * 1 / -2 is -2.5
    // cents, which gives -3 and -2.
    for (const auto& c : cases) {
        const Money m = Money::cents(c.cents);
        EXPECT_EQ(m.mulDivHalfAway(c.numerator, c.denominator).cents(), c.halfAway)
            << c.cents << " * " << c.numerator << " / " << c.denominator;
        EXPECT_EQ(m.mulDivTruncated(c.numerator, c.denominator).cents(), c.truncated)
            << c.cents << " * " << c.numerator << " / " << c.denominator;
    }
}

TEST(Money, RoundToStep) {
    const struct {
        std::int64_t cents, step, want;
    } cases[] = {
        {1234, 5, 1235}, {1232, 5, 1230}, {1225, 50, 1250}, {-1225, 50, -1250},
        {1224, 50, 1200}, {250, 100, 300}, {249, 100, 200}, {-250, 100, -300},
        {1234, 0, 1234}, {1234, -5, 1234}, {0, 5, 0},
    };
    // The amount goes to the nearest multiple of the step, and halves go away from zero: 1225 / 50
    // is 24.5, so 25 steps or 1250, and -1225 gives -1250. A step of zero or below leaves the
    // amount as it is.
    for (const auto& c : cases) {
        EXPECT_EQ(Money::cents(c.cents).roundToStepHalfAway(Money::cents(c.step)).cents(), c.want)
            << c.cents << " to " << c.step;
    }
}

TEST(Money, TotalsAreExact) {
    Money total;
    double drifting = 0;
    // Ten times 10 cents is exactly 100 cents. The double sum ends just under 1, because 0.10 has
    // no exact binary form and the error adds up.
    for (int i = 0; i < 10; ++i) {
        total += *Money::parse("0.10");
        drifting += 0.10;
    }
    EXPECT_EQ(total, Money::euros(1));
    EXPECT_NE(drifting, 1.0);  // what the cents avoid
    EXPECT_TRUE((total - Money::euros(1)).isZero());
    EXPECT_TRUE((-total).isNegative());
    EXPECT_EQ(Money::cents(250) * 3, Money::cents(750));
    EXPECT_LT(Money::cents(-1), Money());
}

TEST(Rate, Parse) {
    const struct {
        const char* text;
        bool ok;
        std::int64_t numerator, denominator;
    } cases[] = {
        {"21", true, 21, 1},     {"9.5", true, 19, 2},     {"0,75", true, 3, 4},
        {"9.50", true, 19, 2},   {"  6 ", true, 6, 1},      {"", true, 0, 1},
        {"-2.5", true, -5, 2},   {".5", true, 1, 2},        {"0.001", true, 1, 1000},
        {"21%", false, 0, 0},    {"1.2.3", false, 0, 0},    {"abc", false, 0, 0},
        {"1 5", false, 0, 0},    {"1234567890123456789", false, 0, 0},
    };
    // The fraction is expected in lowest terms: 9.5 is 95/10 and 9.50 is 950/100, and both must
    // come out as 19/2. Blank text is the rate 0/1, so the denominator is not zero there either.
    for (const auto& c : cases) {
        const auto r = Rate::parse(c.text);
        ASSERT_EQ(r.has_value(), c.ok) << "Rate::parse(\"" << c.text << "\")";
        if (!r) continue;
        EXPECT_EQ(r->numerator, c.numerator) << c.text;
        EXPECT_EQ(r->denominator, c.denominator) << c.text;
    }
}

TEST(Rate, PercentOfAnAmount) {
    const struct {
        const char* rate;
        std::int64_t cents, halfAway, truncated;
    } cases[] = {
        {"21", 1000, 210, 210},
        {"9.5", 999, 95, 94},     // 94.905 cents
        {"6", 25, 2, 1},          // 1.5 cents
        {"6", -25, -2, -1},
        {"0,75", 12345, 93, 92},  // 92.5875 cents
        {"100", 777, 777, 777},
        {"0", 777, 0, 0},
    };
    // The percentage is worked out as one fraction, so nothing is rounded on the way: 9.5 % of 999
    // cents is 999 * 19 / 200 = 94.905, which gives 95 rounded and 94 cut.
    for (const auto& c : cases) {
        const Rate r = *Rate::parse(c.rate);
        EXPECT_EQ(r.percentOfHalfAway(Money::cents(c.cents)).cents(), c.halfAway)
            << c.rate << "% of " << c.cents;
        EXPECT_EQ(r.percentOfTruncated(Money::cents(c.cents)).cents(), c.truncated)
            << c.rate << "% of " << c.cents;
    }
}

// A rate is shown and stored as decimal text without passing through a double: the settings
// file keeps "5.1234", a form field shows "5.50".
TEST(Rate, AsDecimalText) {
    const struct {
        const char* rate;
        int decimals;
        const char* fixed;
        const char* shortest;
    } cases[] = {
        {"21", 2, "21.00", "21"},         {"5.5", 2, "5.50", "5.5"},         {"5.1234", 4, "5.1234", "5.1234"},
        {"5.1235", 3, "5.124", "5.1235"}, {"-2.345", 2, "-2.35", "-2.345"}, {"0", 0, "0", "0"},
        {"0.0001", 2, "0.00", "0.0001"},  {"12.5", 0, "13", "12.5"},
    };
    // toString rounds to a fixed number of decimals, 5.1235 to "5.124" at three, while text()
    // gives just the digits the rate needs. That is why text() can be parsed back to the same rate
    // and toString in general cannot.
    for (const auto& c : cases) {
        const Rate r = *Rate::parse(c.rate);
        EXPECT_EQ(r.toString(c.decimals), c.fixed) << c.rate;
        EXPECT_EQ(r.text(), c.shortest) << c.rate;
        EXPECT_EQ(*Rate::parse(r.text()), r) << c.rate;
    }
    // One third has no finite decimal text, so text() stops after nine decimals and parsing it
    // would not give 1/3 back. rounded(2) turns it into the exact rate 33/100.
    const Rate third{1, 3};
    EXPECT_EQ(third.text(), "0.333333333");
    EXPECT_EQ(third.rounded(2), *Rate::parse("0.33"));
    // Rates compare by value and not field by field: 19/2 has the larger numerator but is less
    // than 10/1.
    EXPECT_LT(*Rate::parse("9.5"), Rate::whole(10));
    EXPECT_GT(Rate::whole(10), third);
}
