#pragma once
// A show with numbers for sale, the tables opened and related as the sales menu leaves them
// for its items: exhibitor 1 with entry 12 for sale on its own at 20.00 and a group of three
// (cages 20, 21 and 22, key entry "!!!b") at 30.00. Commission 10 %, paid by the seller, the
// net amount rounded to 0.50.
#include "platform/text/xbase.hpp"
#include "sales/sales.hpp"
#include "show/show_fixture.hpp"
#include "support/records.hpp"

namespace zandor::salestest {

using showtest::Workstation;

class SalesTest : public showtest::ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        priceRules(app());
        ASSERT_TRUE(openSalesTables(app()));
        exhibitor("1", "Jansen, P.", {{"ADRES", "Dorpsstraat 1"}, {"PLAATS", "Epe"}, {"BGNR", "NL91ABNA0417164300"}});
        one().append(kRasArea, {{"RASCD", "01   5"}, {"RAS", "Wyandotte"}});
        entry("1", "01   5", "   12 ", {{"NUMMER", "!!!a"}, {"KOOP", "J"}, {"PRYS", "20.00"}});
        for (const char* cage : {"   20 ", "   21 ", "   22 "})
            entry("1", "01   5", cage, {{"NUMMER", cage[4] == '0' ? "!!!b" : "!!!c"}, {"KOOP", "J"}, {"PRYS", "30.00"}, {"SAMEN", "!!!b"}});
        single = one().append(kVrkArea, {{"SAMEN", "!!!a"}, {"SAMEN1", "!!!a"}, {"KOOI", "   12 "}, {"KOOI1", "   12 "},
                                        {"INZCD", "    1"}});
        group = one().append(kVrkArea, {{"SAMEN", "!!!b"}, {"SAMEN1", "!!!b"}, {"SAMEN2", "!!!c"}, {"SAMEN3", "!!!d"},
                                       {"KOOI", "   20 "}, {"KOOI1", "   20 "}, {"KOOI2", "   21 "}, {"KOOI3", "   22 "},
                                       {"INZCD", "    1"}});
        relate(app());
    }

    static void priceRules(App& app) {
        app.show.mm_VrkPrijsSysteem = "V";
        app.show.mm_VrkPrijsProvisie = Rate::whole(10);
        app.show.mm_VrkPrijsAfronden = Money::cents(50);
    }
    // As "Verkoop volgsysteem" leaves the tables before each item.
    static void relate(App& app) {
        ASSERT_TRUE(app.db.area(kCatArea).setOrder(kCatByCage).ok());
        TThRelatie(app, 1);
    }
    // Sets fields of a sales record, as another form stored them.
    void store(std::uint32_t recno, const testsupport::FieldValues& values) {
        ASSERT_TRUE(vrk().goTo(recno).ok() && vrk().lockRecord(recno).ok());
        for (const auto& [f, v] : values) ASSERT_TRUE(testsupport::putField(vrk(), f, v).ok()) << f;
        ASSERT_TRUE(vrk().unlock().ok());
    }
    std::string sale(std::uint32_t recno, std::initializer_list<const char*> fields) {
        std::string line;
        for (const char* f : fields) line += (line.empty() ? "" : "|") + fieldAt(vrk(), recno, f);
        return line;
    }

    std::uint32_t single = 0, group = 0;
};

}  // namespace zandor::salestest
