#pragma once
// A box answered blind at a delay after the key that asked it, as a clerk answers who types on
// or who reads first. A test types the way to the box, the last stretch of it briskly
// (typeBlind at kBriskMs), then the answer blind `delay` ms after the key that asks, then the
// close request; what became of the box shows in the screens of the RecordingConsole: it took
// the answer when a screen came after it, or when the routine ended before it read the close
// request; it still stood when the last screen shown holds it.
//
// A table of boxes (BoxCase) is tried three ways each (Answered): with the key that asks, half
// a second after it, and once read. The box the clerk's key brings every time takes all three;
// any other only the one typed once he read it.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/console/boxanswer.hpp"
#include "platform/zandor/app/app.hpp"
#include "support/recording_console.hpp"

namespace zandor::testsupport {

// The pace of a clerk who types from a form without waiting: a quarter of a second a key. A
// box that comes unasked takes a key from him once he was still for twice that.
inline constexpr int kBriskMs = 250;

enum class BoxFate { neverCame, stood, went };

inline std::ostream& operator<<(std::ostream& os, BoxFate fate) {
    return os << (fate == BoxFate::neverCame ? "never came" : fate == BoxFate::stood ? "still stood" : "went");
}

// What became of the last box that held `text`.
inline BoxFate boxFate(const RecordingConsole& con, std::string_view text) {
    const std::vector<std::string>& shown = con.shown();
    std::size_t last = shown.size();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].find(text) != std::string::npos) last = i;
    if (last == shown.size()) return BoxFate::neverCame;
    return last + 1 < shown.size() || con.pendingKeys() > 0 ? BoxFate::went : BoxFate::stood;
}

// What a box does with an answer `delay` ms after the key that asked it: the box that key
// brings every time takes it at once; any other only once he read it, from `readMs` on.
inline BoxFate fateOfAnswer(Comes comes, int delay, int readMs) {
    return comes == Comes::everyTime || delay >= readMs ? BoxFate::went : BoxFate::stood;
}

// A box of a table, tried on a test of `Fixture`.
template <class Fixture>
struct BoxCase {
    const char* name;  // of the test
    const char* box;   // a part of the box's text
    Comes comes;
    // The data, and the keys up to the key that asks.
    std::function<void(Fixture&)> way;
    std::function<void(App&)> routine;
    const char* answer = "N";
    // When his answer counts for a clerk who read the box: the keys before it brisk, 1.2 s after
    // it; after a pause of his on the way, once he was as still as the longest (1.5 s).
    int readMs = 1200;
    // What stands on the screen with the box, for him to read.
    const char* with = nullptr;
};

// How a box is answered: with the key that asks, half a second after it, and once read.
enum class Answered { atOnce, halfASecondLater, read };

// The tests of a table: each box, answered each way.
template <class Table>
auto everyBoxAnsweredEachWay(const Table& table) {
    return ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(table))),
                              ::testing::Values(Answered::atOnce, Answered::halfASecondLater, Answered::read));
}
template <class Table>
std::string boxTestName(const Table& table, const ::testing::TestParamInfo<std::tuple<int, Answered>>& info) {
    const Answered answered = std::get<1>(info.param);
    return std::string(table[std::get<0>(info.param)].name) +
           (answered == Answered::atOnce ? "AtOnce" : answered == Answered::halfASecondLater ? "HalfASecondLater" : "Read");
}

// Tries box `c` answered as `answered`, on the console and the App of `fixture`.
template <class Fixture>
void tryBox(std::type_identity_t<Fixture>& fixture, RecordingConsole& con, App& app, const BoxCase<Fixture>& c,
            Answered answered) {
    const int delay = answered == Answered::atOnce ? 0 : answered == Answered::halfASecondLater ? 450 : c.readMs;
    SCOPED_TRACE(std::string(c.box) + ", answered " + std::to_string(delay) + " ms after the key that asks");
    c.way(fixture);
    con.typeBlind(delay, {c.answer});
    con.keys({Key::CtrlQ});
    EXPECT_NO_THROW(c.routine(app));
    EXPECT_EQ(boxFate(con, c.box), fateOfAnswer(c.comes, delay, c.readMs)) << con.shown().back();
    if (c.with) {
        EXPECT_TRUE(con.showedTogether(c.box, c.with));
    }
}

}  // namespace zandor::testsupport
