// The selection browse: marking rows, the number windows, and counting a selection.
#include "members_fixture.hpp"

#include "members/screens.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/stamps.hpp"

namespace zandor::memberstest {
namespace {

class SelectionTest : public MembersTest {
protected:
    void SetUp() override {
        MembersTest::SetUp();
        app().user.m_BladerschermType = 2;
        one().exhibitor("1", "Aarts, A.", {{"SELECTVP", "N"}, {"CATBON", "0"}});
        one().exhibitor("2", "Bakker, B.", {{"SELECTVP", "J"}, {"CATBON", "2"}});
        one().exhibitor("3", "Claes, C.", {{"SELECTVP", " "}});
        one().exhibitor("4", "Weg, W.", {{"SELECTVP", "J"}}, true);
    }
};

// Each mark moves on to the next row, also when the marks are typed ahead in one burst
// (the row routine once dropped the marks typed ahead when it put in its move down).
TEST_F(SelectionTest, EnterTurnsTheFlagOverAndJAndNSetItRowByRow) {
    for (bool ahead : {false, true}) {
        SetUp();
        one().keys({'1'});                      // in code order
        one().keys({Key::Enter});               // the search window: the first person
        if (ahead) one().con.typeAhead({Key::Enter, 'N', 'j'});
        else one().keys({Key::Enter, 'N', 'j'});
        one().keys({Key::Esc, Key::Esc, Key::Esc});
        VPcaa(app());
        EXPECT_EQ(one().find("1").text("SELECTVP"), "J") << ahead;
        EXPECT_EQ(one().find("2").text("SELECTVP"), "N") << ahead;
        EXPECT_EQ(one().find("3").text("SELECTVP"), "J") << ahead;
        EXPECT_EQ(one().find("4").text("SELECTVP"), "J") << ahead;  // deleted: not shown, not changed
        EXPECT_TRUE(app().db.area(kInzArea).inOrder(kInzByCode));
        EXPECT_EQ(one().con.pendingKeys(), 0u);
    }
}

// The browse wrote its title over the menu's: "Selectie verwiWijzigen", "Speciale selecWijzigen".
// Its title replaces the earlier one whole; the subtitle stays.
TEST_F(SelectionTest, TheBrowsesTitleReplacesTheMenusWhole) {
    for (const char* title : {"Selectie verwijderen", "Speciale selectie"}) {
        SCOPED_TRACE(title);
        (void)app().db.area(kInzArea).setOrder(kInzByCode);
        BEELDSCHERM(app(), title, "Inzenders");
        one().keys({Key::Enter});  // search: the first person
        one().keys({Key::Esc, Key::Esc});
        VPcaaBrowse(app(), SelectionKind::afdruk);
        EXPECT_EQ(one().row(1), std::string(15, ' ') + "Wijzigen" + std::string(80 - 23 - 10, ' ') + "Inzenders ");
    }
}

TEST_F(SelectionTest, VoucherNumbersAreSetWithJAndNAndTypedInTheWindow) {
    (void)app().db.area(kInzArea).setOrder(kInzByCode);
    BEELDSCHERM(app(), "Catalogusbon", "Inzenders");
    one().keys({Key::Enter});               // search: the first person
    one().keys({'J'});                      // Aarts: 1 voucher
    one().keys({Key::Enter});               // Bakker has 2: the window proposes 0 ...
    one().enter("3");                       // ... 3 typed instead
    one().keys({'n'});                      // Claes: 0
    one().keys({Key::Esc, Key::Esc});
    VPcaaBrowse(app(), SelectionKind::catbon);
    EXPECT_EQ(one().find("1").text("CATBON"), "1");
    EXPECT_EQ(one().find("2").text("CATBON"), "3");
    EXPECT_EQ(one().find("2").text("CHECK"), STAMP(app()));  // the window stamps, the keys do not
    EXPECT_NE(one().find("1").text("CHECK"), STAMP(app()));
    EXPECT_EQ(one().find("3").text("CATBON"), "0");
}

TEST_F(SelectionTest, InsertAddsOneExhibitorWithTheNextCodeAndReturnsToTheBrowse) {
    (void)app().db.area(kInzArea).setOrder(kInzByName);
    BEELDSCHERM(app(), "Catalogusbon", "Inzenders");
    one().keys({Key::Enter});               // search: the first person
    one().keys({Key::Ins});                 // the form, emptied, with code 5
    one().keys({Key::Enter});
    one().enter("Dekker, D.");
    one().enter("Markt 2");
    one().keys({Key::Enter});
    one().enter("Ede");
    one().keys({Key::PgDn});
    one().type("J");                        // saved: the form closes
    one().keys({Key::Esc, Key::Esc});
    VPcaaBrowse(app(), SelectionKind::catbon);
    WorkArea& inz = one().find("5");
    EXPECT_EQ(AllTrim(inz.text("NAAM")), "Dekker, D.");
    EXPECT_EQ(inz.text("CATBON"), "1");
    EXPECT_TRUE(app().db.area(kInzArea).inOrder(kInzByName));
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

TEST_F(SelectionTest, CountingShowsSelectedAndNotSelectedLivePersons) {
    one().type("J");                        // Beginnen met tellen
    // The count looks for a waiting key before every person: any key but Esc goes on.
    one().keys({'x', 'x', 'x', Key::Enter});  // ... and Klaar!
    VPcag(app(), 1);
    EXPECT_EQ(one().row(11).substr(10, 45), "Geselecteerd voor vraagprogramma:      1 inze");
    EXPECT_EQ(one().row(13).substr(10, 45), "Niet geselecteerd vraagprogramma:      2 inze");
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// A count broken off shows the counts as far as it came and says that they are not all: never
// "Klaar!".
TEST_F(SelectionTest, ACountBrokenOffSaysHowFarItCame) {
    BasicWorkstation<testsupport::RecordingConsole> clerk(folder);
    clerk.openTables();
    clerk.type("J");                                     // Beginnen met tellen
    clerk.keys({'x', Key::Esc, 'J', Key::Enter});         // at the second person: stop; how far it came
    VPcag(clerk.app, 1);
    EXPECT_TRUE(clerk.con.showedReading("De aantallen op het scherm tellen alleen de eerste 1 van de 3 inzenders. Kies "
                                        "het opnieuw om alle inzenders te tellen."));
    EXPECT_FALSE(clerk.con.showed("Klaar!"));
    EXPECT_EQ(clerk.con.pendingKeys(), 0u);
}

TEST_F(SelectionTest, WholeScheduleSelectionToYesIsForTheAdministratorOnly) {
    one().adminPassword();
    app().session.cUserNummer = "3";
    app().session.nUserNummer = 3;
    one().enter("J");
    one().type("JJ");
    one().keys({Key::Enter});               // "U bent niet bevoegd!"
    VPcad(app(), true);
    EXPECT_EQ(one().find("1").text("SELECTVP"), "N");

    app().session.cUserNummer = "9";
    app().session.nUserNummer = 9;
    one().enter("J");
    one().type("JJ");
    one().enter("geheim");
    VPcad(app(), true);
    for (const char* code : {"1", "2", "3"}) EXPECT_EQ(one().find(code).text("SELECTVP"), "J") << code;
    EXPECT_TRUE(app().db.area(kInzArea).inOrder(kInzByCode));
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::memberstest
