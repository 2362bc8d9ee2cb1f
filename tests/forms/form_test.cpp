#include <gtest/gtest.h>

#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {
namespace {

// A form of three text fields of five characters on rows 4..6, with a record of which field
// every read was on.
struct ThreeFields : ::testing::Test {
    ScriptedConsole con;
    Form form{con};
    std::vector<int> reads;

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            form.label(4 + i, 2, "Veld " + std::to_string(i + 1), 20);
            form.add(4 + i, 30, std::string("abc"), "@K XXXXX");
        }
        form.prepareField = [&](Field& f) { reads.push_back(form.numberOf(f)); };
    }
};

TEST_F(ThreeFields, PaintsLabelsAndValuesPadded) {
    form.paint();
    EXPECT_EQ(con.row(4).substr(2, 33), "Veld 1..............:       abc  ");
    EXPECT_EQ(std::get<std::string>(form.value(1)), "abc  ");
}

// An empty field shows where it is: its whole width is underlined, before it is read and
// after it was left; the labels are not.
TEST_F(ThreeFields, EveryFieldShowsItsWidthWhenEmpty) {
    form.value(2) = std::string(5, ' ');
    form.paint();
    auto underlined = [&](int row, int col) { return con.screen().cell(row, col).attr.underline; };
    for (int col = 30; col < 35; ++col) EXPECT_TRUE(underlined(5, col)) << col;
    EXPECT_FALSE(underlined(5, 35));
    EXPECT_FALSE(underlined(5, 2));
    con.keys({Key::Enter, Key::Enter, Key::Enter});
    ASSERT_TRUE(form.readFields(1, 3));
    EXPECT_TRUE(underlined(5, 34));
}

TEST_F(ThreeFields, UpOnTheFirstAndDownOnTheLastReadThatFieldAgain) {
    con.keys({Key::Up, Key::Down, Key::Down, Key::Down, Key::Enter});
    EXPECT_TRUE(form.readFields(1, 3));
    EXPECT_EQ(reads, (std::vector<int>{1, 1, 2, 3, 3}));
    EXPECT_EQ(form.current(), 4);
}

// PgDn used to end the loop without the field's check, so a refused value was stored.
TEST_F(ThreeFields, PgDnChecksTheFieldItLeavesAndEndsTheLoopAt1000) {
    int validations = 0;
    form.field(1).validator({[&](Field& f) { ++validations; return f.trimmed() != "xy"; }, "alles behalve xy"});
    con.type("xy");
    con.keys({Key::PgDn});  // refused: the field is read on
    con.keys({Key::Home});
    con.type("ok");
    con.keys({Key::PgDn});
    EXPECT_TRUE(form.readFields(1, 3));
    EXPECT_EQ(form.current(), 1000);
    EXPECT_FALSE(form.readsAgain());
    EXPECT_EQ(validations, 2);
    EXPECT_EQ(form.field(1).trimmed(), "ok");
    EXPECT_EQ(reads, (std::vector<int>{1})) << "the refusal kept the cursor in the field";
}

TEST_F(ThreeFields, EnterOnTheLastFieldEndsTheLoop) {
    con.keys({Key::Enter, Key::Enter, Key::Enter});
    EXPECT_TRUE(form.readFields(1, 3));
    EXPECT_EQ(reads, (std::vector<int>{1, 2, 3}));
}

TEST_F(ThreeFields, EscLeavesTheForm) {
    con.keys({Key::Enter});
    con.type("zz");
    con.keys({Key::Esc});
    EXPECT_FALSE(form.readFields(1, 3));
    EXPECT_EQ(form.field(2).trimmed(), "abc");
}

