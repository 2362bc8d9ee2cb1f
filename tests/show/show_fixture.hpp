#pragma once
// A workstation (App) on a fresh program folder with an empty show "T": the entry tables
// opened as the entries menu opens them, small helpers to fill them, and a console that keeps
// every screen it showed.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/showtables.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::showtest {

using testsupport::RecordingConsole;
using testsupport::FieldValues;

struct Workstation : testsupport::BasicStation<RecordingConsole> {
    explicit Workstation(const std::string& programFolder)
        : BasicStation(programFolder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600 + 30 * 60)) {
        testsupport::workOnShowT(app);
        for (int g = 1; g <= kAnimalGroups; ++g) {
            app.show.aDiergroep[g - 1] = "Groep" + std::to_string(g);
            app.show.aDiergroepAfkorting[g - 1] = "G" + std::to_string(g);
        }
        app.show.aDiergroep[0] = "Grote hoenders";
        app.show.aDiergroep[2] = "Dwerghoenders";
        app.show.aDiergroep[9] = "Konijnen";
    }

    std::uint32_t append(int n, const FieldValues& values) { return testsupport::appendRecord(app, n, values); }
    void keys(std::initializer_list<int> codes) { con.keys(codes); }
    void type(const std::string& text) { con.type(text); }
};

class ShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::uniqueFolder("show");
        ws = std::make_unique<Workstation>(folder);
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('T')).ok());
    }
    void TearDown() override { EXPECT_EQ(con().pendingKeys(), 0u) << "keys left unread"; }

    App& app() { return ws->app; }
    Workstation& one() { return *ws; }
    RecordingConsole& con() { return ws->con; }
    std::unique_ptr<Workstation> another() { return std::make_unique<Workstation>(folder); }

    void openTables() {
        const Status s = openEntryTables(app());
        ASSERT_TRUE(s.ok()) << s.message();
    }
    WorkArea& cat() { return app().db.area(kCatArea); }
    WorkArea& inz() { return app().db.area(kInzArea); }
    WorkArea& vrk() { return app().db.area(kVrkArea); }

    // An exhibitor, and an entry of an exhibitor with its breed code and cage, with more fields.
    std::uint32_t exhibitor(const std::string& code, const std::string& name, FieldValues more = {}) {
        more.insert(more.begin(), {{"INZCD", PADLEFT(code, 5)}, {"NAAM", name}});
        return one().append(kInzArea, more);
    }
    std::uint32_t entry(const std::string& inzcd, const std::string& rascd, const std::string& kooi,
                        FieldValues more = {}) {
        more.insert(more.begin(), {{"INZCD", PADLEFT(inzcd, 5)}, {"RASCD", rascd}, {"KOOI", kooi}});
        return one().append(kCatArea, more);
    }
    // A field of a record read back, deleted records included.
    std::string fieldAt(WorkArea& area, std::uint32_t recno, const char* field) {
        (void)area.goTo(recno);
        return area.text(field);
    }
    bool deletedAt(WorkArea& area, std::uint32_t recno) {
        (void)area.goTo(recno);
        return area.deleted();
    }

    std::string folder;
    std::unique_ptr<Workstation> ws;
};

}  // namespace zandor::showtest
