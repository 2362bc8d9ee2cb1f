// The fee form: fees typed and stored to the cent, the contribution kept, the deleted record of
// an exhibitor taken back, the largest total, and two workstations on one fee record.
#include "fee_fixture.hpp"
#include "finance/fees/feerecord.hpp"
#include "support/otherprocess.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

const std::initializer_list<const char*> kStored = {"INZCD", "NAAM", "BEDRAG1", "BEDRAG2", "BEDRAG3",
                                                    "BEDRAG10", "BEDRAG11", "TOTAAL"};

class FeeForm : public FeeTest {
protected:
    void SetUp() override {
        FeeTest::SetUp();
        openTables();
    }
    // Enter on the columns up to column 9, so that the next value goes into column 11.
    void skipToColumn11(int typedColumns) {
        for (int i = typedColumns; i < 9; ++i) con().keys({Key::Enter});
    }
    void confirmAndLeave() {
        con().type("J");
        con().keys({Key::Esc});  // the blank form that follows
    }
};

TEST(FeeExhibitorCode, TypedCodesFindTheStoredOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"00012", "   12"}, {"12", "   12"}, {"12   ", "   12"}, {"  12 ", "   12"}, {"00000", "     "}, {"", "     "},
    };
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(feeExhibitorKey(typed), stored) << typed;
        EXPECT_EQ(feeExhibitorShown(stored), stored[4] == ' ' ? "     " : "12   ");
    }
}

TEST_F(FeeForm, NewRecordHoldsTheTypedColumnsAndTheirSumToTheCent) {
    fields({"00012", "0.10", "0.20", "1234.56"});
    skipToColumn11(3);
    fields({"-0.01"});
    confirmAndLeave();
    GRBaaa(app());
    EXPECT_TRUE(con().showed("Zijn de ingevoerde gegevens juist"));
    EXPECT_EQ(fees(kStored), std::vector<std::string>{
                                 "   12|Jansen|    0.10|    0.20| 1234.56|    0.00|   -0.01|   1234.85"});
    EXPECT_FALSE(isEmptyStamp(fee(1, "CHECK")));
    EXPECT_TRUE(app().db.area(kFinArea).used());
}

TEST_F(FeeForm, RecordOfTheCodeTypedIsChangedAndItsContributionKept) {
    addFee({{"INZCD", "   12"}, {"NAAM", "Jansen"}, {"BEDRAG1", "10"}, {"BEDRAG10", "25"}, {"TOTAAL", "35"},
            {"BETAALD", "5"}, {"CHECK", kNeverStamped}});
    fields({"12", "11.25"});
    con().keys({Key::PgDn});
    confirmAndLeave();
    GRBaaa(app());
    EXPECT_TRUE(con().showed("Zijn de gewijzigde gegevens juist"));
    EXPECT_EQ(fees(kStored), std::vector<std::string>{
                                 "   12|Jansen|   11.25|        |        |   25.00|        |     36.25"});
    EXPECT_EQ(fee(1, "BETAALD"), "      5.00");
}

TEST_F(FeeForm, DeletedRecordOfTheExhibitorIsTakenBackWithoutItsDebit) {
    const auto recno = addFee({{"INZCD", "   12"}, {"BEDRAG1", "10"}, {"TOTAAL", "10"}, {"BETAALD", "5"},
                               {"INCBEDRAG", "9"}, {"INCSTATUS", "S"}, {"OLDINCSTA", "Ve"}});
    WorkArea& fin = app().db.area(kFinArea);
    ASSERT_TRUE(fin.goTo(recno).ok() && fin.lockRecord(recno).ok() && fin.deleteRecord().ok() && fin.unlock().ok());
    fields({"12", "7"});
    con().keys({Key::PgDn});
    confirmAndLeave();
    GRBaaa(app());
    EXPECT_EQ(fin.lastRec(), 1u);
    EXPECT_EQ(fees({"INZCD", "BEDRAG1", "TOTAAL", "BETAALD", "INCBEDRAG", "INCSTATUS", "OLDINCSTA"}),
              std::vector<std::string>{"   12|    7.00|      7.00|      5.00|      0.00|  |  "});
}

