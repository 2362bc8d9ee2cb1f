// The automatic selections of the schedule and the special selection: by entry history, by club,
// by breeder number, the removal of club members and the former exhibitors; what they mark,
// which records get a new stamp, and the administrator gate.
#include "selectionruns_fixture.hpp"

#include <string>
#include <vector>

#include "members/screens.hpp"
#include "members/selectionruns.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/screen_picture.hpp"

namespace zandor::memberstest {
namespace {

class SelectionRunTest : public SelectionRunFixture {
protected:
    void club(const std::string& code) {
        st->append(kSpcArea, {{"SPECCD", PADLEFT(code, 4)}, {"NAAM", "Vereniging " + code}});
    }
    // The form's values typed one by one, each closed with Enter (empty: the value kept).
    void answers(const std::vector<std::string>& values) {
        for (const std::string& v : values) {
            con().type(v);
            con().keys({Key::Enter});
        }
    }
    // "Zijn de ingevoerde gegevens juist" and, when asked, the second question with Ja; the
    // administrator's password.
    void confirm(bool second) {
        con().type(second ? "JJ" : "J");
        con().type("geheim");
        con().keys({Key::Enter});
    }
};

TEST_F(SelectionRunTest, ByEntryHistoryAsksSixShowYearsAndAddsOrOverwrites) {
    app().show.mm_cShowJaar = "2024";
    person("1", {{"JAAR2", "J"}, {"SELECTVP", "N"}});
    person("2", {{"SELECTVP", " "}});
    person("3", {{"SELECTVP", "N"}});
    person("4", {{"JAAR0", "J"}, {"SELECTVP", "J"}});

    con().keys({Key::Esc});
    Vpcaca(app(), true);
    const int years[] = {2024, 2023, 2022, 2021, 2020, 2019};
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(row(10 + n).substr(0, 64), PADRIGHT("Inzenders van " + std::to_string(years[n]) + " selecteren (j/n)", 60, '.') +
                                                   ":  " + (n < 4 ? "J" : "N"));
    }
    EXPECT_EQ(stamps(4), "oooo");

    // Add, only the show year two before the current one: who entered then is marked and
    // stamped; a mark that does not match stays, with its stamp.
    answers({"N", "N", "J", "N", "N", "N", "T"});
    confirm(false);
    Vpcaca(app(), true);
    EXPECT_EQ(marks("SELECTVP", 4), "J NJ");
    EXPECT_EQ(stamps(4), "nooo");
    done();

    // Add with every year N: nothing is written.
    set("1", {{"CHECK", kOld}});
    answers({"N", "N", "N", "N", "N", "N", "T"});
    confirm(false);
    Vpcaca(app(), true);
    EXPECT_EQ(marks("SELECTVP", 4), "J NJ");
    EXPECT_EQ(stamps(4), "oooo");

