// The two settings screens of a card run as the user sees them, for the standard card on
// landscape paper and the rabbit card in portrait.
#include <filesystem>

#include "cards_fixture.hpp"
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

}  // namespace
}  // namespace zandor::cardstest
