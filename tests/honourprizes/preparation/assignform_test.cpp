// Giving prizes of the base file to judges: the rows of the consultation judges, the question
// that lets them be made at once, and a prize changed in the base file from the form.
#include "honourprizes/preparation/assignform.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "honourprizes/honourprizes_fixture.hpp"
#include "platform/text/xbase.hpp"
#include "support/damagedindex.hpp"
#include "support/screen_picture.hpp"

namespace zandor::prizetest {
namespace {

struct Row {
    std::string judge, toeken, overleg, k1, k2, naam;
    bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{" << r.judge << "," << r.toeken << "," << r.overleg << "," << r.k1 << "," << r.k2 << "," << r.naam << "}";
}

class AssignTest : public PrizeTest {
protected:
    void SetUp() override {
        PrizeTest::SetUp();
        for (const auto& [code, naam] : {std::pair{"   1", "Aarts"}, std::pair{"   2", "Bakker"}, std::pair{"   3", "Claes"}})
            testsupport::appendRecord(app(), kKeurmArea, {{"KEURMCD", code}, {"NAAM", naam}});
        prize("   12 ", "Beste haan");
        EPRelatie(app(), 2);
    }
    // The notice at the start, and judge `code` chosen and confirmed.
    void startWithJudge(const std::string& code) {
        one().keys({Key::Enter});
        one().enter(code);
        one().keys({'J'});
    }
    // A line for prize 12 with the award flag and the consultation judges typed.
    void line(const std::string& toeken, const std::vector<std::string>& others) {
        one().enter("12");
        one().keys({Key::Enter, Key::Enter});  // description and prize as the base file has them
        one().enter(toeken);
        one().enter(others.empty() ? "N" : "J");
        for (const auto& other : others) one().enter(other);
        one().keys({Key::PgDn});
    }
    std::vector<Row> rows() {
        WorkArea& epi = app().db.area(kEpiArea);
        std::vector<Row> result;
        for (std::uint32_t r = 1; r <= epi.lastRec(); ++r) {
            EXPECT_TRUE(epi.goTo(r).ok());
            EXPECT_EQ(epi.text("EPCD"), "   12 ");
            result.push_back({AllTrim(epi.text("KEURMCD")), epi.text("TOEKEN"), epi.text("OVERLEG"),
                              AllTrim(epi.text("K1")), AllTrim(epi.text("K2")), AllTrim(epi.text("NAAM"))});
        }
        return result;
    }
};

// The judge awards the prize with two others in consultation: each of them gets a row in
// which he does not award it and the judge of the form takes his place among the others.
TEST_F(AssignTest, ConsultationJudgesGetTheirOwnRows) {
    startWithJudge("1");
    line("J", {"2", "3"});
    one().keys({'J', 'J', Key::Esc});  // the line is right; the consultation judges at once
    EPba(app());
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "J", "J", "2", "3", "Beste haan"},
                                        {"2", "N", "J", "1", "3", "Beste haan"},
                                        {"3", "N", "J", "2", "1", "Beste haan"}}));
    // The two consultation rows are marked behind their judges on the line.
    EXPECT_TRUE(testsupport::matchesPicture(testsupport::firstScreenWith(one().con.shown(), "Zijn de ingevoerde gegevens juist"),
                                            "honourprizes/preparation/pictures/assign_form"));
    const std::string line = one().con.screen().rowText(4);
    EXPECT_EQ(line.substr(34, 1), "\xFB");
    EXPECT_EQ(line.substr(39, 1), "\xFB");
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// A judge who only decides in consultation: "automatisch verwerken" makes the rows of the
// consultation judges as well; Nee saves his row alone.
TEST_F(AssignTest, AutomaticProcessingOfConsultationJudgesDoesWhatItSays) {
    struct Case {
        int answer;
        std::vector<Row> want;
    };
    const Case cases[] = {
        {'J', {{"1", "N", "J", "2", "", "Beste haan"}, {"2", "N", "J", "1", "", "Beste haan"}}},
        {'N', {{"1", "N", "J", "2", "", "Beste haan"}}},
    };
    for (const Case& c : cases) {
        SetUp();
        startWithJudge("1");
        line("N", {"2"});
        one().keys({'J', c.answer, Key::Esc});
        EPba(app());
        EXPECT_EQ(rows(), c.want) << "answer " << char(c.answer);
        EXPECT_EQ(one().con.pendingKeys(), 0u);
    }
}

