// Registering sold numbers, cash pay-outs, and both in one go: what each form writes, what it
// refuses, and two workstations on one number.
#include "sales/salejournal.hpp"
#include "sales/saleregistration.hpp"
#include "support/screen_picture.hpp"
#include "sales_fixture.hpp"

namespace zandor::salestest {
namespace {

using Registration = SalesTest;

const auto kSaleFields = {"VERKOCHT", "DATUM", "KASSA", "KASBET", "KASDATUM", "KASBEDRAG"};

TEST_F(Registration, SoldNumbersAreWrittenLineAfterLineWithTheirDeskAndDate) {
    // Desk 3 for the first number; the second line keeps answer, date and desk.
    con().keys({Key::Enter, Key::Enter});
    con().type("3");
    con().keys({Key::Enter});
    con().type("12");
    con().keys({Key::Enter, 'J'});
    con().type("20");
    con().keys({Key::Enter, 'J', Key::Esc});
    TThvca(app());
    EXPECT_EQ(sale(single, kSaleFields), "J|20261216|3| |        |        ");
    EXPECT_EQ(sale(group, kSaleFields), "J|20261216|3| |        |        ");
    // The panel showed the group's cages, its price and its seller.
    EXPECT_TRUE(con().showed("20/21/22"));
    EXPECT_TRUE(con().showed("Bank NL91 ABNA 0417 1643 00"));
    EXPECT_TRUE(con().showed("P. Jansen"));
    EXPECT_FALSE(vrk().fileLocked());
    // The whole journal with the first line saved and the panel on the group of the second.
    EXPECT_TRUE(testsupport::matchesPicture(testsupport::firstScreenWith(con().shown(), "20/21/22"),
                                            "sales/pictures/sale_journal"));
}

// Regression: the same cage typed again on the next line was taken without the warning and
// without its panel: the form blanked the cage after the save, and the value typed again was
// the one that had passed the check before.
TEST_F(Registration, SameNumberOnTheNextLineIsCheckedAgain) {
    const struct {
        const char* name;
        void (*form)(App&);
        std::vector<int> before;  // the keys of the first line up to the cage
        std::vector<int> after;   // the keys of a line after the cage, up to the confirmation
        const char* warning;      // what the second line tells of the first
    } cases[] = {
        {"sold", TThvca, {Key::Enter, Key::Enter, Key::Enter}, {}, "verkocht!?!"},
        {"paid out", TThvcc, {Key::Enter}, {Key::Enter, Key::Enter}, "uitbetaald!?!"},
    };
    for (const auto& c : cases) {
        store(single, {{"VERKOCHT", c.form == TThvca ? " " : "J"}, {"KASBET", " "}});
        con().forget();
        for (int key : c.before) con().keys({key});
        con().type("12");
        con().keys({Key::Enter});
        for (int key : c.after) con().keys({key});
        con().keys({'J'});
        con().type("12");
        con().keys({Key::Enter, Key::Enter});  // the cage, the warning
        for (int key : c.after) con().keys({key});
        con().keys({'J', Key::Esc});
        c.form(app());
        EXPECT_TRUE(con().showed(c.warning)) << c.name;
        // Told at the cage, not found changed at the save as if by another workstation.
        EXPECT_FALSE(con().showed("intussen op een ander werkstation")) << c.name;
    }
}

TEST_F(Registration, FormsRefuseNumbersTheyDoNotAccept) {
    store(single, {{"VERKOCHT", "J"}, {"DATUM", "20261215"}});
    const struct {
        const char* name;
        void (*form)(App&);
        std::vector<int> before;  // keys up to the cage
        const char* cage;
        const char* message;
    } cases[] = {
        // Only the cage in the record's `kooi` registers a group.
        {"sold, second cage of a group", TThvca, {Key::Enter, Key::Enter, Key::Enter}, "21", "Kooinummer 21 staat niet te koop"},
        {"paid out, not sold", TThvcc, {Key::Enter}, "20", "Dit nummer is NIET verkocht. Vergissing of uitzoeken?"},
        {"sold and paid, already sold", TThvce, {Key::Enter}, "12", "Dit nummer is al verkocht. Vergissing of uitzoeken?"},
    };
    for (const auto& c : cases) {
        con().forget();
        for (int key : c.before) con().keys({key});
        con().type(c.cage);
        con().keys({Key::Enter});
        if (c.form != TThvca) con().keys({Key::Enter});  // the message box
        con().keys({Key::Esc});
        c.form(app());
        EXPECT_TRUE(con().showed(c.message)) << c.name;
        EXPECT_EQ(sale(group, {"VERKOCHT", "KASBET"}), " | ") << c.name;
        EXPECT_EQ(sale(single, {"VERKOCHT", "KASBET"}), "J| ") << c.name;
    }
}

TEST_F(Registration, PayOutProposesTheNetAmountAndCanBeTakenBack) {
    store(single, {{"VERKOCHT", "J"}});
    // 20.00 less 10 % commission: 18.00.
    con().keys({Key::Enter});
    con().type("12");
    con().keys({Key::Enter, Key::Enter, Key::Enter, 'J', Key::Esc});
    TThvcc(app());
    EXPECT_EQ(sale(single, kSaleFields), "J|        | |J|20261216|   18.00");
    EXPECT_TRUE(con().showed("Verkoper: \u20ac 18.00"));

    // Paid out already: the earlier date is told; N takes the pay-out back.
    con().forget();
    con().keys({Key::Enter});
    con().type("12");
    con().keys({Key::Enter, Key::Enter, Key::Enter});  // the cage, the warning, the amount
    con().type("N");
    con().keys({Key::Enter, 'J', Key::Esc});
    TThvcc(app());
    EXPECT_TRUE(con().showed("Dit nummer is al op 16-12-2026 uitbetaald!?!"));
    EXPECT_EQ(sale(single, kSaleFields), "J|        | |N|        |    0.00");
}

// The cashier typed the amount he paid over the one the cage proposed, went back over the cage
// with Up and Enter, and the cage proposed its amount again over his: a cage passed unchanged
// leaves the amount typed.
TEST_F(Registration, AnAmountTypedStaysWhenTheCageIsPassedUnchanged) {
    store(single, {{"VERKOCHT", "J"}});
    con().keys({Key::Enter});
    con().type("12");
    con().keys({Key::Enter});  // 18.00 proposed
    con().type("15");
    con().keys({Key::Enter, Key::Up, Key::Up, Key::Enter, Key::Enter, Key::Enter, 'J', Key::Esc});
    TThvcc(app());
    EXPECT_EQ(sale(single, kSaleFields), "J|        | |J|20261216|   15.00");
}

// What the answer and the cage bring along shows on the line when the clerk confirms, also
// where the form ended before he reached it, and is what the save writes: N to sold brings
// desk 1 (and an empty date, typed again); the cage of a pay-out, left with PgDn, its net price.
TEST_F(Registration, WhatTheLineBringsAlongShowsAtTheQuestionAsItIsWritten) {
    store(single, {{"VERKOCHT", "J"}, {"KASSA", "3"}});
    con().type("N");
    con().keys({Key::Enter});
    con().type("15122026");
    con().keys({Key::PgDn});  // the desk not reached; the cage is still empty: read again
    con().type("12");
    con().keys({Key::Enter, Key::Enter, 'J', Key::Esc});  // the cage, the warning that it is sold
    TThvca(app());
    std::string asked = testsupport::firstScreenWith(con().shown(), "Zijn de ingevoerde gegevens juist?");
    EXPECT_EQ(testsupport::cellsOf(asked, 4, 5, 1) + "|" + testsupport::cellsOf(asked, 4, 14, 10) + "|" +
                  testsupport::cellsOf(asked, 4, 27, 1),
              "N|15-12-2026|1")
        << asked;
    EXPECT_EQ(sale(single, {"VERKOCHT", "DATUM", "KASSA"}), "N|20261215|1");

    store(single, {{"VERKOCHT", "J"}});
    con().forget();
    con().keys({Key::Enter});  // today
    con().type("12");
    con().keys({Key::PgDn, 'J', Key::Esc});  // the amount not reached
    TThvcc(app());
    asked = testsupport::firstScreenWith(con().shown(), "Zijn de ingevoerde gegevens juist?");
    EXPECT_EQ(testsupport::cellsOf(asked, 4, 27, 8), "18.00") << asked;
    EXPECT_EQ(sale(single, {"KASBET", "KASBEDRAG"}), "J|   18.00");
}

TEST_F(Registration, SaleAndPayOutInOneGoWritesBothOnDeskV) {
    con().keys({Key::Enter});
    con().type("20");
    con().keys({Key::Enter});
    con().type("25");
    con().keys({Key::Enter, Key::Enter, 'J', Key::Esc});
    TThvce(app());
    EXPECT_EQ(sale(group, kSaleFields), "J|20261216|V|J|20261216|   25.00");

    // N on a number not sold clears sale and pay-out alike.
    store(single, {{"KASBET", "J"}, {"KASDATUM", "20261215"}, {"KASBEDRAG", "9.00"}});
    con().keys({Key::Enter});
    con().type("12");
    con().keys({Key::Enter, Key::Enter, Key::Enter});  // the cage, the warning, the amount
    con().type("N");
    con().keys({Key::Enter, 'J', Key::Esc});
    TThvce(app());
    EXPECT_EQ(sale(single, kSaleFields), "N|        | |N|        |    0.00");
}

// Symptom: a number could be registered as not sold while its pay-out stood, leaving money
// paid out for an animal that the lists show as unsold. Fix: the sold form refuses it until
// the pay-out is taken back.
TEST_F(Registration, PaidOutNumberIsNotUnsoldWhileItsPayOutStands) {
    store(single, {{"VERKOCHT", "J"}, {"KASBET", "J"}, {"KASDATUM", "20261215"}, {"KASBEDRAG", "18.00"}});
    // N empties the date, which must be typed again.
    con().type("N");
    con().keys({Key::Enter});
    con().type("16122026");
    con().keys({Key::Enter, Key::Enter});
    con().type("12");
    // The cage, the refusal (in a box: too long for the status line), the warning.
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Esc});
    TThvca(app());
    EXPECT_TRUE(con().showed("uitbetaling ongedaan voordat u de verkoop ongedaan maakt."));  // in the box
    EXPECT_EQ(sale(single, {"VERKOCHT", "KASBET"}), "J|J");
}

