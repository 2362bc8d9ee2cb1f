#pragma once
// Test fixture of the library core (namespace coretest, apart from the show-table tests'
// fixture): a scratch program folder and workstations on it. Each Workstation is one
// App with its own scripted console and a fixed clock; two on one folder are two
// workstations working on the same files.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/console/console.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor::coretest {

inline std::string scratchFolder(const std::string& name) {
    static std::atomic<int> counter{0};
    const char* base = std::getenv("ZANDOR_TEST_TMP");
    std::filesystem::path root = base ? base : ZANDOR_BINARY_DIR "/testtmp";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info ? std::string(info->test_suite_name()) + "_" + info->name() : "x";
    std::filesystem::path folder = root / ("zandor_" + name + "_" + test + "_" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

struct Workstation {
    explicit Workstation(const std::string& programFolder)
        : app(programFolder, clock, con, PasswordHashCost::minimum()) {}
    FixedClock clock{Date::fromYmd(2026, 12, 16), 10 * 3600 + 30 * 60};
    ScriptedConsole con;
    App app;
};

// A program folder with a show "A" made and active.
struct ShowFolder : ::testing::Test {
    std::string folder = scratchFolder("show");
    Workstation one{folder};

    void SetUp() override {
        ASSERT_EQ(CREATESHOWS(one.app), ShowsList::created);
        activateShow(one.app, 'A');
    }
    std::unique_ptr<Workstation> another() {
        auto w = std::make_unique<Workstation>(folder);
        activateShow(w->app, 'A');
        return w;
    }
};

}  // namespace zandor::coretest