// 9999.99 is the largest total a fee record holds: a larger one is told after the field and
// refused at the confirmation, and nothing is stored.
TEST_F(FeeForm, TotalAboveTheLargestIsRefusedAtTheConfirmation) {
    fields({"12", "9999.99", "0.01"});
    con().keys({Key::Enter});  // "te hoog", after the field
    con().keys({Key::PgDn});
    con().keys({Key::Enter});  // "te hoog", at the confirmation: the form again
    con().keys({Key::Esc});
    GRBaaa(app());
    EXPECT_TRUE(con().showed("Het totale inschrijfgeld is te hoog (maximum 9.999,99)!"));
    EXPECT_TRUE(con().showed("Het totaal is 10 000.00."));
    EXPECT_TRUE(con().showed("Het inschrijfgeld is niet bewaard."));
    EXPECT_FALSE(con().showed("Zijn de ingevoerde gegevens juist"));
    EXPECT_TRUE(fees({"INZCD"}).empty());

    con().forget();
    fields({"12", "9999.99"});
    con().keys({Key::PgDn});
    confirmAndLeave();
    GRBaaa(app());
    EXPECT_FALSE(con().showed("te hoog"));
    EXPECT_EQ(fees({"TOTAAL"}), std::vector<std::string>{"   9999.99"});
}

// Regression: a total below what the total's field shows (eight columns of -999.99 made
// -7,999.92) stood as "********" at the confirmation and was stored. Now it is told after the
// field and refused at the confirmation with its value; -999.99 itself is stored.
TEST_F(FeeForm, TotalBelowTheLowestIsRefusedWithItsValue) {
    fields({"12", "-999.99", "-0.01"});
    con().keys({Key::Enter});  // "te laag", after the field
    con().keys({Key::PgDn});
    con().keys({Key::Enter});  // "te laag" with the total, at the confirmation: the form again
    con().keys({Key::Esc});
    GRBaaa(app());
    EXPECT_TRUE(con().showed("Het totale inschrijfgeld is te laag (minimum -999,99)!"));
    EXPECT_TRUE(con().showed("Het totaal is -1 000.00."));
    EXPECT_FALSE(con().showed("Zijn de ingevoerde gegevens juist"));
    EXPECT_TRUE(fees({"INZCD"}).empty());

    con().forget();
    fields({"12", "-999.99"});
    con().keys({Key::PgDn});
    confirmAndLeave();
    GRBaaa(app());
    EXPECT_FALSE(con().showed("te laag"));
    EXPECT_EQ(fees({"TOTAAL"}), std::vector<std::string>{"   -999.99"});
}

// Regression: two workstations changing the same fee column of one exhibitor: the last save
// won and the first user was never told. Now the later save finds the column changed since
// its form loaded it, shows both values before it writes, and the user chooses: "Nee" keeps
// what the other stored and shows it, "Ja" stores the value typed.
TEST_F(FeeForm, SameColumnChangedOnTwoWorkstationsIsToldWithBothValues) {
    addFee({{"INZCD", "   12"}, {"BEDRAG1", "10"}, {"BEDRAG2", "1"}, {"TOTAAL", "11"}});
    auto other = another();
    openTables(other->app);
    // The other workstation, in its own fee form, changes column 1.
    const auto otherTypes = [&](const char* value) {
        other->con.type("12");
        other->con.keys({Key::Enter});
        other->con.type(value);
        other->con.keys({Key::Enter, Key::PgDn});
        other->con.type("J");
        other->con.keys({Key::Esc});
        GRBaaa(other->app);
        EXPECT_EQ(other->con.pendingKeys(), 0u);
    };
    con().keyboard().setKey(Key::F12, [&] { otherTypes("20"); });
    fields({"12"});
    con().keys({Key::F12});
    fields({"30"});
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter});  // both values told
    con().keys({Key::Enter});  // "Nee", as proposed: the record as the other stored it
    con().keys({Key::Esc});
    GRBaaa(app());
    EXPECT_TRUE(con().showed("Deze gegevens zijn zojuist ook door een ander gewijzigd:"));
    EXPECT_TRUE(con().showed("Kolom 1"));
    EXPECT_TRUE(con().showed("opgeslagen 20.00, door u ingevuld 30.00"));
    EXPECT_EQ(fees({"BEDRAG1", "TOTAAL"}), std::vector<std::string>{"   20.00|     21.00"});

    // Chosen to store the value typed: it goes over the other's.
    con().forget();
    con().keyboard().setKey(Key::F12, [&] { otherTypes("25"); });
    fields({"12"});
    con().keys({Key::F12});
    fields({"30"});
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter});
    con().type("J");  // "Uw ingevulde waarden toch opslaan"
    con().keys({Key::Esc});
    GRBaaa(app());
    con().keyboard().setKey(Key::F12, {});
    EXPECT_TRUE(con().showed("opgeslagen 25.00, door u ingevuld 30.00"));
    EXPECT_EQ(fees({"BEDRAG1", "BEDRAG2", "TOTAAL"}), std::vector<std::string>{"   30.00|    1.00|     31.00"});
}

