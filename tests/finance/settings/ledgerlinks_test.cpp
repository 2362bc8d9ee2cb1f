// The ledger accounts linked to the fee columns and the financial report: the table KOP
// (SYSc_bec).
#include "finance/finance_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

class LedgerLinks : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        accounts({{"0800", "Algemene reserve", "B"},
                  {"0820", "Afronding balans", "B"},
                  {"8000", "Inschrijfgeld", "R"},
                  {"8900", "Afronding resultaat", "R"}});
    }
    // KOP with `count` records, record i booked i euros on account 9999.
    void bookedLinks(int count) {
        std::vector<testsupport::FieldValues> records;
        for (int i = 1; i <= count; ++i) records.push_back({{"REKNR", "9999"}, {"BEDRAG", std::to_string(i)}});
        fill(kKopArea, records);
    }
    // The eleven fee columns on 8000, then the three report links.
    void typeLinks(const char* balance, const char* result, const char* reserve) {
        for (int i = 1; i <= 11; ++i) fields({"8000"});
        fields({balance, result, reserve});
    }
    void store() {
        password();
        con().type("J");
        SYSc_bec(app());
    }
};

TEST_F(LedgerLinks, ANewShowGetsFourteenLinksWithNothingBooked) {
    typeLinks("800", "8900", "820");
    store();
    const auto kop = links();
    ASSERT_EQ(kop.size(), 14u);
    EXPECT_EQ(kop[0].first, "8000");
    EXPECT_EQ(kop[11].first, "0800");  // typed 800
    EXPECT_EQ(kop[12].first, "8900");
    EXPECT_EQ(kop[13].first, "0820");
    for (const auto& [number, booked] : kop) EXPECT_EQ(booked, Money()) << number;
    EXPECT_EQ(con().cells(18).substr(44, 21), "0800 Algemene reserve");
}

// A new chart of accounts linked every fee column and the result link to 9999, a balance
// account, which the screen refuses for the result link ("Dit is GEEN resultaatrekening!"). Now
// only the balance links get their accounts; the others are not yet set, and the screen says so
// beside them until the user links them.
TEST_F(LedgerLinks, LinksNotYetSetAreShownSoAndTakeTheirKindOfAccount) {
    std::vector<testsupport::FieldValues> records;
    for (int i = 1; i <= 14; ++i) records.push_back({{"REKNR", i == 12 ? "0800" : i == 14 ? "0820" : ""}});
    fill(kKopArea, records);
    con().keys({Key::Esc});
    SYSc_bec(app());
    EXPECT_EQ(con().cells(5).substr(44, 23), "     nog niet ingesteld");
    EXPECT_EQ(con().cells(19).substr(44, 23), "     nog niet ingesteld");
    EXPECT_EQ(con().cells(18).substr(44, 21), "0800 Algemene reserve");

    con().forget();
    typeLinks("0800", "8900", "0820");
    store();
    EXPECT_FALSE(con().showed("Dit is GEEN"));
    EXPECT_EQ(links()[0].first, "8000");
    EXPECT_EQ(links()[12].first, "8900");
}

// KOP used to be emptied and rebuilt when it had fewer than 14 records, which lost the totals
// of the fee columns booked so far, and the next booking of entry fees booked them all again.
// The missing records are appended now; the booked amounts stay.
TEST_F(LedgerLinks, TheScreenNamesEachLinkAndItsAccount) {
    bookedLinks(14);
    for (int i = 1; i <= 11; ++i) fields({"8000"});
    fields({"0800", "8900"});
    con().keys({Key::Esc});  // on the last field: nothing is stored
    SYSc_bec(app());
    EXPECT_TRUE(testsupport::matchesPicture(con().screen(), "finance/settings/pictures/ledger_links"));
    EXPECT_EQ(links()[0].first, "9999");
}

TEST_F(LedgerLinks, ThirteenRecordsKeepTheirBookedTotals) {
    bookedLinks(13);
    typeLinks("0800", "8900", "0820");
    store();
    const auto kop = links();
    ASSERT_EQ(kop.size(), 14u);
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(kop[i - 1].second, Money::euros(i)) << i;
    EXPECT_EQ(kop[13].second, Money());
    EXPECT_EQ(kop[10].first, "8000");
    EXPECT_EQ(kop[13].first, "0820");
}

