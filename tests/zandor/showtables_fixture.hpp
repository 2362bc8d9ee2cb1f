#pragma once
// A workstation (App) on a fresh program folder with one empty show "T" created from the
// schema, for the tests of the show tables, table services, look-ups and code texts.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/console/console.hpp"
#include "platform/text/date.hpp"
#include "platform/zandor/app.hpp"
#include "platform/zandor/showtables.hpp"
#include "platform/tables/tables.hpp"

namespace zandor::testing {

inline std::string uniqueFolder(const std::string& stem) {
    static std::atomic<int> counter{0};
    const char* base = std::getenv("ZANDOR_TEST_TMP");
    std::string root = base ? base : ZANDOR_BINARY_DIR "/testtmp";
    std::string folder = root + "/showtables_" + stem + "_" + std::to_string(::getpid()) + "_" +
                         std::to_string(counter++) + "/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// One workstation on `programFolder`, working on show T.
struct Workstation {
    explicit Workstation(const std::string& programFolder)
        : app(programFolder, clock, console, PasswordHashCost::minimum()) {
        app.session.cActiveShowLetter = "T";
        app.folders.cMapDataShow = app.folders.showFolder('T');
        std::filesystem::create_directories(app.folders.cMapDataShow);
        std::filesystem::create_directories(app.folders.cMapTemp);
    }
    FixedClock clock;
    ScriptedConsole console;
    App app;
};

class ShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = uniqueFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ws = std::make_unique<Workstation>(folder);
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, showFolder()).ok());
    }

    App& app() { return ws->app; }
    std::string showFolder() { return app().folders.showFolder('T'); }

    // Opens table n shared in its work area with all its index files.
    WorkArea& open(int n) {
        const Status s = openShowTable(app(), n, false, 0);
        EXPECT_TRUE(s.ok()) << s.message();
        return app().db.area(n);
    }

    // Appends a record with the given field values (the table's area must be selected).
    void append(int n, std::initializer_list<std::pair<const char*, Value>> values) {
        WorkArea& area = app().db.area(n);
        ASSERT_TRUE(app().db.select(n).ok());
        ASSERT_TRUE(TOEVOEGENRECORD(app()));
        for (const auto& [field, value] : values) {
            const Status s = area.put(field, value);
            ASSERT_TRUE(s.ok()) << field << ": " << s.message();
        }
        ASSERT_TRUE(area.commit().ok());
        DBUNLOCKALL(app());
    }

    std::string folder;
    std::unique_ptr<Workstation> ws;
};

}  // namespace zandor::testing
