// The direct entry from hand-written prize lists: each confirmed line adds one prize for the
// chosen judge with the prize's data and the entry's codes; a prize already given to that
// cage by that judge is entered again only on request.
#include "honourprizes/awarding/awarding.hpp"
#include "honourprizes/honourprizes_fixture.hpp"

namespace zandor::prizetest {
namespace {

class DirectEntryTest : public PrizeTest {
protected:
    void SetUp() override {
        PrizeTest::SetUp();
        app().show.aDiergroep[0] = "Grote hoenders";
        app().show.aEpSoort[2].naam = "Speciaalclub";
        testsupport::appendRecord(app(), kKeurmArea, {{"KEURMCD", "   5"}, {"NAAM", "Jansen"}});
        testsupport::appendRecord(app(), kCatArea, {{"KOOI", "    1 "}, {"INZCD", "   12"}, {"SUBSHOWCD", " 1"},
                                                    {"RASCD", "010001"}, {"KLEURCD", "000100"}, {"KLASCD", "  10"},
                                                    {"PRED", "ZG"}, {"PUNTEN", "95"}});
        prize("   10 ", "Beste dier");
    }
    // Judge 5, confirmed in the window.
    void judge() {
        one().enter("5");
        one().keys({'J'});
    }
    // A line: prize number (Enter alone keeps the one shown), cage, description and prize text
    // as they are, "Ja" to the confirmation.
    void line(const std::string& number, const std::string& cage) {
        one().enter(number);
        one().enter(cage);
        one().keys({Key::Enter, Key::Enter, 'J'});
    }
    std::vector<std::string> showPrizes() {
        WorkArea& epi = app().db.area(kEpiArea);
        EXPECT_TRUE(epi.setOrder(kRecordOrder).ok());
        std::vector<std::string> prizes;
        for (Status st = epi.goTop(); st.ok() && !epi.eof(); st = epi.skip(1))
            prizes.push_back(epi.text("EPCD") + "|" + epi.text("KOOI") + "|" + epi.text("KEURMCD") + "|" +
                             epi.text("INZCD") + "|" + epi.text("RASCD") + "|" + epi.text("KLASCD"));
        return prizes;
    }
};

// A prize with a minimum of 94 points for a cage without points: the user is warned before
// the confirmation, and the prize is stored as confirmed.
TEST_F(DirectEntryTest, AMinimumInPointsIsWarnedAboutForACageNotJudged) {
    testsupport::appendRecord(app(), kCatArea, {{"KOOI", "    2 "}, {"INZCD", "   12"}, {"RASCD", "010001"}});
    testsupport::appendRecord(app(), kEpvArea,
                              {{"EPCD", "   20 "}, {"NAAM", "Geldprijs"}, {"MINPRED", "94"}, {"GROEPCD", "01"},
                               {"EPSOORT", "02"}, {"UITKEREN", "N"}, {"GELD", "J"}, {"BEDRAG", "10"}});
    judge();
    one().enter("20");
    one().enter("2");
    one().keys({Key::Enter, Key::Enter, Key::Enter, 'J'});  // the warning, then "Ja"
    one().keys({Key::Esc});
    EPcc(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_TRUE(one().con.showed("Kooi 2 heeft nog geen punten"));
    EXPECT_EQ(showPrizes(), (std::vector<std::string>{"   20 |    2 |   5|   12|010001|    "}));
}

// A won prize and a prize not awarded ("nt"), one line each; the record holds the prize's
// data, the entry's codes and the stamp.
TEST_F(DirectEntryTest, EachLineAddsAPrizeForTheJudge) {
    judge();
    line("10", "1");
    line("", "nt");
    one().keys({Key::Esc});
    EPcc(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(showPrizes(), (std::vector<std::string>{"   10 |    1 |   5|   12|010001|  10",
                                                      "   10 |NT    |   5|     |      |    "}));
    WorkArea& epi = app().db.area(kEpiArea);
    ASSERT_TRUE(epi.goTo(1).ok());
    EXPECT_EQ(AllTrim(epi.text("NAAM")), "Beste dier");
    EXPECT_EQ(epi.text("EPSOORT"), "02");
    EXPECT_EQ(epi.text("TOEKEN"), "J");
    EXPECT_NE(epi.text("CHECK"), kNeverStamped);
    EXPECT_TRUE(isAwarded(epi));
    ASSERT_TRUE(epi.goTo(2).ok());
    EXPECT_FALSE(isAwarded(epi));
}

// Regression: the cage of the line before typed again was not looked up (the save had blanked
// it, and the value typed was the one that passed before): the panel stayed empty and the
// prize was stored without the entry's codes.
TEST_F(DirectEntryTest, SameCageOnTheNextLineIsLookedUpAgain) {
    judge();
    line("10", "1");
    line("", "1");
    one().keys({'J', Key::Esc});  // the same prize for the same cage: stored again on request
    EPcc(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(showPrizes(), (std::vector<std::string>{"   10 |    1 |   5|   12|010001|  10",
                                                      "   10 |    1 |   5|   12|010001|  10"}));
}

// The same prize for the same cage and judge again: "Nee" keeps the line on the screen and
// stores nothing, "Ja" stores the second prize.
TEST_F(DirectEntryTest, APrizeAlreadyGivenIsEnteredAgainOnlyOnRequest) {
    testsupport::appendRecord(app(), kEpiArea, {{"EPCD", "   10 "}, {"KOOI", "    1 "}, {"KEURMCD", "   5"}});
    for (const auto& [answer, count] : {std::pair{'N', 1u}, std::pair{'J', 2u}}) {
        judge();
        line("10", "1");
        one().keys({answer, Key::Esc});
        EPcc(app());
        EXPECT_EQ(one().con.pendingKeys(), 0u) << answer;
        EXPECT_TRUE(one().con.showed("Deze ereprijs staat al bij deze kooi en keurmeester")) << answer;
        EXPECT_EQ(app().db.area(kEpiArea).lastRec(), count) << answer;
    }
}

// A prize without a kind is refused at the end of the line; the kind given with Alt-W for
// this line is stored with the prize, and the base file keeps its own.
TEST_F(DirectEntryTest, KindGivenForTheLineIsStored) {
    WorkArea& epv = app().db.area(kEpvArea);
    ASSERT_TRUE(epv.goTop().ok());
    ASSERT_TRUE(epv.lockRecord(epv.recNo()).ok() && epv.putText("EPSOORT", "  ").ok() && epv.unlock().ok());
    judge();
    line("10", "1");           // no kind: the message, then the line again
    one().keys({Key::Enter});  // the message
    one().keys({Key::Enter, Key::Enter, Key::AltW});
    // The window: group as it is, kind 3, the rest as it is; "Ja", the message.
    one().keys({Key::Enter});
    one().enter("3");
    one().keys({Key::PgDn, 'J', Key::Enter});
    one().keys({Key::Enter, Key::Enter, 'J', Key::Esc});
    EPcc(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_TRUE(one().con.showed("Svp soort EP nog invullen!"));
    WorkArea& epi = app().db.area(kEpiArea);
    ASSERT_EQ(epi.lastRec(), 1u);
    ASSERT_TRUE(epi.goTo(1).ok());
    EXPECT_EQ(epi.text("EPSOORT"), "03");
    ASSERT_TRUE(epv.goTop().ok());
    EXPECT_EQ(epv.text("EPSOORT"), "  ");
}

// Alt-A corrects the prize in the base file and, on request, the line takes the corrected
// data; on the prize number the key is refused until a prize was accepted.
TEST_F(DirectEntryTest, PrizeCorrectedInTheBaseFileIsTakenIntoTheLine) {
    judge();
    one().keys({Key::AltA, Key::Enter});  // refused: the message
    one().enter("10");
    one().enter("1");
    one().keys({Key::AltA});
    one().enter("Nieuwe beker");
    one().keys({Key::PgDn, 'J', 'J'});  // the window's question, then "De gewijzigde gegevens overnemen"
    one().keys({Key::Enter, Key::Enter, 'J', Key::Esc});
    EPcc(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_TRUE(one().con.showed("Svp eerst een ereprijsnummer invoeren!"));
    WorkArea& epi = app().db.area(kEpiArea);
    ASSERT_EQ(epi.lastRec(), 1u);
    ASSERT_TRUE(epi.goTo(1).ok());
    EXPECT_EQ(AllTrim(epi.text("NAAM")), "Nieuwe beker");
    WorkArea& epv = app().db.area(kEpvArea);
    ASSERT_TRUE(epv.goTop().ok());
    EXPECT_EQ(AllTrim(epv.text("NAAM")), "Nieuwe beker");
}

// F8 chooses another judge: the list starts again at the top, and the next lines are his.
TEST_F(DirectEntryTest, AnotherJudgeTakesTheNextLines) {
    testsupport::appendRecord(app(), kKeurmArea, {{"KEURMCD", "   6"}, {"NAAM", "Pietersen"}});
    judge();
    line("10", "1");
    line("", "nt");  // rows 4 and 5; the next line at row 6
    one().keys({Key::F8});
    one().enter("6");
    one().keys({'J'});
    line("10", "1");
    one().keys({Key::Esc});
    EPcc(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    const std::vector<std::string> prizes = showPrizes();
    ASSERT_EQ(prizes.size(), 3u);
    EXPECT_EQ(prizes[2].substr(0, 19), "   10 |    1 |   6|");
    // His line at row 4, the next at row 5; the lines of the judge before are gone.
    EXPECT_NE(one().con.row(4).find("1"), std::string::npos);
    EXPECT_EQ(one().con.row(6).substr(0, 45), std::string(45, ' '));
    EXPECT_NE(one().con.row(5).find("Pietersen"), std::string::npos);
}

// Esc in the judge window leaves at once.
TEST_F(DirectEntryTest, EscAtTheJudgeLeaves) {
    one().keys({Key::Esc});
    EPcc(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(app().db.area(kEpiArea).lastRec(), 0u);
}

}  // namespace
}  // namespace zandor::prizetest
