// Predicate prizes: every entry of one animal group whose points or predicate match a row
// gets that row's prize under the fictitious judge, exactly once however often the run goes.
#include "honourprizes/awarding/predicateprizes.hpp"
#include "honourprizes/honourprizes_fixture.hpp"

namespace zandor::prizetest {
namespace {

class PredicatePrizes : public PrizeTest {
protected:
    void SetUp() override {
        PrizeTest::SetUp();
        app().show.aDiergroep[0] = "Grote hoenders";
        app().show.aDiergroep[2] = "Sierduiven";
        testsupport::appendRecord(app(), kKeurmArea, {{"KEURMCD", "  99"}, {"NAAM", "Predikaatprijs"}});
        one().con.keysOnlyForWaits();
    }
    void entry(const std::string& cage, const std::string& rascd, const std::string& pred, const std::string& punten) {
        testsupport::appendRecord(app(), kCatArea, {{"KOOI", PADLEFT(cage, 5) + " "}, {"INZCD", "   12"},
                                                    {"RASCD", rascd}, {"KLEURCD", "000100"}, {"PRED", pred},
                                                    {"PUNTEN", punten}});
    }
    // The form after the information: judge 99, the default group 01, then the rows.
    void judgeAndGroup() {
        one().keys({Key::Enter});  // the information
        one().enter("99");
        one().keys({Key::Enter});
    }
    // A row: its value and prize number, and the letter through F10 when there is one.
    void row(const std::string& value, const std::string& number, const std::string& letter = "") {
        one().enter(value);
        one().con.type(number);
        if (letter.empty()) {
            one().keys({Key::Enter});
            return;
        }
        one().keys({Key::F10});
        one().enter(letter);
    }
    // Ends the form, answers both questions and closes "Klaar!".
    void start() { one().keys({Key::PgDn, 'J', 'J', Key::Enter}); }

