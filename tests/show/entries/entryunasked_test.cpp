// The boxes of the entry screen that the clerk's keys bring only in some cases: a warning of
// the checks after the Enter that ends a row (a rabbit of the European class in show group
// 10), the message that no entry is left to couple, and the questions that follow them. He
// types the row and the coupling blind, briskly, and closes the warning or message a glance
// after it came: a key typed with the one that brought the box answers nothing (a J meant for
// the save once answered the save's question after the warning, unread), one typed 1.2 s
// after it does.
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

struct UnaskedBox {
    const char* name;  // of the test
    const char* box;
    std::vector<std::string> upTo;  // typed blind, briskly, the key that brings the box last
    const char* answer;
    bool couple = false;              // one entry of exhibitor 1 saved before, to couple with
    const char* boxBefore = nullptr;  // the key that closes the box before it, a glance after that came
};

// Group 02 (rabbits) in show group 10, breed 1, no variety, colour 7, class 1, no sale.
const std::vector<std::string> kRabbitRow = {"10\r2\r1\r\r7\r1\rNL-1\rN\r"};
// Alt+V, the entry offered chosen and coupled, not done yet: none is left.
const std::vector<std::string> kCoupleTheOnly = {"\x1bv", "\r", "J", "N"};

const UnaskedBox kUnaskedBoxes[] = {
    {"RabbitWarning", kRabbitWarning, kRabbitRow, "\r"},
    {"RowSavedAfterTheWarning", kRowSaved, kRabbitRow, "J", false, "\r"},
    {"NoneLeftToCouple", kNoneLeft, kCoupleTheOnly, "\r", true},
    {"CouplingSavedAfterNoneLeft", "Zijn deze gegevens juist", kCoupleTheOnly, "J", true, "\r"},
};

class EntryUnaskedBoxes : public EntryTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EntryUnaskedBoxes, TakeNoKeyTypedWithTheOneThatBroughtThemButTheOneOfAReader) {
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
              testsupport::fateOfAnswer(Comes::sometimes, delay, pace))
        << con().shown().back();
}

INSTANTIATE_TEST_SUITE_P(Delays, EntryUnaskedBoxes, testsupport::everyRowAtEachDelay(kUnaskedBoxes),
                         testsupport::namedByRowAndDelay(kUnaskedBoxes));

}  // namespace
}  // namespace zandor::showtest
