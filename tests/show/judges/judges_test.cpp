// Giving cages to judges: ranges with and without A-letters, one judge every n-th entry, the
// break-off of a walk, the question on large ranges; the runs of cages per judge on screen;
// and the judges menu.
#include <map>

#include "show/judges/judges.hpp"
#include "show/show.hpp"
#include "support/damagedindex.hpp"
#include "show/show_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::showtest {
namespace {

std::string cageOf(int number, char letter = ' ') { return PADLEFT(std::to_string(number), 5) + letter; }

// A row of the list of ranges: the cages as typed with their letters, and the count.
std::string rangeRow(const std::string& from, char fromLetter, const std::string& to, char toLetter, int count) {
    std::string row(53, ' ');
    row.replace(0, from.size(), from);
    row[12] = fromLetter;
    row.replace(20, to.size(), to);
    row[37] = toLetter;
    row.replace(48, 5, PADLEFT(std::to_string(count), 5));
    return row;
}

class Judges : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        ASSERT_TRUE(TTeOpen(app()));
        judge("1", "Vries, J. de");
        judge("2", "Bakker, A.");
        judge("3", "Smit, K.");
        judge("4", "Mulder, P.");
        one().append(kRasArea, {{"RASCD", "01   1"}, {"RAS", "Ancona"}});
        one().append(kRasArea, {{"RASCD", "01   2"}, {"RAS", "Barnevelder"}});
        con().keysOnlyForWaits();  // the walk finds no key waiting
    }
    void judge(const std::string& code, const std::string& name) {
        one().append(kKeurmArea, {{"KEURMCD", PADLEFT(code, 4)}, {"NAAM", name}});
    }
    void cage(const std::string& kooi, const std::string& judgeCode = "", const std::string& rascd = "01   1") {
        recnos_[kooi] = entry("1", rascd, kooi, {{"KEURMCD", judgeCode.empty() ? "" : PADLEFT(judgeCode, 4)}});
    }
    void cages(int first, int last) {
        for (int n = first; n <= last; ++n) cage(cageOf(n));
    }
    std::string judgeAt(const std::string& kooi) { return AllTrim(fieldAt(cat(), recnos_.at(kooi), "KEURMCD")); }
    void run(int step = 1) {
        ASSERT_TRUE(TTERelation(app()));
        TTeaEdit(app(), step);
    }

    // Keys: the notice on A-numbers, then a judge chosen and confirmed.
    void opening(const std::string& judgeCode) {
        con().keys({Key::Enter});
        chooseJudge(judgeCode);
    }
    void chooseJudge(const std::string& judgeCode) {
        one().type(judgeCode);
        con().keys({Key::Enter, 'J'});
    }
    // A range typed and confirmed.
    void range(const std::string& from, const std::string& to) {
        one().type(from);
        con().keys({Key::Enter});
        one().type(to);
        con().keys({Key::Enter, 'J'});
    }

    std::map<std::string, std::uint32_t> recnos_;
};

TEST_F(Judges, RangesGiveTheirEntriesTheJudgeAndProposeTheNextRange) {
    cages(1, 2);
    cage(cageOf(3));
    cage(cageOf(3, 'A'), "2");  // a late entry, judged by another until now
    cages(4, 6);
    opening("1");
    range("1", "3");  // 3A lies beyond cage 3
    one().type("3");  // from 3A: F10 and the letter
    con().keys({Key::F10, 'A', Key::Enter});
    one().type("5");
    con().keys({Key::Enter, 'J', Key::Esc});
    run();

    const std::map<std::string, std::string> expected = {
        {cageOf(1), "1"}, {cageOf(2), "1"}, {cageOf(3), "1"}, {cageOf(3, 'A'), "1"},
        {cageOf(4), "1"}, {cageOf(5), "1"}, {cageOf(6), ""}};
    for (const auto& [kooi, code] : expected) EXPECT_EQ(judgeAt(kooi), code) << kooi;
    EXPECT_NE(fieldAt(cat(), recnos_.at(cageOf(1)), "CHECK"), std::string(4, ' '));
    EXPECT_TRUE(con().showed("(1) J. de Vries"));
    EXPECT_TRUE(con().showed("Totaal nummers:    6"));
    // The two ranges listed, and the next one proposed from cage 6 on the entry row.
    EXPECT_EQ(con().row(8).substr(0, 53), rangeRow("1", ' ', "3", ' ', 3));
    EXPECT_EQ(con().row(9).substr(0, 53), rangeRow("3", 'A', "5", ' ', 3));
    EXPECT_EQ(con().row(11).substr(0, 53), rangeRow("6", ' ', "6", ' ', 0));
}