    // The prizes of the show as "code|cage|judge", in record order.
    std::vector<std::string> showPrizes() {
        WorkArea& epi = app().db.area(kEpiArea);
        EXPECT_TRUE(epi.setOrder(kRecordOrder).ok());
        std::vector<std::string> prizes;
        for (Status st = epi.goTop(); st.ok() && !epi.eof(); st = epi.skip(1))
            prizes.push_back(epi.text("EPCD") + "|" + epi.text("KOOI") + "|" + epi.text("KEURMCD"));
        return prizes;
    }
};

// Row 1 "G" gives prize 10 to the entry with 1G only; row 2 "ZG" gives 11A to the entries
// with ZG before or after the rank. An entry of group 03 and one without predicate get
// nothing. (The whole predicate counts: "G" used to take "ZG" along as well.)
TEST_F(PredicatePrizes, ByPredicatesGivesEachRowItsOwnPredicate) {
    prize("   10 ", "Beste G");
    prize("   11A", "Beste ZG");
    entry("1", "010001", "ZG", "");
    entry("2", "010002", "1G", "");
    entry("3", "010001", "ZG1", "");
    entry("4", "030001", "G", "");
    entry("5", "010001", "", "");
    judgeAndGroup();
    row("G", "10");
    row("ZG", "11", "A");
    start();
    EPcdb(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(showPrizes(),
              (std::vector<std::string>{"   11A|    1 |  99", "   10 |    2 |  99", "   11A|    3 |  99"}));

    // The record holds the prize's data, the entry's codes and the stamp.
    WorkArea& epi = app().db.area(kEpiArea);
    ASSERT_TRUE(epi.goTo(2).ok());
    EXPECT_EQ(AllTrim(epi.text("NAAM")), "Beste G");
    EXPECT_EQ(epi.text("TOEKEN"), "J");
    EXPECT_EQ(epi.text("OVERLEG"), "N");
    EXPECT_EQ(epi.text("EPSOORT"), "02");
    EXPECT_EQ(epi.text("INZCD"), "   12");
    EXPECT_EQ(epi.text("RASCD"), "010002");
    EXPECT_EQ(epi.text("KLEURCD"), "000100");
    EXPECT_NE(epi.text("CHECK"), kNeverStamped);
    EXPECT_TRUE(isAwarded(epi));
}

// Points match as a number: 96 takes 96 only (not 96.5), a pair counts with its first value
// (95/96 is 95), empty points and other groups get nothing.
TEST_F(PredicatePrizes, ByPointsMatchesTheNumberExactly) {
    prize("   20 ", "96 punten");
    prize("   21 ", "95 punten");
    entry("1", "030001", "", "96");
    entry("2", "030001", "", "96.5");
    entry("3", "030001", "", "95/96");
    entry("4", "030001", "", "");
    entry("5", "010001", "", "96");
    one().keys({Key::Enter});  // the information
    one().enter("99");
    one().enter("3");
    row("96", "20");
    row("95", "21");
    start();
    EPcda(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(showPrizes(), (std::vector<std::string>{"   20 |    1 |  99", "   21 |    3 |  99"}));
}

// Running a group again adds nothing: every prize is there already, and the closing message
// says so.
TEST_F(PredicatePrizes, ARepeatedRunAddsNoPrizeTwice) {
    prize("   10 ", "Beste ZG");
    entry("1", "010001", "ZG", "");
    entry("2", "010001", "ZG", "");
    for (int run = 0; run < 2; ++run) {
        judgeAndGroup();
        row("ZG", "10");
        start();
        one().con.forget();
        EPcdb(app());
        EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    }
    EXPECT_TRUE(one().con.showed("2 prijzen waren al toegekend"));
    EXPECT_EQ(showPrizes(), (std::vector<std::string>{"   10 |    1 |  99", "   10 |    2 |  99"}));
}

// A half-filled row brings the form back to that row; the value typed or a prize typed
// alone are not run.
TEST_F(PredicatePrizes, HalfFilledRowIsAskedAgain) {
    prize("   10 ", "Beste ZG");
    entry("1", "010001", "ZG", "");
    judgeAndGroup();
    row("ZG", "");           // row 1 without a prize
    one().keys({Key::PgDn});  // back at row 1's predicate
    one().keys({Key::Down});
    one().con.type("10");
    start();
    EPcdb(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(showPrizes(), std::vector<std::string>{"   10 |    1 |  99"});
}

// A prize the run cannot give (taken out of the base file while the questions stood) is told
// with every table let go of, and so is the question whether to go on: J takes the tables again
// and goes on with the next entry, N stops the run.
TEST_F(PredicatePrizes, AFaultIsToldAndAskedWithTheTablesLetGoOf) {
    const std::uint32_t p10 = prize("   10 ", "Beste ZG");
    entry("1", "010001", "ZG", "");
    entry("2", "010001", "ZG", "");
    entry("3", "010001", "ZG", "");
    judgeAndGroup();
    row("ZG", "10");
    one().keys({Key::PgDn, 'J', 'J'});
    one().con.then([&] {
        WorkArea& epv = app().db.area(kEpvArea);
        ASSERT_TRUE(epv.goTo(p10).ok() && epv.lockRecord(p10).ok() && epv.deleteRecord().ok() && epv.unlock().ok());
    });
    one().keys({Key::Enter, 'J', Key::Enter, 'N'});  // told at entry 1, go on; told at entry 2, stop
    EPcdb(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(one().con.timesShown("Prijs    10  niet gevonden."), 2);
    EXPECT_FALSE(one().con.showed("Klaar!"));
    EXPECT_TRUE(showPrizes().empty());
    for (int n : {kEpiArea, kEpvArea, kCatArea}) EXPECT_TRUE(app().db.area(n).locksHeld().empty()) << n;
}

// F10 types the letter of a prize number only; elsewhere it says so and the field stays.
TEST_F(PredicatePrizes, LetterKeyOnlyFromAPrizeNumber) {
    one().keys({Key::Enter, Key::F10, Key::Enter, Key::Esc});  // the information; F10 on the judge
    EPcdb(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_TRUE(one().con.showed("Alleen mogelijk vanuit code ereprijs!"));
}

}  // namespace
}  // namespace zandor::prizetest