// Symptom: two desks that accepted one number each paid it out, the second over the first.
// Fix: the state is read again under the lock; a number changed since the desk saw it is not
// written.
TEST_F(Registration, TwoDesksCannotPayOutOneNumberTwice) {
    store(single, {{"VERKOCHT", "J"}});
    auto other = another();
    ASSERT_TRUE(openSalesTables(other->app));
    relate(other->app);
    ASSERT_TRUE(vrk().goTo(single).ok());
    const SaleState seenHere = saleStateOf(vrk());
    ASSERT_TRUE(other->app.db.area(kVrkArea).goTo(single).ok());
    const SaleState seenThere = saleStateOf(other->app.db.area(kVrkArea));

    const SaleLine line{true, Date::fromYmd(2026, 12, 16), "", Money::euros(18)};
    EXPECT_EQ(registerSaleLine(other->app, SaleForm::paidOut, single, "   12 ", seenThere, line).outcome,
              Registered::written);
    const Registered here = registerSaleLine(app(), SaleForm::paidOut, single, "   12 ", seenHere, line);
    EXPECT_EQ(here.outcome, Registered::refused);
    EXPECT_NE(here.refusal.find("intussen op een ander werkstation"), std::string::npos);
    EXPECT_FALSE(vrk().fileLocked());
    EXPECT_EQ(sale(single, {"KASBET", "KASBEDRAG"}), "J|   18.00");
}

TEST_F(Registration, ChangeModeChangesTheRecordUnderTheCursorAndKeepsTheOrder) {
    store(group, {{"VERKOCHT", "J"}, {"KASBET", "J"}, {"KASDATUM", "20261215"}, {"KASBEDRAG", "27.00"}});
    ASSERT_TRUE(vrk().setOrder(kVrkByExhibitor).ok() && vrk().goTo(group).ok());
    // A pay-out date: the form starts at the amount.
    con().type("26");
    con().keys({Key::Enter, Key::Enter, 'J'});
    TThvccEdit(app(), SaleInput::wijzigen);
    EXPECT_EQ(sale(group, {"KASDATUM", "KASBEDRAG"}), "20261215|   26.00");
    EXPECT_TRUE(vrk().inOrder(kVrkByExhibitor));
}

}  // namespace
}  // namespace zandor::salestest