TEST_F(FeeForm, UnknownExhibitorIsNamedAndNothingStored) {
    fields({"99"});
    con().keys({Key::Enter, Key::Esc});
    GRBaaa(app());
    EXPECT_TRUE(con().showed("Deze inzenderscode 99 is niet aanwezig in het inzendersbestand!"));
    EXPECT_TRUE(fees({"INZCD"}).empty());
}

// From the browse: the form opens on the record with the cursor on its first column, stores
// once and gives the table back in the order it had.
TEST_F(FeeForm, ChangeFromTheBrowseStoresOnceAndKeepsTheOrder) {
    const auto recno = addFee({{"INZCD", "   13"}, {"NAAM", "de Vri"}, {"BEDRAG1", "10"}, {"TOTAAL", "10"}});
    WorkArea& fin = app().db.area(kFinArea);
    ASSERT_TRUE(fin.setOrder(kFinByName).ok());
    ASSERT_TRUE(fin.goTo(recno).ok());
    const std::string before = con().snapshot();
    fields({"8"});
    con().keys({Key::PgDn});
    con().type("J");
    GRBaaaEdit(app(), FeeInput::wijzigen);
    EXPECT_EQ(fees({"BEDRAG1", "TOTAAL"}), std::vector<std::string>{"    8.00|      8.00"});
    EXPECT_TRUE(fin.inOrder(kFinByName));
    EXPECT_EQ(con().snapshot(), before);
}

// Another workstation stores a contribution and another column while this one changes the
// record: both are kept, only the column typed here is written, and the total is the sum.
TEST_F(FeeForm, ChangeKeepsWhatAnotherWorkstationStoredMeanwhile) {
    addFee({{"INZCD", "   12"}, {"BEDRAG1", "10"}, {"TOTAAL", "10"}});
    auto other = another();
    openTables(other->app);
    con().keyboard().setKey(Key::F12, [&] {
        WorkArea& fin = other->app.db.area(kFinArea);
        ASSERT_TRUE(fin.goTo(1).ok() && fin.lockRecord(1, 0).ok());
        ASSERT_TRUE(fin.putMoney("BEDRAG1", Money::euros(20)).ok() && fin.putMoney("BEDRAG10", Money::euros(25)).ok());
        ASSERT_TRUE(fin.putMoney("TOTAAL", Money::euros(45)).ok() && fin.unlock().ok());
    });
    fields({"12", "", "4"});
    con().keys({Key::F12, Key::PgDn});
    confirmAndLeave();
    GRBaaa(app());
    con().keyboard().setKey(Key::F12, {});
    EXPECT_EQ(fees(kStored), std::vector<std::string>{
                                 "   12|Jansen|   20.00|    4.00|        |   25.00|        |     49.00"});
}

// Two workstations enter the same exhibitor at once: the second confirmation is told and
// stores nothing; its values stay, and its next confirmation changes the record the other
// made, keeping that record's contribution.
TEST_F(FeeForm, SecondNewRecordOfAnExhibitorIsToldAndThenChangesTheFirst) {
    auto other = another();
    openTables(other->app);
    con().keyboard().setKey(Key::F12, [&] {
        addFee(other->app, {{"INZCD", "   12"}, {"BEDRAG1", "5"}, {"BEDRAG10", "25"}, {"TOTAAL", "30"}});
    });
    fields({"12", "7"});
    con().keys({Key::F12, Key::PgDn});
    con().type("J");
    con().keys({Key::Enter});  // "zojuist door een ander ingevoerd"
    con().keys({Key::PgDn});   // the values as typed
    confirmAndLeave();
    GRBaaa(app());
    con().keyboard().setKey(Key::F12, {});
    EXPECT_TRUE(con().showed("Het inschrijfgeld van deze inzender is zojuist door een ander ingevoerd!"));
    EXPECT_TRUE(con().showed("Zijn de gewijzigde gegevens juist"));
    EXPECT_EQ(fees(kStored), std::vector<std::string>{
                                 "   12|Jansen|    7.00|        |        |   25.00|        |     32.00"});
}

