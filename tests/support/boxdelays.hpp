#pragma once
// Boxes answered blind at a delay after the key that brought them, as a clerk answers who types
// on from his form: at once, as one who knows the box comes; 450 ms later, before he could have
// read it; or 1.2 s later, after a look at it. Whether such an answer counts is the program's
// own rule (BoxAnswer, boxanswer.hpp), which answerCounts asks; what became of the box shows on
// the screen where the routine waited when the keys ran out (fateOfBox). A table of boxes is tried
// every row at each delay (everyRowAtEachDelay), or each row at once, half a second later and
// once read (everyRowAnsweredEachWay, tryBox).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/console/boxanswer.hpp"
#include "platform/console/keyboard.hpp"
#include "platform/console/scripted_backend.hpp"
#include "platform/zandor/app/app.hpp"
#include "support/recording_console.hpp"

namespace zandor::testsupport {

// The paces of a clerk who types from a form without waiting (milliseconds a key, even, so that
// his pace is known): a quick typist, whose answer a box that came unasked takes 0.45 s after
// his last key; a brisk one, a quarter of a second a key; and a steady one, half a second a key,
// whose answer such a box takes only after a look at it.
inline constexpr int kQuickPaceMs = 120;
inline constexpr int kBriskPaceMs = 250;
inline constexpr int kSteadyPaceMs = 500;
// A look at a box before he answers it: 1.2 s.
inline constexpr int kLookMs = 1200;
// A glance at a box he expected: the key that closes it comes 0.55 s after it.
inline constexpr int kGlanceMs = 550;
// The moments of the answer after the key that brings the box.
inline constexpr int kAnswerDelays[] = {0, 450, kLookMs};
// A read of a warning he did not expect, before the key that closes it: 0.8 s.
inline constexpr int kWarningReadMs = 800;
// The moments of his answer to the question after that warning, once he has read it.
inline constexpr int kQuestionReadDelays[] = {700, kLookMs};

// Whether an answer `delay` ms after the key that brought a box of this kind counts, for a
// clerk whose last gap of typing before that key was `paceMs` (nothing: his rhythm is not known,
// as when every key he typed came after a pause). The answer is one of the box's own keys: J, N
// or Esc, or a message's Enter; not a question's Enter, which takes its proposal only once it
// cannot be a key typed on. The box asks the program's own rule (Keyboard::nextOfStreamWaitMs),
// and a last chance judges no stream whose rhythm is not known.
inline bool answerCounts(Comes comes, int delay, std::optional<int> paceMs) {
    if (comes == Comes::everyTime) return true;
    Keyboard::Rhythm rhythm{0, true, paceMs};
    if (comes == Comes::lastChance && !paceMs) rhythm.lastAt.reset();
    const int readMs = comes == Comes::lastChance ? Keyboard::ThinkMs : Keyboard::ReactionMs;
    return delay >= readMs && Keyboard::nextOfStreamWaitMs(rhythm, delay) == 0;
}

// Whether a message that tells what a run did ("Klaar", "Afgebroken") goes with a key `delay` ms
// after it stood: only once it had its time to be read, whatever the clerk typed before.
inline bool answerCountsAtARunsEnd(int delay) { return delay >= Keyboard::ReactionMs; }
// The same for a box of a table whose rows say whether it tells what a run did.
inline bool answerCounts(Comes comes, bool endsARun, int delay, std::optional<int> paceMs) {
    return endsARun ? answerCountsAtARunsEnd(delay) : answerCounts(comes, delay, paceMs);
}

// `way` typed blind `paceMs` a key (at least five keys, the last the one that brings the box),
// `answer` `delay` ms after it and, when that answer does not count, `again` typed by the clerk
// who has read the box.
template <class Console>
void answerAfter(Console& con, const std::vector<std::string>& way, std::string_view answer, Comes comes, int delay,
                 std::string_view again, int paceMs) {
    for (const std::string& keys : way) con.typeBlind(paceMs, {keys});
    con.typeBlind(delay, {answer});
    if (!answerCounts(comes, delay, paceMs)) con.type(again);
}

// The box before answered with `read` by the clerk who read it, which brings this one; `answer`
// `delay` ms after that and, when it does not count, `again` after reading this box too. This box
// tells what a run did when `endsARun`.
template <class Console>
void answerAfterABox(Console& con, std::string_view read, std::string_view answer, Comes comes, bool endsARun,
                     int delay, std::string_view again) {
    con.type(read);
    con.typeBlind(delay, {answer});
    if (!answerCounts(comes, endsARun, delay, std::nullopt)) con.type(again);
}
template <class Console>
void answerAfterABox(Console& con, std::string_view read, std::string_view answer, Comes comes, int delay,
                     std::string_view again) {
    answerAfterABox(con, read, answer, comes, false, delay, again);
}

// Closes the box before this one with `key`, when there is one, a glance after it came; the
// clerk's pace before this box then, for one who typed the keys before at `paceMs`: his presses
// at a box are no gaps of his typing, so his pace is as he typed before it.
template <class Console>
std::optional<int> closeTheBoxBefore(Console& con, const char* key, int paceMs) {
    if (key != nullptr) con.typeBlind(kGlanceMs, {key});
    return paceMs;
}

// The warning read (kWarningReadMs) and closed with `close`, then the question after it read and
// answered with `answer` `delay` ms after it stands.
template <class Console>
void closeTheWarningThenAnswer(Console& con, std::string_view close, int delay, std::string_view answer) {
    con.typeBlind(kWarningReadMs, {close});
    con.typeBlind(delay, {answer});
}

// The screen where `step` waited when the keys ran out: a box that no key answered still stands
// on it. Empty when the step ended with keys to spare.
inline std::string screenWhereItWaits(const std::function<void()>& step) {
    try {
        step();
    } catch (const ScriptExhausted& e) {
        return e.what();
    }
    return {};
}

enum class BoxFate { neverCame, stood, went };

inline std::ostream& operator<<(std::ostream& os, BoxFate fate) {
    return os << (fate == BoxFate::neverCame ? "never came" : fate == BoxFate::stood ? "still stood" : "went");
}

// What became of the box that holds `box` when `step` ran on the keys typed for it: it never
// came, it still stood where the step waited for a key, or it went.
template <class Console>
BoxFate fateOfBox(const Console& con, std::string_view box, const std::function<void()>& step) {
    const std::string waiting = screenWhereItWaits(step);
    if (!con.showed(box)) return BoxFate::neverCame;
    return waiting.find(box) != std::string::npos ? BoxFate::stood : BoxFate::went;
}

// Whether the box that holds `box` took the first answer typed for it when `step` ran on the
// keys: it came and went, and no key went with a beep.
template <class Console>
::testing::AssertionResult wentAtTheFirstPress(const Console& con, std::string_view box,
                                               const std::function<void()>& step) {
    const int beepsBefore = con.beeps();
    const BoxFate fate = fateOfBox(con, box, step);
    if (fate != BoxFate::went) return ::testing::AssertionFailure() << '"' << box << "\" " << fate;
    if (con.beeps() != beepsBefore) return ::testing::AssertionFailure() << "a key went with a beep";
    return ::testing::AssertionSuccess();
}

// What the box does with an answer `delay` ms after the key that brought it (answerCounts).
inline BoxFate fateOfAnswer(Comes comes, bool endsARun, int delay, std::optional<int> paceMs) {
    return answerCounts(comes, endsARun, delay, paceMs) ? BoxFate::went : BoxFate::stood;
}
inline BoxFate fateOfAnswer(Comes comes, int delay, std::optional<int> paceMs) {
    return answerCounts(comes, delay, paceMs) ? BoxFate::went : BoxFate::stood;
}

// The tests of a table of boxes (rows with a `name`): every row at each delay of the answer.
template <class Table>
auto everyRowAtEachDelay(const Table& table,
                         const std::vector<int>& delays = {std::begin(kAnswerDelays), std::end(kAnswerDelays)}) {
    return ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(table))), ::testing::ValuesIn(delays));
}
// Their names: the row's, `before`, the delay and `after` ("SaveAt450ms", "DeleteJ450msAfterDel").
template <class Table>
auto namedByRowAndDelay(const Table& table, std::string before = "At", std::string after = "ms") {
    return [&table, before, after](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
        return std::string(table[std::get<0>(info.param)].name) + before + std::to_string(std::get<1>(info.param)) +
               after;
    };
}

