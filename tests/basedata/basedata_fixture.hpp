#pragma once
// A workstation (App) on a fresh program folder with an empty show "T", for the tests of the
// base-data screens: open a code table as the menus do, fill it, queue keys, run a screen.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "basedata/codetables.hpp"
#include "basedata/screens.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "support/records.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::basedatatest {

// One workstation on `programFolder`, working on show T, with a scripted console (or one
// that also keeps every screen it showed).
template <class ConsoleType>
struct BasicWorkstation : testsupport::ShowTStation<ConsoleType> {
    using testsupport::ShowTStation<ConsoleType>::app;
    using testsupport::ShowTStation<ConsoleType>::con;
    explicit BasicWorkstation(const std::string& programFolder) : testsupport::ShowTStation<ConsoleType>(programFolder) {}

    // Opens table n shared in its work area with its index files (no index files when
    // `indexes` is 0) and selects it.
    WorkArea& open(int n, int indexes = -1) {
        const std::string alias = n == kSubshowArea ? "SHOWGROEP" : "";
        const Status s = openShowTable(app, n, false, 0, indexes, alias);
        EXPECT_TRUE(s.ok()) << s.message();
        return app.db.area(n);
    }
    // Appends a record with the given field values.
    std::uint32_t append(int n, const testsupport::FieldValues& values) {
        return testsupport::appendRecord(app, n, values);
    }
    void keys(std::initializer_list<int> codes) { con.keys(codes); }
    void type(const std::string& text) { con.type(text); }
    // Types a value and leaves the field with Enter.
    void enter(const std::string& text) {
        con.type(text);
        con.keys({Key::Enter});
    }
    // The same for the fields in turn.
    void enterAll(std::initializer_list<std::string> texts) {
        for (const std::string& text : texts) enter(text);
    }
};
using Workstation = BasicWorkstation<ScriptedConsole>;

// Runs a screen until the queued keys are used up, and gives the screen at that moment.
inline std::string screenWhenKeysRunOut(Workstation& w, const std::function<void()>& screen) {
    try {
        screen();
    } catch (const ScriptExhausted&) {
        return w.con.snapshot();
    }
    ADD_FAILURE() << "the screen ended before its keys ran out";
    return {};
}

// The name of a case of a parameterised test: its `name`, every character that is no letter
// or digit made "_".
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!IsAlpha(ch) && !IsDigit(ch)) ch = '_';
        return n;
    }
};

class BaseDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::uniqueFolder("basedata");
        ws = std::make_unique<Workstation>(folder);
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('T')).ok());
    }
    App& app() { return ws->app; }
    Workstation& one() { return *ws; }
    std::unique_ptr<Workstation> another() { return std::make_unique<Workstation>(folder); }

    // The stored values of one field of every live record of table n, in code order.
    std::vector<std::string> codes(int n) {
        WorkArea& area = app().db.area(n);
        std::vector<std::string> result;
        const OrderName order = area.orderName();
        (void)area.setOrder(kCodeOrder);
        for (Status st = area.goTop(); st.ok() && !area.eof(); st = area.skip(1))
            result.push_back(area.text(keyFieldOf(n)));
        (void)area.setOrder(order);
        return result;
    }

    std::string folder;
    std::unique_ptr<Workstation> ws;
};

}  // namespace zandor::basedatatest