// A prize without a kind is refused with the program's message, in its box, and the cursor
// waits in the kind.
TEST_F(AssignTest, PrizeWithoutKindIsRefusedWithItsMessage) {
    WorkArea& epv = app().db.area(kEpvArea);
    ASSERT_TRUE(epv.goTop().ok() && epv.lockRecord(epv.recNo()).ok() && epv.putText("EPSOORT", "  ").ok() && epv.unlock().ok());
    startWithJudge("1");
    line("J", {});
    one().keys({Key::Enter});  // "Soort EP niet ingevuld!"
    one().enter("02");
    one().keys({Key::PgDn, 'J', Key::Esc});
    EPba(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_TRUE(one().con.showedTogether("Soort EP niet ingevuld!", "Attentie"));
    WorkArea& epi = app().db.area(kEpiArea);
    ASSERT_EQ(epi.lastRec(), 1u);
    ASSERT_TRUE(epi.goTo(1).ok());
    EXPECT_EQ(epi.text("EPSOORT"), "02");
}

// The judge among his own consultation judges is refused, and the cursor goes to the first
// consultation judge.
TEST_F(AssignTest, JudgeIsNotHisOwnConsultationJudge) {
    startWithJudge("1");
    line("J", {"1"});
    one().keys({Key::Enter});  // the message
    one().enter("2");          // the first consultation judge typed again
    one().keys({Key::PgDn, 'J', 'N', Key::Esc});
    EPba(app());
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "J", "J", "2", "", "Beste haan"}}));
}

// Alt-A changes the prize in the base file; once the window saved it, the changed data are
// offered to the form, also when the save was confirmed with "J" in place of Enter.
TEST_F(AssignTest, BaseFileChangeIsTakenOverAfterTheWindowSavedIt) {
    startWithJudge("1");
    one().enter("12");
    one().keys({Key::AltA});
    one().con.type("Fraaiste haan");
    one().keys({Key::PgDn, 'J'});  // the window's save question
    one().keys({'J'});             // "De gewijzigde gegevens overnemen"
    one().keys({Key::PgDn, 'J', Key::Esc});
    EPba(app());
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "J", "N", "", "", "Fraaiste haan"}}));
    WorkArea& epv = app().db.area(kEpvArea);
    ASSERT_TRUE(epv.seek("   12 "));
    EXPECT_EQ(AllTrim(epv.text("NAAM")), "Fraaiste haan");
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// Alt-A on a base file whose index entry of prize 12 names prize 20's record: the damage is told
// with its re-index, in a box the first time and on the status line after, no window opens on
// prize 20 and nothing is written.
TEST_F(AssignTest, BaseFileChangeOnAnEntryNamingAnotherPrizeIsToldAndChangesNothing) {
    prize("   20 ", "Tweede dier");
    DBCLOSEALL(app());
    testsupport::repointEntry(DBFBESTAND(app(), kEpvArea, kEpvByCode.place), "   12 ", 1, 2);
    one().openPrizeTables();
    const auto before = testsupport::showFiles(app());
    one().keys({Key::Enter});  // the box
    EXPECT_FALSE(EPbaAltToetsWijzigEpvast(app(), "   12 "));
    EXPECT_FALSE(EPbaAltToetsWijzigEpvast(app(), "   12 "));
    std::vector<std::string> screens = one().con.shown();
    screens.push_back(one().con.screen().snapshotUtf8());
    const std::string damaged = "Een index van het bestand " + tableCaption(kEpvArea) + " is beschadigd.";
    EXPECT_EQ(testsupport::boxesTelling(screens, damaged), 1) << one().con.snapshot();
    EXPECT_TRUE(testsupport::toldOnTheLine(screens, damaged)) << one().con.snapshot();
    EXPECT_FALSE(one().con.showed("Tweede dier")) << "prize 20 shown as prize 12";
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    DBCLOSEALL(app());
    EXPECT_EQ(testsupport::showFiles(app()), before);
}

}  // namespace
}  // namespace zandor::prizetest