// The names of the tests of one box answered at each delay: `before`, the delay and "ms"
// ("JAt700ms").
inline auto namedByDelay(std::string before) {
    return [before](const ::testing::TestParamInfo<int>& info) { return before + std::to_string(info.param) + "ms"; };
}

// How a box is answered: with the key that asks, half a second after it, and once read, at a
// moment a table gives for each row.
enum class Answered { atOnce, halfASecondLater, read };

inline void PrintTo(Answered answered, std::ostream* os) {
    *os << (answered == Answered::atOnce             ? "at once"
            : answered == Answered::halfASecondLater ? "half a second later"
                                                     : "read");
}

inline int answerDelay(Answered answered, int readMs) {
    return answered == Answered::atOnce ? 0 : answered == Answered::halfASecondLater ? 450 : readMs;
}

// The tests of a table of boxes: each row answered each way.
template <class Table>
auto everyRowAnsweredEachWay(const Table& table) {
    return ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(table))),
                              ::testing::Values(Answered::atOnce, Answered::halfASecondLater, Answered::read));
}
// Their names: the row's and the way ("SaveAtOnce", "SaveHalfASecondLater", "SaveRead").
template <class Table>
auto namedByRowAndWay(const Table& table) {
    return [&table](const ::testing::TestParamInfo<std::tuple<int, Answered>>& info) {
        const Answered answered = std::get<1>(info.param);
        return std::string(table[std::get<0>(info.param)].name) +
               (answered == Answered::atOnce             ? "AtOnce"
                : answered == Answered::halfASecondLater ? "HalfASecondLater"
                                                         : "Read");
    };
}

