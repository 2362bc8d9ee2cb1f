/*
 * Checks how colour notation is read, first one pair at a time and then as a comma-separated set
 * of five. parseColorPair reports whether it could read the text and fills an Attr only if it
 * could; ColorSet::parse relies on the same rule, taking from a base set each place that is empty,
 * absent or unreadable.
 */
#include <gtest/gtest.h>

#include "platform/console/color.hpp"

namespace zandor {
namespace {

struct PairCase {
    const char* text;
    bool ok;
    Attr expected;
};

TEST(ColorPair, ReadsTheNotation) {
    // A plus adds 8 to the colour it follows: GR+ is 6 + 8 = 14, and in "W/R+" the background
    // becomes 4 + 8 = 12.
    const PairCase cases[] = {
        {"W+/B", true, {15, 1}},
        {"N/W", true, {0, 7}},
        {"GR+/B*", true, {14, 1, true}},
        {"W/R+", true, {7, 12}},
        {"bg/rb", true, {3, 5}},
        {"RB/BG", true, {5, 3}},
        {"GR+/R", true, {14, 4}},
        {"U", true, {7, 0, false, true}},
        {"I", true, {0, 7}},
        {"X", true, {0, 0, false, false, true}},
        {"N+", true, {8, 0}},
        {"Q/B", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // No case expects {1, 2}, so an untouched value can be told from a parsed one.
        Attr a{1, 2};
        EXPECT_EQ(parseColorPair(c.text, a), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(a, c.expected) << c.text;
        else EXPECT_EQ(a, (Attr{1, 2})) << c.text << ": a pair that cannot be read leaves the old one";
    }
}

TEST(ColorSet, EmptyPlacesKeepTheirPair) {
    const ColorSet base = ColorSet::parse("W/N,N/W,B/B,G/G,R/R");
    const ColorSet set = ColorSet::parse("B/W,GR+/R,,,RB/W", base);
    EXPECT_EQ(set.standard, (Attr{1, 7}));
    EXPECT_EQ(set.enhanced, (Attr{14, 4}));
    EXPECT_EQ(set.border, base.border);
    EXPECT_EQ(set.background, base.background);
    EXPECT_EQ(set.unselected, (Attr{5, 7}));

    // Fewer pairs than five: the others stay; a pair that cannot be read stays too.
    const ColorSet one = ColorSet::parse("RB/W", set);
    EXPECT_EQ(one.standard, (Attr{5, 7}));
    EXPECT_EQ(one.enhanced, set.enhanced);
    const ColorSet bad = ColorSet::parse("ZZ,W/R", set);
    EXPECT_EQ(bad.standard, set.standard);
    EXPECT_EQ(bad.enhanced, (Attr{7, 4}));
}

}  // namespace
}  // namespace zandor