TEST_F(Judges, CagesThatDoNotExistOrRunBackwardsAreRefused) {
    cages(1, 4);
    opening("1");
    one().type("9");  // no such cage: refused, read again
    con().keys({Key::Enter});
    one().type("3");
    con().keys({Key::Enter});
    one().type("2");  // below the from-cage: refused
    con().keys({Key::Enter});
    one().type("4");
    con().keys({Key::Enter, 'J', Key::Esc});
    run();
    EXPECT_TRUE(con().showed("Kooi 9 bestaat niet"));
    EXPECT_TRUE(con().showed("mag niet lager zijn dan de kooi 'vanaf'"));
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(judgeAt(cageOf(n)), n >= 3 ? "1" : "") << n;
}

// Regression: cage 3's entry in the cage index named cage 5's entry; the from-cage 3 was told as
// a table that could not be read and refused with "kon niet worden opgezocht". Now the screen's
// first walk over the cages meets the entry: the damage and its re-index are told, and no entry
// gets the judge.
TEST_F(Judges, ACageWhoseIndexEntryNamesAnotherEntryIsRefusedWithTheDamage) {
    cages(3, 5);
    DBCLOSEALL(app());
    testsupport::repointEntry(DBFBESTAND(app(), kCatArea, 3), cageOf(3), recnos_.at(cageOf(3)), recnos_.at(cageOf(5)));
    ASSERT_TRUE(TTeOpen(app()));
    con().keys({Key::Enter, Key::Enter});  // the notice on A-numbers; the box, and the screen left
    run();
    EXPECT_TRUE(con().showed("Een index van het bestand Inschrijvingen is beschadigd."));
    EXPECT_FALSE(con().showed("opgezocht"));
    for (int n = 3; n <= 5; ++n) EXPECT_EQ(judgeAt(cageOf(n)), "") << n;
}

TEST_F(Judges, FourJudgesTakeTurnsOverTwelveCages) {
    cages(1, 12);
    con().keys({Key::Enter, 'J'});  // three to skip, as proposed
    opening("1");
    range("1", "12");
    for (const char* next : {"2", "3", "4"}) {
        con().keys({Key::F8});
        chooseJudge(next);
        range(next, "12");
    }
    con().keys({Key::Esc});
    ASSERT_TRUE(TTERelation(app()));
    TTeg(app());
    EXPECT_TRUE(con().showed("Invoeren 1 op 4 nummers"));
    EXPECT_TRUE(con().showed("Om en om 1 op 4 nummers"));
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(judgeAt(cageOf(n)), std::to_string((n - 1) % 4 + 1)) << n;
}

// Regression: after F8 and a new judge the from-cage proposed for the former judge stayed on
// the row where it had been read, until the next range was typed.
TEST_F(Judges, NewJudgeLeavesNoProposalOfTheFormerOneStanding) {
    cages(1, 6);
    opening("1");
    range("1", "3");
    con().keys({Key::F8});
    chooseJudge("2");
    EXPECT_THROW(run(), ScriptExhausted);  // the from-cage is read for judge 2
    EXPECT_TRUE(testsupport::matchesPicture(con().shown().back(), "show/judges/pictures/new_judge"));
}

