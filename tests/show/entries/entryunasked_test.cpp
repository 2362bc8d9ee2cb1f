// The boxes of the entry screen that the clerk's keys bring only in some cases: a warning of
// the checks after the Enter that ends a row (a rabbit of the European class in show group
// 10, a row without the ear mark the catalogue shows), the message that no entry is left to
// couple, and the questions that follow them. He types the row and the coupling blind and
// closes the warning or message once it came: a key typed with the one that brought the box
// answers nothing (a J meant for the save once answered the save's question after the warning,
// unread), one typed 1.2 s after it does. The question after it follows the key that closed
// it, every time: its J counts at once (it was once refused until the keyboard had been still
// as long as after a box that came unasked, so that a clerk who had read both was beeped at).
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "show/entries/entryinput.hpp"
#include "entry_fixture.hpp"
#include "support/boxdelays.hpp"

namespace zandor::showtest {
namespace {

constexpr const char* kRowSaved = "Zijn de ingevoerde gegevens juist";
constexpr const char* kRabbitWarning = "U hebt een konijn EE";
constexpr const char* kNoneLeft = "Dit was de laatste beschikbare inschrijving";
constexpr const char* kNoEarMark = "Geen oormerk ingevuld!";

struct UnaskedBox {
    const char* name;  // of the test
    const char* box;
    std::vector<std::string> upTo;  // typed blind, briskly, the key that brings the box last
    const char* answer;
    Comes comes;
    bool couple = false;              // one entry of exhibitor 1 saved before, to couple with
    const char* boxBefore = nullptr;  // the key that closes the box before it, a glance after that came
};

// Group 02 (rabbits) in show group 10, breed 1, no variety, colour 7, class 1, no sale.
const std::vector<std::string> kRabbitRow = {"10\r2\r1\r\r7\r1\rNL-1\rN\r"};
// Alt+V, the entry offered chosen and coupled, not done yet: none is left.
const std::vector<std::string> kCoupleTheOnly = {"\x1bv", "\r", "J", "N"};

const UnaskedBox kUnaskedBoxes[] = {
    {"RabbitWarning", kRabbitWarning, kRabbitRow, "\r", Comes::sometimes},
    {"RowSavedAfterTheWarning", kRowSaved, kRabbitRow, "J", Comes::everyTime, false, "\r"},
    {"NoneLeftToCouple", kNoneLeft, kCoupleTheOnly, "\r", Comes::sometimes, true},
    {"CouplingSavedAfterNoneLeft", "Zijn deze gegevens juist", kCoupleTheOnly, "J", Comes::everyTime, true, "\r"},
};

class EntryUnaskedBoxes : public EntryTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EntryUnaskedBoxes, TakeTheKeyTypedWithTheOneThatAsksOnlyWhenThatKeyBringsThemEveryTime) {
    const auto [which, delay] = GetParam();
    const UnaskedBox& b = kUnaskedBoxes[which];
    SCOPED_TRACE(std::string(b.box) + ", answered " + std::to_string(delay) + " ms after the key that brought it");
    // Exhibitor 1 chosen in the panel, read: no consent, no follow-up screens.
    for (const char* typed : {"1", "N", "N", "N"}) enter(typed);
    one().keys({'J'});
    if (b.couple) {
        for (const char* typed : {"10", "3", "12", "", "12", "5", "A", "N"}) enter(typed);
        one().keys({'J'});
        for (const char* typed : {"10", "3", "12", "", "12", "5"}) enter(typed);
    }
    for (const std::string& keys : b.upTo) con().typeBlind(testsupport::kBriskPaceMs, {keys});
    const std::optional<int> pace = testsupport::closeTheBoxBefore(con(), b.boxBefore, testsupport::kBriskPaceMs);
    con().typeBlind(delay, {b.answer});
    EXPECT_EQ(testsupport::fateOfBox(con(), b.box, [&] { TTba(app()); }),
              testsupport::fateOfAnswer(b.comes, delay, pace))
        << con().shown().back();
}

INSTANTIATE_TEST_SUITE_P(Delays, EntryUnaskedBoxes, testsupport::everyRowAtEachDelay(kUnaskedBoxes),
                         testsupport::namedByRowAndDelay(kUnaskedBoxes));

// Group 06 shows its ear marks in the catalogue; a row of it without one, typed blind at the
// pace of a quick clerk, brings "Geen oormerk ingevuld!" with its last Enter.
class EntryEarMarkWarning : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        app().show.mm_MerkInCatalogus = "X06,";
        add(3, {{"RASCD", "06   1"}, {"RAS", "Sebright"}, {"VARNODIG", "N"}});
        add(4, {{"KLEURCD", "06   7"}, {"KLEUR", "Goud"}});
        add(5, {{"KLASCD", "06 1"}, {"KLAS", "Haan oud"}, {"KLASKORT", "HO"}});
        // Exhibitor 1 chosen in the panel, read: no consent, no follow-up screens.
        for (const char* typed : {"1", "N", "N", "N"}) enter(typed);
        one().keys({'J'});
        // Show group 10, group 06, breed 1, no variety, colour 7, class 1, no mark, no sale.
        con().typeBlind(testsupport::kQuickPaceMs, {"10\r6\r1\r\r7\r1\r\rN\r"});
    }
    std::vector<std::string> stored() { return rows(kCatArea, {"RASCD", "MERK"}); }
};

