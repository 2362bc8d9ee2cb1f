#pragma once
// A workstation (App) on a fresh program folder with an empty show "T" whose exhibitor
// tables are open as the exhibitors menu opens them, for the tests of the exhibitor screens.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "members/exhibitorrecord.hpp"
#include "members/members.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/text/xbase.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::memberstest {

using Fields = std::initializer_list<std::pair<const char*, Value>>;

template <class ConsoleType>
struct BasicWorkstation : testsupport::ShowTStation<ConsoleType> {
    using testsupport::ShowTStation<ConsoleType>::app;
    using testsupport::ShowTStation<ConsoleType>::con;
    explicit BasicWorkstation(const std::string& programFolder) : testsupport::ShowTStation<ConsoleType>(programFolder) {
        app.show.mm_cShowJaar = "2026";
    }
    void openTables() { ASSERT_TRUE(VPOpenDbf(app)); }

    // Appends a record to table n (opened when it is not) with the given field texts.
    // Returns its record number.
    std::uint32_t append(int n, Fields values, bool deleted = false) {
        WorkArea& area = app.db.area(n);
        if (!area.used()) {
            EXPECT_TRUE(openShowTable(app, n, false, 0).ok());
        }
        EXPECT_TRUE(TOEVOEGENRECORD(app, area));
        for (const auto& [field, value] : values) {
            const Status s = area.put(field, value);
            EXPECT_TRUE(s.ok()) << field << ": " << s.message();
        }
        if (deleted) {
            EXPECT_TRUE(area.deleteRecord().ok());
        }
        EXPECT_TRUE(area.commit().ok());
        const auto recno = area.recNo();
        DBUNLOCKALL(app);
        return recno;
    }
    // An exhibitor with code, name, address and town.
    std::uint32_t exhibitor(const std::string& code, const std::string& name, Fields more = {}, bool deleted = false) {
        const std::uint32_t recno = append(kInzArea, {{"INZCD", exhibitorKey(code)}, {"NAAM", name},
                                                      {"ADRES", "Dorpsstraat 1"}, {"PLAATS", "Ede"}},
                                           deleted);
        WorkArea& inz = app.db.area(kInzArea);
        if (more.size() > 0) {
            ShowDeleted show(app.db);
            (void)inz.goTo(recno);
            EXPECT_TRUE(inz.lockRecord(recno).ok());
            for (const auto& [field, value] : more) EXPECT_TRUE(inz.put(field, value).ok()) << field;
            EXPECT_TRUE(inz.commit().ok());
            DBUNLOCKALL(app);
        }
        return recno;
    }
    // The record of INZ with that code (deleted ones too), read afresh.
    WorkArea& find(const std::string& code) {
        WorkArea& inz = app.db.area(kInzArea);
        ShowDeleted show(app.db);
        const OrderName order = inz.orderName();
        (void)inz.setOrder(kInzByCode);
        EXPECT_TRUE(inz.seek(exhibitorKey(code))) << "code " << code;
        (void)inz.setOrder(order);
        return inz;
    }
    // Gives the administrator (user 9, the current user) the password "geheim".
    void adminPassword() {
        ASSERT_TRUE(saveUsers(app, [&](UsersFile& f) { f.setPassword(9, "geheim", app.hashCost); }));
    }
    void keys(std::initializer_list<int> codes) { con.keys(codes); }
    void type(const std::string& text) { con.type(text); }
    void enter(const std::string& text) {
        con.type(text);
        con.keys({Key::Enter});
    }
    std::string row(int r) { return con.row(r); }
};

using Workstation = BasicWorkstation<ScriptedConsole>;

class MembersTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::uniqueFolder("members");
        ws = std::make_unique<Workstation>(folder);
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('T')).ok());
        ws->openTables();
    }
    App& app() { return ws->app; }
    Workstation& one() { return *ws; }
    std::unique_ptr<Workstation> another() {
        auto other = std::make_unique<Workstation>(folder);
        other->openTables();
        return other;
    }
    // The live codes of INZ in code order, trimmed.
    std::vector<std::string> liveCodes() {
        WorkArea& inz = app().db.area(kInzArea);
        std::vector<std::string> result;
        const OrderName order = inz.orderName();
        (void)inz.setOrder(kInzByCode);
        for (Status st = inz.goTop(); st.ok() && !inz.eof(); st = inz.skip(1)) result.push_back(AllTrim(inz.text("INZCD")));
        (void)inz.setOrder(order);
        return result;
    }

    std::string folder;
    std::unique_ptr<Workstation> ws;
};

}  // namespace zandor::memberstest
