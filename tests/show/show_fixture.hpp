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
#include "platform/zandor/app/users.hpp"
#include "show/cages/cagenumbering.hpp"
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

// Show T for the runs of many records (testsupport::RunTrial): two exhibitors; entries of the
// breeds "01   5" (colour "01   7", one of "01   8"), "01   7" and "03   2" numbered on fresh
// hundreds, every fourth for sale (its sales record following), then "01   7" moved to cages
// 41-43; two late entries of "01   5" without a number; the breeds and colours the code
// replacement asks for, and the administrator's password "geheim".
inline void fillForRuns(App& app) {
    ASSERT_TRUE(openEntryTables(app).ok());
    testsupport::appendRecord(app, kInzArea, {{"INZCD", "    1"}, {"NAAM", "Jansen"}});
    testsupport::appendRecord(app, kInzArea, {{"INZCD", "    2"}, {"NAAM", "Pietersen"}});
    const std::pair<const char*, int> breeds[] = {{"01   5", 4}, {"01   7", 3}, {"03   2", 3}};
    int number = 0;
    for (const auto& [rascd, count] : breeds) {
        for (int i = 0; i < count; ++i) {
            ++number;
            testsupport::appendRecord(app, kCatArea,
                                      {{"INZCD", PADLEFT(std::to_string(1 + number % 2), 5)}, {"SUBSHOWCD", " 1"},
                                       {"KLASCD", "   1"}, {"RASCD", rascd}, {"KLEURCD", number == 2 ? "01   8" : "01   7"},
                                       {"NUMMER", PADLEFT(std::to_string(number), 4)},
                                       {"KOOP", number % 4 == 0 ? "J" : "N"}});
        }
    }
    const Result<CageRun> numbered = numberAllEntries(app, {.groups = GroupList::parse("01,03"), .first = 1, .hundreds = true});
    ASSERT_TRUE(numbered.ok() && numbered.value().refused.empty());
    WorkArea& cat = app.db.area(kCatArea);
    int moved = 40;
    for (std::uint32_t r = 1; r <= cat.lastRec(); ++r) {
        ASSERT_TRUE(cat.goTo(r).ok());
        if (cat.text("RASCD") != "01   7") continue;
        ASSERT_TRUE(cat.lockRecord(r).ok());
        ASSERT_TRUE(cat.putText("KOOI", cageText(++moved)).ok());
        ASSERT_TRUE(cat.unlock().ok());
    }
    for (const char* nummer : {"  11", "  12"}) {
        testsupport::appendRecord(app, kCatArea,
                                  {{"INZCD", "    1"}, {"SUBSHOWCD", " 1"}, {"KLASCD", "   1"}, {"RASCD", "01   5"},
                                   {"KLEURCD", "01   7"}, {"NUMMER", nummer}, {"KOOP", "N"}});
    }
    for (const char* rascd : {"01   5", "01   9"}) testsupport::appendRecord(app, kRasArea, {{"RASCD", rascd}, {"RAS", "Barnevelder"}});
    for (const char* kleurcd : {"01   7", "01   8"}) testsupport::appendRecord(app, kKleurArea, {{"KLEURCD", kleurcd}, {"KLEUR", "Zwart"}});
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
}

}  // namespace zandor::showtest
