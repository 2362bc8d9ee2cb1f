// The two settings screens of a card run as the user sees them, for the standard card on
// landscape paper and the rabbit card in portrait.
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "cards_fixture.hpp"
#include "support/boxdelays.hpp"
#include "support/screen_picture.hpp"

namespace zandor::cardstest {
namespace {

// The last screen that showed `title` with no message over it.
std::string lastPlainScreen(const testsupport::RecordingConsole& con, const std::string& title) {
    std::string found;
    for (const std::string& s : con.shown()) {
        if (s.find(title) != std::string::npos && s.find("\u2554") == std::string::npos) found = s;
    }
    return found;
}

TEST_F(CardsTest, TheSettingsScreensByCardKind) {
    installLogo("fbmodel.jpg");
    const struct {
        const char* kind;
        bool portrait;
        const char* picture;
    } cases[] = {
        {"normaal", false, "standard"},
        {"konijn", true, "rabbit"},
    };
    for (const auto& c : cases) {
        con().forget();
        menu.cKaartTypeKaart = c.kind;
        menu.lPortrait = c.portrait;
        CardRun run(app(), menu);
        ASSERT_TRUE(entriesInJudgeOrder(run));
        con().keys({Key::PgDn, Key::Enter, Key::Enter});
        one().type(" ");  // no logo: the program folder differs from one checkout to another
        con().keys({Key::PgDn, Key::Enter});
        one().type("J");
        con().keys({Key::Enter});
        ASSERT_TRUE(TTdcMenu(run)) << c.kind;
        con().keys({Key::Enter});
        run.finish();
        const std::string name = std::string("judgingcards/pictures/settings_") + c.picture;
        EXPECT_TRUE(testsupport::matchesPicture(lastPlainScreen(con(), "Scherm 1 van 2"), name + "_1"));
        EXPECT_TRUE(testsupport::matchesPicture(lastPlainScreen(con(), "Scherm 2 van 2"), name + "_2"));
    }
}

// The boxes at the end of the settings, answered as a clerk types from the screens, briskly:
// the warning that the documents keep the name "Kaart" comes only while the name is that, so
// the J typed with the key that brought it must not answer it; a clerk who read it is heard
// 1.2 s after it. The save's question follows the key that closed the warning, or under a new
// name PgDn, every time, and takes the J typed with it.
struct SettingsBox {
    const char* name;  // of the test
    const char* box;
    Comes comes;
    std::vector<std::string> upTo;  // typed blind, the key that asks last
    const char* answer = "J";
    const char* boxBefore = nullptr;  // the key that closes the box before it, a glance after it came
};

// Screen 1 as offered; on screen 2 down and up again to its first field, PgDn.
const std::vector<std::string> kNameKept = {"\x1b[6~", "\x1b[B", "\x1b[B", "\x1b[A", "\x1b[A", "\x1b[6~"};
// Screen 1 as offered; on screen 2 on to its last field, the document name.
const std::vector<std::string> kNewName = {"\x1b[6~", "\r\r\r\r\r\r\r\r\r", "Keuring", "\x1b[6~"};

const SettingsBox kSettingsBoxes[] = {
    {"NameKept", "is niet gewijzigd", Comes::sometimes, kNameKept, "\r"},
    {"SaveAfterTheNameKept", "Zijn de ingevoerde gegevens juist", Comes::everyTime, kNameKept, "J", "\r"},
    {"SaveUnderANewName", "Zijn de ingevoerde gegevens juist", Comes::everyTime, kNewName},
};

class SettingsBoxes : public CardsTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(SettingsBoxes, TakeTheKeyTypedWithTheOneThatAsksOnlyWhenThatKeyBringsThemEveryTime) {
    const auto [which, delay] = GetParam();
    const SettingsBox& b = kSettingsBoxes[which];
    SCOPED_TRACE(std::string(b.box) + ", answered " + std::to_string(delay) + " ms after the key that asks");
    installLogo("fbmodel.jpg");
    CardRun run(app(), menu);
    ASSERT_TRUE(entriesInJudgeOrder(run));
    for (const std::string& keys : b.upTo) con().typeBlind(testsupport::kBriskPaceMs, {keys});
    const std::optional<int> pace = testsupport::closeTheBoxBefore(con(), b.boxBefore, testsupport::kBriskPaceMs);
    con().typeBlind(delay, {b.answer});
    EXPECT_EQ(testsupport::fateOfBox(con(), b.box, [&] { (void)TTdcMenu(run); }),
              testsupport::fateOfAnswer(b.comes, delay, pace))
        << con().shown().back();
}

INSTANTIATE_TEST_SUITE_P(Delays, SettingsBoxes, testsupport::everyRowAtEachDelay(kSettingsBoxes),
                         testsupport::namedByRowAndDelay(kSettingsBoxes));

}  // namespace
}  // namespace zandor::cardstest
