// The utilities menus and the error log viewer.
#include "administration/administration.hpp"
#include "startup/startup_fixture.hpp"

namespace zandor::testing {
namespace {

// Runs the utility menus on keys queued beforehand and checks which texts reached the screen. The
// fixture first writes one line to the error log, so the viewer has a known text to show.
class UtilityMenus : public ShowFixture {
protected:
    void SetUp() override {
        ShowFixture::SetUp();
        ASSERT_TRUE(SCHRIJFFILE(SYSTEMFILE(app(), 7), "01-12-2026 10:00:00 gebruiker 9: schijf vol\r\n"));
    }
};

TEST_F(UtilityMenus, TheErrorLogIsBrowsedByAnyUserAndEditedOnlyWithTheAdministratorsPassword) {
    struct Case {
        int user;
        std::vector<int> keys;
        const char* title;
    };
    // The space that ends "Bladeren " keeps it from matching "Bladeren/bewerken", the title of the
    // editor.
    const std::vector<Case> cases = {
        {3, {Key::Esc}, "Bladeren "},
        {9, {'f', 'o', 'u', 't', Key::Enter, Key::Esc}, "Bladeren "},  // wrong password
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        actAs(c.user);
        // Without this, screens of the previous case could satisfy the checks of this one.
        ws.backend.seen.clear();
        for (int k : c.keys) ws.keys({k});
        SYSzf(app());
        expectAllKeysUsed();
        EXPECT_TRUE(ws.saw("schijf vol"));
        EXPECT_TRUE(ws.saw(c.title));
        EXPECT_FALSE(ws.saw("Bladeren/bewerken"));
        // A wrong password brings no message: the log simply opens for browsing.
        EXPECT_FALSE(ws.saw("Fout wachtwoord"));
    }
    // User 9 is still active from the last case, so that case must stay last.
    ws.backend.seen.clear();
    ws.type("geheim");
    ws.keys({Key::Enter, Key::Esc});
    SYSzf(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Bladeren/bewerken"));
}

TEST_F(UtilityMenus, OverigeActiesWarnsOnceAndEscLeavesEveryMenu) {
    ws.keys({Key::Enter});     // the warning
    ws.keys({'5'});            // no such item: nothing happens
    ws.keys({Key::Esc});
    SYSzab(app());
    ws.keys({Key::Esc});
    SYSza(app());
    ws.keys({Key::Esc});
    sysz(app());
    expectAllKeysUsed();
    // Nothing is cleared between the three calls, so these texts may come from any of them.
    EXPECT_TRUE(ws.saw("Deze programma-onderdelen alleen uitvoeren na overleg a.u.b.!"));
    EXPECT_TRUE(ws.saw("Aantallen per diergroep in inzendersbestand opbouwen"));
    EXPECT_TRUE(ws.saw("Resetten default instellingen van de show"));
}

}  // namespace
}  // namespace zandor::testing
