// The single-value show settings (SYSc_bgc, SYSc_bgd, SYSc_bge, SYSc_bgh, SYSc_bgi).
#include "settings_fixture.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/damagedindex.hpp"

namespace zandor::testing {
namespace {

class SingleValues : public SettingsTest {
protected:
    // Show A's class table with the given classes (code, description).
    void classes(const std::vector<std::pair<std::string, std::string>>& rows) {
        makeShowTables();
        ASSERT_TRUE(openShowTable(app(), 5, false, 0).ok());
        WorkArea& klas = app().db.area(5);
        for (const auto& [code, name] : rows) {
            ASSERT_TRUE(klas.appendBlank().ok());
            ASSERT_TRUE(klas.putText("KLASCD", code).ok());
            ASSERT_TRUE(klas.putText("KLAS", name).ok());
        }
        ASSERT_TRUE(klas.commit().ok());
        ASSERT_TRUE(app().db.closeAll().ok());
    }
};

TEST_F(SingleValues, AnimalOfficeSwitchRebuildsTheColourGroups) {
    for (const char* answer : {"J", "N"}) {
        password();
        fields({answer});
        con().type("J");
        SYSc_bgc(app());
        const ShowSettings s = stored();
        EXPECT_EQ(s.mm_cAnimalOffice, answer);
        EXPECT_EQ(app().show.aDiergroepKleurCd[6], std::string(answer) == "J" ? "07" : "06") << answer;
        EXPECT_EQ(app().show.aDiergroepKleurCd[5], "06");
        EXPECT_EQ(KLEURCODEGROEP(app(), "07"), std::string(answer) == "J" ? "07" : "06");
    }
}

// Each field begins one column after its prompt.
TEST_F(SingleValues, TheFieldBeginsOneColumnAfterItsPrompt) {
    struct Case {
        void (*screen)(App&);
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{SYSc_bgc, "J", "Gebruikt u bij deze show Animal Office (j/n):  J"},
                          Case{SYSc_bgh, "#", "Markering collecties met:  #"}}) {
        SCOPED_TRACE(c.shown);
        con().forget();
        password();
        fields({c.typed});
        con().keys({Key::Esc, Key::Esc});  // "Is deze keuze juist", then the field: nothing saved
        c.screen(app());
        EXPECT_TRUE(con().showed(c.shown));
    }
}

TEST_F(SingleValues, EscAndNeeThenEscLeaveTheSwitch) {
    const ShowSettings before = stored();
    password();
    con().keys({Key::Esc});
    SYSc_bgc(app());
    password();
    fields({"J"});
    con().type("N");
    con().keys({Key::Esc});
    SYSc_bgc(app());
    EXPECT_EQ(stored(), before);
}

// Regression: commas were taken out of the forbidden characters, blanks were not, so a
// blank typed between two characters made every name and address lose its blanks when
// saved. Blanks are now taken out like commas.
TEST_F(SingleValues, CommasAndBlanksAreNeverForbiddenCharacters) {
    password();
    con().type("~, $");
    con().keys({Key::Del, Key::Del, Key::Del, Key::Del, Key::Del});  // what was left of the old value
    con().keys({Key::Enter});
    con().type("J");
    SYSc_bgd(app());
    EXPECT_EQ(stored().mm_NietToegestaneTekens, "~$");
}

TEST_F(SingleValues, NothingButBlanksOrCommasIsRefused) {
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) { s.mm_NietToegestaneTekens = "#"; }));
    password();
    fields({" "});                          // the "#" typed over: nothing left
    con().keys({Key::Enter, Key::Home});    // the message; the field again
    fields({","});                          // a comma alone is nothing either
    con().keys({Key::Enter, Key::Home});
    fields({"~"});
    con().type("J");
    SYSc_bgd(app());
    EXPECT_TRUE(con().showed("Vul minimaal 1 teken in. Bijvoorbeeld: ~ of $"));
    EXPECT_EQ(stored().mm_NietToegestaneTekens, "~");
}

TEST_F(SingleValues, TheClassOfFoursMustExistInGroup02) {
    classes({{"0210", "Viertallen"}, {"02 5", "Vijf"}});
    password();
    fields({"11"});             // no class 11 in group 02: the cursor stays
    con().keys({Key::Home});
    fields({"10"});
    con().type("J");            // "Is deze keuze juist", Ja proposed
    SYSc_bge(app());
    EXPECT_EQ(stored().mm_ViertalInKlasse, "10");
    EXPECT_TRUE(con().showed("Viertallen"));
    EXPECT_FALSE(app().db.area(5).used());  // the class table was closed again
}

