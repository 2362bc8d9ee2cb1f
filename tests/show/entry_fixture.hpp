#pragma once
// A workstation on a fresh program folder with show "T", its tables opened as the entries menu
// opens them, and a few codes: show groups 10 and 30, breeds, a variety, colours and classes of
// animal groups 01, 02 and 03, and exhibitors 1 and 2.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "platform/tables/tables.hpp"
#include "platform/zandor/app.hpp"
#include "platform/zandor/showtables.hpp"
#include "platform/zandor/stamps.hpp"
#include "show/showtables.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::showtest {

struct Workstation : testsupport::Station {
    explicit Workstation(const std::string& programFolder)
        : BasicStation(programFolder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600 + 30 * 60)) {
        testsupport::workOnShowT(app);
    }

    // Appends a record with the given field texts (numbers as text); the selected work area stays as it was.
    std::uint32_t append(int n, std::initializer_list<std::pair<const char*, std::string>> values) {
        const int selected = app.db.selected();
        WorkArea& area = app.db.area(n);
        EXPECT_TRUE(app.db.select(n).ok());
        EXPECT_TRUE(TOEVOEGENRECORD(app));
        for (const auto& [field, value] : values) {
            const bool number = area.structure()[static_cast<std::size_t>(area.fieldPos(field) - 1)].type == 'N';
            const Status s = number ? area.putNumber(field, std::stod(value)) : area.putText(field, value);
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
    void enter(const std::string& text) {
        con.type(text);
        con.keys({Key::Enter});
    }
};

class ShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::uniqueFolder("show");
        ws = std::make_unique<Workstation>(folder);
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, app().folders.showFolder('T')).ok());
        ASSERT_TRUE(TTbOpenFiles(app()));
        fillCodes(one());
        (void)app().db.select(2);
    }
    App& app() { return ws->app; }
    Workstation& one() { return *ws; }
    // A second workstation on the same show, with its tables open.
    std::unique_ptr<Workstation> another() {
        auto other = std::make_unique<Workstation>(folder);
        EXPECT_TRUE(app().db.closeArea(kCatCodeTable).ok());  // the entries menu takes it exclusively a moment
        EXPECT_TRUE(TTbOpenFiles(other->app));
        EXPECT_TRUE(openShowTable(app(), kCatCodeTable, false, 0).ok());
        (void)app().db.select(2);
        return other;
    }

    static void fillCodes(Workstation& w) {
        w.append(29, {{"SUBSHOWCD", "10"}, {"NAAM", "Gewone klasse"}});
        w.append(29, {{"SUBSHOWCD", "30"}, {"NAAM", "Europese klasse"}});
        w.append(3, {{"RASCD", "01   1"}, {"RAS", "Vlaamse Reus"}, {"VARNODIG", "N"}});
        w.append(3, {{"RASCD", "02   1"}, {"RAS", "Groot Lotharinger"}, {"VARNODIG", "N"}});
        w.append(3, {{"RASCD", "03  12"}, {"RAS", "Barnevelder"}, {"VARNODIG", "N"}, {"NOTITIE", "Dubbelgezoomd"}});
        w.append(3, {{"RASCD", "03  13"}, {"RAS", "Barbu d'Anvers"}, {"VARNODIG", "J"}});
        w.append(30, {{"SUBRASCD", "03 5"}, {"NAAM", "Kriel"}});
        w.append(4, {{"KLEURCD", "01   7"}, {"KLEUR", "Wit"}});
        w.append(4, {{"KLEURCD", "02   7"}, {"KLEUR", "Zwart"}});
        w.append(4, {{"KLEURCD", "03  12"}, {"KLEUR", "Patrijs"}});
        w.append(4, {{"KLEURCD", "03  14"}, {"KLEUR", "Blauw"}});
        w.append(5, {{"KLASCD", "01 1"}, {"KLAS", "Ram jong"}, {"KLASKORT", "RJ"}});
        w.append(5, {{"KLASCD", "02 1"}, {"KLAS", "Ram oud"}, {"KLASKORT", "RO"}});
        w.append(5, {{"KLASCD", "02 4"}, {"KLAS", "Viertal"}, {"KLASKORT", "4T"}});
        w.append(5, {{"KLASCD", "03 5"}, {"KLAS", "Haan jong"}, {"KLASKORT", "HJ"}});
        w.append(1, {{"INZCD", "    1"}, {"NAAM", "Jansen, P."}, {"JAAR0", "N"}});
        w.append(1, {{"INZCD", "    2"}, {"NAAM", "Pietersen, K."}, {"JAAR0", "J"}, {"EMAIL", "k@example.nl"}});
    }

    // The live records of table n in record order, as the values of the given fields joined by '|'.
    std::vector<std::string> rows(int n, std::initializer_list<const char*> fields) {
        WorkArea& area = app().db.area(n);
        const int order = area.order();
        const auto recno = area.recNo();
        (void)area.setOrder(0);
        std::vector<std::string> result;
        for (Status st = area.goTop(); st.ok() && !area.eof(); st = area.skip(1)) {
            std::string line;
            for (const char* f : fields) line += (line.empty() ? "" : "|") + area.text(f);
            result.push_back(line);
        }
        (void)area.setOrder(order);
        (void)area.goTo(recno);
        return result;
    }
    // Record `recno` of table n, field `f`.
    std::string field(int n, std::uint32_t recno, const char* f) {
        WorkArea& area = app().db.area(n);
        const auto back = area.recNo();
        (void)area.goTo(recno);
        std::string v = area.text(f);
        (void)area.goTo(back);
        return v;
    }

    // Runs `action` until it waits for a key that was not queued, and returns the screen it
    // showed then (a message box still open); "" when it ended without waiting.
    static std::string screenWhenKeysRunOut(const std::function<void()>& action) {
        try {
            action();
        } catch (const ScriptExhausted& e) {
            return e.what();
        }
        return {};
    }

    std::string folder;
    std::unique_ptr<Workstation> ws;
};

}  // namespace zandor::showtest
