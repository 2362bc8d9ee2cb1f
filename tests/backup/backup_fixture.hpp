#pragma once
// A workstation on show A with every table made, the administrator's password set, and a
// folder "stick/" standing for the backup stick; the keys a user types on the backup screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "backup/backup.hpp"
#include "backup/backupscreens.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"
#include "support/scratch.hpp"
#include "support/tablecheck.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {

using testsupport::RecordingConsole;
using Station = testsupport::BasicStation<RecordingConsole>;

inline const std::string kBackupPassword = "geheim";

// The records of every table of a show folder, read as they are on the disk.
using ShowImage = std::map<int, std::vector<std::string>>;

class BackupTest : public ::testing::Test {
protected:
    std::string folder = testsupport::uniqueFolder("backup");
    Station one{folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600 + 30 * 60)};
    std::string stick = folder + "stick/";

    void SetUp() override {
        ASSERT_EQ(CREATESHOWS(one.app), ShowsList::created);
        activateShow(one.app, 'A');
        ASSERT_TRUE(saveUsers(one.app, [](UsersFile& f) { f.setPassword(9, kBackupPassword, PasswordHashCost::minimum()); }));
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, show()).ok());
        std::filesystem::create_directories(stick);
    }

    // A failing test shows the last screens it saw.
    void TearDown() override {
        if (!HasFailure()) return;
        const auto& shown = con().shown();
        for (std::size_t i = shown.size() > 3 ? shown.size() - 3 : 0; i < shown.size(); ++i) std::cerr << shown[i] << "\n";
    }

    // Whether a screen showed `text`, also when a message box broke it over its lines.
    bool saw(const std::string& text) const { return sawOn(one.con, text); }
    static bool sawOn(const RecordingConsole& con, const std::string& text) {
        for (const std::string& screen : con.shown()) {
            std::string flat;
            for (std::size_t i = 0; i < screen.size(); ++i) {
                const bool frame = screen.compare(i, 3, "\u2551") == 0;
                if (frame || screen[i] == '\n' || screen[i] == ' ') {
                    if (!flat.empty() && flat.back() != ' ') flat += ' ';
                    if (frame) i += 2;
                } else {
                    flat += screen[i];
                }
            }
            if (flat.find(text) != std::string::npos) return true;
        }
        return false;
    }

    App& app() { return one.app; }
    RecordingConsole& con() { return one.con; }
    std::string show() const { return one.app.folders.showFolder('A'); }

    void enter(std::string_view typed) {
        con().type(typed);
        con().keys({Key::Enter});
    }
    void password() { enter(kBackupPassword); }

    // A few exhibitors, entries, fees and mutations in show A.
    void fillShow(const std::string& name) {
        for (int n : {kInzArea, kCatArea, kFinArea, kMutArea}) ASSERT_TRUE(openShowTable(app(), n, false, 0).ok());
        testsupport::appendRecord(app(), kInzArea, {{"INZCD", "    1"}, {"NAAM", name}});
        testsupport::appendRecord(app(), kInzArea, {{"INZCD", "    2"}, {"NAAM", name + " twee"}});
        testsupport::appendRecord(app(), kCatArea, {{"INZCD", "    1"}, {"KOOI", "    12"}});
        testsupport::appendRecord(app(), kFinArea, {{"INZCD", "    1"}, {"TOTAAL", "30.00"}});
        testsupport::appendRecord(app(), kMutArea, {{"REKNR", "1000"}});
        DBCLOSEALL(app());
    }

    // Every table of show A as it stands, each index checked against its table.
    ShowImage image() {
        ShowImage result;
        for (const SchemaTable& table : showTables()) {
            const Status opened = openShowTable(app(), table.number, false, 0, -1, "IMG" + std::to_string(table.number));
            EXPECT_TRUE(opened.ok()) << opened.message();
            WorkArea& area = app().db.area(table.number);
            result[table.number] = testsupport::tableImage(area);
            EXPECT_EQ(testsupport::indexDisagreement(area), "") << table.caption;
        }
        DBCLOSEALL(app());
        return result;
    }

    // The backup of the current show, as typed on its screen.
    void backUpCurrentShow() {
        enter(stick);
        enter("H");
        con().keys({Key::Enter});  // the advice to save all shows
        con().type("J");           // "Zijn deze instellingen juist"
        con().keys({Key::Enter});  // "Vergeet niet ..."
        Backupa(app());
    }

    // The restore up to the groups form: stick, questions, password, the stick put in, the
    // information file shown and accepted.
    void restoreUpToGroups() {
        enter(stick);
        con().type("JJJ");
        password();
        con().keys({Key::Enter});
        con().type("JJ");
    }
    // The groups answered (J or N each), confirmed and begun.
    void groups(const std::string& answers) {
        for (std::size_t i = 0; i < answers.size(); ++i) {
            enter(answers.substr(i, 1));
            if (i == 2 && answers[i] == 'J') con().keys({Key::Enter});  // the warning on the finances
        }
        con().type("JJJ");
    }
};

}  // namespace zandor::testing
