// Show, secretary and direct-debit data (SYSc_bga).
#include "settings_fixture.hpp"

namespace zandor::testing {
namespace {

class ShowData : public SettingsTest {
protected:
    ShowEntry listed(const std::string& letter) {
        for (const ShowEntry& e : readShows(app())) {
            if (AllTrim(e.code) == letter) return e;
        }
        return {};
    }
};

TEST_F(ShowData, EveryFieldIsSavedAndTheListOfShowsFollowsNameAndYear) {
    const std::string oldYear = app().show.mm_cShowJaar;
    password();
    fields({"zandorshow 2027", "zandor", "assen", "2027", "jansen", "dorpsstraat 1", "1234ab", "assen",
            "0592-123456", "nl91abna0417164300"});
    con().keys({Key::Enter});  // the proposed BIC is kept
    fields({"nl69zzz123456780000", "1500", "100", "250", "secretaris@zandorshow.nl"});
    con().keys({Key::Enter});  // the year-change message
    con().type("J");
    SYSc_bga(app());

    const ShowSettings s = stored();
    EXPECT_EQ(s.mm_cShowNaam, "Zandorshow 2027");
    EXPECT_EQ(s.mm_cShowNaamKort, "Zandor");
    EXPECT_EQ(s.mm_cShowJaar, "2027");
    EXPECT_EQ(s.mm_cShowPostcode, "1234AB");
    EXPECT_EQ(s.mm_cShowTelefoon, "0592-123456");
    EXPECT_EQ(s.mm_cShowBank, "NL91ABNA0417164300");
    EXPECT_EQ(s.mm_cShowBic, BICCODE("NL91ABNA0417164300"));
    EXPECT_FALSE(s.mm_cShowBic.empty());
    EXPECT_EQ(s.mm_cShowIncVergunning, "NL69ZZZ123456780000");
    EXPECT_EQ(s.mm_nShowIncMaxBedrag, 1500);
    EXPECT_EQ(s.mm_nShowIncMaxPosten, 100);
    EXPECT_EQ(s.mm_nShowIncMaxPerPost, 250);
    EXPECT_EQ(s.mm_cShowEmail, "secretaris@zandorshow.nl");
    EXPECT_EQ(AllTrim(listed("A").naam), "Zandorshow 2027");
    EXPECT_EQ(listed("A").jaar, "2027");
    ASSERT_NE(oldYear, "2027");
    EXPECT_TRUE(con().showed("Let op: u hebt het jaartal gewijzigd."));
    // The name ends with its year: the year is said to go after it once, as the top line has it.
    EXPECT_TRUE(con().showed("(achter de naam, niet dubbel)"));
    EXPECT_TRUE(con().showed("Zandorshow 2027 "));
    EXPECT_FALSE(con().showed("2027 2027"));
    EXPECT_TRUE(con().showed("8  Beheer en instellingen"));
    EXPECT_TRUE(con().showed("3  Volledige jaarafsluiting"));
}

TEST_F(ShowData, AnUnchangedYearGivesNoWarning) {
    completeShowData();
    password();
    con().keys({Key::PgDn});
    con().type("J");
    SYSc_bga(app());
    EXPECT_FALSE(con().showed("jaartal gewijzigd"));
}

// "50.00" in "Maximum te incasseren bedrag" (no decimals) was stored as 5000 and "1234,5" as
// 12345: an amount silently multiplied by a hundred. The separator is refused; the amount
// typed again is stored.
TEST_F(ShowData, ASeparatorInAnAmountWithoutDecimalsIsRefused) {
    for (const char* typed : {"50.00", "1234,5"}) {
        SCOPED_TRACE(typed);
        completeShowData();
        password();
        for (int i = 0; i < 12; ++i) con().keys({Key::Down});
        fields({typed});
        con().keys({Key::Home});
        con().type("50   ");
        con().keys({Key::PgDn});
        con().type("J");
        SYSc_bga(app());
        EXPECT_EQ(stored().mm_nShowIncMaxBedrag, 50);
        EXPECT_TRUE(con().showed("Alleen hele getallen, zonder punt of komma"));
    }
}

// "NL12ZZZ123456780000" was taken, and the bank refused every file: the check digits of that
// creditor identifier are 69. They are checked where the identifier is typed.
TEST_F(ShowData, ACreditorIdentifierWithWrongCheckDigitsIsRefused) {
    completeShowData();
    password();
    for (int i = 0; i < 11; ++i) con().keys({Key::Down});
    fields({"nl12zzz123456780000"});
    con().keys({Key::Home});
    fields({"nl69zzz123456780000"});
    con().keys({Key::PgDn});
    con().type("J");
    SYSc_bga(app());
    EXPECT_TRUE(con().showed("Incassant-ID: de controlecijfers 12 passen niet bij het incassant-ID"));
    EXPECT_EQ(stored().mm_cShowIncVergunning, "NL69ZZZ123456780000");
}

TEST_F(ShowData, AYearOfThreeDigitsIsRefused) {
    completeShowData();
    password();
    fields({"Zandorshow", "Zandor", "Assen", "202"});
    con().keys({Key::Home});
    fields({"2026"});
    con().keys({Key::PgDn});
    con().type("J");
    SYSc_bga(app());
    EXPECT_EQ(stored().mm_cShowJaar, "2026");
}

// Regression: user 8 was let through only with the administrator's password. User 8 has a
// password of his own and passes with it.
TEST_F(ShowData, UserEightPassesWithHisOwnPassword) {
    completeShowData();
    becomeUser(8);
    password("acht");
    fields({"Show van acht"});
    con().keys({Key::PgDn});
    con().type("J");
    SYSc_bga(app());
    EXPECT_EQ(stored().mm_cShowNaam, "Show van acht");
}

TEST_F(ShowData, UserEightIsRefusedWithTheAdministratorsPassword) {
    completeShowData();
    becomeUser(8);
    password(kAdminPassword);
    con().keys({Key::Enter});
    SYSc_bga(app());
    EXPECT_TRUE(con().showed("Fout wachtwoord. U bent niet bevoegd!"));
}

TEST_F(ShowData, OtherUsersSeeOnlyThePrompts) {
    completeShowData();
    becomeUser(7);
    con().keys({Key::Enter});
    SYSc_bga(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    EXPECT_TRUE(con().showed("Naam van de tentoonstelling"));
    EXPECT_EQ(AllTrim(con().row(3).substr(40)), "") << con().row(3);  // no value shown
}

TEST_F(ShowData, AShowMissingFromTheListKeepsItsSettings) {
    activateShow(app(), 'B');  // a show folder that the list of shows does not know
    const ShowSettings before = loadShowSettings(app().folders.showFolder('B'));
    password();
    fields({"Andere show", "Ander", "Assen", "2026", "Jansen", "Dorpsstraat 1", "1234AB", "Assen"});
    con().keys({Key::PgDn});
    if (before.mm_cShowJaar != "2026") con().keys({Key::Enter});
    con().type("J");
    con().keys({Key::Enter, Key::Esc});  // the warning; then the form again, left
    SYSc_bga(app());
    EXPECT_TRUE(con().showed("Show niet gevonden."));
    EXPECT_EQ(loadShowSettings(app().folders.showFolder('B')), before);
    EXPECT_EQ(app().show.mm_cShowNaam, before.mm_cShowNaam);
}

TEST_F(ShowData, ALockHeldElsewhereSavesNothingSaysWhyAndKeepsTheTypedValues) {
    completeShowData();
    const std::string listedBefore = listed("A").naam;
    auto other = another();
    SettingsLock held(other->app);
    password();
    fields({"Nieuwe naam"});
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter, Key::Esc});  // the message; then the form again, left
    SYSc_bga(app());
    EXPECT_TRUE(con().showed("Instellingen zijn niet bewaard."));
    EXPECT_TRUE(con().showed("op een andere werkplek"));
    EXPECT_TRUE(con().showed("Probeer het over een ogenblik opnieuw."));
    EXPECT_NE(con().row(3).find("Nieuwe naam"), std::string::npos) << con().row(3);
    EXPECT_EQ(stored().mm_cShowNaam, "Zandorshow");
    EXPECT_EQ(listed("A").naam, listedBefore);
}

}  // namespace
}  // namespace zandor::testing
