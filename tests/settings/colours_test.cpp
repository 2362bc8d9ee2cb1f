// The screen colours (SYSc_Bgf) and the installation colours (SYSc_Bgg).
#include "settings_fixture.hpp"

namespace zandor::testing {
namespace {

using Colours = SettingsTest;

TEST_F(Colours, TypedColoursAreStoredInCapitals) {
    fields({"w/b"});
    con().keys({Key::PgDn});
    con().type("J");
    password();
    SYSc_Bgf(app());
    EXPECT_EQ(AllTrim(stored().aKleur[0]), "W/B" + AllTrim(Right(PADRIGHT(kDefaultKleur[0], 20), 17)));
}

TEST_F(Colours, AnEmptiedFieldStoresAnEmptyColour) {
    con().keys({Key::Down});  // colour 2
    for (int i = 0; i < 20; ++i) con().keys({Key::Del});
    con().keys({Key::PgDn});
    con().type("J");
    password();
    SYSc_Bgf(app());
    EXPECT_EQ(stored().aKleur[1], "");
}

// Regression: any colour string was stored, so "W/W" (or a code the console cannot read)
// made every text of that colour unreadable, the colour form's own included. Such a string
// is now refused with the reason, and the field is read again. The password colour may hide
// its letters: that is what it is for.
struct BadColour {
    const char* typed;
    const char* reason;
};

class ColourRefusals : public SettingsTest, public ::testing::WithParamInterface<BadColour> {};

TEST_P(ColourRefusals, AreReadAgain) {
    const BadColour& c = GetParam();
    const std::string before = stored().aKleur[0];
    con().type(c.typed);
    for (int i = 0; i < 20; ++i) con().keys({Key::Del});
    con().keys({Key::Enter});
    con().keys({Key::Enter});  // the reason
    con().keys({Key::Esc});
    SYSc_Bgf(app());
    EXPECT_TRUE(con().showed(c.reason)) << c.typed;
    EXPECT_EQ(stored().aKleur[0], before) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourRefusals,
                         ::testing::Values(BadColour{"W/W", "dezelfde voor- en achtergrond"},
                                           BadColour{"N/N,GR+/R", "dezelfde voor- en achtergrond"},
                                           BadColour{"X", "dezelfde voor- en achtergrond"},
                                           BadColour{"Q/B", "geen geldige kleurcode"},
                                           BadColour{"W/B,,,,,W/B", "hoogstens vijf kleurparen"}));

TEST_F(Colours, ThePasswordColourMayHideItsLetters) {
    for (int i = 0; i < 8; ++i) con().keys({Key::Down});  // colour 9
    con().type("B/B");
    for (int i = 0; i < 20; ++i) con().keys({Key::Del});
    con().keys({Key::Enter});
    con().keys({Key::PgDn});
    con().type("J");
    password();
    SYSc_Bgf(app());
    EXPECT_EQ(stored().aKleur[8], "B/B");
}

TEST_F(Colours, OnlyTheAdministratorKeepsColours) {
    becomeUser(2);
    const auto before = stored().aKleur;
    fields({"W/B"});
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter});
    SYSc_Bgf(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    EXPECT_EQ(stored().aKleur, before);
}

TEST_F(Colours, RestoringPutsBackTheInstallationColours) {
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) { s.aKleur.fill("W/B"); }));
    fields({"j"});
    con().type("J");
    password();
    SYSc_Bgg(app());
    for (std::size_t n = 0; n < 11; ++n) EXPECT_EQ(AllTrim(stored().aKleur[n]), kDefaultKleur[n]) << n + 1;
    EXPECT_EQ(app().show.aKleur[0], PADRIGHT(kDefaultKleur[0], 20));
}

TEST_F(Colours, RestoringWithNWritesNothing) {
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) { s.aKleur.fill("W/B"); }));
    fields({"N"});
    SYSc_Bgg(app());
    EXPECT_EQ(stored().aKleur[0], "W/B");
}

}  // namespace
}  // namespace zandor::testing
