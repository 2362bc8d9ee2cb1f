// Setting cards back to be printed again: the browse of the print marks (Enter turns a mark
// over, J and N set it) and every number at once.
#include <gmock/gmock.h>

#include "platform/zandor/zandor.hpp"
#include "sales/cards/cards_fixture.hpp"

namespace zandor::salestest {
namespace {

class ReprintMarks : public CardsTest {};

TEST_F(ReprintMarks, EnterTurnsAMarkOverAndJSetsItToBePrinted) {
    setMark(single, "X");  // left by a card run that did not finish
    setMark(group, "J");
    setMark(pair, "J");
    // Cage order; the search on the first record (the one without cages); down to cage 5.
    con().keys({'2', Key::Enter, Key::Down, Key::Enter, 'J', 'n', Key::Esc, Key::Esc, Key::Esc});
    TThvab(app());
    EXPECT_TRUE(con().showed("Ja\u2502 5 "));     // cards of an unfinished run are to be printed
    EXPECT_TRUE(con().showed("- \u2502 12 "));    // printed
    EXPECT_EQ(mark(single), "J");   // Enter on "X": printed
    EXPECT_EQ(mark(group), "N");    // J: to be printed again
    EXPECT_EQ(mark(pair), "J");     // n: printed
    EXPECT_EQ(mark(empty), "N");
    EXPECT_FALSE(vrk().isLocked(single));
}

TEST_F(ReprintMarks, EveryNumberSetBackAfterBothQuestions) {
    for (std::uint32_t r : {single, group, pair}) setMark(r, "J");
    con().keysOnlyForWaits();
    con().keys({'N'});  // the first question
    tthvac(app());
    con().keys({'J', 'N'});  // the second
    tthvac(app());
    EXPECT_EQ(mark(single), "J");

    con().keys({'J', 'J', Key::Enter});  // both, "Klaar!"
    tthvac(app());
    for (std::uint32_t r : {single, group, pair, empty}) EXPECT_EQ(mark(r), "N");
    EXPECT_TRUE(con().showed("Klaar!"));
    EXPECT_FALSE(vrk().fileLocked());
}

}  // namespace
}  // namespace zandor::salestest
