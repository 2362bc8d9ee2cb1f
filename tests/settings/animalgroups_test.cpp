// Names of the animal groups and federations, and the federation of each group.
#include "settings_fixture.hpp"

namespace zandor::testing {
namespace {

using AnimalGroups = SettingsTest;

// The keys are queued before the screen runs, so their order has to match its prompts: message,
// fields, password, then the J that confirms.
TEST_F(AnimalGroups, NamesAndAbbreviationsAreStoredTrimmed) {
    con().keys({Key::Enter});       // the "Info" message
    fields({"konijnen NL  "});      // group 1: first letter in capitals, trailing blanks dropped
    con().keys({Key::PgDn});        // the rest as they are
    password();
    con().type("J");
    SYSc_baa(app());
    EXPECT_EQ(stored().aDiergroep[0], "Konijnen NL");
    // PgDn left the form from the first group on, so the second must still hold its default.
    EXPECT_EQ(stored().aDiergroep[1], ShowSettings::defaults().aDiergroep[1]);
}

TEST_F(AnimalGroups, AOneLetterAbbreviationLosesItsBlank) {
    con().keys({Key::Enter});
    // The abbreviations come after the 18 names. With one Enter too few, the "k " would land in
    // the last name instead of the first abbreviation.
    for (int g = 1; g <= 18; ++g) con().keys({Key::Enter});  // the names as they are
    fields({"k "});
    con().keys({Key::PgDn});
    password();
    con().type("J");
    SYSc_baa(app());
    EXPECT_EQ(stored().aDiergroepAfkorting[0], "K");
}

TEST_F(AnimalGroups, AnotherUserMayTypeButIsRefusedAtTheEnd) {
    becomeUser(4);
    // A copy, so the comparison at the end is with the names as they stood before the screen ran.
    const auto before = stored().aDiergroep;
    con().keys({Key::Enter});
    fields({"Anders"});
    con().keys({Key::PgDn, Key::Enter});  // the refusal
    SYSc_baa(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    EXPECT_EQ(stored().aDiergroep, before);
}

TEST_F(AnimalGroups, AnEmptyNameKeepsTheCursor) {
    con().keys({Key::Enter});
    con().type(" ");
    // Had the blank been accepted, this Enter would have moved on to group 2.
    con().keys({Key::Enter});          // refused: the name may not be empty
    con().keys({Key::Home});
    fields({"Ander"});
    con().keys({Key::PgDn});
    password();
    con().type("J");
    SYSc_baa(app());
    EXPECT_EQ(stored().aDiergroep[0], "Ander");
}

TEST_F(AnimalGroups, FederationLabelsFollowTheCountryOfTheOrganiser) {
    for (const char* country : {"B", "NL"}) {
        app().session.cLandOrganisatie = country;
        con().keys({Key::Esc});
        SYSc_bab(app());
        const bool belgian = std::string(country) == "B";
        // The Dutch label is padded to the same 19 positions as the Belgian one, so remains of the
        // longer text would fail the comparison too.
        EXPECT_EQ(con().row(7).substr(5, 19), belgian ? "1    Bond 1 (VIVFN)" : "1    KLN           ") << country;
        EXPECT_EQ(con().row(8).substr(5, 11), belgian ? "2    Bond 2" : "2    NBS   ") << country;
    }
}

TEST_F(AnimalGroups, FederationNamesAreSaved) {
    // Both names come before both abbreviations, so federation 1 gets the first and third entries:
    // "Kln" with "K".
    fields({"kln", "nbs", "k", "n"});
    password();
    con().type("J");
    SYSc_bab(app());
    EXPECT_EQ(stored().aBond[0], (NaamAfkorting{"Kln", "K"}));
    EXPECT_EQ(stored().aBond[1], (NaamAfkorting{"Nbs", "N"}));
}

TEST_F(AnimalGroups, AFederationIsPickedWithF4AndShownBesideTheField) {
    // Group 1 starts at federation 1, so a stored "2" can only come from the pick.
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) { s.aDiergroepBond[0] = "1"; }));
    password();                                   // gate before the form
    con().keys({Key::F4, Key::Down, Key::Enter}); // pick federation 2 for group 1
    con().keys({Key::Enter});                     // leave the field with the picked code
    con().keys({Key::PgDn});
    con().type("J");
    SYSc_bac(app());
    EXPECT_EQ(stored().aDiergroepBond[0], "2");
    // Codes count from 1 and the array from 0: federation 2 is aBond[1].
    EXPECT_NE(con().row(4).find(AllTrim(app().show.aBond[1].naam)), std::string::npos) << con().row(4);
}

TEST_F(AnimalGroups, AFederationOtherThanOneOrTwoIsRefused) {
    password();
    fields({"3"});
    // The refused 3 leaves the cursor in group 1, where the 1 then replaces it.
    con().keys({Key::Home});
    fields({"1"});
    con().keys({Key::PgDn});
    con().type("J");
    SYSc_bac(app());
    EXPECT_EQ(stored().aDiergroepBond[0], "1");
}

TEST_F(AnimalGroups, TheFederationScreenRefusesOtherUsersBeforeTyping) {
    becomeUser(2);
    // The one key answers the refusal; no password or field input is queued, because the form is
    // not reached.
    con().keys({Key::Enter});
    SYSc_bac(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
}

}  // namespace
}  // namespace zandor::testing
