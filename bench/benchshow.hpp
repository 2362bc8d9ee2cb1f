#pragma once
// A workstation on a fresh program folder in the temporary folder, with the empty show "T"
// whose tables are open shared as a menu opens them (the entries menu unless another way is
// given): the start of the show benchmarks.
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "platform/console/scripted_console.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "show/tables/showtables.hpp"

namespace zandor::bench {

// The console is the benchmark's choice: a scripted one, or one that answers by itself.
template <class ConsoleType = ScriptedConsole>
struct BasicBenchShow {
    FixedClock clock{Date::fromYmd(2026, 12, 16), 36000};
    ConsoleType con;
    std::unique_ptr<App> app;
    std::filesystem::path folder;  // the program folder

    // The tables opened as the entries menu opens them.
    static void openAsEntries(App& app) { (void)openEntryTables(app); }

    explicit BasicBenchShow(const std::string& folderName, void (*openTables)(App&) = openAsEntries) {
        folder = std::filesystem::temp_directory_path() / folderName;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        app = std::make_unique<App>(folder.string(), clock, con, PasswordHashCost::minimum());
        app->session.cActiveShowLetter = "T";
        app->folders.cMapDataShow = app->folders.showFolder('T');
        std::filesystem::create_directories(app->folders.cMapDataShow);
        std::filesystem::create_directories(app->folders.cMapTemp);
        (void)SHOWCREATEDBF(*app, kAllShowTables, true, app->folders.showFolder('T'));
        openTables(*app);
    }

    // A record appended to the table in `area` (results unchecked: a failed set-up shows in
    // the measured work).
    void add(int area, std::initializer_list<std::pair<const char*, std::string>> values) {
        (void)app->db.select(area);
        (void)TOEVOEGENRECORD(*app);
        for (const auto& [f, v] : values) (void)app->db.area(area).putText(f, v);
        (void)app->db.area(area).commit();
        DBUNLOCKALL(*app);
    }
};

// A class of its own (not an alias), so that a benchmark's show names it as its base.
struct BenchShow : BasicBenchShow<> {
    using BasicBenchShow::BasicBenchShow;
};

}  // namespace zandor::bench
