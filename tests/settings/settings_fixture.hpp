#pragma once
// Workstations for the show-settings screens: an App on a scratch program folder with show
// "A" made and active, and a console that keeps every screen it showed, so that a test can ask
// whether a message appeared after the screen put back what lay beneath it.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/console/console.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/zandor.hpp"
#include "settings/settings.hpp"
#include "support/recording_console.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {

using testsupport::RecordingConsole;

inline std::string scratchFolder() { return testsupport::uniqueFolder("settings"); }

using Station = testsupport::BasicStation<RecordingConsole>;

inline const std::string kAdminPassword = "geheim";

class SettingsTest : public ::testing::Test {
protected:
    std::string folder = scratchFolder();
    Station one{folder};

    void SetUp() override {
        ASSERT_EQ(CREATESHOWS(one.app), ShowsList::created);
        activateShow(one.app, 'A');
        ASSERT_TRUE(saveUsers(one.app, [](UsersFile& f) {
            f.setPassword(9, kAdminPassword, PasswordHashCost::minimum());
            f.setPassword(8, "acht", PasswordHashCost::minimum());
        }));
    }

    // Every key a test queued was read: the screen went the way the test meant.
    void TearDown() override { EXPECT_EQ(con().pendingKeys(), 0u) << "keys left unread"; }

    App& app() { return one.app; }
    RecordingConsole& con() { return one.con; }
    // What the show's store holds now.
    ShowSettings stored() { return loadShowSettings(app().folders.showFolder('A')); }
    // A second workstation on the same show.
    std::unique_ptr<Station> another() {
        auto s = std::make_unique<Station>(folder);
        activateShow(s->app, 'A');
        return s;
    }
    // Types each value into its field, each closed with Enter.
    void fields(std::initializer_list<std::string_view> values) {
        for (auto v : values) {
            con().type(v);
            con().keys({Key::Enter});
        }
    }
    void password(const std::string& typed = kAdminPassword) {
        con().type(typed);
        con().keys({Key::Enter});
    }
    void becomeUser(int n) {
        app().session.cUserNummer = std::to_string(n);
        app().session.nUserNummer = n;
    }
    // Every field of the show's data filled in, so that PgDn can end its form; the year 2026.
    void completeShowData() {
        ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) {
            s.mm_cShowNaam = "Zandorshow";
            s.mm_cShowNaamKort = "Zandor";
            s.mm_cShowPlaats = "Assen";
            s.mm_cShowJaar = "2026";
            s.mm_cShowSecretaris = "Jansen";
            s.mm_cShowAdres = "Dorpsstraat 1";
            s.mm_cShowPostcode = "1234AB";
            s.mm_cShowPlaatsSecretaris = "Assen";
        }));
    }
    // Every table of show A, for the screens that open them.
    void makeShowTables() {
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('A')).ok());
    }
};

}  // namespace zandor::testing