    // Overwrite with every year N: every mark not N (a blank one too) becomes N, stamped.
    answers({"N", "N", "N", "N", "N", "N", "O"});
    confirm(true);
    Vpcaca(app(), true);
    EXPECT_EQ(marks("SELECTVP", 4), "NNNN");
    EXPECT_EQ(stamps(4), "nnon");
    done();
}

TEST_F(SelectionRunTest, AnotherUserIsRefusedAfterTheConfirmationAndNothingIsWritten) {
    person("1", {{"JAAR0", "J"}, {"SELECTVP", "N"}});
    app().session.cUserNummer = "5";
    app().session.nUserNummer = 5;
    answers({"J", "", "", "", "", "", "O"});
    con().type("JJ");
    con().keys({Key::Enter});  // the message
    Vpcaca(app(), true);
    EXPECT_TRUE(con().showedTogether("U bent niet bevoegd!", "Attentie"));
    EXPECT_EQ(marks("SELECTVP", 1), "N");
    EXPECT_EQ(stamps(1), "o");
    done();
}

TEST_F(SelectionRunTest, TheSpecialSelectionChangesOnlyItsOwnMark) {
    person("1", {{"JAAR0", "J"}, {"SELECTVP", "N"}, {"AFDRUK", "N"}});
    person("2", {{"SELECTVP", "J"}, {"AFDRUK", "J"}});
    answers({"J", "N", "N", "N", "N", "N", "O"});
    confirm(true);
    Vpcaca(app(), false);
    EXPECT_EQ(row(4), PADRIGHT("ingezonden, worden geselecteerd voor speciale selectie.", 80));
    EXPECT_EQ(marks("AFDRUK", 2), "JN");
    EXPECT_EQ(marks("SELECTVP", 2), "NJ");
    EXPECT_EQ(stamps(2), "nn");
    done();
}

TEST_F(SelectionRunTest, ByClubComparesCodesAsNumbersAndTakesElevenClubs) {
    for (int c = 10; c <= 20; ++c) club(std::to_string(c));
    person("1", {{"SPC3", "  12"}, {"SELECTVP", "N"}, {"AFDRUK", "N"}});
    person("2", {{"SPC1", "  20"}, {"SELECTVP", "N"}, {"AFDRUK", "N"}});
    person("3", {{"SPC2", "0015"}, {"SELECTVP", "N"}, {"AFDRUK", "N"}});
    person("4", {{"SELECTVP", "N"}, {"AFDRUK", "J"}});
    person("5", {{"SPC4", "  11"}, {"SELECTVP", "N"}, {"AFDRUK", "N"}});

    answers({"T", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"});
    confirm(false);
    Vpcacb(app(), true);
    EXPECT_EQ(marks("SELECTVP", 5), "JJJNJ");
    EXPECT_EQ(stamps(5), "nnnon");
    done();

    // Overwrite of the special selection with club 12 alone: only afdruk (and the stamp) change.
    answers({"O", "12"});
    con().keys({Key::PgDn});
    confirm(true);
    Vpcacb(app(), false);
    EXPECT_EQ(marks("AFDRUK", 5), "JNNNN");
    EXPECT_EQ(marks("SELECTVP", 5), "JJJNJ");
    done();

    // A code that is no club is refused with what is accepted; Esc leaves without writing.
    answers({"T", "99"});
    con().keys({Key::Esc});
    Vpcacb(app(), true);
    EXPECT_TRUE(con().showed("leeg of een bestaande vereniging"));
    EXPECT_EQ(marks("SELECTVP", 5), "JJJNJ");
}

// The removal form with two clubs typed, each shown by name beside its code.
TEST_F(SelectionRunTest, TheRemovalFormShowsTheClubsTyped) {
    for (const char* c : {"12", "1398"}) club(c);
    answers({"N", "12", "1398"});
    con().keys({Key::Esc});
    vpcacd(app(), false);
    EXPECT_TRUE(testsupport::matchesPicture(con().screen().snapshotUtf8(), "members/pictures/club_removal_form"));
}

TEST_F(SelectionRunTest, ByBreederNumberALapsedNumberIsNoNumber) {
    person("1", {{"BONDSNR1", "A12-1234"}, {"SELECTVP", "J"}});
    person("2", {{"BONDSNR2", "123456"}, {"SELECTVP", "J"}});
    person("3", {{"BONDSNR1", "Verwijder"}, {"SELECTVP", "J"}});
    person("4", {{"SELECTVP", "J"}});
    struct Case {
        const char* first;
        const char* second;
        const char* marked;
    };
    const Case cases[] = {{"J", "N", "JNNN"}, {"J", "J", "JJNN"}, {"N", "N", "NNNN"}};
    for (const Case& c : cases) {
        answers({c.first, c.second, "O"});
        confirm(true);
        Vpcacc(app(), true);
        EXPECT_EQ(marks("SELECTVP", 4), c.marked) << c.first << c.second;
        done();
    }
}

TEST_F(SelectionRunTest, RemovingClubMembersKeepsThoseOfAnUntypedClubWhenAsked) {
    for (const char* c : {"12", "13", "5"}) club(c);
    person("1", {{"SPC1", "  12"}});
    person("2", {{"SPC1", "  12"}, {"SPC2", "  13"}});
    person("3", {{"SPC1", "  12"}, {"SPC3", "   5"}});
    person("4", {{"SPC2", "  13"}});
    person("5", {{"SPC1", "  12"}});
    struct Case {
        std::vector<std::string> clubs;
        const char* alsoOthers;
        const char* marked;
        const char* stamped;
    };
    const Case cases[] = {
        {{"12"}, "N", "NJJJN", "noooo"},  // club 5, not typed, is another club: 3 stays
        {{"12"}, "J", "NNNJN", "nnnoo"},
        {{"12", "13"}, "N", "NNJNN", "nnono"},
    };
    for (const Case& c : cases) {
        for (const char* code : {"1", "2", "3", "4"}) set(code, {{"SELECTVP", "J"}, {"CHECK", kOld}});
        set("5", {{"SELECTVP", "N"}, {"CHECK", kOld}});  // already out: not written
        answers({c.alsoOthers});
        answers(c.clubs);
        con().keys({Key::PgDn});
        confirm(std::string(c.alsoOthers) == "J");
        con().forget();
        vpcacd(app(), true);
        // The second question, asked after J only, as the screen shows it.
        EXPECT_EQ(con().showed("Verwijderen indien lid van andere verenigingen????"), std::string(c.alsoOthers) == "J");
        EXPECT_FALSE(con().showed("verenigingen?????"));
        EXPECT_FALSE(con().showed("Ook verwijderen indien lid van andere verenigingen?"));
        EXPECT_EQ(marks("SELECTVP", 5), c.marked) << c.clubs.size() << c.alsoOthers;
        EXPECT_EQ(stamps(5), c.stamped) << c.clubs.size() << c.alsoOthers;
        done();
    }
}

TEST_F(SelectionRunTest, FormerExhibitorsAreThoseOfEarlierYearsNotOfThisOne) {
    app().show.mm_cShowJaar = "2024";
    person("1", {{"JAAR0", "J"}, {"JAAR1", "J"}, {"AFDRUK", "J"}});
    person("2", {{"JAAR4", "J"}, {"AFDRUK", "N"}});
    person("3", {{"JAAR1", "J"}, {"AFDRUK", "J"}});
    // Overwrite (the default) with the defaults: 2023 to 2021.
    con().keys({Key::PgDn});
    confirm(false);
    vpcbcd(app());
    EXPECT_EQ(row(10).substr(0, 64), PADRIGHT("Inzenders van 2023 selecteren (j/n)", 60, '.') + ":  J");
    EXPECT_EQ(row(14).substr(0, 64), PADRIGHT("Inzenders van 2019 selecteren (j/n)", 60, '.') + ":  N");
    EXPECT_EQ(marks("AFDRUK", 3), "NNJ");
    EXPECT_EQ(stamps(3), "noo");
    done();
    // Add with 2020 as well: the second question comes; Nee there goes back to the form.
    answers({"", "", "", "J", "", "T"});
    con().type("JN");
    con().keys({Key::PgDn});
    confirm(true);
    vpcbcd(app());
    EXPECT_TRUE(con().showed("U wilt toevoegen ipv overschrijven?"));
    EXPECT_EQ(marks("AFDRUK", 3), "NJJ");
    EXPECT_EQ(stamps(3), "nnn");  // a match already marked is stamped again
    done();
}

TEST_F(SelectionRunTest, TheSelectionsMenuReachesEverySelection) {
    struct Case {
        const char* keys;  // the items chosen from the selections menu on
        const char* shows;
    };
    const Case cases[] = {
        {"121", "Inzenders van 2026 selecteren (j/n)"},
        {"122", "verenigingen, worden geselecteerd  voor het vraagprogramma."},
        {"123", "de bonden, kunnen worden geselecteerd voor het vraagprogramma."},
        {"13", "verenigingen, worden VERWIJDERD uit de selectie voor het vraagprogramma."},
        {"15", "(A)lle inzenders of alleen selectie voor (V)raagprogramma"},
        {"224", "ingezonden EN DIT JAAR NIET, worden geselecteerd voor speciale selectie."},
        {"23", "verenigingen, worden VERWIJDERD uit de selectie voor speciale selectie."},
        {"25", "(A)lle inzenders of alleen (S)peciale selectie"},
        {"32", "Jeugdleden kunt u hier in een keer allemaal op Nee zetten om"},
        {"62", "Dit onderdeel kan voor het invoeren van de eerste inschrijven"},
    };
    for (const Case& c : cases) {
        con().forget();
        con().type(c.keys);
        for (std::size_t n = 0; n <= std::string(c.keys).size(); ++n) con().keys({Key::Esc});
        Vpc(app());
        EXPECT_TRUE(con().showed(c.shows)) << c.keys;
        EXPECT_FALSE(con().showed("nog niet beschikbaar")) << c.keys;
        EXPECT_EQ(con().pendingKeys(), 0u) << c.keys;
    }
}

}  // namespace
}  // namespace zandor::memberstest
