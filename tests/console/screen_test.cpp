#include <gtest/gtest.h>

#include "platform/console/console.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {
namespace {

std::string row(const Screen& s, int r) { return s.rowUtf8(r); }
// Characters `n` from column c of screen row r, as UTF-8.
std::string cells(const Screen& s, int r, int c, int n) { return cp850ToUtf8(s.rowText(r).substr(c, n)); }

// Text longer than its row went on at the next one ("Maak altijd eerst een backu" / "p!"): it
// is cut at column 80, and the screen counts what it cut.
TEST(Screen, OutputLongerThanTheRowIsCutAtColumn80) {
    Screen s;
    s.say(23, 0, std::string(80, 'a') + std::string(80, 'b'));
    EXPECT_EQ(row(s, 23), std::string(80, 'a'));
    EXPECT_EQ(row(s, 24), std::string(80, ' '));
    EXPECT_EQ(s.clipped(), 80);
    s.say(24, 78, "xyz");
    EXPECT_EQ(row(s, 24).substr(76), "  xy");
    EXPECT_EQ(s.clipped(), 81);
    s.say(5, 10, "abc");
    EXPECT_EQ(s.row(), 5);
    EXPECT_EQ(s.col(), 13);
}

TEST(Screen, BoxesLinesAndFrameStrings) {
    Screen s;
    s.box(2, 0, 4, 5);
    s.box(2, 10, 4, 12, FrameDouble);
    s.box(2, 40, 5, 40);  // equal columns: a vertical line
    s.box(6, 0, 6, 3);    // equal rows: a horizontal line
    s.box(2, 20, 4, 22, "12345678#");
    EXPECT_EQ(cells(s, 2, 0, 23), "┌────┐    ╔═╗       123");
    EXPECT_EQ(cells(s, 3, 0, 23), "│    │    ║ ║       8#4");
    EXPECT_EQ(cells(s, 4, 0, 23), "└────┘    ╚═╝       765");
    for (int r = 2; r <= 5; ++r) EXPECT_EQ(s.at(r, 40).ch, '\xB3') << r;
    EXPECT_EQ(cells(s, 6, 0, 5), "──── ");
}

TEST(Screen, ScrollClearAndReadBack) {
    Screen s;
    for (int r = 8; r <= 10; ++r) s.say(r, 0, std::string(1, static_cast<char>('0' + r - 8)) + "xyz");
    s.say(8, 60, "stays");
    s.scroll(8, 0, 10, 54, 1);
    EXPECT_EQ(s.text(8, 0, 4), "1xyz");
    EXPECT_EQ(s.text(9, 0, 4), "2xyz");
    EXPECT_EQ(s.text(10, 0, 4), "    ");
    EXPECT_EQ(s.text(8, 60, 5), "stays");
    s.scroll(8, 0, 10, 54, -1);
    EXPECT_EQ(s.text(8, 0, 4), "    ");
    EXPECT_EQ(s.text(9, 0, 4), "1xyz");
    s.scroll(8, 0, 10, 79, 0);
    EXPECT_EQ(s.text(8, 0), std::string(80, ' '));
    s.say(3, 3, "\x82", Attr{1, 2});  // é in code page 850
    EXPECT_EQ(s.cell(3, 3), (Cell{'\x82', Attr{1, 2}}));
    EXPECT_EQ(cells(s, 3, 0, 5), "   é ");
}

TEST(Screen, SaveAndRestoreARegion) {
    Screen s;
    s.say(1, 0, "hoofdregel");
    const SavedRegion saved = s.save(1, 0, 1, 79);
    s.clearRect(0, 0, 24, 79);
    s.say(1, 0, "anders");
    s.restore(saved);
    EXPECT_EQ(s.text(1, 0, 10), "hoofdregel");

    // A finished row copied one row up, colours included.
    s.say(9, 0, "kooi 12", Attr{5, 7});
    s.restore(s.save(9, 0, 9, 55), 8, 0);
    EXPECT_EQ(s.text(8, 0, 8), "kooi 12 ");
    EXPECT_EQ(s.cell(8, 0).attr, (Attr{5, 7}));
}

TEST(Screen, WindowsHaveInnerCoordinatesAndRestoreWhatLayBeneath) {
    Screen s;
    for (int r = 0; r < 25; ++r) s.say(r, 0, std::string(80, '.'));
    const std::string before = s.snapshotUtf8();

    const int outer = s.wopen(4, 12, 16, 67, true);
    s.wbox(FrameSingle);
    EXPECT_EQ(s.maxRow(), 10);
    EXPECT_EQ(s.maxCol(), 53);
    s.say(0, 0, "binnen");
    s.say(-1, 2, "titel");  // the top frame line
    EXPECT_EQ(s.at(5, 13).ch, 'b');
    EXPECT_EQ(cells(s, 4, 12, 8), "┌──titel");
    EXPECT_EQ(s.cell(0, 0).ch, 'b');
    s.say(0, 50, "0123456789");  // cut at the frame
    EXPECT_EQ(cells(s, 5, 63, 5), "0123│");
    EXPECT_EQ(cells(s, 6, 12, 7), "│      ");

    const int inner = s.wopen(0, 0, 24, 79, true);  // a full-screen window over it
    EXPECT_EQ(s.maxRow(), 24);
    s.say(0, 0, "volledig");
    EXPECT_TRUE(s.wclose());
    EXPECT_EQ(s.rowUtf8(0), std::string(80, '.'));
    EXPECT_EQ(s.at(5, 13).ch, 'b');
    (void)inner;

    EXPECT_TRUE(s.wclose(outer));
    EXPECT_EQ(s.snapshotUtf8(), before);
    EXPECT_EQ(s.maxRow(), 24);
    EXPECT_FALSE(s.wclose());
}

}  // namespace
}  // namespace zandor
