#pragma once
// A show with the ledger accounts, two exhibitors and their fee records, the booking menu's
// tables open and one daybook open exclusively, as the entry form finds them.
#include <string>
#include <vector>

#include "finance/bookings/bookingform.hpp"
#include "finance/finance_fixture.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor::testing {

class BookingFormTest : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        std::vector<testsupport::FieldValues> rek;
        for (int d = 0; d < booking::kDaybooks; ++d)
            rek.push_back({{"REKNR", ledger::daybookAccount(d)}, {"NAAM", "Dagboek"}, {"BR", "B"}});
        rek.push_back({{"REKNR", "0800"}, {"NAAM", "Eigen vermogen"}, {"BR", "B"}});
        rek.push_back({{"REKNR", "1100"}, {"NAAM", "Inzenders"}, {"BR", "B"}});
        rek.push_back({{"REKNR", "1945"}, {"NAAM", "Btw opbrengst"}, {"BR", "B"}});
        rek.push_back({{"REKNR", "4000"}, {"NAAM", "Zaalhuur"}, {"BR", "R"}, {"BTWCD", "4"}});
        rek.push_back({{"REKNR", "4100"}, {"NAAM", "Drukwerk"}, {"BR", "R"}});
        fill(kRekArea, rek);
        fill(kInzArea, {{{"INZCD", "  123"}, {"NAAM", "Jansen, Pieter Hendrik Willem"}},
                        {{"INZCD", "  456"}, {"NAAM", "de Vries, A."}}});
        fill(kFinArea, {{{"INZCD", "  123"}, {"TOTAAL", "25.00"}, {"ONVERWERK", "10.00"}}});
        app().show.mm_btw1 = Rate::whole(21);
        app().show.mm_btw2 = Rate::whole(9);
        rebuildBtw(app().show);
    }
    void TearDown() override {
        (void)app().db.closeAll();
        FinanceTest::TearDown();
    }
    // The booking menu's tables and daybook d, open as the entry form finds them.
    // One line of 12.00 on 4100 with voucher 001 in daybook 6, the form about to change it.
    void aLineToChangeInDaybook6() {
        openDaybook(6);
        keys({Key::Enter, Key::Enter, Key::Enter});
        type("4100");
        type("Drukwerk");
        type("12");
        keys({Key::Enter, Key::Enter, Key::Esc});
        enter();
        ASSERT_TRUE(daybook().goTo(1).ok());
        con().forget();
    }
    void openDaybook(int d) {
        for (int n : {kInzArea, kFinArea, kRekArea}) ASSERT_TRUE(openShowTable(app(), n, false, 0).ok());
        ASSERT_TRUE(openShowTable(app(), kMutArea, false, 0, 0).ok());
        ASSERT_TRUE(setShowOrders(app(), kMutArea, {kMutByDaybook}).ok());
        ASSERT_TRUE(openShowTable(app(), booking::daybookArea(d), true, 0).ok());
        daybook_ = d;
        const auto counters = booking::daybookCounters(app(), d, daybook());
        ASSERT_TRUE(counters);
        counters_ = *counters;
    }
    WorkArea& daybook() { return app().db.area(booking::daybookArea(daybook_)); }
    // Runs the form on the keys queued; every key must be used.
    void enter(booking::SearchMode search = booking::SearchMode::none, BookingEntry how = BookingEntry::enter) {
        GRBbaEdit(app(), daybook(), counters_, search, how);
        EXPECT_EQ(con().pendingKeys(), 0u);
    }
    void type(std::string_view text) {
        con().type(text);
        con().keys({Key::Enter});
    }
    void keys(std::initializer_list<int> k) { con().keys(k); }
    // The live lines: account|description|amount|VAT code|VAT amount|exhibitor|voucher.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        WorkArea& area = daybook();
        for (std::uint32_t r = 1; r <= area.lastRec(); ++r) {
            EXPECT_TRUE(area.goTo(r).ok());
            if (area.deleted()) continue;
            out.push_back(area.text("REKNR") + "|" + AllTrim(area.text("OMSCHR")) + "|" + area.money("BEDRAG").toString() +
                          "|" + area.text("BTWCD") + "|" + area.money("BTWBEDRAG").toString() + "|" +
                          AllTrim(area.text("INZCD")) + "|" + area.text("STUKNR") + "|" + area.text("JOURNAAL"));
        }
        return out;
    }
    // FIN `onverwerk` of `code` ("-" when there is no fee record).
    std::string unposted(const std::string& code) {
        WorkArea& fin = app().db.area(kFinArea);
        EXPECT_TRUE(fin.setOrder(kFinByExhibitor).ok());
        if (!fin.seek(code)) return "-";
        return fin.money("ONVERWERK").toString();
    }
    // Exhibitor 123's fee record as the show begins (10.00 of 25.00 booked), the tables closed.
    void restoreFee() {
        WorkArea& fin = app().db.area(kFinArea);
        ASSERT_TRUE(fin.setOrder(kFinByExhibitor).ok() && fin.seek("  123"));
        ASSERT_TRUE(fin.lockFile(0).ok());
        ASSERT_TRUE(fin.putMoney("ONVERWERK", Money::euros(10)).ok());
        ASSERT_TRUE(fin.unlock().ok());
        ASSERT_TRUE(app().db.closeAll().ok());
    }
    int daybook_ = 0;
    booking::DaybookCounters counters_;
};

}  // namespace zandor::testing
