#pragma once
// A clerk who types on from his form at an even pace up to the key that brings a box, and
// answers it a moment after that key: at once, as one who knows the box comes; 450 ms later,
// before he could have read it; or 1.2 s later, after a look at it. The box's kind says which of
// these answers count (boxanswer.hpp): every one, for the box his key brings every time; for a
// box that comes only sometimes, one after his stillness (twice his pace, at least 0.4 s); for
// the question before a step that cannot be undone, one after that stillness and a second to
// read it. An answer that does not count leaves the box standing, and he answers again after
// reading it. A box that follows a box he answered after reading it (a warning) takes no answer
// before his longest stillness: his pace is not known then.
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/boxanswer.hpp"
#include "platform/console/keyboard.hpp"

namespace zandor::testsupport {

// The pace of the keys up to the key that brings the box: slow enough for a box that came unasked
// to take an answer after a look of 1.2 s (twice the pace), and even, so that his pace is known.
inline constexpr int kBriskPaceMs = 500;
// A quick typist's pace: a box that came unasked takes his answer 0.45 s after the key before it.
inline constexpr int kQuickPaceMs = 120;
// The moments of the answer after the key that brings the box.
inline constexpr int kAnswerDelays[] = {0, 450, 1200};

// Whether an answer `delay` ms after the key that brought a box of this kind counts, for a
// clerk who typed `paceMs` a key before it.
inline bool answerCounts(Comes comes, int delay, int paceMs = kBriskPaceMs) {
    const int stillness = BoxAnswer::stillnessMs(paceMs);
    if (comes == Comes::sometimes) return delay >= stillness;
    if (comes == Comes::lastChance) return delay >= stillness && delay >= Keyboard::ThinkMs;
    return true;
}
// The same after a box before it that he answered when he had read it: his own pace is not known
// then, and only the longest stillness lets an answer count.
constexpr bool answerCountsAfterABox(Comes comes, int delay) {
    return comes == Comes::everyTime || delay >= Keyboard::StillMs;
}

// `way` typed blind `paceMs` a key (at least five keys, the last the one that brings the box),
// `answer` `delay` ms after it and, when that answer does not count, `again` typed by the clerk
// who has read the box.
template <class Console>
void answerAfter(Console& con, const std::vector<std::string>& way, std::string_view answer, Comes comes, int delay,
                 std::string_view again, int paceMs = kBriskPaceMs) {
    for (const std::string& keys : way) con.typeBlind(paceMs, {keys});
    con.typeBlind(delay, {answer});
    if (!answerCounts(comes, delay, paceMs)) con.type(again);
}

// The box before answered with `read` by the clerk who read it, which brings this one; `answer`
// `delay` ms after that and, when it does not count, `again` after reading this box too.
template <class Console>
void answerAfterABox(Console& con, std::string_view read, std::string_view answer, Comes comes, int delay,
                     std::string_view again) {
    con.type(read);
    con.typeBlind(delay, {answer});
    if (!answerCountsAfterABox(comes, delay)) con.type(again);
}

}  // namespace zandor::testsupport
