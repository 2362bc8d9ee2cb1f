/*
 * Runs the pick list on a scripted console, with the keys queued before each call because the list
 * reads them until it returns. The tests check the answer, which counts items from 1 and is 0 when
 * nothing was chosen, along with the painted rows and the last key.
 */
#include <gtest/gtest.h>

#include "platform/forms/forms.hpp"

namespace zandor {
namespace {

TEST(AChoice, EnterChoosesAndTheListEndsAtTheFirstEmptyText) {
    ScriptedConsole con;
    const std::vector<std::string> texts{"een", "twee", "drie", "", "verborgen"};
    con.keys({Key::End, Key::Enter});
    EXPECT_EQ(ACHOICE(con, 3, 1, 18, 40, texts, {}, BrowseInAchoice), 3);
    EXPECT_EQ(con.row(3).substr(1, 6), "een   ");
    // The empty fourth text would stand on row 6; "verborgen" after it is neither painted nor
    // reached by End.
    EXPECT_EQ(con.row(6).substr(1, 9), "         ");
    EXPECT_EQ(con.keyboard().lastKey(), Key::Enter);
}

TEST(AChoice, LinesThatCannotBeChosenAreSkipped) {
    ScriptedConsole con;
    const std::vector<std::string> texts{"a", "b", "c", "d"};
    const std::vector<bool> flags{false, true, false, true};
    con.keys({Key::Down, Key::Down, Key::Up, Key::Up, Key::Enter});
    EXPECT_EQ(ACHOICE(con, 3, 1, 10, 40, texts, flags, {}, 1), 2);
    con.keys({Key::Enter});
    // A start on item 3, which cannot be chosen, moves on to 4, not back to 2.
    EXPECT_EQ(ACHOICE(con, 3, 1, 10, 40, texts, flags, {}, 3), 4);
}

TEST(AChoice, EscGivesZeroWithLastKey27) {
    ScriptedConsole con;
    con.keys({Key::Down, Key::Esc});
    EXPECT_EQ(ACHOICE(con, 3, 1, 10, 40, {"a", "b"}), 0);
    EXPECT_EQ(con.keyboard().lastKey(), Key::Esc);
}

TEST(AChoice, WaitsForAKeyWhenNothingCanBeChosen) {
    ScriptedConsole con;
    con.keys({'x'});
    EXPECT_EQ(ACHOICE(con, 3, 1, 10, 40, {"a", "b"}, {false, false}), 0);
    // The key was consumed, so the list waited before giving 0.
    EXPECT_EQ(con.pendingKeys(), 0u);
    EXPECT_EQ(con.row(4).substr(1, 2), "b ");
}

TEST(AChoice, ScrollsAndHandsOtherKeysToTheHandler) {
    ScriptedConsole con;
    std::vector<std::string> texts;
    for (int i = 1; i <= 30; ++i) texts.push_back("regel " + std::to_string(i));
    std::vector<std::pair<int, int>> seen;
    auto handler = [&](int key, int item) {
        seen.emplace_back(key, item);
        if (key == Key::Del) return AChoiceAnswer::Select;  // as a coupled list does
        return BrowseInAchoice(key, item);
    };
    con.keys({Key::PgDn, Key::Down, 'q', Key::Del});
    // Rows 3 to 7 hold five items: PgDn goes from 1 to 6, Down to 7.
    EXPECT_EQ(ACHOICE(con, 3, 1, 7, 40, texts, {}, handler, 1), 7);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{'q', 7}, {Key::Del, 7}}));
    EXPECT_EQ(con.row(7).substr(1, 8), "regel 7 ");
    EXPECT_EQ(con.row(3).substr(1, 8), "regel 3 ");
}

}  // namespace
}  // namespace zandor