// Regression: "Is dit de juiste keurmeester?" stood over the judge it asks about, and a
// judge without an address showed as "(2) A. Bakker, ,".
TEST_F(Judges, TheQuestionOfANewJudgeLeavesHimInView) {
    cages(1, 6);
    opening("1");
    range("1", "3");
    con().keys({Key::F8});
    one().type("2");
    con().keys({Key::Enter});
    EXPECT_THROW(run(), ScriptExhausted);  // at the question
    EXPECT_TRUE(testsupport::matchesPicture(con().shown().back(), "show/judges/pictures/judge_question"));
}

// Alt-K in the window that chooses the judge adds a judge in the record edit window; back in
// the window, its own lines stand as they were: no judge lines of the screen below written
// into it ("()", "Diergroepen", "Bevoegheid").
TEST_F(Judges, AltKInTheJudgeWindowLeavesTheWindowAsItWas) {
    cages(1, 2);
    con().keys({Key::Enter, Key::AltK, Key::Esc});  // the notice; a new judge, none added
    EXPECT_THROW(run(), ScriptExhausted);            // at the judge's code again
    const std::string& window = con().shown().back();
    EXPECT_NE(window.find("Code van de keurmeester"), std::string::npos) << window;
    for (const char* stray : {"()", "Diergroepen", "Bevoegheid"}) EXPECT_EQ(window.find(stray), std::string::npos) << stray << "\n" << window;
}

TEST_F(Judges, SkippingAskedFromOneToNineTheLargestStepShownAsAStar) {
    one().type("0");  // refused
    con().keys({Key::Enter});
    one().type("9");
    con().keys({Key::Enter, 'N', Key::Enter, 'J'});  // "Nee" reads the 9 again
    con().keys({Key::Enter, Key::Esc});                // the notice; Esc at the judge
    TTeg(app());
    EXPECT_TRUE(con().showed("1 - 9"));
    EXPECT_TRUE(con().showed("Invoeren 1 op * nummers"));
}

TEST_F(Judges, JudgeWindowKeepsTheJudgeUntilAnotherIsConfirmed) {
    cages(1, 2);
    con().keys({Key::Enter});
    one().type("2");
    con().keys({Key::Enter, 'N'});  // not this one: the code is asked again
    chooseJudge("1");
    con().keys({Key::F8, Key::Esc});  // another judge? Esc: judge 1 stays
    range("1", "2");
    con().keys({Key::Esc});
    run();
    EXPECT_TRUE(con().showed("Is dit de juiste keurmeester"));
    EXPECT_TRUE(con().showed("(1) J. de Vries"));
    EXPECT_EQ(judgeAt(cageOf(1)), "1");
    EXPECT_EQ(judgeAt(cageOf(2)), "1");
}

TEST_F(Judges, StepsCountEntriesNotCageNumbers) {
    // Cages 1, 2, 3, 5 and 6 at step 2 from cage 1: the judge gets 1, 3 and 6.
    for (int n : {1, 2, 3, 5, 6}) cage(cageOf(n));
    opening("1");
    range("1", "6");
    con().keys({Key::Esc});
    run(2);
    for (int n : {1, 2, 3, 5, 6}) EXPECT_EQ(judgeAt(cageOf(n)), n == 1 || n == 3 || n == 6 ? "1" : "") << n;
}

TEST_F(Judges, LargeRangesAreQuestionedOnlyAboveEightyFiveNumbers) {
    for (int n : {1, 86, 87}) cage(cageOf(n));
    struct Case {
        const char* to;
        bool asked;
    };
    for (const Case& c : {Case{"87", true}, Case{"86", false}}) {
        con().forget();
        opening("1");
        range("1", c.to);
        if (c.asked) con().keys({'N'});  // "Nee": nothing written, the range read again
        con().keys({Key::Esc});
        run();
        EXPECT_EQ(con().showed("Het aantal is groter dan 85. Is dit juist"), c.asked) << c.to;
        EXPECT_EQ(judgeAt(cageOf(1)), c.asked ? "" : "1") << c.to;
    }
}

