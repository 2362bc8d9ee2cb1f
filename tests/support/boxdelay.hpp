#pragma once
// A box answered blind at a delay after the key that asked it, as a clerk answers who types on
// or who reads first. The test types the way to the box, the last stretch of it briskly
// (typeBlind at kBriskMs), then the answer blind `delay` ms after the key that asks, then the
// close request; what became of the box shows in the screens of the RecordingConsole: it took
// the answer when a screen came after it, or when the routine ended before it read the close
// request; it still stood when the last screen shown holds it.
#include <ostream>
#include <string_view>

#include "platform/console/boxanswer.hpp"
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

}  // namespace zandor::testsupport
