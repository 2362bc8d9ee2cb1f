// The removal selection by hand, the reset of every removal mark and the menus around them.
#include "../selectionruns_fixture.hpp"

#include <string>

#include "members/bulk/bulk.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor::memberstest {
namespace {

class RemovalSelectionTest : public SelectionRunFixture {
protected:
    void SetUp() override {
        SelectionRunFixture::SetUp();
        app().user.m_BladerschermType = 2;
        st->exhibitor("1", "Aarts, A.", {{"VERWYDER", " "}});
        st->exhibitor("2", "Bakker, B.", {{"VERWYDER", "N"}, {"AANTAL", 1.0}});
        st->exhibitor("3", "Claes, C.", {{"VERWYDER", "N"}, {"JAAR0", "J"}});
        st->exhibitor("4", "Dekker, D.", {{"VERWYDER", "J"}});
        st->exhibitor("5", "Weg, W.", {{"VERWYDER", "J"}}, true);
    }
    // The marks of exhibitors 1 to 5, INZ opened again after the operation closed it.
    std::string marks() {
        st->openTables();
        return SelectionRunFixture::marks("VERWYDER", 5);
    }
};

// Enter turns the mark over and moves on; an exhibitor with entries or of the running year is
// refused with the show year and the cursor stays on him; N clears; the deleted one is untouched.
TEST_F(RemovalSelectionTest, RowsAreMarkedByHandExceptExhibitorsOfTheRunningYear) {
    con().keys({'1', Key::Enter});          // in code order, from the first exhibitor
    con().keys({Key::Enter});               // Aarts: ja, on to Bakker
    con().keys({'J', Key::Enter});          // Bakker has an entry: refused, the message closed
    con().keys({Key::Down, 'j', Key::Enter});  // Claes is of this year: refused
    con().keys({Key::Down, 'N'});           // Dekker: nee
    con().keys({Key::Esc, Key::Esc, Key::Esc});
    SYSe_aa(app());
    EXPECT_TRUE(con().showedTogether("genoteerd als inzender in 2026", "toegestaan!"));
    EXPECT_TRUE(con().showedTogether("toegestaan!", "Waarschuwing"));
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_FALSE(app().db.area(kInzArea).used());  // every table closed
    EXPECT_EQ(marks(), "JNNNJ");
}

TEST_F(RemovalSelectionTest, EscAtTheClubPromptReturnsToTheOrderMenuWithoutATemporaryOrder) {
    con().keys({'4', Key::Esc});            // the club order, left at its prompt
    con().keys({Key::Esc});                 // the order menu
    SYSe_aa(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_FALSE(app().db.area(kInzArea).used());
    EXPECT_EQ(marks(), " NNJJ");
}

// The reset clears every live mark; the removed exhibitor keeps his, so that the undo of the
// last removal still finds him.
TEST_F(RemovalSelectionTest, ResetSetsEveryLiveMarkToNeeForTheAdministratorOnly) {
    con().type("JJgeheim");
    con().keys({Key::Enter, Key::Enter});   // the password; "Klaar!"
    SYSe_ac(app());
    EXPECT_TRUE(con().showed("Klaar!"));
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_EQ(marks(), "NNNNJ");
}

TEST_F(RemovalSelectionTest, ResetChangesNothingWhenRefusedOrWhenInzIsInUse) {
    struct Case {
        const char* keys;
        bool otherHasInz;
        const char* shows;
    } cases[] = {
        {"N", false, ""},
        {"JN", false, ""},
        {"JJfout\r\r", false, "Fout wachtwoord. U bent niet bevoegd!"},
        {"JJgeheim\r\r", true, "gewijzigd."},
    };
    for (const Case& c : cases) {
        SetUp();
        std::unique_ptr<Station> other;
        if (c.otherHasInz) {
            other = std::make_unique<Station>(folder);
            other->openTables();
        }
        ASSERT_TRUE(app().db.closeAll().ok());
        con().type(c.keys);
        SYSe_ac(app());
        if (*c.shows) {
            EXPECT_TRUE(con().showed(c.shows)) << c.keys;
        }
        EXPECT_FALSE(con().showed("Klaar!")) << c.keys;
        EXPECT_EQ(con().pendingKeys(), 0u) << c.keys;
        EXPECT_EQ(marks(), " NNJJ") << c.keys;
    }
}

TEST_F(RemovalSelectionTest, TheBulkMenuLeadsToTheRemovalSubmenuAndBack) {
    con().keys({'1'});                      // "Verwijderen van grotere aantallen inzenders"
    con().keys({Key::Esc});                 // out of the submenu ...
    con().keys({'0'});                      // ... and "Einde"
    SYSe(app());
    EXPECT_TRUE(con().showed("Laatste verwijdering ongedaan maken"));
    EXPECT_TRUE(con().showed("Gehele selectie voor verwijderen op Nee zetten"));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::memberstest