TEST_F(LedgerLinks, RecordsAfterTheFourteenthStayAsTheyAre) {
    bookedLinks(20);
    typeLinks("0800", "8900", "0820");
    store();
    const auto kop = links();
    ASSERT_EQ(kop.size(), 20u);
    EXPECT_EQ(kop[13].first, "0820");
    EXPECT_EQ(kop[14].first, "9999");
    EXPECT_EQ(kop[19].second, Money::euros(20));
}

// A fee column the club does not charge needs no account: it may stay "nog niet ingesteld",
// while the three links of the financial report must name theirs.
TEST_F(LedgerLinks, AFeeColumnMayStayWithoutAnAccount) {
    for (int i = 1; i <= 9; ++i) fields({"8000"});
    fields({"", ""});                // columns 10 and 11 left blank
    fields({""});                    // the balance link may not
    fields({"0800", "8900", "0820"});
    store();
    const auto kop = links();
    ASSERT_EQ(kop.size(), 14u);
    EXPECT_EQ(kop[8].first, "8000");
    EXPECT_EQ(kop[9].first, "    ");
    EXPECT_EQ(kop[10].first, "    ");
    EXPECT_EQ(kop[11].first, "0800");
    EXPECT_EQ(con().cells(15).substr(44, 23), "     nog niet ingesteld");
}

TEST_F(LedgerLinks, EachLinkAsksItsKindOfAccount) {
    fields({"8000", "8000"});
    fields({"0800"});           // column 3 on a balance account: told, accepted
    con().keys({Key::Enter});   // "Dit is GEEN resultaatrekening!"
    for (int i = 4; i <= 11; ++i) fields({"8000"});
    fields({"8000"});           // 12 must be a balance account
    con().keys({Key::Enter, Key::Home});
    fields({"0800"});
    fields({"0820"});           // 13 must be a result account
    con().keys({Key::Enter, Key::Home});
    fields({"8900", "1234"});   // 14: not in the chart of accounts
    con().keys({Key::Home});
    fields({"0820"});
    store();
    EXPECT_TRUE(con().showed("Dit is GEEN balansrekening; gebruik een ander nummer!"));
    EXPECT_TRUE(con().showed("Dit is GEEN resultaatrekening; gebruik een ander nummer!"));
    const auto kop = links();
    ASSERT_EQ(kop.size(), 14u);
    EXPECT_EQ(kop[0].first, "8000");
    EXPECT_EQ(kop[2].first, "0800");
    EXPECT_EQ(kop[11].first, "0800");
    EXPECT_EQ(kop[12].first, "8900");
}

TEST_F(LedgerLinks, AnAccountAddedWithAltGAndOnePickedWithF6) {
    fill(kRubArea, {{{"RUBRIEK", "005"}, {"NAAM", "Kas en bank"}}});
    con().keys({Key::AltG});                           // on field 1: the record edit window
    fields({"12", "Porto", "R", "5", "D", ""});
    con().type("J");                                   // stored in REK
    fields({"12"});                                    // field 1 is read again
    con().keys({Key::F6, Key::Enter, Key::Enter});     // field 2: the first account by number
    for (int i = 3; i <= 11; ++i) fields({"8000"});
    fields({"0800", "8900", "0820"});
    store();
    const auto kop = links();
    ASSERT_EQ(kop.size(), 14u);
    EXPECT_EQ(kop[0].first, "0012");
    EXPECT_EQ(kop[1].first, "0012");
    EXPECT_FALSE(con().showed("Dit is GEEN resultaatrekening!"));
}

TEST_F(LedgerLinks, OnlyTheAdministratorWritesThem) {
    bookedLinks(14);
    becomeUser(8);
    typeLinks("0800", "8900", "0820");
    con().keys({Key::Enter});  // "U bent niet bevoegd!"
    SYSc_bec(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    EXPECT_EQ(links()[0].first, "9999");
}

TEST_F(LedgerLinks, AnotherWorkstationInTheChartOfAccountsIsToldAndNothingIsRead) {
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kRekArea, false, 0).ok());
    con().keys({Key::Enter});  // the message that the table is in use
    SYSc_bec(app());
    EXPECT_TRUE(con().showed("Grootboekrekeningen"));
    EXPECT_FALSE(app().db.area(kRekArea).used());
    EXPECT_FALSE(app().db.area(kKopArea).used());
}

}  // namespace
}  // namespace zandor::testing
