#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "platform/console/console.hpp"

namespace zandor {
namespace {

TEST(Keys, AltLettersAsTheConsoleNumbersThem) {
    const std::pair<char, int> cases[] = {{'Q', 272}, {'w', 273}, {'R', 275}, {'I', 279}, {'O', 280},
                                          {'P', 281}, {'A', 286}, {'G', 290}, {'K', 293}, {'L', 294},
                                          {'Z', 300}, {'C', 302}, {'v', 303}, {'M', 306}};
    for (auto [letter, code] : cases) {
        ASSERT_TRUE(Key::alt(letter).has_value()) << letter;
        EXPECT_EQ(*Key::alt(letter), code) << letter;
        EXPECT_EQ(Key::altLetter(code), static_cast<char>(std::toupper(letter))) << letter;
    }
    EXPECT_FALSE(Key::alt('1').has_value());
    EXPECT_EQ(Key::altLetter(282), 0);  // between P and A no letter
}

TEST(Keyboard, StuffedKeysComeFirstAndBecomeTheLastKey) {
    ScriptedConsole con;
    con.keys({'a'});
    Keyboard& kb = con.keyboard();
    kb.stuff({Key::Ins, Key::CtrlN});
    kb.stuff("7");
    EXPECT_EQ(kb.inkey(), Key::Ins);
    EXPECT_EQ(kb.lastKey(), Key::Ins);
    EXPECT_EQ(kb.waitKey(), Key::CtrlN);
    EXPECT_EQ(kb.inkey(), '7');
    EXPECT_EQ(kb.inkey(), 'a');
    EXPECT_EQ(kb.inkey(), 0);  // looking finds nothing, and the last key stays
    EXPECT_EQ(kb.lastKey(), 'a');
    kb.setLastKey(65);
    EXPECT_EQ(kb.lastKey(), 65);
    kb.stuff(Key::Down);
    kb.clearTypeAhead();
    EXPECT_EQ(kb.inkey(), 0);
    EXPECT_EQ(kb.inkey(0.1), 0);  // a timed wait ends by itself
}

// Work left for after the screen is shown runs once, when the screen the user waits for is
// out and before his key is read; with a key the program stuffed, before that key is handed.
TEST(Keyboard, WorkLeftForAfterTheScreenIsShownRunsOnceBeforeTheNextKey) {
    ScriptedConsole con;
    Keyboard& kb = con.keyboard();
    con.keys({'a', 'b'});
    std::vector<int> presentsAtRun;
    kb.afterShown([&] { presentsAtRun.push_back(con.script().presentCount()); });
    const int before = con.script().presentCount();
    EXPECT_EQ(kb.waitKey(), 'a');
    ASSERT_EQ(presentsAtRun.size(), 1u);
    EXPECT_EQ(presentsAtRun[0], before + 1);  // the screen was shown first
    EXPECT_EQ(kb.waitKey(), 'b');
    EXPECT_EQ(presentsAtRun.size(), 1u);  // once

    kb.afterShown([&] { presentsAtRun.push_back(-1); });
    kb.stuff('c');
    EXPECT_EQ(kb.inkey(), 'c');
    EXPECT_EQ(presentsAtRun.size(), 2u);
}

TEST(Keyboard, AWaitWithoutKeysFailsNamingTheScreen) {
    ScriptedConsole con;
    con.screen().say(0, 30, "Kleurinstellingen");
    try {
        con.keyboard().waitKey();
        FAIL() << "a wait without keys must not return";
    } catch (const ScriptExhausted& e) {
        EXPECT_NE(std::string(e.what()).find("Kleurinstellingen"), std::string::npos) << e.what();
    }
    // A screen that keeps waiting a tenth of a second for a key that never comes is
    // stopped too.
    EXPECT_THROW(
        {
            for (;;) con.keyboard().inkey(0.1);
        },
        ScriptExhausted);
}

TEST(Keyboard, BindingsBelongToTheirScope) {
    ScriptedConsole con;
    Keyboard& kb = con.keyboard();
    int outer = 0, inner = 0;
    KeyBindingScope outerScope(kb);
    outerScope.bind(Key::F4, [&] { ++outer; });
    {
        KeyBindingScope innerScope(kb);
        innerScope.bind(Key::F4, [&] { ++inner; });
        innerScope.bind(Key::F6, [&] { ++inner; });
        (*kb.binding(Key::F4))();
        EXPECT_EQ(inner, 1);
    }
    ASSERT_NE(kb.binding(Key::F4), nullptr);
    (*kb.binding(Key::F4))();
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(kb.binding(Key::F6), nullptr);
    outerScope.clear();  // CLEARFTOETSEN
    EXPECT_EQ(kb.binding(Key::F4), nullptr);
}

TEST(Keyboard, SleepGoesThroughTheBackEnd) {
    ScriptedConsole con;
    con.keyboard().sleep(2.5);
    EXPECT_DOUBLE_EQ(con.script().slept(), 2.5);
}

}  // namespace
}  // namespace zandor