// A box of a table tried each way on a test of `Fixture`: its way typed at kBriskPaceMs, the
// answer blind after it.
template <class Fixture>
struct BoxCase {
    const char* name;  // of the test
    const char* box;   // a part of the box's text
    Comes comes;
    // The data, and the keys up to the key that asks.
    std::function<void(Fixture&)> way;
    std::function<void(App&)> routine;
    const char* answer = "N";
    // When a clerk who read the box answers it: after a look at it, or later where a row says so
    // (1.6 s, longer than the longest stillness a box asks).
    int readMs = kLookMs;
    // His longest gap between his last keys before the box: brisk, or as a row says; nothing when
    // too few keys came for his pace to be known.
    std::optional<int> paceMs = kBriskPaceMs;
    // What stands on the screen with the box, for him to read.
    const char* with = nullptr;
    // It tells what a run did ("Klaar"): read before a key closes it (answerCountsAtARunsEnd).
    bool endsARun = false;
};

// Tries box `c` answered as `answered`, on the console and the App of `fixture`: the box his key
// brings every time takes every answer, any other only one that counts for his pace.
template <class Fixture>
void tryBox(std::type_identity_t<Fixture>& fixture, RecordingConsole& con, App& app, const BoxCase<Fixture>& c,
            Answered answered) {
    const int delay = answerDelay(answered, c.readMs);
    SCOPED_TRACE(std::string(c.box) + ", answered " + std::to_string(delay) + " ms after the key that asks");
    c.way(fixture);
    con.typeBlind(delay, {c.answer});
    EXPECT_EQ(fateOfBox(con, c.box, [&] { c.routine(app); }), fateOfAnswer(c.comes, c.endsARun, delay, c.paceMs))
        << (con.shown().empty() ? std::string() : con.shown().back());
    if (c.with) {
        EXPECT_TRUE(con.showedTogether(c.box, c.with));
    }
}

}  // namespace zandor::testsupport
