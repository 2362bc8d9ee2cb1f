// The letters to the judges: the cages of a breed in ranges with their count, the colours in
// the judge's language, the totals, and the check that every entry has a judge.
#include <string>
#include <tuple>

#include "judgedoc_fixture.hpp"
#include "support/boxdelays.hpp"

namespace zandor::showtest {
namespace {

struct JudgeLetters : JudgeDocsTest {
    void run() {
        con().keys({Key::PgDn, 'J', Key::Enter, kWhenWaiting, Key::Enter, Key::Enter});
        TTedb(app());
    }
    std::string letters() { return document("Keuring Keurmeesters brieven"); }
};

TEST_F(JudgeLetters, CagesInRangesWithTheirCountPerBreedInTheJudgesLanguage) {
    for (int cage : {301, 302, 303, 304, 310}) judged("1", cage, "03   1", "03   1");
    judged("1", 102);
    judged("1", 102, "01   1", "01   1", 'A');  // a late entry continues the range
    judged("1", 103);
    judged("1", 105, "01   1", "01   2");      // another colour starts a range of its own
    judged("2", 110);
    judged("2", 111, "01   1", "01   2");
    run();
    EXPECT_TRUE(con().showed("Totaal afgedrukt te keuren nummers: 11"));
    const auto docs = testsupport::readDocuments({letters()});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_EQ(docs[0].pages.size(), 2u) << docs[0].text;  // a letter per judge
    const std::string dutch = words(docs[0].pages[0]);
    const std::string german = words(docs[0].pages[1]);
    EXPECT_NE(dutch.find("Opgave te keuren dieren van Zandshow"), std::string::npos) << dutch;
    EXPECT_NE(dutch.find("J. de Vries Dorpsstraat 1 6711 AB Ede"), std::string::npos);
    // the secretary's lines left as proposed, with nothing filled in, are left out
    EXPECT_EQ(dutch.find("De keurdag is op"), std::string::npos) << dutch;
    EXPECT_EQ(dutch.find("Adres TT:"), std::string::npos);
    EXPECT_NE(dutch.find("Diergroep: dwerghoenders Hamburger Zilverpel 301 - 304, 310 Aantal nummers: 5"),
              std::string::npos);
    EXPECT_NE(dutch.find("Ancona Wit / Zwart 102 - 103, 105 Aantal nummers: 4"), std::string::npos);
    EXPECT_NE(dutch.find("Totaal aantal te keuren nummers: 9"), std::string::npos);
    EXPECT_NE(german.find("Aufgabe zu bewerten Tiere betreffend Zandshow"), std::string::npos) << german;
    EXPECT_NE(german.find("47533 Kleve (D)"), std::string::npos);
    EXPECT_NE(german.find("Diergroep: grote hoenders Ancona Weiss / Zwart 110, 111 Anzahl Tiere: 2"), std::string::npos);
    EXPECT_NE(german.find("Gesamt zu bewerten Tiere: 2"), std::string::npos);
}

TEST_F(JudgeLetters, WindowEnvelopePutsTheAddressWhereTheWindowIs) {
    judged("1", 101);
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, 'J', Key::Enter,  // a window envelope
                Key::Enter, Key::Enter, Key::Enter, 'J'});
    for (const char* typed : {"1", "2", "1"}) {  // extra top margin, left and right indent in cm
        one().type(typed);
        con().keys({Key::Enter});
    }
    con().keys({'J', Key::Enter, kWhenWaiting, Key::Enter, Key::Enter});
    TTedb(app());
    EXPECT_TRUE(con().showed("Info voor vensterenveloppe"));
    const std::string text = rtf("Keuring Keurmeesters brieven");
    EXPECT_NE(text.find("\\margt1134"), std::string::npos);
    EXPECT_NE(text.find("\\headery1134"), std::string::npos);
    EXPECT_NE(text.find("\\fi-1134\\li1134\\ri567"), std::string::npos) << text;
    const auto docs = testsupport::readDocuments({letters()});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    EXPECT_NE(words(docs[0].text).find("J. de Vries Dorpsstraat 1 6711 AB Ede Betreft: Opgave te keuren dieren van Zandshow"),
              std::string::npos)
        << docs[0].text;
}

TEST_F(JudgeLetters, AnEntryWithoutAJudgeStopsTheRunBeforeTheForm) {
    judged("1", 101);
    judged("", 102, "03   1", "03   1");
    con().keys({Key::Enter});
    TTedb(app());
    EXPECT_TRUE(con().showed("Niet alle kooinummers zijn aan keurmeesters gekoppeld."));
    EXPECT_FALSE(con().showed("Afdrukken opgave"));
    EXPECT_FALSE(std::filesystem::exists(letters()));
}

TEST_F(JudgeLetters, GroupsTypedWithoutCommasAreRefused) {
    judged("1", 101);
    one().type("0103" + Space(49));
    con().keys({Key::Enter, Key::Enter, Key::Esc});  // the reason in its box, too long for the status line
    TTedb(app());
    EXPECT_TRUE(con().showed("Diergroepen niet goed ingevuld. Moet zijn: twee cijfers + een komma."));
    EXPECT_FALSE(std::filesystem::exists(letters()));
}

// The total that ends the run of letters, the clerk typing from the form briskly and closing the
// box of where the document went at a glance: it comes every time he starts the run, and a total
// of 0, which warns that no entry of the groups chosen was printed, only sometimes; as it tells
// what the run did, either takes his Enter once it had its moment to be read, and none sooner.
struct LettersTotal {
    const char* name;  // of the test
    const char* groups;
    const char* total;
    Comes comes;
    bool endsARun = false;
};

const LettersTotal kLettersTotals[] = {
    {"OfThree", "03", "Totaal afgedrukt te keuren nummers: 3", Comes::everyTime, true},
    {"OfNone", "01", "Totaal afgedrukt te keuren nummers: 0", Comes::sometimes, true},
};

class LettersTotals : public JudgeLetters, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(LettersTotals, TakeHisEnterOnceTheyHadTheirMomentToBeRead) {
    const auto [which, delay] = GetParam();
    const LettersTotal& t = kLettersTotals[which];
    SCOPED_TRACE(std::string(t.total) + ", Enter " + std::to_string(delay) + " ms after the key before");
    for (int cage : {301, 302, 303}) judged("1", cage, "03   1", "03   1");
    // The groups; PgDn, "Zijn deze gegevens juist"; the document's name as offered; where it went.
    con().typeBlind(testsupport::kBriskPaceMs, {std::string(t.groups) + "\r", "\x1b[6~", "J", "\r"});
    con().typeBlind(testsupport::kGlanceMs, {"\r"});
    con().typeBlind(delay, {"\r"});
    EXPECT_EQ(testsupport::fateOfBox(con(), t.total, [&] { TTedb(app()); }),
              testsupport::fateOfAnswer(t.comes, t.endsARun, delay, testsupport::kBriskPaceMs))
        << con().shown().back();
}

INSTANTIATE_TEST_SUITE_P(Delays, LettersTotals, testsupport::everyRowAtEachDelay(kLettersTotals),
                         testsupport::namedByRowAndDelay(kLettersTotals, "EnterAt", "ms"));

}  // namespace
}  // namespace zandor::showtest
