#pragma once
// Show A with a small chart (the daybooks' accounts, 1100, 8000 and 1942), two exhibitors of
// whom one has a fee record, and helpers to fill the daybooks and read the ledger back.
#include <string>
#include <vector>

#include "finance/bookings/bookings.hpp"
#include "finance/finance_fixture.hpp"
#include "finance/posting/postingcore.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor::testing {

// Appends `lines` to daybook d of the show (its table closed again).
inline void appendDaybookLines(App& app, int d, const std::vector<booking::BookingLine>& lines) {
    const int n = booking::daybookArea(d);
    ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    WorkArea& area = app.db.area(n);
    for (const booking::BookingLine& l : lines) {
        ASSERT_TRUE(appendRecord(app, area).ok());
        ASSERT_TRUE(l.write(area).ok());
        ASSERT_TRUE(area.commit().ok());
    }
    DBUNLOCKALL(app);
    ASSERT_TRUE(app.db.closeArea(n).ok());
}

class PostingTest : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        std::vector<testsupport::FieldValues> rek;
        for (int d = 0; d < booking::kDaybooks; ++d)
            rek.push_back({{"REKNR", ledger::daybookAccount(d)}, {"NAAM", "Dagboek " + std::to_string(d)}, {"BR", "B"},
                           {"BEDRAGLJ", d == 0 ? "100.00" : "0"}});
        rek.push_back({{"REKNR", "1100"}, {"NAAM", "Inzenders"}, {"BR", "B"}});
        rek.push_back({{"REKNR", "8000"}, {"NAAM", "Entreegelden"}, {"BR", "R"}});
        rek.push_back({{"REKNR", "1942"}, {"NAAM", "Btw laag"}, {"BR", "B"}, {"BEDRAGLJ", "5.00"}});
        fill(kRekArea, rek);
        fill(kInzArea, {{{"INZCD", "   12"}, {"NAAM", "Jansen"}}, {{"INZCD", "   13"}, {"NAAM", "Pietersen"}}});
        fill(kFinArea, {{{"INZCD", "   12"}, {"NAAM", "Jansen"}, {"ONVERWERK", "50.00"}, {"BETAALD", "10.00"}}});
    }

    // The ledger's tables as posting holds them: INZ, FIN, REK and MUT exclusively.
    void openLedger() {
        ASSERT_TRUE(openShowTable(app(), kInzArea, true, 0, 1).ok());
        ASSERT_TRUE(openShowTable(app(), kFinArea, true, 0, 2).ok());
        ASSERT_TRUE(openShowTable(app(), kRekArea, true, 0).ok());
        ASSERT_TRUE(openShowTable(app(), kMutArea, true, 0, 1).ok());
    }

    static booking::BookingLine line(int d, const std::string& account, std::int64_t cents,
                                     const std::string& code = "", const std::string& vatCode = "",
                                     std::int64_t vatCents = 0, const std::string& voucher = "001") {
        booking::BookingLine l;
        l.datum = Date::fromYmd(2026, 11, 3);
        l.reknr = account;
        l.omschr = "Betaling";
        l.bedrag = Money::cents(cents);
        l.btwcd = vatCode;
        l.btwbedrag = Money::cents(vatCents);
        l.inzcd = code;
        l.journaal = booking::daybookText(d);
        l.stuknr = voucher;
        return l;
    }

    // Appends `lines` to daybook d (its table closed again).
    void daybookLines(int d, const std::vector<booking::BookingLine>& lines) { appendDaybookLines(app(), d, lines); }

    // `bedraglj` of each account, "reknr=amount", in record order (REK opened for the moment
    // when it is closed).
    std::vector<std::string> balances() { return readTable(kRekArea, {"REKNR", "BEDRAGLJ"}); }
    std::vector<std::string> mutations() {
        return readTable(kMutArea, {"REKNR", "OMSCHR", "BEDRAG", "BTWCD", "BTWBEDRAG", "INZCD", "JOURNAAL", "STUKNR", "VERWNR"});
    }
    std::vector<std::string> feeRecords() { return readTable(kFinArea, {"INZCD", "ONVERWERK", "BETAALD"}); }
    std::vector<std::string> daybook(int d) {
        return readTable(booking::daybookArea(d), {"REKNR", "BEDRAG", "STUKNR", "SYSSELECT"});
    }

    // The live records of table n, the fields trimmed and joined by '|'.
    std::vector<std::string> readTable(int n, std::initializer_list<const char*> fields) {
        const bool wasOpen = app().db.area(n).used();
        if (!wasOpen) {
            EXPECT_TRUE(openShowTable(app(), n, false, 0, 0).ok());
        }
        WorkArea& area = app().db.area(n);
        KeepView keep(area);
        std::vector<std::string> out;
        EXPECT_TRUE(area.setOrder(kRecordOrder).ok());
        for (Status st = area.goTop(); st.ok() && !area.eof(); st = area.skip()) {
            std::string row;
            for (const char* f : fields) row += (row.empty() ? "" : "|") + AllTrim(area.text(f));
            out.push_back(row);
        }
        if (!wasOpen) {
            EXPECT_TRUE(app().db.closeArea(n).ok());
        }
        return out;
    }
};

}  // namespace zandor::testing
