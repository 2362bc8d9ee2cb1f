// The automatic booking of the entry fees to be received: the change of each fee column's total
// since the last run booked into daybook 9 with VAT from the column's account, KOP keeping the
// totals, what refuses a run with nothing written, and a run killed at any call leaving the
// lines and KOP's totals together or neither.
#include "bookingrules_fixture.hpp"
#include "finance/fees/fees.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

constexpr int kFeeBookingDaybook = 27;

// KOP's fourteen records, fee column i linked to account 80i0, the columns' accounts in REK (8010
// with VAT code 1), and three fee records, one of them deleted.
void fillFeeBookingShow(App& app, bool withReceivables = true) {
    for (int n : {int(kFinArea), int(kKopArea), int(kRekArea)}) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    for (int i = 1; i <= 14; ++i) {
        const std::string account = i <= kFeeColumns ? "8" + StrZero(i, 2) + "0" : "9999";
        testsupport::appendRecord(app, kKopArea, {{"REKNR", account}, {"BEDRAG", "0.00"}});
        if (i <= kFeeColumns)
            testsupport::appendRecord(app, kRekArea, {{"REKNR", account}, {"NAAM", "Kolom " + std::to_string(i)},
                                                      {"BTWCD", i == 1 ? "1" : ""}});
    }
    if (withReceivables) testsupport::appendRecord(app, kRekArea, {{"REKNR", "1100"}, {"NAAM", "Inzenders"}});
    testsupport::appendRecord(app, kFinArea, {{"INZCD", "    1"}, {"BEDRAG1", "121.00"}, {"BEDRAG2", "10.00"}});
    testsupport::appendRecord(app, kFinArea, {{"INZCD", "    2"}, {"BEDRAG3", "5.00"}});
    const std::uint32_t gone = testsupport::appendRecord(app, kFinArea, {{"INZCD", "    3"}, {"BEDRAG1", "1000.00"}});
    WorkArea& fin = app.db.area(kFinArea);
    ASSERT_TRUE(fin.goTo(gone).ok());
    ASSERT_TRUE(fin.lockRecord(gone).ok());
    ASSERT_TRUE(fin.deleteRecord().ok());
    ASSERT_TRUE(fin.unlock().ok());
}

// The keys of a run that books: the preparation's message, the form ended, both questions Ja.
void bookFeesKeys(RecordingConsole& con) {
    con.keys({Key::Enter, Key::PgDn});
    con.type("JJ");
}

class FeeBooking : public BookingRulesTest {
protected:
    void SetUp() override {
        BookingRulesTest::SetUp();
        app().show.mm_btw1 = Rate::whole(21);
        fillFeeBookingShow(app());
        DBCLOSEALL(app());
    }
    // Daybook 9: account|amount|VAT code|VAT|voucher|date|description, record order.
    std::vector<std::string> daybook9() {
        EXPECT_TRUE(openShowTable(app(), kFeeBookingDaybook, false, 0).ok());
        WorkArea& d = app().db.area(kFeeBookingDaybook);
        std::vector<std::string> out;
        for (std::uint32_t r = 1; r <= d.lastRec(); ++r) {
            EXPECT_TRUE(d.goTo(r).ok());
            out.push_back(d.text("REKNR") + "|" + d.money("BEDRAG").toString() + "|" + d.text("BTWCD") + "|" +
                          d.money("BTWBEDRAG").toString() + "|" + d.text("STUKNR") + "|" + DTOS(d.date("DATUM")) + "|" +
                          AllTrim(d.text("OMSCHR")) + "|" + d.text("JOURNAAL") + "|" + AllTrim(d.text("INZCD")));
        }
        EXPECT_TRUE(app().db.closeArea(kFeeBookingDaybook).ok());
        return out;
    }
    std::vector<std::string> bookedTotals() {
        std::vector<std::string> out;
        for (const auto& [account, amount] : links()) out.push_back(amount.toString());
        return out;
    }
    void changeFee(std::uint32_t recno, const char* field, const char* amount) {
        ASSERT_TRUE(openShowTable(app(), kFinArea, false, 0).ok());
        WorkArea& fin = app().db.area(kFinArea);
        ASSERT_TRUE(fin.goTo(recno).ok());
        ASSERT_TRUE(fin.lockRecord(recno).ok());
        ASSERT_TRUE(fin.putMoney(field, *Money::parse(amount)).ok());
        ASSERT_TRUE(fin.unlock().ok());
        DBCLOSEALL(app());
    }
    void run() {
        GRBbd(app());
        DBCLOSEALL(app());
    }
};

