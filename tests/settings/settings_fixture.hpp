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
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {

// Keys queued beforehand; every screen shown is kept (as UTF-8). A read with no keys left
// throws ScriptExhausted, so a test whose keys run out fails instead of hanging.
class RecordingBackend final : public Backend {
public:
    std::deque<int> keys;
    std::vector<std::string> shown;

    void present(const Screen& screen) override {
        if (screen.version() == lastVersion_ && !shown.empty()) return;
        lastVersion_ = screen.version();
        shown.push_back(screen.snapshotUtf8());
    }
    int readKey(double waitSeconds) override {
        if (!keys.empty()) {
            const int key = keys.front();
            keys.pop_front();
            return key;
        }
        if (waitSeconds == 0) return 0;
        throw ScriptExhausted("no keys left; last screen:\n" + (shown.empty() ? std::string() : shown.back()));
    }
    void sleep(double) override {}

private:
    std::uint64_t lastVersion_ = 0;
};

class RecordingConsole : public Console {
public:
    RecordingConsole() : Console(std::make_unique<RecordingBackend>()) {
        backend_ = static_cast<RecordingBackend*>(&backend());
    }
    void keys(std::initializer_list<int> codes) { backend_->keys.insert(backend_->keys.end(), codes); }
    void type(std::string_view utf8) {
        for (char c : utf8ToCp850(utf8)) backend_->keys.push_back(static_cast<unsigned char>(c));
    }
    std::size_t pendingKeys() const { return backend_->keys.size(); }
    // Did any screen shown since the last forget() hold this text?
    bool showed(std::string_view text) const {
        for (const auto& s : backend_->shown) {
            if (s.find(text) != std::string::npos) return true;
        }
        return false;
    }
    void forget() { backend_->shown.clear(); }
    std::string row(int n) const { return screen().rowUtf8(n); }
    std::string snapshot() const { return screen().snapshotUtf8(); }
    // A row as the screen holds it (code page 850): one byte per column.
    std::string cells(int n) const { return screen().rowText(n); }

private:
    RecordingBackend* backend_;
};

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
    // Every table of show A, for the screens that open them.
    void makeShowTables() {
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('A')).ok());
    }
};

}  // namespace zandor::testing
