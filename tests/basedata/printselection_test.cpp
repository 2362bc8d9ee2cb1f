// The print selection: marking codes one by one and all at once, and adding a code from the
// selection browse.
#include "basedata_fixture.hpp"
#include "platform/text/xbase.hpp"

namespace zandor::basedatatest {
namespace {

class PrintSelection : public BaseDataTest {
protected:
    void SetUp() override {
        BaseDataTest::SetUp();
        WorkArea& area = one().open(kKeurmArea);
        one().append(kKeurmArea, {{"KEURMCD", "   1"}, {"NAAM", "Aarts"}, {"AFDRUK", "N"}});
        one().append(kKeurmArea, {{"KEURMCD", "   2"}, {"NAAM", "*Bakker"}, {"AFDRUK", "N"}});
        deleted = one().append(kKeurmArea, {{"KEURMCD", "   3"}, {"NAAM", "Claessen"}, {"AFDRUK", "N"}});
        ASSERT_TRUE(area.goTo(deleted).ok());
        ASSERT_TRUE(area.lockRecord(deleted).ok() && area.deleteRecord().ok() && area.unlock().ok());
    }
    // The marks of all records in record order, deleted ones included.
    std::string marks() {
        WorkArea& area = app().db.area(kKeurmArea);
        std::string result;
        for (std::uint32_t r = 1; r <= area.lastRec(); ++r) {
            (void)area.goTo(r);
            result += area.text("AFDRUK");
        }
        return result;
    }
    std::uint32_t deleted = 0;
};

TEST_F(PrintSelection, SettingAllMarksEveryLiveCode) {
    // Item 3; the answer J; both questions Ja; then leave the menu.
    one().keys({'3', 'J', Key::Enter, 'J', 'J', Key::Esc});
    Ohc(app(), app().db.area(kKeurmArea));
    EXPECT_EQ(marks(), "JJN");  // withdrawn names included, the deleted record keeps its mark
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

TEST_F(PrintSelection, NeeToAQuestionWritesNothing) {
    one().keys({'3', 'J', Key::Enter, 'N', Key::Esc, Key::Esc});
    Ohc(app(), app().db.area(kKeurmArea));
    EXPECT_EQ(marks(), "NNN");
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

TEST_F(PrintSelection, JSetsAndEnterReversesTheMarkOfARow) {
    for (int type : {1, 2}) {
        app().user.m_BladerschermType = type;
        // Code order; the search as proposed; J on the first row (the cursor moves down), ENTER
        // on the second; then leave the browse, its search and the menu.
        one().keys({'1', Key::Enter, 'J', Key::Enter, Key::Esc, Key::Esc, Key::Esc});
        Ohc(app(), app().db.area(kKeurmArea));
        EXPECT_EQ(marks(), "JJN") << "type " << type;
        EXPECT_EQ(one().con.pendingKeys(), 0u) << "type " << type;
        // Once more: ENTER on the first row reverses it to N; J keeps the second.
        one().keys({'1', Key::Enter, Key::Enter, 'J', Key::Esc, Key::Esc, Key::Esc});
        Ohc(app(), app().db.area(kKeurmArea));
        EXPECT_EQ(marks(), "NJN") << "type " << type;
        WorkArea& area = app().db.area(kKeurmArea);
        for (std::uint32_t r = 1; r <= 2; ++r) {
            (void)area.goTo(r);
            ASSERT_TRUE(area.lockRecord(r).ok() && area.putText("AFDRUK", "N").ok() && area.unlock().ok());
        }
    }
}

// The answer is J or N, and the status line says so; the close request at the answer leaves
// the selection and its menu with nothing written.
TEST_F(PrintSelection, TheAnswerIsJOrNAndTheCloseRequestLeavesIt) {
    one().keys({'3', 'X', Key::Enter});
    try {
        Ohc(app(), app().db.area(kKeurmArea));
        ADD_FAILURE() << "the answer X was taken";
    } catch (const ScriptExhausted& waiting) {
        EXPECT_NE(std::string(waiting.what()).find("Toegestaan: J of N"), std::string::npos) << waiting.what();
    }
    one().keys({'3', Key::CtrlQ});
    Ohc(app(), app().db.area(kKeurmArea));
    EXPECT_EQ(marks(), "NNN");
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// The header bar reads "Wijzigen" apart from the title, and the key hint fits the screen with
// its screen type.
TEST_F(PrintSelection, TitleAndHintStandApartAndInFull) {
    one().keys({'1', Key::Enter});
    try {
        Ohc(app(), app().db.area(kKeurmArea));
        ADD_FAILURE() << "the selection ended";
    } catch (const ScriptExhausted&) {
    }
    const std::string bar = one().con.row(1);
    EXPECT_EQ(bar.substr(15, 8), "Wijzigen");
    EXPECT_EQ(bar.find("AfdrukselectieWijzigen"), std::string::npos);
    EXPECT_NE(bar.find("Afdrukselectie Keurmeesters"), std::string::npos) << bar;
    const std::string hint = one().con.row(23);
    const std::size_t at = hint.find("F10=Schermtype (");
    ASSERT_NE(at, std::string::npos) << hint;
    EXPECT_EQ(hint.substr(at + 17, 1), ")") << hint;
}

// Insert on an empty table opens the code form on a new record once and leaves no keys behind.
TEST_F(BaseDataTest, InsertOnAnEmptyTableAddsOneCode) {
    one().open(kSubshowArea);
    one().keys({'1', Key::Enter, Key::Ins});   // code order, the search, Ins in the empty browse
    one().enter("5");
    one().enter("Jeugd");
    one().enter("JGD");
    one().keys({'J'});                          // save; the form closes after it
    one().keys({Key::Esc, Key::Esc, Key::Esc}); // leave the browse, its search and the menu
    Ohc(app(), app().db.area(kSubshowArea));
    EXPECT_EQ(codes(kSubshowArea), std::vector<std::string>{" 5"});
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::basedatatest