TEST_F(EntryEarMarkWarning, AJTypedWithTheRowsLastEnterAnswersNothingAndTheWarningStands) {
    con().typeBlind(0, {"J"});
    EXPECT_EQ(testsupport::fateOfBox(con(), kNoEarMark, [&] { TTba(app()); }), testsupport::BoxFate::stood);
    EXPECT_FALSE(con().showed(kRowSaved));
    EXPECT_TRUE(stored().empty());
}

// An Enter typed together with the one that closed the warning takes no proposal of the question
// after it: it goes with a beep, and the question stands.
TEST_F(EntryEarMarkWarning, AnEnterTypedWithTheOneThatClosedTheWarningAnswersNothing) {
    testsupport::closeTheWarningThenAnswer(con(), "\r", 0, "\r");
    EXPECT_EQ(testsupport::fateOfBox(con(), "Zijn de ingevoerde gegevens juist", [&] { TTba(app()); }),
              testsupport::BoxFate::stood);
    EXPECT_EQ(con().beeps(), 1);
    EXPECT_TRUE(stored().empty());
}

class EntryAfterTheEarMarkWarning : public EntryEarMarkWarning,
                                    public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

// He reads the warning, closes it with Enter, reads the question and answers it with J, or takes
// its proposal with Enter: the warning he read leaves his pace as he typed the row.
TEST_P(EntryAfterTheEarMarkWarning, TheSaveTakesTheAnswerOfAClerkWhoReadBothAtTheFirstPress) {
    const auto [answer, delay] = GetParam();
    testsupport::closeTheWarningThenAnswer(con(), "\r", delay, answer);
    EXPECT_TRUE(testsupport::wentAtTheFirstPress(con(), kRowSaved, [&] { TTba(app()); }));
    EXPECT_TRUE(con().showed(kNoEarMark));
    EXPECT_EQ(stored(), std::vector<std::string>{"06   1|" + std::string(15, ' ')});
}

INSTANTIATE_TEST_SUITE_P(Delays, EntryAfterTheEarMarkWarning,
                         ::testing::Combine(::testing::Values("J", "\r"),
                                            ::testing::ValuesIn(testsupport::kQuestionReadDelays)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, int>>& info) {
                             return std::string(std::get<0>(info.param)[0] == 'J' ? "J" : "Enter") + "At" +
                                    std::to_string(std::get<1>(info.param)) + "ms";
                         });

}  // namespace
}  // namespace zandor::showtest