TEST_F(ThreeFields, EscInAPickListReadsTheFieldAgain) {
    int searches = 0;
    form.onSearch(2, [&](SearchBy order) {
        ++searches;
        EXPECT_EQ(order, SearchBy::name);
        // The form's keys are gone while the pick list runs.
        EXPECT_EQ(con.keyboard().binding(Key::Up), nullptr);
        EXPECT_EQ(ACHOICE(con, 10, 10, 12, 30, {"een", "twee"}), 0);
    });
    con.keys({Key::Enter, Key::F4, Key::Esc});  // Esc in the pick list
    con.keys({Key::Enter, Key::F4, Key::Enter});  // F4 means nothing on field 3
    EXPECT_TRUE(form.readFields(1, 3));
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(reads, (std::vector<int>{1, 2, 2, 3}));
}

TEST_F(ThreeFields, ASearchPutsTheChosenCodeInTheField) {
    form.onSearch(1, [&](SearchBy order) {
        EXPECT_EQ(order, SearchBy::code);
        const int chosen = ACHOICE(con, 10, 10, 12, 30, {"AAA", "BBB", "CCC"}, {}, BrowseInAchoice, 2);
        if (chosen > 0) form.value(1) = std::string(chosen == 2 ? "BBB  " : "?");
    });
    con.keys({Key::F6, Key::Enter, Key::Enter, Key::PgDn});
    EXPECT_TRUE(form.readFields(1, 3));
    EXPECT_EQ(form.field(1).trimmed(), "BBB");
    EXPECT_EQ(reads, (std::vector<int>{1, 1, 2}));
}

