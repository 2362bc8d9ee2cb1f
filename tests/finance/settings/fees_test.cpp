// The fees per animal group and the fee columns (SYSc_bea1, SYSc_bea2), the extra fees for
// multiple entries (SYSc_bea3) and the quantity discount (SYSc_bea4).
#include "finance/finance_fixture.hpp"

namespace zandor::testing {
namespace {

using Fees = FinanceTest;

// The keys are queued first and read when SYSc_bea1 runs, so their order must follow the form's
// fields: 18 senior fees, 18 youth fees, then the small rodents.
TEST_F(Fees, PerAnimalGroupEveryFeeFindsItsCell) {
    becomeUser(8);
    fields({"-0.01"});          // refused: the cursor stays
    con().keys({Key::Home});
    fields({"999.99", "0.00"}); // groups 1 and 2, senior
    // After groups 1 and 2 the cursor is on field 3; 33 times Down brings it to field 36, which is
    // 18 + 18, the youth fee of group 18. The next value then falls in field 37.
    for (int f = 3; f <= 35; ++f) con().keys({Key::Down});
    fields({"1.10", "0.75"});   // group 18 youth, then the small rodents
    password(kUser8Password);
    con().type("J");
    // A copy taken before the screen runs; read afterwards, it would hold the new fees and the
    // comparisons would prove nothing.
    const std::array<FeeRow, 26> before = stored().aFinancieelGeld;
    SYSc_bea1(app());
    const ShowSettings s = stored();
    EXPECT_EQ(s.aFinancieelGeld[0].senior, Money::cents(99999));
    EXPECT_EQ(s.aFinancieelGeld[1].senior, Money());
    EXPECT_EQ(s.aFinancieelGeld[17].jeugd, Money::cents(110));
    EXPECT_EQ(s.aFinancieelGeld[3].knagers, Money::cents(75));
    EXPECT_EQ(s.aFinancieelGeld[2], before[2]);
    // Rows 18 to 25 hold the fee columns that SYSc_bea2 edits, so this screen must leave them
    // alone.
    for (int row = 18; row < 26; ++row) EXPECT_EQ(s.aFinancieelGeld[row], before[row]) << row;
    EXPECT_EQ(con().cells(7).substr(59, 6), "  0.75");  // one small-rodent fee, on group 4's line
}

TEST_F(Fees, ColumnTitlesStartInCapitalsAndAmountsGoToTheirColumn) {
    fields({"porto", "1.50", "0.75", "0.25"});  // column 2
    pageDown();
    password();
    con().type("J");
    const std::array<FeeRow, 26> before = stored().aFinancieelGeld;
    SYSc_bea2(app());
    const ShowSettings s = stored();
    // Row = column + 16: column 2 is row 18 and column 8 is row 24. Rows 0 to 17 are the animal
    // groups.
    const FeeRow& column2 = s.aFinancieelGeld[18];
    EXPECT_EQ(column2.titel, "Porto         ");
    EXPECT_EQ(column2.senior, Money::cents(150));
    EXPECT_EQ(column2.jeugd, Money::cents(75));
    EXPECT_EQ(column2.knagers, Money::cents(25));
    for (int row = 0; row < 18; ++row) EXPECT_EQ(s.aFinancieelGeld[row], before[row]) << row;
    // Takes the column number, not the row, and gives the title with its padding to 14 characters.
    EXPECT_EQ(FINOMSCHRIJVINGKOLOM(app(), 2), "Porto         ");
}

TEST_F(Fees, EachTitleWithAForbiddenCharacterIsToldAndTheFormComesBack) {
    fields({"kosten-a"});
    // A column has four fields, a title and three amounts. From field 2, three times Down reaches
    // field 5, the title of column 3.
    for (int f = 2; f <= 4; ++f) con().keys({Key::Down});
    fields({"kosten/b"});       // column 3
    pageDown();
    password();
    // The titles are checked after the password, so the second round has to give the password
    // again.
    con().keys({Key::Enter, Key::Enter});  // the message, once per title
    fields({"Kosten a"});
    for (int f = 2; f <= 4; ++f) con().keys({Key::Down});
    fields({"Kosten_b."});
    pageDown();
    password();
    con().type("J");
    SYSc_bea2(app());
    EXPECT_TRUE(con().showed("Alleen letters, cijfers, spaties, punten en _ zijn toegestaan in de"));
    EXPECT_EQ(stored().aFinancieelGeld[18].titel, "Kosten a      ");
    EXPECT_EQ(stored().aFinancieelGeld[19].titel, "Kosten_b.     ");
}

TEST_F(Fees, ExtraFeesForMultipleEntries) {
    fields({"j", "1.25", "0.50"});   // koppels
    fields({"x"});                   // refused
    // Home goes to the start of the refused field, not to the first field of the form: the "n"
    // still lands in the paren question.
    con().keys({Key::Home});
    fields({"n", "0.00"});           // paren
    // Each kind has three fields: yes or no, senior, youth. Eight times Down goes from field 6 to
    // field 14, the senior amount of the fifth kind.
    for (int f = 6; f <= 13; ++f) con().keys({Key::Down});
    fields({"2.00"});                // volières, senior
    pageDown();
    password(kUser8Password);
    con().type("J");
    // This may come after the queued keys, because they are not read until the screen runs.
    becomeUser(8);
    SYSc_bea3(app());
    const ShowSettings s = stored();
    EXPECT_EQ(s.mm_KoppelsInschrijfgeldBerekenen, "J");
    EXPECT_EQ(s.mm_KoppelsInschrijfgeldExtraSr, Money::cents(125));
    EXPECT_EQ(s.mm_KoppelsInschrijfgeldExtraJr, Money::cents(50));
    EXPECT_EQ(s.mm_ParenInschrijfgeldBerekenen, "N");
    EXPECT_EQ(s.mm_ParenInschrijfgeldExtraSr, Money());
    EXPECT_EQ(s.mm_VolieresInschrijfgeldExtraSr, Money::cents(200));
    // \x8A is the single byte for è in the DOS code page, so cell positions count bytes. The
    // escape ends at the "r", which is no hex digit.
    EXPECT_EQ(con().cells(18).substr(0, 60), "Voli\x8Ares sierduiven (j/n)................................: N");
}

TEST_F(Fees, DiscountTakesNegativeAmountsAndChecksItsColumnAndSystem) {
    // Starts from another column than the 9 typed below, so that the check on 9 proves a store.
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) { s.mm_KortingKolom = 8; }));
    fields({"-0.50", "0.25", "0.10"});
    fields({"0"});                   // column 0 refused
    con().keys({Key::Home});
    fields({"9", "a", "0"});
    fields({"x"});                   // not a yes or no
    con().keys({Key::Home});
    fields({"j"});
    password();
    con().type("J");
    SYSc_bea4(app());
    const ShowSettings s = stored();
    // A discount may be below zero, unlike the fees of SYSc_bea1, where -0.01 is refused.
    EXPECT_EQ(s.mm_KortingInschrijfgeldSr, Money::cents(-50));
    EXPECT_EQ(s.mm_KortingInschrijfgeldJr, Money::cents(25));
    EXPECT_EQ(s.mm_KortingInschrijfgeldKK, Money::cents(10));
    EXPECT_EQ(s.mm_KortingKolom, 9);
    EXPECT_EQ(s.mm_KortingSysteem, "A");
    EXPECT_EQ(s.mm_KortingBerekenen, "J");
}

TEST_F(Fees, DiscountScreenWarnsAboutAChangedColumnAndShowsTheColumnTitles) {
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) {
        s.mm_KortingKolom = 8;
        s.aFinancieelGeld[24].titel = "Korting       ";  // column 8
    }));
    // Esc alone leaves the form without a save; the cells read below are what the screen left on
    // the console.
    con().keys({Key::Esc});
    SYSc_bea4(app());
    EXPECT_EQ(con().cells(12).substr(3, 40), "Let op: u mag tussentijds het kolomnumme");
    EXPECT_EQ(con().cells(19).substr(0, 18), "1    Inschrijfgeld");
    EXPECT_EQ(con().cells(20).substr(60, 12), "8    Korting");
    EXPECT_EQ(stored().mm_KortingKolom, 8);

    // With column 1 the warning line must be empty, also right after a run that filled it.
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) { s.mm_KortingKolom = 1; }));
    con().keys({Key::Esc});
    SYSc_bea4(app());
    EXPECT_EQ(Trim(con().cells(12)), "");
}

}  // namespace
}  // namespace zandor::testing