// Regression: after a walk broken off with Esc the next range was proposed from the cage after
// the one the walk stood on, which had not been given the judge, so the secretary skipped it.
// The proposal is now the cage the walk stood on. The walk holds the entries: Esc stops it at
// once, with no question standing while another workstation may wait for them.
TEST_F(Judges, BrokenOffWalkProposesTheCageItStoodOn) {
    cages(1, 6);
    opening("1");
    range("1", "6");
    con().keys({Key::Esc});    // waiting after the first entry: stop
    con().keys({Key::Enter});  // how far it came
    con().keys({Key::Esc});
    con().keysOnlyForWaits(false);
    run();
    EXPECT_FALSE(con().showed("Wilt u stoppen met nummeren"));
    EXPECT_TRUE(con().showedReading("De keurmeester is bij 1 kooien van kooi 1 tot kooi 2 ingevuld; bij de rest van de"));
    EXPECT_TRUE(con().showedReading("De volgende reeks begint bij kooi 2."));
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(judgeAt(cageOf(n)), n == 1 ? "1" : "") << n;
    EXPECT_EQ(con().row(8).substr(0, 53), rangeRow("1", ' ', "2", ' ', 1));
    EXPECT_EQ(con().row(10).substr(0, 53), rangeRow("2", ' ', "2", ' ', 0));
}

TEST_F(Judges, EntriesHeldByAnotherWorkstationAreNotWalked) {
    cages(1, 3);
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kCatArea, false, 0).ok());
    ASSERT_TRUE(other->app.db.area(kCatArea).lockFile().ok());
    opening("1");
    range("1", "3");
    con().keys({Key::Enter, Key::Esc});  // the message; the range stays to be entered again
    run();
    EXPECT_TRUE(con().showed("Inschrijvingen is in gebruik bij een andere gebruiker"));
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(judgeAt(cageOf(n)), "") << n;
    EXPECT_EQ(con().row(8).substr(0, 53), rangeRow("1", ' ', "3", ' ', 0));
    EXPECT_FALSE(cat().fileLocked());
}

class JudgeCounts : public Judges {
protected:
    // Judge 1: Ancona at 10, 11, 12, 14 and 15, Barnevelder at 16; judge 2: Ancona at 20, 20A
    // and 21; cage 30 without a judge.
    void SetUp() override {
        Judges::SetUp();
        for (int n : {10, 11, 12, 14, 15}) cage(cageOf(n), "1");
        cage(cageOf(16), "1", "01   2");
        cage(cageOf(20), "2");
        cage(cageOf(20, 'A'), "2");
        cage(cageOf(21), "2");
        cage(cageOf(30));
        ASSERT_TRUE(TTERelation(app()));
    }
    static std::string run(const std::string& breed, const std::string& first, const std::string& last, int count) {
        return Space(5) + PADRIGHT(breed, 36) + " " + PADRIGHT(first, 6) + " -  " + PADRIGHT(last, 6) + " " +
               PADLEFT(std::to_string(count), 5);
    }
    static std::string judgeTotal(int count) { return Space(58) + "------" + PADLEFT(std::to_string(count), 8); }
    bool listed(const std::string& line) { return con().showed(line); }
};

