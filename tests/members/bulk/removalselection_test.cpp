// The removal selection by hand, the reset of every removal mark and the menus around them.
#include "../selectionruns_fixture.hpp"

#include <string>
#include <vector>

#include "members/bulk/bulk.hpp"
#include "platform/zandor/app/stamps.hpp"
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
    // Exhibitor `code` with the given field values.
    void member(const std::string& code, const std::vector<std::pair<const char*, Value>>& fields) {
        st->exhibitor(code, "Lid");
        WorkArea& inz = st->find(code);
        ASSERT_TRUE(inz.lockRecord(inz.recNo()).ok());
        for (const auto& [field, value] : fields) ASSERT_TRUE(inz.put(field, value).ok()) << field;
        ASSERT_TRUE(inz.commit().ok());
        DBUNLOCKALL(app());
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

// The automatic selection's progress line ("Verwerkt ...% van het bestand.") stood under its
// "Klaar!": the line goes when the run ends.
TEST_F(RemovalSelectionTest, TheAutomaticSelectionsProgressLineGoesBeforeItsEnd) {
    con().keys({Key::PgDn});                // the date and the members as proposed
    con().type("JJgeheim");                 // "Zijn deze gegevens juist", "Zeker weten", password
    con().keys({Key::Enter, Key::Enter});   // the password; "Klaar!"
    SYSe_ab(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("Klaar!"));
    EXPECT_TRUE(con().showed("% van het bestand."));  // the progress line of the run
    EXPECT_FALSE(con().showedTogether("Klaar!", "Verwerkt"));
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

// The automatic selection over a table of exhibitors created around the limit date (1 January
// four years before the show year); each row holds the answer to "skip club members" and the mark.
TEST_F(RemovalSelectionTest, AutomaticSelectionProposesOnlyOldExhibitorsWithoutRecentEntries) {
    app().show.mm_cShowJaar = "2023";
    const std::string onLimit = DATUMTOCODE(Date::fromYmd(2019, 1, 1));
    const std::string dayAfter = DATUMTOCODE(Date::fromYmd(2019, 1, 2));
    struct Person {
        const char* why;
        std::vector<std::pair<const char*, Value>> fields;
        char withClubsSkipped;
        char withClubsCounted;
    };
    const std::vector<Person> people = {
        {"created on the limit date", {{"CHECKIN", onLimit}}, 'J', 'J'},
        {"created a day later", {{"CHECKIN", dayAfter}}, 'N', 'N'},
        {"entered four years ago only", {{"CHECKIN", onLimit}, {"JAAR4", "J"}}, 'J', 'J'},
        {"entered three years ago", {{"CHECKIN", onLimit}, {"JAAR3", "J"}}, 'N', 'N'},
        {"only spc4 filled", {{"CHECKIN", onLimit}, {"SPC4", "  12"}}, 'N', 'J'},
        {"in the questionnaire selection", {{"CHECKIN", onLimit}, {"SELECTVP", "J"}}, 'N', 'N'},
        {"with an entry", {{"CHECKIN", onLimit}, {"AANTAL", 1.0}}, 'N', 'N'},
        {"selected before, now too young", {{"CHECKIN", dayAfter}, {"VERWYDER", "J"}}, 'N', 'N'},
        {"never stamped", {{"CHECKIN", "  "}}, 'N', 'N'},
    };
    for (bool skipClubs : {true, false}) {
        SetUp();
        app().show.mm_cShowJaar = "2023";
        for (std::size_t i = 0; i < people.size(); ++i) member(std::to_string(10 + i), people[i].fields);
        ASSERT_TRUE(app().db.closeAll().ok());
        con().keys({Key::Enter});                       // the proposed date
        con().type(skipClubs ? "J" : "N");
        con().keys({Key::Enter});
        con().type("JJgeheim");                         // right, sure, the password
        con().keys({Key::Enter, Key::Enter});           // ... and "Klaar!"
        SYSe_ab(app());
        EXPECT_TRUE(con().showed("01-01-2019"));
        EXPECT_TRUE(con().showed("(2023-2020)"));
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_FALSE(app().db.area(kInzArea).used());
        st->openTables();
        EXPECT_EQ(SelectionRunFixture::marks("VERWYDER", 5), "NNNNJ");  // never stamped: nee; the deleted one kept ja
        for (std::size_t i = 0; i < people.size(); ++i) {
            const char want = skipClubs ? people[i].withClubsSkipped : people[i].withClubsCounted;
            EXPECT_EQ(st->find(std::to_string(10 + i)).text("VERWYDER"), std::string(1, want)) << people[i].why;
        }
    }
}

// The selection by lapsed breeder numbers, per answer to "skip club members": N (no part),
// A (any club) and E (club 123).
TEST_F(RemovalSelectionTest, LapsedBreederNumbersAreSelectedUnlessAValidNumberOrAClubKeepsThem) {
    struct Person {
        const char* why;
        std::vector<std::pair<const char*, Value>> fields;
        const char* marks;  // for N, A, E
    };
    const std::vector<Person> people = {
        {"lapsed, nothing else", {{"BONDSNR1", "Verwijder"}}, "JJJ"},
        {"in capitals", {{"BONDSNR1", "VERWIJDER"}}, "JJJ"},
        {"valid number for the other", {{"BONDSNR1", "Verwijder"}, {"BONDSNR2", "1234"}}, "NNN"},
        {"three digits for the other", {{"BONDSNR1", "Verwijder"}, {"BONDSNR2", "123"}}, "JJJ"},
        {"no numbers", {}, "NNN"},
        {"with entries", {{"BONDSNR2", "Verwijder"}, {"AANTAL", 2.0}}, "NNN"},
        {"only spc3 filled", {{"BONDSNR1", "Verwijder"}, {"SPC3", "  77"}}, "JNJ"},
        {"member of 123, right-aligned", {{"BONDSNR1", "Verwijder"}, {"SPC2", " 123"}}, "JNN"},
        {"member of 123, zero-filled", {{"BONDSNR1", "Verwijder"}, {"SPC2", "0123"}}, "JNN"},
        {"selected by hand before", {{"VERWYDER", "J"}}, "NNN"},
    };
    const char* answers[] = {"N\r", "A\r", "E\r123\r"};
    for (int a = 0; a < 3; ++a) {
        SetUp();
        st->append(kSpcArea, {{"SPECCD", " 123"}, {"NAAM", "Vereniging 123"}});
        for (std::size_t i = 0; i < people.size(); ++i) member(std::to_string(10 + i), people[i].fields);
        ASSERT_TRUE(app().db.closeAll().ok());
        con().type(answers[a]);
        con().type("JJgeheim");
        con().keys({Key::Enter, Key::Enter});
        SYSe_av(app());
        EXPECT_TRUE(con().showed("Klaar!")) << a;
        EXPECT_EQ(con().pendingKeys(), 0u) << a;
        st->openTables();
        EXPECT_EQ(SelectionRunFixture::marks("VERWYDER", 5), "NNNNJ") << a;  // the deleted one kept ja
        for (std::size_t i = 0; i < people.size(); ++i) {
            EXPECT_EQ(st->find(std::to_string(10 + i)).text("VERWYDER"), std::string(1, people[i].marks[a]))
                << people[i].why << " " << answers[a];
        }
    }
}

}  // namespace
}  // namespace zandor::memberstest
