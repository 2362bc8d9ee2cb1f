// The window settings files and the size of the character cells.
#include <filesystem>

#include "startup_fixture.hpp"

namespace zandor::testing {
namespace {

// Checks the cell size as the desktop times the first factor, spread over 80 columns and 25 rows,
// with the second factor applied on top only for a wide desktop in a terminal session.
TEST(Window, CellSizeFollowsDesktopFactorsAndTerminalSession) {
    struct Case {
        int width, height;
        bool terminal;
        int fontHeight, fontWidth;
    } cases[] = {
        {1920, 1080, false, 32, 18},  // 810 / 25 and 1440 / 80
        {1920, 1080, true, 19, 10},   // 1440 reaches the wide-desktop threshold: 0.6 once more
        {1600, 900, true, 27, 15},    // 1200 stays below it
    };
    for (const Case& c : cases) {
        // Fractions are dropped, not rounded: in the second row 1440 * 0.6 / 80 = 10.8 gives width
        // 10, and 810 * 0.6 / 25 = 19.44 gives height 19.
        const WindowSetup w = computeWindow(c.width, c.height, 0.75, 0.6, c.terminal);
        EXPECT_EQ(w.fontHeight, c.fontHeight) << c.width << "x" << c.height << " terminal " << c.terminal;
        EXPECT_EQ(w.fontWidth, c.fontWidth) << c.width << "x" << c.height << " terminal " << c.terminal;
    }
}

class WindowFiles : public ::testing::Test {
protected:
    // Must stay the first member: the station and both paths below are initialised from it, in
    // declaration order.
    std::string folder = scratchFolder();
    Station ws{folder};
    std::string resolution = folder + "DFT_Resolutie.sys";
    std::string font = folder + "DFT_Font.sys";
};

TEST_F(WindowFiles, FirstStartWritesBothFilesWithTheDefaults) {
    const WindowSetup w = AppSys(ws.app);
    EXPECT_EQ(INLEZENFILE(resolution), "0.750,0.600");
    EXPECT_EQ(INLEZENFILE(font), "Consolas");
    EXPECT_EQ(w.fontName, "Consolas");
    EXPECT_DOUBLE_EQ(w.factor1, 0.75);
    EXPECT_DOUBLE_EQ(w.factor2, 0.6);
}

TEST_F(WindowFiles, ResolutionOfOtherLengthIsIgnoredAndKept) {
    // The line end makes 13 characters where the default text has 11, so the defaults apply
    // although the numbers themselves are readable.
    ASSERT_TRUE(SCHRIJFFILE(resolution, "0.500,0.500\r\n"));
    const WindowSetup w = AppSys(ws.app);
    EXPECT_DOUBLE_EQ(w.factor1, 0.75);
    EXPECT_EQ(INLEZENFILE(resolution), "0.500,0.500\r\n");

    // Back to 11 characters, with both values unlike the defaults, so a fallback would show.
    ASSERT_TRUE(SCHRIJFFILE(resolution, "0.500,0.900"));
    const WindowSetup read = AppSys(ws.app);
    EXPECT_DOUBLE_EQ(read.factor1, 0.5);
    EXPECT_DOUBLE_EQ(read.factor2, 0.9);
}

TEST_F(WindowFiles, FontFileOnlySwitchesConsolasOn) {
    // Spaces around the name do not matter; another name yields an empty font name and stays in
    // the file.
    ASSERT_TRUE(SCHRIJFFILE(font, "  Consolas "));
    EXPECT_EQ(AppSys(ws.app).fontName, "Consolas");
    ASSERT_TRUE(SCHRIJFFILE(font, "Courier New"));
    EXPECT_EQ(AppSys(ws.app).fontName, "");
    EXPECT_EQ(INLEZENFILE(font), "Courier New");
}

}  // namespace
}  // namespace zandor::testing
