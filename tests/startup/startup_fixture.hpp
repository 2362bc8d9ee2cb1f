#pragma once
// Test fixture of the start-up screens: a scratch program folder and a workstation on it
// whose console records the screen the user saw at every key, so that a test can ask
// afterwards which messages were shown.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/console/console.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/zandor.hpp"
#include "startup/startup.hpp"
#include "support/recording_console.hpp"
#include "support/scratch.hpp"
#include "support/screen_picture.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {

inline std::string scratchFolder() { return testsupport::uniqueFolder("startup"); }

// Show A with its tables in the program folder of `app`, user 9 with his password "geheim" and
// the finance open to every user, so that no gate stands between a menu choice and its question.
inline void showAWithoutGates(App& app) {
    ASSERT_EQ(CREATESHOWS(app), ShowsList::created);
    activateShow(app, 'A');
    ASSERT_TRUE(SHOWCREATEDBF(app, kAllShowTables, true, app.folders.cMapDataShow).ok());
    ASSERT_TRUE(saveUsers(app, [&](UsersFile& f) { f.setPassword(9, "geheim", app.hashCost); }));
    ASSERT_TRUE(setFinanceRights(app, false));
}

// The show's creditor, whom the debit menus ask for: its name, place, account, BIC and
// creditor identifier.
inline void withACreditor(ShowSettings& show) {
    show.mm_cShowNaam = "Kleindiervereniging";
    show.mm_cShowPlaats = "Ede";
    show.mm_cShowBank = "NL91ABNA0417164300";
    show.mm_cShowBic = "ABNANL2A";
    show.mm_cShowIncVergunning = "NL69ZZZ123456780000";
}

// What a clerk's screens showed every time the program waited for his key, the beeps, and the
// keys not read.
struct ClerkRun {
    std::vector<std::string> shown;
    int beeps;
    std::size_t pendingKeys;
    bool showed(const std::string& text) const {
        for (const std::string& s : shown)
            if (s.find(text) != std::string::npos) return true;
        return false;
    }
};

// A clerk at show A of the program folder `folder`, who types his way from the main menu
// (`way` queues his keys), then the close request.
inline ClerkRun clerkAtShowA(const std::string& folder, const std::function<void(testsupport::RecordingConsole&)>& way) {
    testsupport::BasicStation<testsupport::RecordingConsole> station(folder);
    App& app = station.app;
    activateShow(app, 'A');
    testsupport::RecordingConsole& con = station.con;
    con.keysOnlyForWaits();
    way(con);
    con.keys({Key::CtrlQ});
    EXPECT_NO_THROW(mainMenu(app));
    return {con.shown(), con.beeps(), con.pendingKeys()};
}

// A program folder with show A as showAWithoutGates leaves it, made once for the tests of a
// suite: its SetUpTestSuite calls makeShowA with what its tests add to the show.
class ShowASuite : public ::testing::Test {
protected:
    static void makeShowA(const std::function<void(App&)>& fill) {
        folder_ = new std::string(scratchFolder());
        testsupport::BasicStation<testsupport::RecordingConsole> first(*folder_);
        App& app = first.app;
        showAWithoutGates(app);
        fill(app);
        DBCLOSEALL(app);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static inline std::string* folder_ = nullptr;
};

// Keys queued beforehand; every key handed out first records the screen as it stood. A
// wait with no key left fails the test at once.
class RecordingBackend final : public Backend {
public:
    std::deque<int> keys;
    std::vector<std::string> seen;

    void present(const Screen& screen) override { last_ = &screen; }
    int readKey(double waitSeconds) override {
        if (keys.empty()) {
            if (waitSeconds >= 0 && ++emptyPolls_ < 1000) return 0;
            throw ScriptExhausted("no keys left; the screen:\n" + (last_ ? last_->snapshotUtf8() : std::string()));
        }
        seen.push_back(last_ ? last_->snapshotUtf8() : std::string());
        const int key = keys.front();
        keys.pop_front();
        return key;
    }
    void sleep(double) override {}

private:
    const Screen* last_ = nullptr;
    int emptyPolls_ = 0;
};

// A console whose backend is a RecordingBackend.
struct RecordingConsole : Console {
    RecordingConsole() : Console(std::make_unique<RecordingBackend>()) {}
};

struct Station : testsupport::BasicStation<RecordingConsole> {
    explicit Station(const std::string& folder)
        : BasicStation(folder), backend(static_cast<RecordingBackend&>(con.backend())) {}

    // Keys: key codes, and texts typed character by character.
    Station& keys(std::initializer_list<int> codes) {
        backend.keys.insert(backend.keys.end(), codes);
        return *this;
    }
    Station& type(std::string_view utf8) {
        for (unsigned char c : utf8ToCp850(utf8)) backend.keys.push_back(c);
        return *this;
    }
    std::size_t pending() const { return backend.keys.size(); }
    // Whether any recorded screen held the text (UTF-8).
    bool saw(std::string_view text) const {
        for (const std::string& s : backend.seen)
            if (s.find(text) != std::string::npos) return true;
        return false;
    }
    std::string lastSeen() const { return backend.seen.empty() ? std::string() : backend.seen.back(); }

    RecordingBackend& backend;
};

// A program folder with show "A" in its list, active, with all its tables; the workstation
// is user 9 with the password "geheim".
class ShowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(CREATESHOWS(app()), ShowsList::created);
        activateShow(app(), 'A');
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.cMapDataShow).ok());
        ASSERT_TRUE(saveUsers(app(), [&](UsersFile& f) { f.setPassword(9, "geheim", app().hashCost); }));
    }
    App& app() { return ws.app; }
    void actAs(int user) {
        app().session.nUserNummer = user;
        app().session.cUserNummer = std::to_string(user);
    }
    // Leaves every key used: a test whose keys were not all read went another way.
    void expectAllKeysUsed() { EXPECT_EQ(ws.pending(), 0u) << ws.lastSeen(); }

    std::string folder = scratchFolder();
    Station ws{folder};
};

}  // namespace zandor::testing
