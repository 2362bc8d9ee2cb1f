// Sales commission and costs (SYSc_bgb).
#include "settings_fixture.hpp"

namespace zandor::testing {
namespace {

using SalesCommission = SettingsTest;

TEST_F(SalesCommission, TheFourValuesAreSaved) {
    fields({"k", "10.00", "0.05", "1.50"});
    con().type("J");  // "Is deze keuze juist"
    password();       // the gate comes after the question
    SYSc_bgb(app());
    const ShowSettings s = stored();
    EXPECT_EQ(s.mm_VrkPrijsSysteem, "K");
    EXPECT_EQ(s.mm_VrkPrijsProvisie, Rate::whole(10));
    EXPECT_EQ(s.mm_VrkPrijsAfronden, Money::cents(5));
    EXPECT_EQ(s.mm_VerkoopKosten, Money::cents(150));
    EXPECT_FALSE(con().showed("Provisie wijkt af"));
}

TEST_F(SalesCommission, TheSellerAndAnUnusualRateAreNoticesOnly) {
    fields({"V", "12.50", "0.10", "0.00"});
    con().keys({Key::Enter, Key::Enter});  // the two notices
    con().type("J");
    password();
    SYSc_bgb(app());
    EXPECT_TRUE(con().showed("Tegenwoordig is het gebruikelijk om de provisie aan de koper te berekenen."));
    EXPECT_TRUE(con().showed("Provisie wijkt af van gebruikelijk tarief."));
    EXPECT_EQ(stored().mm_VrkPrijsSysteem, "V");
    EXPECT_EQ(stored().mm_VrkPrijsProvisie, *Rate::parse("12.5"));
}

// A step between 0 and 0.05 is told what is allowed; "Afronding opgeven!" is for no step.
TEST_F(SalesCommission, AStepBelowFiveCentsIsRefusedSayingWhatIsAllowed) {
    fields({"K", "10.00", "0.04"});
    con().keys({Key::Home});
    fields({"0.05", "1.00"});
    con().type("J");
    password();
    SYSc_bgb(app());
    EXPECT_TRUE(con().showed("Afronding op minimaal Eur 0.05 (0.05 - 9.99)"));
    EXPECT_FALSE(con().showed("Afronding opgeven!"));
    EXPECT_EQ(stored().mm_VrkPrijsAfronden, Money::cents(5));
}

// Regression: a rounding step of 0 already in the settings was saved again when the form
// was ended with PgDn before its field, because the field's check only ran when the field
// was left. Every field is now checked before the question, and the step is read again.
TEST_F(SalesCommission, AStepOfZeroCanNeverBeSaved) {
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) {
        s.mm_VrkPrijsSysteem = "K";
        s.mm_VrkPrijsProvisie = Rate::whole(10);
        s.mm_VrkPrijsAfronden = Money();
    }));
    con().keys({Key::PgDn});   // from the first field
    con().keys({Key::Enter});  // "Afronding opgeven!": the step is read again
    con().keys({Key::Home});
    fields({"0.25"});
    con().keys({Key::PgDn});
    con().type("J");
    password();
    SYSc_bgb(app());
    EXPECT_TRUE(con().showed("Afronding opgeven!"));
    EXPECT_EQ(stored().mm_VrkPrijsAfronden, Money::cents(25));
}

TEST_F(SalesCommission, TheQuestionProposesNee) {
    fields({"K", "10.00", "0.05", "1.50"});
    con().keys({Key::Enter});  // Enter takes "Nee": the form again
    con().keys({Key::Esc});
    const ShowSettings before = stored();
    SYSc_bgb(app());
    EXPECT_EQ(stored(), before);
}

TEST_F(SalesCommission, AnotherUserIsRefusedAfterTheQuestion) {
    becomeUser(6);
    const ShowSettings before = stored();
    fields({"V", "10.00", "0.05", "1.50"});
    con().keys({Key::Enter});  // the notice about the seller
    con().type("J");
    con().keys({Key::Enter});  // the refusal
    SYSc_bgb(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    EXPECT_EQ(stored(), before);
}

}  // namespace
}  // namespace zandor::testing