// F8 on field 2 says what the form does next; the keys after it show where the form went.
TEST(Form, AKeyHandlerSaysWhatHappensNext) {
    struct Case {
        const char* name;
        std::function<Next(Form&)> next;
        bool read;
        std::vector<int> reads;
        int current;  // 0: the form was left, where it stood does not matter
    };
    const std::vector<Case> cases = {
        {"stay", [](Form&) { return Next::stay(); }, true, {1, 2, 2, 3}, 4},
        {"to field 1", [](Form& f) { return Next::to(f.field(1)); }, true, {1, 2, 1, 2, 3}, 4},
        {"onward", [](Form&) { return Next::onward(); }, true, {1, 2, 3}, 4},
        {"leave", [](Form&) { return Next::leave(); }, false, {1, 2}, 0},
        {"save", [](Form&) { return Next::save(); }, true, {1, 2}, Form::Ended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedConsole con;
        Form form(con);
        std::vector<int> reads;
        for (int i = 0; i < 3; ++i) form.add(4 + i, 30, std::string("abc"), "@K XXXXX");
        form.prepareField = [&](Field& f) { reads.push_back(form.numberOf(f)); };
        form.onKey(Key::F8, [&] { return c.next(form); }, 2);
        con.keys({Key::Enter, Key::F8, Key::Enter, Key::Enter, Key::Enter});
        EXPECT_EQ(form.readFields(1, 3), c.read);
        EXPECT_EQ(reads, c.reads);
        if (c.current != 0) {
            EXPECT_EQ(form.current(), c.current);
        }
    }
}

// A window over the form: the read is over and the form's keys are gone while it runs; Esc in
// the window's own list reads the field again.
TEST_F(ThreeFields, AWindowKeyOpensItsWindowOverTheForm) {
    int opened = 0;
    form.bindWindowKey(Key::F8, [&] {
        ++opened;
        EXPECT_EQ(con.keyboard().binding(Key::Up), nullptr);
        EXPECT_EQ(ACHOICE(con, 10, 10, 12, 30, {"een", "twee"}), 0);
        return Next::stay();
    }, 2);
    con.keys({Key::Enter, Key::F8, Key::Esc, Key::Up, Key::Enter, Key::Enter, Key::Enter});
    EXPECT_TRUE(form.readFields(1, 3));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(reads, (std::vector<int>{1, 2, 2, 1, 2, 3}));
}

TEST_F(ThreeFields, TheCloseRequestLeavesTheFormEvenFromAPickList) {
    form.onSearch(2, [&](SearchBy) { EXPECT_EQ(ACHOICE(con, 10, 10, 12, 30, {"een"}), 0); });
    con.keys({Key::Enter, Key::F4, Key::CtrlQ});
    EXPECT_FALSE(form.readFields(1, 3));
    EXPECT_EQ(con.keyboard().lastKey(), Key::CtrlQ);
    EXPECT_EQ(reads, (std::vector<int>{1, 2}));
}

TEST_F(ThreeFields, DownClampsToTheLoopsOwnRange) {
    // A loop over fields 1..2 of a three-field form: Down on 2 reads 2 again.
    con.keys({Key::Down, Key::Down, Key::Enter});
    EXPECT_TRUE(form.readFields(1, 2));
    EXPECT_EQ(reads, (std::vector<int>{1, 2, 2}));
}

// Symptom: Up pressed in the confirmation question (or in any screen after the form) ran the
// form's UPREAD on a form that was no longer reading. Cause: bindings are process-wide and the
// form left them in force. Fix: the form's bindings belong to it and go when its field loop
// ends.
TEST_F(ThreeFields, NoBindingOutlivesTheForm) {
    form.bindKey(Key::F8, [] {});
    form.confirm = [&] {
        EXPECT_EQ(con.keyboard().binding(Key::Up), nullptr) << "the question runs without the form's keys";
        EXPECT_EQ(con.keyboard().binding(Key::F8), nullptr);
        return true;
    };
    con.keys({Key::PgDn});
    EXPECT_TRUE(form.run());
    for (int key : {Key::Up, Key::Down, Key::Tab, Key::ShiftTab, Key::PgDn, Key::PgUp, Key::F8}) {
        EXPECT_EQ(con.keyboard().binding(key), nullptr) << key;
    }
}

// Field 2 is read only while field 1 holds "J": the cursor passes it by both ways, and a value
// its check refuses does not hold up the screen while it is not read.
TEST_F(ThreeFields, AFieldReadOnlyWhenItsConditionHolds) {
    form.field(1).validator(yesNo());
    form.field(2).readOnlyWhen([this] { return form.field(1).trimmed() == "J"; }).validator(notEmpty());
    form.value(2) = std::string(5, ' ');
    con.type("N");
    con.keys({Key::Enter, Key::Up, Key::Down, Key::Enter});
    EXPECT_TRUE(form.readFields(1, 3));
    EXPECT_EQ(reads, (std::vector<int>{1, 3, 1, 3}));

    reads.clear();
    con.type("J");
    con.keys({Key::Enter, Key::PgDn});  // the empty field 2 is refused where PgDn left it
    con.type("ok");
    con.keys({Key::PgDn});
    EXPECT_TRUE(form.readFields(1, 3));
    EXPECT_EQ(reads, (std::vector<int>{1, 2}));
    EXPECT_EQ(form.field(2).trimmed(), "ok");
}

TEST_F(ThreeFields, AShownOnlyFieldLastEndsTheLoopAsEnterOnTheLast) {
    form.field(3).shownOnly();
    con.keys({Key::Enter, Key::Enter});
    EXPECT_TRUE(form.readFields(1, 3));
    EXPECT_EQ(reads, (std::vector<int>{1, 2}));
    EXPECT_EQ(form.current(), 4);
}

// A value whose checked state is cleared is checked again, though it did not change.
TEST_F(ThreeFields, AClearedCheckRunsAgainForTheSameValue) {
    int lookUps = 0;
    form.field(1).validator([&](Field&) { ++lookUps; return true; });
    con.keys({Key::Enter, Key::Up, Key::PgDn});
    EXPECT_TRUE(form.readFields(1, 3));
    EXPECT_EQ(lookUps, 1);
    form.field(1).clearChecked();
    EXPECT_EQ(form.firstRefused(1, 3), 0);
    EXPECT_EQ(lookUps, 2);
}

TEST_F(ThreeFields, NeeAtTheConfirmationReadsAgainWithTheTypedValues) {
    int asked = 0;
    form.confirm = [&] { return ++asked == 2; };
    con.type("new");
    con.keys({Key::PgDn});
    con.keys({Key::PgDn});
    EXPECT_TRUE(form.run());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(form.field(1).trimmed(), "new");
    EXPECT_EQ(con.row(4).substr(30, 5), "new  ");
}

TEST(Form, AFormInAWindowAsAWholeScreen) {
    ScriptedConsole con;
    con.screen().say(0, 0, "Hoofdmenu");
    con.screen().wopen(4, 10, 9, 50, true);
    con.screen().wbox(FrameDouble);
    Form form(con);
    form.text(-1, 2, " Gebruiker ");
    form.label(0, 1, "Naam", 12);
    form.label(1, 1, "Wachtwoord", 12);
    form.label(2, 1, "Bedrag", 12);
    form.label(3, 1, "Datum", 12);
    Field& name = form.add(0, 15, std::string("Piet"), "@K XXXXXXXXXX");
    form.add(1, 15, std::string("geheim"), "@K XXXXXXXXXX").masked();
    form.add(2, 15, 1234.5, "@K 9 999.99");
    form.add(3, 15, Date::fromYmd(2023, 5, 6), "@D");
    con.keys({Key::PgDn});
    EXPECT_TRUE(form.run());
    EXPECT_EQ(name.trimmed(), "Piet");
    std::vector<std::string> expected(25, std::string(80, ' '));
    expected[0] = "Hoofdmenu" + std::string(71, ' ');
    const std::string window[] = {
        "╔══ Gebruiker ══════════════════════════╗",
        "║ Naam........: Piet                    ║",
        "║ Wachtwoord..: ******                  ║",
        "║ Bedrag......: 1 234.50                ║",
        "║ Datum.......: 06-05-23                ║",
        "╚═══════════════════════════════════════╝",
    };
    for (int i = 0; i < 6; ++i) expected[4 + i] = std::string(10, ' ') + window[i] + std::string(29, ' ');
    std::string joined;
    for (int r = 0; r < 25; ++r) joined += (r ? "\n" : "") + expected[r];
    EXPECT_EQ(con.snapshot(), joined) << con.snapshot();
    con.screen().wclose();
    EXPECT_EQ(con.cells(4, 10, 5), "     ");
}

TEST(Form, TwoScreensWithPgUpAndPgDn) {
    ScriptedConsole con;
    Form form(con);
    for (int n = 1; n <= 10; ++n) form.add(2 + n, 40, std::string("x"), "@K X", {}, n <= 8 ? 1 : 2);
    std::vector<int> reads;
    form.prepareField = [&](Field& f) { reads.push_back(form.numberOf(f)); };
    std::vector<int> painted;
    form.paintScreen = [&](int page) {
        painted.push_back(page);
        con.screen().clear();
    };
    // Screen 1: PgDn. Screen 2: Up on field 9 stays, PgUp back to screen 1, PgDn, PgDn.
    con.keys({Key::PgDn, Key::Up, Key::PgUp, Key::PgDn, Key::Enter, Key::Enter});
    EXPECT_TRUE(form.run());
    EXPECT_EQ(painted, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(reads, (std::vector<int>{1, 9, 9, 1, 9, 10}));
    EXPECT_EQ(form.pageCount(), 2);
}

TEST(Form, PgUpOnTheFirstScreenShowsItAgain) {
    ScriptedConsole con;
    Form form(con);
    form.add(3, 40, std::string("x"), "@K X", {}, 1);
    form.add(4, 40, std::string("x"), "@K X", {}, 1);
    form.add(3, 40, std::string("x"), "@K X", {}, 2);
    std::vector<int> reads;
    form.prepareField = [&](Field& f) { reads.push_back(form.numberOf(f)); };
    con.keys({Key::Enter, Key::PgUp, Key::Enter, Key::Enter, Key::Esc});
    EXPECT_FALSE(form.run());
    EXPECT_EQ(reads, (std::vector<int>{1, 2, 1, 2, 3}));
}

TEST(Form, EndOfScreenChecksReadTheScreenAgain) {
    ScriptedConsole con;
    Form form(con);
    Field& code = form.add(3, 40, std::string("   "), "@K 999");
    int checks = 0;
    form.checkScreen = [&](int) {
        ++checks;
        return !code.trimmed().empty();
    };
    con.keys({Key::Enter});
    con.type("12");
    con.keys({Key::Enter});
    EXPECT_TRUE(form.run());
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(code.trimmed(), "12");
}

// A screen its check refuses is read again from the field the check names, and a Nee at the
// confirmation goes back to the screen the form names.
TEST(Form, ReadsAgainWhereTheCheckAndTheConfirmationSay) {
    ScriptedConsole con;
    Form form(con);
    form.add(3, 40, std::string("x"), "@K X", {}, 1);
    form.add(3, 40, std::string("x"), "@K X", {}, 2);
    Field& second = form.add(4, 40, std::string("x"), "@K X", {}, 2);
    std::vector<int> reads;
    form.prepareField = [&](Field& f) { reads.push_back(form.numberOf(f)); };
    bool refused = false;
    form.checkScreen = [&](int page) {
        if (page != 2 || refused) return true;
        refused = true;
        form.resumeAt = form.numberOf(second);
        return false;
    };
    int asked = 0;
    form.confirm = [&] { return ++asked == 2; };
    form.screenAfterNo = 2;
    con.keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    EXPECT_TRUE(form.run());
    EXPECT_EQ(reads, (std::vector<int>{1, 2, 3, 3, 2, 3}));
}

// Fields bound to a record: each field edits its member, which the screen may change between
// reads; a code keeps its normal form, and the normal form of a value that passed still counts
// as passed (its look-up does not run again when the screen is done).
TEST(Form, BoundFieldsEditTheRecordTheScreenKeeps) {
    struct Row {
        std::string group = "  ";
        Money price;
        std::string mark = std::string(6, ' ');
    } row;
    ScriptedConsole con;
    Form form(con);
    std::vector<std::string> looked;
    form.add(3, 10, &row.group, "@K 99", [&](Field&) {
        looked.push_back(row.group);  // the check sees the member as typed
        return row.group != "00";
    }).normalise([](const std::string& code) { return PADLEFT(AllTrim(REPLLEFT(AllTrim(code), ' ', '0')), 2); });
    Field& price = form.add(3, 20, &row.price, "9999.99");
    form.add(3, 30, &row.mark, "@K! XXXXXX");
    form.fieldLeft = [&](Field& left) {
        if (&left == &price) row.mark = "AB    ";  // the screen changes a member: the field shows it
    };
    form.paint();
    EXPECT_EQ(con.cells(3, 10, 2), "  ");
    con.type("5");
    con.keys({Key::Enter});
    con.type("12.5");
    con.keys({Key::Enter});
    con.keys({Key::End});
    con.type("c");
    con.keys({Key::Enter});
    ASSERT_TRUE(form.readFields(1, 3));
    EXPECT_EQ(row.group, " 5");
    EXPECT_EQ(looked, (std::vector<std::string>{"5 "}));
    EXPECT_EQ(row.price, Money::parse("12.50"));
    EXPECT_EQ(row.mark, "ABC   ");
    EXPECT_EQ(con.cells(3, 30, 6), "ABC   ");

    // Esc keeps what the member held.
    row.group = "7 ";
    form.paint();
    EXPECT_EQ(con.cells(3, 10, 2), "7 ");
    con.type("00");
    con.keys({Key::Esc});
    EXPECT_FALSE(form.readFields(1, 1));
    EXPECT_EQ(row.group, "7 ");
    EXPECT_EQ(std::get<std::string>(form.value(1)), "7 ");
}

}  // namespace
}  // namespace zandor
