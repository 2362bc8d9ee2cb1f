// Whole-screen pictures: a screen matches its stored picture, and one changed cell is found
// and named by its row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/console/screen.hpp"
#include "platform/text/cp850.hpp"
#include "support/screen_picture.hpp"

namespace zandor {
namespace {

TEST(ScreenPicture, MatchesTheStoredPictureAndNamesTheRowThatDiffers) {
    Screen s;
    s.box(3, 10, 8, 50, FrameDouble);
    s.say(3, 12, " Financi\xc3\xable gegevens "_cp);
    s.say(5, 12, "Naam.......: Jansen");
    EXPECT_TRUE(testsupport::matchesPicture(s, "console/pictures/framed_text"));

    if (std::getenv("ZANDOR_WRITE_PICTURES") != nullptr) GTEST_SKIP() << "writing pictures";
    s.say(5, 25, "Janssen");  // one letter more
    const auto result = testsupport::matchesPicture(s, "console/pictures/framed_text");
    EXPECT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("row 5\n  picture: "), std::string::npos) << message;
    EXPECT_EQ(message.find("row 4\n"), std::string::npos) << message;
}

}  // namespace
}  // namespace zandor