// Values used to be refused without a word: the status line now says what the field
// accepts, or that the table it looks in is still empty and where to fill it.
TEST_F(SingleValues, ARefusalSaysWhatTheFieldAccepts) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void(App&)> screen;
        const char* typed;
        const char* shown;
        bool boxed = false;  // too long for the status line: whole in a box, its start on the line
    } cases[] = {
        // The menu "Basisgegevens" it named does not exist.
        {"a class with an empty class table", [&] { classes({}); }, SYSc_bge, "3",
         "Er zijn nog geen klassen: vul ze eerst in bij Rassen, kleuren, klassen, ...", true},
        {"a class unknown in group 02", [&] { classes({{"0210", "Viertallen"}}); }, SYSc_bge, "3",
         "Toegestaan: een bestaande klasse van diergroep 02"},
        {"x at the Animal Office switch", [] {}, SYSc_bgc, "x", "Toegestaan: J of N"},
        {"federation 9", [] {}, SYSc_bac, "9", "Toegestaan: 1 of 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        con().forget();
        password();
        con().type(c.typed);
        con().keys({Key::Enter});
        if (c.boxed) con().keys({Key::Enter});
        con().keys({Key::Esc});
        c.screen(app());
        EXPECT_TRUE(con().showed(c.shown));
        EXPECT_EQ(con().pendingKeys(), 0u);
    }
}

// Regression: a class whose index entry names another class, or a record past the file, was
// refused as "no class of group 02", the damage untold. It is told in a box the first time and
// on the status line after; the other class's name is not shown and nothing is stored.
TEST_F(SingleValues, AClassWhoseIndexEntryNamesAnotherIsToldAsTheDamage) {
    classes({{"0210", "Viertallen"}, {"0211", "Elf"}});
    testsupport::repointEntry(DBFBESTAND(app(), kKlasArea, 1), "0210", 1, 2);
    const std::string before = stored().mm_ViertalInKlasse;
    password();
    fields({"10"});
    con().keys({Key::Enter});  // the box
    fields({"10"});
    con().keys({Key::Esc});
    SYSc_bge(app());
    const std::string damaged = "Een index van het bestand " + tableCaption(kKlasArea) + " is beschadigd.";
    EXPECT_EQ(testsupport::boxesTelling(con().shown(), damaged), 1);
    EXPECT_TRUE(testsupport::toldOnTheLine(con().shown(), damaged));
    EXPECT_FALSE(con().showed("Elf"));
    EXPECT_FALSE(con().showed("Toegestaan: een bestaande klasse"));
    EXPECT_EQ(stored().mm_ViertalInKlasse, before);
}

TEST_F(SingleValues, AOneDigitClassIsRightJustified) {
    classes({{"02 5", "Vijf"}});
    password();
    fields({"5"});
    con().type("J");
    SYSc_bge(app());
    EXPECT_EQ(stored().mm_ViertalInKlasse, " 5");
}

TEST_F(SingleValues, TheClassOfPairsShowsBothWaterfowlGroups) {
    classes({{"1120", "Koppels OW"}});
    password();
    fields({"20"});
    con().type("J");
    SYSc_bgi(app());
    EXPECT_EQ(stored().mm_KoppelInKlasse, "20");
    EXPECT_TRUE(con().showed("OW: Koppels OW"));
    EXPECT_TRUE(con().showed("GW: Niet aanwezig"));
}

TEST_F(SingleValues, APairsClassUnknownToBothGroupsCanBeSaved) {
    classes({});
    password();
    fields({"33"});
    con().type("J");
    SYSc_bgi(app());
    EXPECT_EQ(stored().mm_KoppelInKlasse, "33");
}

TEST_F(SingleValues, TheCollectionMarkMayNotBeBlank) {
    password();
    fields({" "});
    con().keys({Key::Home});
    fields({"*"});
    con().type("J");
    SYSc_bgh(app());
    EXPECT_EQ(stored().mm_cCollectieMarkering, "*");
}

TEST_F(SingleValues, OtherUsersNeverSeeTheValue) {
    becomeUser(1);
    con().keys({Key::Enter});
    SYSc_bgh(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    EXPECT_FALSE(con().showed("Markering collecties met:"));
}

TEST_F(SingleValues, ALockHeldElsewhereKeepsTheOldValue) {
    auto other = another();
    SettingsLock held(other->app);
    const std::string before = stored().mm_cCollectieMarkering;
    password();
    fields({before == "#" ? "@" : "#"});
    con().type("J");
    con().keys({Key::Enter, Key::Esc});  // the failure message; then the question again, left
    SYSc_bgh(app());
    EXPECT_TRUE(con().showed("Instellingen zijn niet bewaard."));
    EXPECT_EQ(app().show.mm_cCollectieMarkering, before);
    EXPECT_EQ(stored().mm_cCollectieMarkering, before);
}

}  // namespace
}  // namespace zandor::testing