TEST_F(JudgeCounts, RunsPerJudgeBreakAtGapsAndBreedsAndCountEntries) {
    one().type("01");
    con().keys({Key::Enter, Key::Enter, 'J', Key::Esc});  // group 01, all judges, "Ja"
    TTec(app());
    EXPECT_TRUE(listed("Keurmeester: J. de Vries"));
    EXPECT_TRUE(listed("Diergroep  : Grote hoenders"));
    EXPECT_TRUE(listed(run("Ancona", "10", "12", 3)));
    EXPECT_TRUE(listed(run("Ancona", "14", "15", 2)));
    EXPECT_TRUE(listed(run("Barnevelder", "16", "16", 1)));
    EXPECT_TRUE(listed(judgeTotal(6)));
    EXPECT_TRUE(listed(run("Ancona", "20", "21", 3)));  // 20A continues the run
    EXPECT_TRUE(listed(judgeTotal(3)));
    EXPECT_TRUE(listed(run("Ancona", "30", "30", 1)));  // without a judge: a block of its own
    EXPECT_TRUE(listed("Totaal:" + Space(57) + "      10"));
}

TEST_F(JudgeCounts, OneJudgeListsOnlyHisEntries) {
    one().type("01");
    con().keys({Key::Enter, 'E', Key::Enter});
    one().type("9");  // no such judge: refused
    con().keys({Key::Enter});
    one().type("2");
    con().keys({Key::Enter, 'J', Key::Esc});
    TTec(app());
    EXPECT_TRUE(listed("Keurmeester 9 bestaat niet"));
    EXPECT_FALSE(listed("J. de Vries"));
    EXPECT_TRUE(listed(run("Ancona", "20", "21", 3)));
    EXPECT_TRUE(listed("Totaal:" + Space(57) + "       3"));
    EXPECT_TRUE(cat().filterText().empty());
}

TEST_F(JudgeCounts, PagesShownAgainDoNotCountTwice) {
    // Twenty runs of one entry each for judge 3 fill more than a page.
    for (int n = 0; n < 20; ++n) cage(cageOf(100 + 2 * n), "3");
    one().type("01");
    con().keys({Key::Enter, Key::Enter, 'J', Key::PgDn, Key::PgUp, Key::PgDn, Key::PgDn, Key::Esc});
    TTec(app());
    EXPECT_TRUE(listed(judgeTotal(20)));
    EXPECT_TRUE(listed("Totaal:" + Space(57) + "      30"));
    EXPECT_FALSE(listed("Totaal:" + Space(57) + "      50"));
}

TEST_F(ShowTest, JudgesMenuOpensItsTablesAndClosesThemOnLeaving) {
    con().keys({'K', '4', Key::Esc, Key::Esc, Key::Esc});
    TT(app());
    EXPECT_TRUE(con().showed("Invoeren keurmeesters elke 1 op ... dieren."));
    EXPECT_TRUE(con().showed("Keurlijsten gezamenlijke TT / markeren eigen leden"));  // the judge documents
    EXPECT_FALSE(cat().used());
    EXPECT_FALSE(app().db.area(kKeurmArea).used());
}

TEST_F(ShowTest, JudgesMenuIsNotEnteredWhenATableCannotBeOpened) {
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kVrkArea, true, 0).ok());
    con().keys({Key::Enter});
    TTe(app());
    EXPECT_TRUE(con().showed("Verkoop is in gebruik"));
    EXPECT_FALSE(con().showed("Aantallen op het scherm"));
    for (int area : {kInzArea, kCatArea, kKeurmArea}) EXPECT_FALSE(app().db.area(area).used()) << area;
}

TEST_F(ShowTest, JudgesMenuTellsThatTheEntriesCouldNotBeReindexed) {
    // Another workstation has the entries open: the index files stay as they are, and the
    // user is told; the menu works all the same.
    auto other = another();
    ASSERT_TRUE(openEntryTables(other->app).ok());
    con().keys({Key::Enter, '2', Key::Enter, Key::Esc, Key::Esc, Key::Esc});
    TTe(app());
    EXPECT_TRUE(con().showed("zijn niet opnieuw opgebouwd"));
    EXPECT_TRUE(con().showed("Code van de keurmeester"));  // the browse by judge searched
    EXPECT_FALSE(cat().used());
}

}  // namespace
}  // namespace zandor::showtest