// Regression: the second clerk's new record for the same exhibitor (the first a program of
// its own on the folder) showed only his own amounts, and his "Ja" wrote nothing over the
// columns the first had stored. Now the form shows them and keeps them.
TEST_F(FeeForm, SecondClerksNewRecordKeepsTheAmountsTheFirstStored) {
    const std::string shared = folder;
    con().keyboard().setKey(Key::F12, [this, shared] {
        EXPECT_TRUE(testsupport::inAnotherProcess([this, shared] {
            Station other(shared);
            activateShow(other.app, 'A');
            openTables(other.app);
            for (const char* typed : {"12", "", "5"}) {
                other.con.type(typed);
                other.con.keys({Key::Enter});
            }
            other.con.keys({Key::PgDn});
            other.con.type("J");
            other.con.keys({Key::Esc});
            GRBaaa(other.app);
            return other.con.pendingKeys() == 0;
        }));
    });
    fields({"12", "7"});
    con().keys({Key::F12, Key::PgDn});
    con().type("J");
    con().keys({Key::Enter});  // "zojuist door een ander ingevoerd"
    con().keys({Key::PgDn});   // the stored amounts with the one typed here
    confirmAndLeave();
    GRBaaa(app());
    con().keyboard().setKey(Key::F12, {});
    EXPECT_TRUE(con().showed("Het inschrijfgeld van deze inzender is zojuist door een ander ingevoerd!"));
    EXPECT_EQ(fees({"INZCD", "BEDRAG1", "BEDRAG2", "TOTAAL"}),
              std::vector<std::string>{"   12|    7.00|    5.00|     12.00"});
}

// Alt-W needs an exhibitor first; F6 picks one from the list by code; Alt-W opens his own
// record over the form, which afterwards shows again as it was; F8 leaves a loaded record for
// a blank form.
TEST_F(FeeForm, KeysForTheExhibitorAndAnotherExhibitor) {
    addFee({{"INZCD", "   12"}, {"BEDRAG1", "10"}, {"TOTAAL", "10"}});
    std::vector<std::string> screens;
    con().keyboard().setKey(Key::F12, [&] { screens.push_back(con().snapshot()); });
    con().keys({Key::AltW, Key::Enter});  // "eerst invullen"
    con().keys({Key::F6, Key::Enter, Key::Enter});  // the first exhibitor by code, chosen and left
    con().keys({Key::F12, Key::AltW, Key::Esc, Key::F12, Key::F8, Key::F12, Key::Esc});
    GRBaaa(app());
    con().keyboard().setKey(Key::F12, {});
    EXPECT_TRUE(con().showed("Code van de inzender eerst invullen s.v.p."));
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[1], screens[0]);  // the exhibitor window closed without a change
    EXPECT_NE(screens[0].find("F8=Inschrijfgeld andere inzender invoeren"), std::string::npos);
    EXPECT_NE(screens[0].find("Jansen, P."), std::string::npos);
    EXPECT_EQ(screens[2].find("F8=Inschrijfgeld"), std::string::npos);
    EXPECT_EQ(screens[2].find("Jansen"), std::string::npos);  // a blank form
    EXPECT_EQ(fees({"BEDRAG1"}), std::vector<std::string>{"   10.00"});
}

// The exhibitor panel beside the fields, as a whole screen.
TEST_F(FeeForm, PanelShowsTheExhibitorBesideHisFees) {
    addFee({{"INZCD", "   12"}, {"NAAM", "Jansen"}, {"BEDRAG1", "10"}, {"BEDRAG10", "25"}, {"TOTAAL", "35"},
            {"BETAALD", "40"}, {"ONVERWERK", "1.5"}, {"CHECK", STAMP(app())}});
    std::string shown;
    con().keyboard().setKey(Key::F12, [&] { shown = con().snapshot(); });
    fields({"12"});
    con().keys({Key::F12, Key::Esc});
    GRBaaa(app());
    con().keyboard().setKey(Key::F12, {});
    EXPECT_TRUE(testsupport::matchesPicture(shown, "finance/fees/pictures/fee_form"));
}

TEST_F(FeeForm, PanelOfAnExhibitorWithLittleData) {
    std::vector<std::string> rows;
    con().keyboard().setKey(Key::F12, [&] {
        for (int r : {8, 10, 15, 16, 17, 18, 19}) rows.push_back(AllTrim(con().cells(r).substr(50)));
    });
    fields({"13"});
    con().keys({Key::F12, Key::Esc});
    GRBaaa(app());
    con().keyboard().setKey(Key::F12, {});
    EXPECT_EQ(rows, (std::vector<std::string>{"06-87654321", "DE89370400440532013000", "0 dieren", "Jeugdlid",
                                              "Geen catalogusbon", "Geen doorloopkaarten", ""}));
}

}  // namespace
}  // namespace zandor::testing
