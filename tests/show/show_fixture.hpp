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
#include "show/showtables.hpp"
#include "support/recording_console.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::showtest {

using testsupport::RecordingConsole;
using Fields = std::initializer_list<std::pair<const char*, std::string>>;

// Writes a field of the current record from its text: numbers of N fields by value.
inline Status putField(WorkArea& area, const char* field, const std::string& value) {
    const int pos = area.fieldPos(field);
    if (pos > 0 && area.structure()[static_cast<std::size_t>(pos - 1)].type == 'N')
        return area.putNumber(field, Val(value));
    return area.putText(field, value);
}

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

    // Appends a record to the open table of area n with these field texts; the selected
    // work area stays as it was. Returns the record number.
    std::uint32_t append(int n, Fields values) {
        const int selected = app.db.selected();
        WorkArea& area = app.db.area(n);
        EXPECT_TRUE(app.db.select(n).ok());
        EXPECT_TRUE(TOEVOEGENRECORD(app));
        for (const auto& [field, value] : values) {
            const Status s = putField(area, field, value);
            EXPECT_TRUE(s.ok()) << field << ": " << s.message();
        }
        EXPECT_TRUE(area.commit().ok());
        const auto recno = area.recNo();
        DBUNLOCKALL(app);
        (void)app.db.select(selected);
        return recno;
    }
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

    // An exhibitor with its counters.
    std::uint32_t exhibitor(const std::string& code, const std::string& name, Fields more = {}) {
        const auto recno = one().append(kInzArea, {{"INZCD", PADLEFT(code, 5)}, {"NAAM", name}});
        if (more.size() > 0) {
            (void)inz().goTo(recno);
            EXPECT_TRUE(inz().lockRecord(recno).ok());
            for (const auto& [field, value] : more) EXPECT_TRUE(putField(inz(), field, value).ok()) << field;
            EXPECT_TRUE(inz().commit().ok());
            DBUNLOCKALL(app());
        }
        return recno;
    }
    // An entry: exhibitor, breed code, cage and more fields.
    std::uint32_t entry(const std::string& inzcd, const std::string& rascd, const std::string& kooi,
                        Fields more = {}) {
        const auto recno = one().append(kCatArea, {{"INZCD", PADLEFT(inzcd, 5)}, {"RASCD", rascd}, {"KOOI", kooi}});
        if (more.size() > 0) {
            (void)cat().goTo(recno);
            EXPECT_TRUE(cat().lockRecord(recno).ok());
            for (const auto& [field, value] : more) EXPECT_TRUE(putField(cat(), field, value).ok()) << field;
            EXPECT_TRUE(cat().commit().ok());
            DBUNLOCKALL(app());
        }
        return recno;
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
