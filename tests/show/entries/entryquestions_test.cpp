// The questions the entries form asks after the clerk's own key, every time he presses it: the
// exhibitor panel's after its last field, the row's save after the Enter that ends the row, the
// fee panel's save, the cage number's. Each takes the J he types with that key, or at any
// delay after it, at once: without a beep, and what it confirms is stored. (They had taken it
// only after a second and a half of stillness: a row a J and a beep dearer, or that wait.)
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/zandor/app/users.hpp"
#include "show/entries/entryinput.hpp"
#include "entry_fixture.hpp"

namespace zandor::showtest {
namespace {

class EntryQuestions;

// A question of the form: the keys up to its J and on until the screen is left, and what the
// J stored.
struct EntryQuestion {
    const char* name;  // of the test
    const char* question;
    std::function<void(EntryQuestions&, int delay)> type;
    std::function<std::string(EntryQuestions&)> stored;
    const char* expected;
};

class EntryQuestions : public EntryTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
public:
    void SetUp() override {
        EntryTest::SetUp();
        ASSERT_TRUE(setFinanceRights(app(), false));  // the fee panel open to every user
    }
    // The clerk types these keys blind from his form, 120 ms a key, the last of them the key
    // that asks; then his J, `delay` ms after it.
    void typedThenJ(const std::string& keys, int delay) {
        con().typeBlind(120, {keys});
        con().typeBlind(delay, {"J"});
    }
    // The exhibitor panel of exhibitor 1 answered deliberately: consent J, then the fees or not.
    void panel(bool fees = false) {
        for (const char* typed : {"1", "J", "N", fees ? "J" : "N"}) enter(typed);
        one().keys({'J'});
    }
    void rowUpToTheClass() {
        for (const char* typed : {"10", "3", "12", "", "12", "5"}) enter(typed);
    }
    using EntryTest::con;
    using EntryTest::enter;
    using EntryTest::field;
    using EntryTest::one;
    using EntryTest::rows;
};

const EntryQuestion kQuestions[] = {
    {"ExhibitorPanel", "Is dit de juiste inzender",
     [](EntryQuestions& t, int delay) {
         t.typedThenJ("1\rJ\rN\rN\r", delay);  // the panel's last field ends with Enter
         t.one().keys({Key::Esc});
     },
     [](EntryQuestions& t) { return t.field(kInzArea, 1, "AVG_TT"); }, "J"},
    {"Row", "Zijn de ingevoerde gegevens juist, the row",
     [](EntryQuestions& t, int delay) {
         t.panel();
         t.typedThenJ("10\r3\r12\r\r12\r5\rNL-1\rN\r", delay);  // the Enter that ends the row
         t.one().keys({Key::Esc});
     },
     [](EntryQuestions& t) { return std::to_string(t.rows(kCatArea, {"MERK"}).size()); }, "1"},
    {"FeePanel", "Zijn de ingevoerde gegevens juist, the fee panel",
     [](EntryQuestions& t, int delay) {
         t.panel(true);
         t.typedThenJ("12.50\r3\r4\r", delay);
         t.one().keys({Key::Esc});
     },
     [](EntryQuestions& t) { return AllTrim(t.field(kFinArea, 1, "TOTAAL")); }, "19.50"},
    {"CageNumber", "Is dit kooinummer juist",
     [](EntryQuestions& t, int delay) {
         t.panel();
         t.rowUpToTheClass();
         t.one().keys({Key::AltO});
         t.typedThenJ("123\rA\r", delay);
         t.one().keys({Key::Enter});  // "Vergeet niet ..."
         t.enter("NL-5");
         t.enter("N");
         t.one().keys({'J', Key::Esc});
     },
     [](EntryQuestions& t) { return AllTrim(t.field(kCatArea, 1, "KOOI")); }, "123A"},
};

TEST_P(EntryQuestions, TakesTheJTypedWithItsKeyOrAtAnyDelay) {
    const auto [which, delay] = GetParam();
    const EntryQuestion& q = kQuestions[which];
    SCOPED_TRACE(std::string(q.question) + ", J " + std::to_string(delay) + " ms after the key that asks");
    q.type(*this, delay);
    EXPECT_NO_THROW(TTba(app())) << "the question stood after the J";
    EXPECT_EQ(q.stored(*this), q.expected);
    EXPECT_EQ(con().beeps(), 0);
    EXPECT_FALSE(con().showed("telt niet"));
}

INSTANTIATE_TEST_SUITE_P(Delays, EntryQuestions, testsupport::everyRowAtEachDelay(kQuestions),
                         testsupport::namedByRowAndDelay(kQuestions, "J", "msLater"));

// The clerk who reads the question and takes its proposal, Ja, with Enter: the keys up to the
// one that asks typed at his pace, his Enter a pause after it that no key of his stream leaves,
// more than five thirds of his last gap (the panel and the row at 0.7 s a key, both 1.2 s). His
// Enter is taken at the first press, without a beep. The same Enter typed on at his pace (the
// next row's first field skipped) answers nothing: it goes with a beep, and his deliberate J
// answers.
struct ReadersEnterQuestion {
    const char* name;  // of the test
    std::function<void(EntryQuestions&, bool deliberate)> type;
    std::function<std::string(EntryQuestions&)> stored;
    const char* expected;
};

// The keys up to the one that asks at `pace`, the Enter 1.2 s after it or at his pace, and the
// J he then types deliberately when the Enter went.
void typedThenEnter(EntryQuestions& t, int pace, std::initializer_list<std::string_view> keys, bool deliberate) {
    t.con().typeBlind(pace, keys);
    t.con().typeBlind(deliberate ? 1200 : pace, {"\r"});
    if (!deliberate) t.one().keys({'J'});
}

// The panel read 1.2 s after it came, exhibitor 1's code, its Enter `codeMs` after it and PgDn
// `lookMs` after that (a look at the panel as it fills), and his Enter `enterMs` after PgDn; typed
// on, it comes together with the PgDn.
std::function<void(EntryQuestions&, bool)> panelReadThenEnter(int enterMs, int lookMs = 60, int codeMs = 60) {
    return [enterMs, lookMs, codeMs](EntryQuestions& t, bool deliberate) {
        t.con().typeBlind(1200, {"1"});
        t.con().typeBlind(codeMs, {"\r"});
        t.con().typeBlind(lookMs, {"\x1b[6~"});
        t.con().typeBlind(deliberate ? enterMs : 0, {"\r"});
        if (!deliberate) t.one().keys({'J'});
        t.one().keys({Key::Esc});
    };
}
// The panel typed at 120 ms a key, read 3 s, then PgDn, and his Enter `enterMs` after it: the
// pause to read leaves his pace as he typed.
std::function<void(EntryQuestions&, bool)> panelTypedReadThenPgDn(int enterMs) {
    return [enterMs](EntryQuestions& t, bool deliberate) {
        t.con().typeBlind(120, {"1\rJ\rN\rN"});
        t.con().typeBlind(3000, {"\x1b[6~"});
        t.con().typeBlind(deliberate ? enterMs : 0, {"\r"});
        if (!deliberate) t.one().keys({'J'});
        t.one().keys({Key::Esc});
    };
}
// The exhibitor the entries form went on with once the panel was confirmed.
std::string panelLeft(EntryQuestions& t) { return t.con().showed("(1) P. Jansen") ? "P. Jansen" : ""; }

const ReadersEnterQuestion kReadersEnter[] = {
    {"ExhibitorPanelAfterPgDn",
     [](EntryQuestions& t, bool deliberate) {
         typedThenEnter(t, 700, {"1\rJ\rN\rN", "\x1b[6~"}, deliberate);  // "Is dit de juiste inzender?"
         t.one().keys({Key::Esc});
     },
     [](EntryQuestions& t) { return t.field(kInzArea, 1, "AVG_TT"); }, "J"},
    {"RowAfterItsLastEnter",
     [](EntryQuestions& t, bool deliberate) {
         t.panel();
         typedThenEnter(t, 700, {"10\r3\r12\r\r12\r5\rNL-1\rN\r"}, deliberate);  // "Zijn de ingevoerde gegevens juist?"
         t.one().keys({Key::Esc});
     },
     [](EntryQuestions& t) { return std::to_string(t.rows(kCatArea, {"MERK"}).size()); }, "1"},
    // The panel read 1.2 s after it came, then a short code and its Enter at 60 ms a key, PgDn,
    // and the question read 0.7 or 1.2 s: his pace is that of the short code, not of his reading.
    {"ExhibitorPanelReadThenEnter700msAfterPgDn", panelReadThenEnter(700), panelLeft, "P. Jansen"},
    {"ExhibitorPanelReadThenEnter1200msAfterPgDn", panelReadThenEnter(1200), panelLeft, "P. Jansen"},
    // A look of 0.3 s at the panel as it fills before PgDn; the code, Enter and PgDn a second apart
    // and the Enter 1.6 s after PgDn; the panel read 3 s before PgDn.
    {"ExhibitorPanelLookedAtThenEnter700msAfterPgDn", panelReadThenEnter(700, 300), panelLeft, "P. Jansen"},
    {"ExhibitorPanelLookedAtThenEnter1200msAfterPgDn", panelReadThenEnter(1200, 300), panelLeft, "P. Jansen"},
    {"ExhibitorPanelASecondAKeyThenEnter1600msAfterPgDn", panelReadThenEnter(1600, 1000, 1000), panelLeft, "P. Jansen"},
    {"ExhibitorPanelReadBeforePgDnThenEnter700ms", panelTypedReadThenPgDn(700), panelLeft, "P. Jansen"},
    {"ExhibitorPanelReadBeforePgDnThenEnter1200ms", panelTypedReadThenPgDn(1200), panelLeft, "P. Jansen"},
};

class ReadersEnter : public EntryQuestions {};

TEST_P(ReadersEnter, IsTakenAtTheFirstPressAndAnEnterTypedOnIsNot) {
    const auto [which, deliberate] = GetParam();
    const ReadersEnterQuestion& q = kReadersEnter[which];
    SCOPED_TRACE(std::string(q.name) + (deliberate ? ", Enter after a pause" : ", Enter typed on"));
    q.type(*this, deliberate != 0);
    EXPECT_NO_THROW(TTba(app())) << "the question stood after the answer";
    EXPECT_EQ(q.stored(*this), q.expected);
    EXPECT_EQ(con().beeps(), deliberate ? 0 : 1);
    EXPECT_EQ(con().showed("telt niet"), !deliberate);
}

INSTANTIATE_TEST_SUITE_P(Enter, ReadersEnter,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kReadersEnter))),
                                            ::testing::Values(1, 0)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kReadersEnter[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) != 0 ? "Deliberate" : "TypedOn");
                         });

}  // namespace
}  // namespace zandor::showtest
