#pragma once
// One workstation for the tests: an App on a program folder with a fixed clock and a console
// of its own. Two on one folder are two workstations working on the same files.
#include <filesystem>
#include <string>

#include "platform/console/console.hpp"
#include "platform/text/date.hpp"
#include "platform/zandor/app/app.hpp"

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

// Points the workstation at show T, as an open show would: its data folder and the
// temporary folder exist afterwards.
inline void workOnShowT(App& app) {
    app.session.cActiveShowLetter = "T";
    app.folders.cMapDataShow = app.folders.showFolder('T');
    std::filesystem::create_directories(app.folders.cMapDataShow);
    std::filesystem::create_directories(app.folders.cMapTemp);
}

}  // namespace zandor::testsupport
