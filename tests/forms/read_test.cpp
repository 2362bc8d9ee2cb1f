#include <gtest/gtest.h>

#include "platform/forms/forms.hpp"
#include "platform/text/date.hpp"

namespace zandor {
namespace {

// One field read with typed keys; what the value holds afterwards.
struct TypedCase {
    const char* picture;
    Value initial;
    std::vector<int> keys;  // Enter is added
    Value expected;
};

std::vector<int> chars(std::string_view s) {
    std::vector<int> k;
    for (char c : s) k.push_back(static_cast<unsigned char>(c));
    return k;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string show(const Value& v) {
    if (auto s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
    if (auto n = std::get_if<double>(&v)) return std::to_string(*n);
    if (auto d = std::get_if<Date>(&v)) return DTOC(*d);
    return std::get<bool>(v) ? "true" : "false";
}

// The case's keys and Enter typed into one field read alone; what the value holds after.
Value typedInto(const TypedCase& c, int* lastKey = nullptr) {
    ScriptedConsole con;
    for (int k : c.keys) con.keys({k});
    con.keys({Key::Enter});
    Value v = c.initial;
    GetList list;
    list.add(Field(5, 10, v, c.picture));
    const int last = ZDREAD(con, list);
    if (lastKey) *lastKey = last;
    EXPECT_TRUE(list.empty());
    return v;
}

TEST(Read, EachPictureKindTyped) {
    const TypedCase cases[] = {
        {"@K XXXXX", std::string("abc  "), chars("xy"), std::string("xy   ")},
        {"XXXXX", std::string("abc  "), chars("x"), std::string("xbc  ")},
        {"@K XXXXX", std::string("abcde"), std::vector<int>{Key::Right} + chars("x"), std::string("axcde")},
        {"@K XXXXX", std::string("abcde"), {Key::End, Key::Backspace}, std::string("abce ")},
        {"@K XXXXX", std::string("abcde"), {Key::Del}, std::string("bcde ")},
        {"@! XXXXX", std::string("     "), chars("ab"), std::string("AB   ")},
        {"@K !XXXX", std::string("     "), chars("ab"), std::string("Ab   ")},
        {"@K 99", std::string("12"), chars("a5"), std::string("5 ")},
        {"@K! AAA", std::string("   "), chars("a1b"), std::string("AB ")},
        {"@K N", std::string(" "), chars("-7"), std::string("7")},
        {"@A!", std::string("ab"), chars("1c"), std::string("CB")},
        {"@K!R XXXX XXXX", std::string("nl91abna"), chars("be12kred"), std::string("BE12KRED")},
        {"@K XX-XX", std::string("ab-cd"), chars("wxyz"), std::string("wx-yz")},
        {"@KS5 XXXXXXXXXX", std::string("          "), chars("abcdefgh"), std::string("abcdefgh  ")},
        {"@K 9 999.99", 1234.5, chars("2500"), 2500.0},
        {"@K 9 999.99", 1234.5, chars("12.5"), 12.5},
        {"@K 9 999.99", 1234.5, {}, 1234.5},
        {"99 999", 0.0, chars("-12"), -12.0},
        {"9 999.99", 1234.5, {Key::Right, Key::Right, Key::Backspace}, 134.5},  // the 2 goes
        {"@K 999.99", 7.0, chars(".25"), 0.25},
        {"@D", Date{}, chars("010224"), Date::fromYmd(2024, 2, 1)},
        {"@K 99", Date::fromYmd(2023, 5, 6), chars("311223"), Date::fromYmd(2023, 12, 31)},
        {"@D", Date::fromYmd(2023, 5, 6), {Key::Del, Key::Del, Key::Del, Key::Del, Key::Del, Key::Del, Key::Del, Key::Del},
         Date{}},
        {"!", std::string("N"), chars("j"), std::string("J")},
        {"!", std::string("N"), {}, std::string("N")},
    };
    for (const auto& c : cases) {
        int last = 0;
        EXPECT_EQ(show(typedInto(c, &last)), show(c.expected)) << c.picture << " from " << show(c.initial);
        EXPECT_EQ(last, Key::Enter) << c.picture;
    }
}

// The editing keys beyond the cursor keys: words left and right, a word deleted, the rest
// of the field cleared, the field's changes undone, insert and overwrite.
TEST(Read, WordKeysClearUndoAndInsert) {
    const std::string name = "Piet de Boer";
    const TypedCase cases[] = {
        {"@K XXXXXXXXXXXX", name, {Key::CtrlRight, Key::CtrlY}, std::string("Piet        ")},
        {"@K XXXXXXXXXXXX", name, {Key::CtrlT}, std::string("de Boer     ")},
        {"@K XXXXXXXXXXXX", name, {Key::CtrlRight, Key::CtrlT}, std::string("Piet Boer   ")},
        {"@K XXXXXXXXXXXX", name, {Key::CtrlRight, Key::CtrlRight, Key::CtrlT}, std::string("Piet de     ")},
        {"@K XXXXXXXXXXXX", name, std::vector<int>{Key::CtrlRight, Key::CtrlRight} + chars("K"), std::string("Piet de Koer")},
        {"@K XXXXXXXXXXXX", name, std::vector<int>{Key::End, Key::CtrlLeft, Key::CtrlLeft} + chars("t"), std::string("Piet te Boer")},
        {"@K XXXXXXXXXXXX", name, std::vector<int>{Key::CtrlRight, Key::CtrlRight, Key::CtrlRight} + chars("s"), std::string("Piet de soer")},
        {"@K XXXXXXXXXXXX", name, chars("Jan") + std::vector<int>{Key::CtrlU}, name},
        {"XXXXXXXXXXXX", name, chars("Jan") + std::vector<int>{Key::CtrlU} + chars("K"), std::string("Kiet de Boer")},
        {"@K 9 999.99", 1234.5, chars("12") + std::vector<int>{Key::CtrlU}, 1234.5},
        {"@K 9 999.99", 1234.5, {Key::CtrlY}, 0.0},
        {"XXXXXXXXXXXX", name, std::vector<int>{Key::Ins} + chars("A "), std::string("A Piet de Bo")},
        {"XXXXXXXXXXXX", name, std::vector<int>{Key::Ins, Key::Ins} + chars("Z"), std::string("Ziet de Boer")},
    };
    for (const auto& c : cases) {
        std::string keys;
        for (int k : c.keys) keys += std::to_string(k) + " ";
        EXPECT_EQ(show(typedInto(c)), show(c.expected)) << c.picture << " keys " << keys;
    }
}

// Symptom: a postcode of eight characters read through a picture of seven lost its last
// character, even when the user only pressed Enter. Cause: the edit buffer has the template's
// width and was stored back whole. Fix: a field stores only when it was edited, and keeps the
// part of the value beyond its template.
TEST(Read, AValueLongerThanItsTemplateKeepsItsTail) {
    const TypedCase cases[] = {
        {"@K! XXXXXXX", std::string("1234 AB9"), {}, std::string("1234 AB9")},
        {"@K! XXXXXXX", std::string("1234 AB9"), chars("5678 cd"), std::string("5678 CD9")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(show(typedInto(c)), show(c.expected)) << c.picture << " with " << c.keys.size() << " keys";
    }
}

TEST(Read, InsertModeScrollingAndShownForm) {
    ScriptedConsole con;
    con.keyboard().setInsertMode(true);
    con.keys({Key::Right});
    con.type("x");
    con.keys({Key::Enter});
    Value v = std::string("abc  ");
    GetList list;
    list.add(Field(2, 0, v, "XXXXX"));
    ZDREAD(con, list);
    EXPECT_EQ(std::get<std::string>(v), "axbc ");

    // "@S5": ten characters shown in five columns, scrolled to the cursor while typing.
    con.keyboard().setInsertMode(false);
    Value w = std::string(10, ' ');
    con.type("abcdefgh");
    con.keys({Key::Enter});
    list.add(Field(3, 0, w, "@KS5 XXXXXXXXXX"));
    ZDREAD(con, list);
    EXPECT_EQ(con.row(3).substr(0, 6), "abcde ");  // shown from its start once left

    // Numbers and the IBAN picture as they stand on the screen.
    Value amount = 1234.5;
    Value iban = std::string("NL91ABNA0417164300");
    Field(4, 0, amount, "@K 9 999.99").display(con.screen());
    Field(5, 0, iban, "@K!R XXXX XXXX XXXX XXXX XX").display(con.screen());
    EXPECT_EQ(con.row(4).substr(0, 9), "1 234.50 ");
    EXPECT_EQ(con.row(5).substr(0, 23), "NL91 ABNA 0417 1643 00 ");
}

TEST(Read, EscLeavesTheValueAndRunsNoValidation) {
    ScriptedConsole con;
    con.type("xyz");
    con.keys({Key::Esc});
    Value v = std::string("abc  ");
    int validations = 0;
    GetList list;
    list.add(Field(5, 10, v, "@K XXXXX", [&](Field&) { ++validations; return false; }));
    EXPECT_EQ(ZDREAD(con, list), Key::Esc);
    EXPECT_EQ(std::get<std::string>(v), "abc  ");
    EXPECT_EQ(validations, 0);
    EXPECT_EQ(con.keyboard().lastKey(), Key::Esc);
}

TEST(Read, ARefusingValidationKeepsTheField) {
    ScriptedConsole con;
    con.type("x");
    con.keys({Key::Enter});  // refused: not J or N
    con.type("J");
    con.keys({Key::Enter});
    Value v = std::string("N");
    std::vector<std::string> seen;
    GetList list;
    list.add(Field(5, 10, v, "!", [&](Field& f) {
        seen.push_back(f.text());
        return f.text() == "J" || f.text() == "N";
    }));
    ZDREAD(con, list);
    EXPECT_EQ(std::get<std::string>(v), "J");
    EXPECT_EQ(seen, (std::vector<std::string>{"X", "J"}));
}

TEST(Read, AnImpossibleDateCannotBeLeft) {
    ScriptedConsole con;
    con.type("310224");
    con.keys({Key::Enter, Key::Home});
    con.type("29");
    con.keys({Key::Enter});
    Value v = Date{};
    GetList list;
    list.add(Field(5, 10, v, "@D"));
    ZDREAD(con, list);
    EXPECT_EQ(std::get<Date>(v), Date::fromYmd(2024, 2, 29));
}

TEST(Read, TypingPastTheEndLeavesTheFieldOnlyWithConfirmOff) {
    ScriptedConsole con;
    con.keyboard().setConfirm(false);
    con.type("j");
    Value v = std::string("N");
    GetList list;
    list.add(Field(5, 10, v, "!"));
    EXPECT_EQ(ZDREAD(con, list), 'j');
    EXPECT_EQ(std::get<std::string>(v), "J");

    con.keyboard().setConfirm(true);
    con.type("n");
    con.keys({Key::Enter});
    list.add(Field(5, 10, v, "!"));
    EXPECT_EQ(ZDREAD(con, list), Key::Enter);
    EXPECT_EQ(std::get<std::string>(v), "N");
}

TEST(Read, BoundKeysSeeTheTypedValueAndMayEndTheRead) {
    ScriptedConsole con;
    Value v = std::string("     ");
    GetList list;
    KeyBindingScope keys(con.keyboard());
    std::string seenByF2;
    keys.bind(Key::F2, [&] { seenByF2 = std::get<std::string>(v); });
    keys.bind(Key::F4, [&] { v = std::string("CODE1"); });  // a pick list that chose a code
    keys.bind(Key::PgDn, [&] { READKILL(list); list.clear(); });
    con.type("ab");
    con.keys({Key::F2, Key::F4});
    con.keys({Key::Home});  // the field took up the chosen code
    con.type("z");
    con.keys({Key::PgDn});
    list.add(Field(5, 10, v, "@K XXXXX"));
    EXPECT_EQ(ZDREAD(con, list), Key::PgDn);
    EXPECT_EQ(seenByF2, "ab   ");
    EXPECT_EQ(std::get<std::string>(v), "zODE1") << "the read ended by a handler keeps what was typed";
    EXPECT_TRUE(list.empty());
}

TEST(Read, AValidationMayEndTheReadItself) {
    // A look-up validation that opens a pick list ends the running read and asks for the field
    // to be read again: the other fields of the list are not reached.
    ScriptedConsole con;
    Value first = std::string("BAR ");
    Value second = std::string("    ");
    GetList list;
    list.add(Field(3, 10, first, "@K XXXX", [&](Field&) {
        READKILL(list);
        list.clear();
        con.keyboard().stuff(Key::Enter);
        return true;
    }));
    list.add(Field(4, 10, second, "@K XXXX"));
    con.keys({Key::Enter});
    ZDREAD(con, list);
    EXPECT_EQ(con.keyboard().inkey(), Key::Enter) << "the Enter the pick list left waits";
}

TEST(Read, SeveralFieldsInOneRead) {
    ScriptedConsole con;
    Value name = std::string("    ");
    Value password = std::string("    ");
    Value number = 0.0;
    GetList list;
    list.add(Field(3, 10, name, "@K XXXX"));
    list.add(Field(4, 10, password, "@K XXXX").masked());
    list.add(Field(5, 10, number, "99"));
    con.keys({Key::Up});  // on the first field: stays
    con.type("Piet");    // past the end with confirm on: stays
    con.keys({Key::Down});
    con.type("geh");
    con.keys({Key::Enter});
    con.type("7");
    con.keys({Key::Down});  // on the last field: stays
    con.keys({Key::Up});
    con.keys({Key::Enter});  // back on the password, unchanged
    con.keys({Key::Enter});  // the last field: the read ends
    EXPECT_EQ(ZDREAD(con, list), Key::Enter);
    EXPECT_EQ(std::get<std::string>(name), "Piet");
    EXPECT_EQ(std::get<std::string>(password), "geh ");
    EXPECT_EQ(std::get<double>(number), 7.0);
    EXPECT_EQ(con.row(4).substr(10, 4), "*** ");
    EXPECT_EQ(con.row(5).substr(10, 2), " 7");
}

// Byte 128 is the capital C with cedilla of the data: typed, it is kept. A character the data
// have no byte for (the euro sign, an "o" with a double acute) is refused with a message that
// names it, and the rest of what was typed is kept.
TEST(Read, TheCapitalCedillaIsKeptAndACharacterWithoutAByteIsRefusedByName) {
    struct Case {
        const char* typed;  // UTF-8
        std::string stored;
        const char* told;   // on the status line while the field is read; "" for nothing
    };
    const Case cases[] = {
        {"\u00C7elik", "\x80" "elik     ", ""},
        {"12\u20AC", "12        ", "Het euroteken (\u20AC) kan niet worden opgeslagen; schrijf EUR"},
        {"Erd\u0151s", "Erds      ", "Het teken U+0151 kan niet worden opgeslagen (niet in tekenset 850)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedConsole con;
        con.type(c.typed);
        con.keys({Key::Enter});
        std::string statusLine;  // as the check on leaving sees it
        Value name = std::string(10, ' ');
        GetList list;
        list.add(Field(3, 10, name, "@K XXXXXXXXXX", [&](Field&) {
            statusLine = con.row(24);
            return true;
        }));
        ZDREAD(con, list);
        EXPECT_EQ(std::get<std::string>(name), c.stored);
        if (*c.told == '\0') {
            EXPECT_EQ(statusLine.find_first_not_of(' '), std::string::npos) << statusLine;
        } else {
            EXPECT_NE(statusLine.find(c.told), std::string::npos) << statusLine;
        }
    }
}


}  // namespace
}  // namespace zandor

namespace zandor {
namespace {

// xterm's default Alt key sends the letter with its eighth bit set. Where the form binds that
// Alt key and the field does not want the character, the key is Alt with the letter; a field
// that wants the character (a name with an e acute) gets it as typed.
TEST(Read, ALetterWithItsEighthBitSetIsAltWhereTheFieldDoesNotWantIt) {
    struct Case {
        const char* typed;  // as the terminal sends it
        const char* picture;
        bool alt;           // taken as Alt+W or Alt+I, the value unchanged
    } cases[] = {
        {"\u00F7", "@K XXXXX", true},   // Alt+W: the division sign is no letter
        {"\u00D7", "@K XXXXX", true},   // Alt+Shift+W
        {"\u00E9", "@K 99999", true},   // Alt+I in a number field
        {"\u00E9", "@K XXXXX", false},  // a name typed with an e acute
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedConsole con;
        Value v = std::string("     ");
        GetList list;
        KeyBindingScope keys(con.keyboard());
        int altPressed = 0;
        keys.bind(Key::AltW, [&] { altPressed = Key::AltW; });
        keys.bind(Key::AltI, [&] { altPressed = Key::AltI; });
        con.type(c.typed);
        con.keys({Key::Enter});
        list.add(Field(5, 10, v, c.picture));
        ZDREAD(con, list);
        EXPECT_EQ(altPressed != 0, c.alt);
        EXPECT_EQ(std::get<std::string>(v) == "     ", c.alt) << std::get<std::string>(v);
    }
}

}  // namespace
}  // namespace zandor
