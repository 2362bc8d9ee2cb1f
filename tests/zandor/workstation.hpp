#pragma once
// Test fixture of the library core (namespace coretest, apart from the show-table tests'
// fixture): a scratch program folder and workstations on it. Each Workstation is one
// App with its own scripted console and a fixed clock; two on one folder are two
// workstations working on the same files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/zandor/zandor.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::coretest {

inline std::string scratchFolder(const std::string& name) { return testsupport::uniqueFolder("zandor_" + name); }

struct Workstation : testsupport::Station {
    explicit Workstation(const std::string& programFolder)
        : BasicStation(programFolder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600 + 30 * 60)) {}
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
