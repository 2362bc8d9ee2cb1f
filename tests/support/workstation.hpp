#pragma once
// One workstation for the tests: an App on a program folder with a fixed clock and a console
// of its own. Two on one folder are two workstations working on the same files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/console/console.hpp"
#include "platform/tables/fileio.hpp"
#include "platform/text/date.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/app/users.hpp"

namespace zandor::testsupport {

// The console type is the test's choice: a scripted one, or one that also records screens.
template <class ConsoleType = ScriptedConsole>
struct BasicStation {
    explicit BasicStation(const std::string& programFolder, FixedClock startAt = FixedClock())
        : clock(startAt), app(programFolder, clock, con, PasswordHashCost::minimum()) {}
    FixedClock clock;
    ConsoleType con;
    App app;
};

using Station = BasicStation<>;

// A workstation whose tables reach the disk through the fault-injecting door: its lock waits
// pass at once on a pretend clock, and a hook on the door lets another workstation act at any
// disk call of this one.
template <class ConsoleType = ScriptedConsole>
struct DoorStation {
    explicit DoorStation(const std::string& programFolder, FixedClock startAt = FixedClock())
        : clock(startAt), app(programFolder, clock, con, PasswordHashCost::minimum(), &io) {}
    FaultyIo io;
    FixedClock clock;
    ConsoleType con;
    App app;
};

// Points the workstation at show T, as an open show would: its data folder and the
// temporary folder exist afterwards, and the users file that the first start made.
inline void workOnShowT(App& app) {
    app.session.cActiveShowLetter = "T";
    app.folders.cMapDataShow = app.folders.showFolder('T');
    std::filesystem::create_directories(app.folders.cMapDataShow);
    std::filesystem::create_directories(app.folders.cMapTemp);
    if (!std::filesystem::exists(SYSTEMFILE(app, 10))) {
        ASSERT_TRUE(UsersFile{}.write(app));
    }
}

// A workstation on show T at 10:30 on 16 December 2026, the day the screen tests of the code
// tables and the exhibitors work on.
template <class ConsoleType = ScriptedConsole>
struct ShowTStation : BasicStation<ConsoleType> {
    explicit ShowTStation(const std::string& programFolder)
        : BasicStation<ConsoleType>(programFolder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600 + 30 * 60)) {
        workOnShowT(this->app);
    }
};

}  // namespace zandor::testsupport