TEST_F(FeeBooking, TheFirstRunBooksEveryColumnsTotalAndALaterRunOnlyTheChange) {
    bookFeesKeys(con());
    run();
    EXPECT_TRUE(con().showed("Klaar met voorbereiding."));
    // Credited per column, VAT from the account's own code, debited on 1100; no exhibitor.
    EXPECT_EQ(daybook9(), (std::vector<std::string>{
                              "8010|-121.00|1|-21.00|001|20261201|Inschrijfgeld aut.boeking|9|",
                              "8020|-10.00| |0.00|001|20261201|Inschrijfgeld aut.boeking|9|",
                              "8030|-5.00| |0.00|001|20261201|Inschrijfgeld aut.boeking|9|",
                              "1100|136.00| |0.00|001|20261201|Inschrijfgeld aut.boeking|9|",
                          }));
    EXPECT_EQ(bookedTotals(), (std::vector<std::string>{"121.00", "10.00", "5.00", "0.00", "0.00", "0.00", "0.00",
                                                        "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    // Column 1 up by 10.00, column 2 down by 10.00: two lines and a line of 0.00 on 1100, under
    // the next voucher number, typed as 5 and stored as 005.
    changeFee(1, "BEDRAG1", "131.00");
    changeFee(1, "BEDRAG2", "0.00");
    con().keys({Key::Enter});
    con().type("5");
    con().keys({Key::PgDn});
    con().type("JJ");
    run();
    const auto lines = daybook9();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], "8010|-10.00|1|-1.74|005|20261201|Inschrijfgeld aut.boeking|9|");
    EXPECT_EQ(lines[5], "8020|10.00| |0.00|005|20261201|Inschrijfgeld aut.boeking|9|");
    EXPECT_EQ(lines[6], "1100|0.00| |0.00|005|20261201|Inschrijfgeld aut.boeking|9|");
    EXPECT_EQ(bookedTotals()[0], "131.00");
    EXPECT_EQ(bookedTotals()[1], "0.00");
}

// A column the club does not charge may have no account: with nothing to book it is left out.
TEST_F(FeeBooking, AColumnWithoutAnAccountAndNothingToBookIsLeftOut) {
    ASSERT_TRUE(openShowTable(app(), kKopArea, false, 0).ok());
    WorkArea& kop = app().db.area(kKopArea);
    ASSERT_TRUE(kop.goTo(4).ok());
    ASSERT_TRUE(kop.lockRecord(4).ok());
    ASSERT_TRUE(kop.putText("REKNR", "").ok());
    ASSERT_TRUE(kop.unlock().ok());
    DBCLOSEALL(app());
    bookFeesKeys(con());
    run();
    EXPECT_FALSE(con().showed("(rekeningnummers) eerst juist"));
    EXPECT_EQ(daybook9().size(), 4u);
}

TEST_F(FeeBooking, WhatRefusesARunWritesNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void(RecordingConsole&)> keys;
        const char* told;  // nullptr: nothing
    };
    const Case cases[] = {
        {"no change since the last run",
         [this] {
             bookFeesKeys(con());
             run();
         },
         [](RecordingConsole& c) {
             bookFeesKeys(c);
             c.keys({Key::Enter});
         },
         "Er wordt GEEN boeking aangemaakt."},
        {"Esc in the form", {}, [](RecordingConsole& c) { c.keys({Key::Enter, Key::Esc}); }, nullptr},
        {"Nee to the second question, then Esc",
         {},
         [](RecordingConsole& c) {
             c.keys({Key::Enter, Key::PgDn});
             c.type("JN");
             c.keys({Key::Esc});
         },
         nullptr},
        {"a column with an amount and without its account",
         [this] {
             ASSERT_TRUE(openShowTable(app(), kKopArea, false, 0).ok());
             WorkArea& kop = app().db.area(kKopArea);
             ASSERT_TRUE(kop.goTo(3).ok());
             ASSERT_TRUE(kop.lockRecord(3).ok());
             ASSERT_TRUE(kop.putText("REKNR", "").ok());
             ASSERT_TRUE(kop.unlock().ok());
             DBCLOSEALL(app());
             changeFee(2, "BEDRAG3", "6.00");  // something to book in column 3
         },
         [](RecordingConsole& c) { c.keys({Key::Enter}); },
         "(rekeningnummers) eerst juist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.arrange) c.arrange();
        const auto before = daybook9();
        const auto totals = bookedTotals();
        con().forget();
        c.keys(con());
        run();
        EXPECT_EQ(con().pendingKeys(), 0u);
        if (c.told) {
            EXPECT_TRUE(con().showed(c.told));
        }
        EXPECT_EQ(daybook9(), before);
        EXPECT_EQ(bookedTotals(), totals);
    }
}

TEST_F(FeeBooking, TooFewLinkRecordsRefuseTheRun) {
    ASSERT_TRUE(openShowTable(app(), kKopArea, true, 0).ok());
    ASSERT_TRUE(app().db.area(kKopArea).zap().ok());
    DBCLOSEALL(app());
    con().keys({Key::Enter});
    run();
    EXPECT_TRUE(con().showed("(rekeningnummers) eerst invullen ║"));
    EXPECT_TRUE(daybook9().empty());
}

const testsupport::RunCase kFeeBookingCases[] = {
    {"FeeBooking",
     {int(kKopArea), kFeeBookingDaybook},
     [](App& app) { fillFeeBookingShow(app); },
     [](App&) {},
     [](App& app, RecordingConsole& con) {
         bookFeesKeys(con);
         con.keys({Key::Enter, Key::Enter});
         GRBbd(app);
     },
     "De boeking van het inschrijfgeld is niet opgeslagen in het bestand Dagboek 9"},
};

class FeeBookingRuns : public testsupport::RunTrial {};

TEST_P(FeeBookingRuns, KilledAtAnyCallTheLinesAndTheStoredTotalsAgree) { killedAtEveryCall(); }

INSTANTIATE_TEST_SUITE_P(Runs, FeeBookingRuns, ::testing::ValuesIn(kFeeBookingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
