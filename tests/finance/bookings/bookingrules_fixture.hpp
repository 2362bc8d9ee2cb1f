#pragma once
// The booking menu's tables of show A with the contra accounts of the daybooks, and a daybook
// opened as the entry form and the browse find it.
#include <string>
#include <vector>

#include "finance/bookings/bookingrules.hpp"
#include "finance/bookings/bookingscreens.hpp"
#include "finance/finance_fixture.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor::testing {

class BookingRulesTest : public FinanceTest {
protected:
    booking::DaybookSession session;

    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        std::vector<std::vector<std::string>> contra;
        for (int d = 0; d < booking::kDaybooks; ++d) contra.push_back({ledger::daybookAccount(d), "Dagboek", "B"});
        accounts(contra);
    }
    void TearDown() override {
        booking::closeDaybookSession(app(), session);
        FinanceTest::TearDown();
    }
    // The booking menu's tables, then daybook d as the entry form finds it.
    void openDaybook(int d) {
        ASSERT_TRUE(OpenGRBb(app()));
        ASSERT_TRUE(booking::openDaybookSession(app(), d, session));
    }
    std::uint32_t exhibitor(const std::string& code, const std::string& name) {
        return testsupport::appendRecord(app(), kInzArea, {{"INZCD", code}, {"NAAM", name}});
    }
    std::uint32_t feeRecord(const std::string& code, const std::string& onverwerk = "0.00") {
        return testsupport::appendRecord(app(), kFinArea, {{"INZCD", code}, {"ONVERWERK", onverwerk}});
    }
    // FIN `onverwerk` of the live fee record of `code` ("-" when there is none), and its name.
    std::string fee(const std::string& code) {
        WorkArea& fin = app().db.area(kFinArea);
        EXPECT_TRUE(fin.setOrder(kFinByExhibitor).ok());
        if (!fin.seek(code)) return "-";
        return fin.money("ONVERWERK").toString() + "|" + AllTrim(fin.text("NAAM"));
    }
    static booking::BookingLine line(int d, const std::string& account, const std::string& code, std::int64_t cents,
                                     const std::string& voucher = "001") {
        booking::BookingLine l;
        l.datum = Date::fromYmd(2026, 11, 3);
        l.reknr = account;
        l.omschr = "Betaling";
        l.bedrag = Money::cents(cents);
        l.inzcd = code;
        l.journaal = booking::daybookText(d);
        l.stuknr = voucher;
        return l;
    }
    // The lines of the open daybook in record order: account|code|amount|voucher, "*" first
    // when deleted.
    std::vector<std::string> lines() {
        WorkArea& area = *session.area;
        std::vector<std::string> out;
        ShowDeleted shown(app().db);
        for (std::uint32_t r = 1; r <= area.lastRec(); ++r) {
            EXPECT_TRUE(area.goTo(r).ok());
            out.push_back(std::string(area.deleted() ? "*" : "") + area.text("REKNR") + "|" + AllTrim(area.text("INZCD")) +
                          "|" + area.money("BEDRAG").toString() + "|" + area.text("STUKNR"));
        }
        return out;
    }
};

}  // namespace zandor::testing
