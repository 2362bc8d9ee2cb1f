#pragma once
// A workstation that keeps its screens (the messages a run showed) on show T with the exhibitor
// tables open and the administrator's password "geheim", for the tests of the selection runs:
// persons with an old change stamp, their marks and stamps read back one character each.
#include <memory>
#include <string>

#include "members_fixture.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "support/recording_console.hpp"

namespace zandor::memberstest {

class SelectionRunFixture : public ::testing::Test {
protected:
    using Station = BasicWorkstation<testsupport::RecordingConsole>;

    void SetUp() override {
        folder = testsupport::uniqueFolder("memberselect");
        st = std::make_unique<Station>(folder);
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('T')).ok());
        st->openTables();
        st->adminPassword();
    }
    App& app() { return st->app; }
    testsupport::RecordingConsole& con() { return st->con; }
    std::string row(int r) { return con().screen().rowUtf8(r); }

    // A stamp from long ago, so that a new one shows.
    const std::string kOld = DATUMTOCODE(Date::fromYmd(2020, 1, 1)) + TIJDTOCODE(0);

    void set(const std::string& code, Fields values) {
        WorkArea& inz = st->find(code);
        ASSERT_TRUE(inz.lockRecord(inz.recNo()).ok());
        for (const auto& [field, value] : values) ASSERT_TRUE(inz.put(field, value).ok()) << field;
        ASSERT_TRUE(inz.commit().ok());
        DBUNLOCKALL(app());
    }
    // Person `code` ("Lid 1") with the old stamp.
    void person(const std::string& code, Fields values) {
        st->exhibitor(code, "Lid " + code, values);
        set(code, {{"CHECK", kOld}});
    }
    // The field of the persons 1 to n, one character each.
    std::string marks(const char* field, int n) {
        std::string s;
        for (int i = 1; i <= n; ++i) s += st->find(std::to_string(i)).text(field);
        return s;
    }
    // "n" for a new stamp, "o" for the old one, per person.
    std::string stamps(int n) {
        std::string s;
        for (int i = 1; i <= n; ++i) {
            const std::string check = st->find(std::to_string(i)).text("CHECK");
            s += check == kOld ? "o" : check == STAMP(app()) ? "n" : "?";
        }
        return s;
    }
    // Every key used, INZ unlocked and in `order`.
    void done(OrderName order = kInzByCode) {
        EXPECT_EQ(con().pendingKeys(), 0u);
        WorkArea& inz = app().db.area(kInzArea);
        EXPECT_FALSE(inz.fileLocked());
        EXPECT_TRUE(inz.inOrder(order));
    }

    std::string folder;
    std::unique_ptr<Station> st;
};

}  // namespace zandor::memberstest
