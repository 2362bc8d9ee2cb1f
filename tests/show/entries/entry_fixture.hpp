#pragma once
// The entry tables opened as the entries menu opens them, with a few codes: show groups 10 and
// 30, breeds, a variety, colours and classes of animal groups 01, 02 and 03, and exhibitors 1
// (Jansen) and 2 (Pietersen, with an e-mail address).
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "show/tables/showtables.hpp"
#include "show/show_fixture.hpp"

namespace zandor::showtest {

// A good row of exhibitor 1: group 03, breed 12, colour 12, class 5 in show group 10.
inline EntryRow goodRow(const std::string& exhibitor = "    1") {
    EntryRow row;
    row.showGroup = "10";
    row.animalGroup = "3";
    row.breed = "12";
    row.colour = "12";
    row.klass = "5";
    row.mark = "NL-123";
    row.exhibitor = exhibitor;
    normaliseEntryRow(row);
    return row;
}


class EntryTest : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        openTables();
        fillCodes();
    }

    // A second workstation on the same show with its entry tables open.
    std::unique_ptr<Workstation> secondStation() {
        auto other = another();
        EXPECT_TRUE(app().db.closeArea(kCatCodeArea).ok());  // the menu takes it exclusively a moment
        const Status s = openEntryTables(other->app);
        EXPECT_TRUE(s.ok()) << s.message();
        EXPECT_TRUE(openShowTable(app(), kCatCodeArea, false, 0, 0, "CATCODE").ok());
        return other;
    }

    // Appends a record with these field values (numbers as text) to table n of `w`.
    static std::uint32_t add(Workstation& w, int n, const FieldValues& values) {
        return testsupport::appendRecord(w.app, n, values);
    }
    std::uint32_t add(int n, const FieldValues& values) { return add(one(), n, values); }

    void fillCodes() {
        add(29, {{"SUBSHOWCD", "10"}, {"NAAM", "Gewone klasse"}});
        add(29, {{"SUBSHOWCD", "30"}, {"NAAM", "Europese klasse"}});
        add(3, {{"RASCD", "01   1"}, {"RAS", "Vlaamse Reus"}, {"VARNODIG", "N"}});
        add(3, {{"RASCD", "02   1"}, {"RAS", "Groot Lotharinger"}, {"VARNODIG", "N"}});
        add(3, {{"RASCD", "03  12"}, {"RAS", "Barnevelder"}, {"VARNODIG", "N"}, {"NOTITIE", "Dubbelgezoomd"}});
        add(3, {{"RASCD", "03  13"}, {"RAS", "Barbu d'Anvers"}, {"VARNODIG", "J"}});
        add(30, {{"SUBRASCD", "03 5"}, {"NAAM", "Kriel"}});
        add(4, {{"KLEURCD", "01   7"}, {"KLEUR", "Wit"}});
        add(4, {{"KLEURCD", "02   7"}, {"KLEUR", "Zwart"}});
        add(4, {{"KLEURCD", "03  12"}, {"KLEUR", "Patrijs"}});
        add(4, {{"KLEURCD", "03  14"}, {"KLEUR", "Blauw"}});
        add(5, {{"KLASCD", "01 1"}, {"KLAS", "Ram jong"}, {"KLASKORT", "RJ"}});
        add(5, {{"KLASCD", "02 1"}, {"KLAS", "Ram oud"}, {"KLASKORT", "RO"}});
        add(5, {{"KLASCD", "02 4"}, {"KLAS", "Viertal"}, {"KLASKORT", "4T"}});
        add(5, {{"KLASCD", "03 5"}, {"KLAS", "Haan jong"}, {"KLASKORT", "HJ"}});
        add(1, {{"INZCD", "    1"}, {"NAAM", "Jansen, P."}, {"JAAR0", "N"}});
        add(1, {{"INZCD", "    2"}, {"NAAM", "Pietersen, K."}, {"JAAR0", "J"}, {"EMAIL", "k@example.nl"}});
    }

    // The live records of table n in record order, the values of the fields joined by '|'.
    std::vector<std::string> rows(int n, std::initializer_list<const char*> fields) {
        return testsupport::rows(app(), n, fields);
    }
    // Field f of record `recno` of table n; the table stays where it was.
    std::string field(int n, std::uint32_t recno, const char* f) {
        WorkArea& area = app().db.area(n);
        const auto back = area.recNo();
        std::string v = fieldAt(area, recno, f);
        (void)area.goTo(back);
        return v;
    }
    void enter(const std::string& text) {
        one().type(text);
        one().keys({Key::Enter});
    }
};

}  // namespace zandor::showtest
