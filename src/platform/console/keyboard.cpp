#include "platform/console/keyboard.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/console/backend.hpp"
#include "platform/console/boxwatch.hpp"

namespace zandor {

Keyboard::Keyboard(Backend& backend, std::function<void()> beforeWait)
    : backend_(backend), beforeWait_(std::move(beforeWait)) {}

int Keyboard::take(double waitSeconds, bool showFirst, std::uint64_t spot, const void* caller) {
    int key = 0;
    if (closeRequested_) {
        if (++closeRepeats_ > MaxCloseRepeats)
            throw CloseRequestIgnored("a read loop does not end on the close request");
        key = Key::CtrlQ;
    } else if (putBack_) {
        key = putBack_->first;
        lastKeyAt_ = putBack_->second;
        putBack_.reset();
        noteAsking(key, spot, caller);  // its reader reads it now
    } else if (!stuffed_.empty()) {
        key = stuffed_.front();
        stuffed_.pop_front();
        if (key != 0) lastKeyAt_.reset();
    } else {
        if (showFirst && beforeWait_) beforeWait_();
        runAfterShown();  // the screen is out: now the work that could wait
        key = backend_.readKey(waitSeconds);
        if (key == Key::CtrlQ) closeRequested_ = true;
        if (key != 0) {
            lastKeyAt_ = backend_.clockMs();
            const bool afterReading = std::exchange(toRead_, false);
            if (lastKeyAt_) noteTyped(*lastKeyAt_, afterReading, boxes_ > 0);
            else lastTypedAt_.reset();
            noteAsking(key, spot, caller);
        }
    }
    runAfterShown();  // a key the user did not type: nothing is left for later
    if (key != 0) lastKey_ = key;
    return key;
}

void Keyboard::runAfterShown() {
    // A task may read keys itself (a message that it failed): it finds the list empty.
    for (Handler& task : std::exchange(afterShown_, {})) task();
}

std::optional<std::int64_t> Keyboard::clockMs() { return backend_.clockMs(); }

// Each read passes on the code that called it: the box watch tells a read of the program's
// from one of a test's own.
int Keyboard::inkey() { return take(0, true, 0, __builtin_return_address(0)); }

int Keyboard::poll() { return take(0, false, 0, __builtin_return_address(0)); }

int Keyboard::waitKey(std::uint64_t spot) { return take(-1, true, spot, __builtin_return_address(0)); }

int Keyboard::inkey(double seconds, std::uint64_t spot) {
    return take(seconds <= 0 ? -1 : seconds, true, spot, __builtin_return_address(0));
}

void Keyboard::noteAsking(int key, std::uint64_t spot, const void* caller) {
    BoxWatch* watch = BoxWatch::installed();
    askingKey_ = watch && key != Key::CtrlQ && spot != AsksNothing ? watch->keyRead(key, spot, caller) : 0;
}

void Keyboard::stuff(int key) { stuffed_.push_back(key); }

void Keyboard::stuff(std::initializer_list<int> keys) {
    for (int k : keys) stuff(k);
}

void Keyboard::stuff(std::string_view characters) {
    for (char c : characters) stuff(static_cast<unsigned char>(c));
}

void Keyboard::clearTypeAhead() {
    stuffed_.clear();
    dropTypedAhead();
}

bool Keyboard::dropTypedAhead() {
    const bool putBack = std::exchange(putBack_, std::nullopt).has_value();
    if (!backend_.flushInput() && !putBack) return false;
    // Typed by now at the latest; when, nobody knows, so they tell nothing of his pace.
    if (const std::optional<std::int64_t> now = backend_.clockMs()) lastTypedAt_ = *now;
    return true;
}

// The user typed at `at`: the gap since the key before is one of his typing, or a pause, or a
// press at a box, which leave his pace as it was.
void Keyboard::noteTyped(std::int64_t at, bool afterReading, bool atABox) {
    if (lastTypedAt_ && !atABox) {
        const std::int64_t gap = at - *lastTypedAt_;
        const bool pause = gap >= StillMs || (afterReading && gap > pauseAfterMs(typingPaceMs(), paceSettled()));
        if (!pause) {
            if (gapCount_ == gaps_.size()) {
                std::copy(gaps_.begin() + 1, gaps_.end(), gaps_.begin());  // the oldest goes
                --gapCount_;
            }
            gaps_[gapCount_++] = gap;
        }
    }
    lastTypedAt_ = at;
}

std::optional<int> Keyboard::typingPaceMs() const {
    if (gapCount_ == 0) return std::nullopt;
    return static_cast<int>(*std::max_element(gaps_.begin(), gaps_.begin() + static_cast<std::ptrdiff_t>(gapCount_)));
}

// A clerk typing on keeps each gap within a quarter of his even pace. The pause asked is one and
// a half times the longest of his last four gaps: a key typed on comes that late only when those
// four were all shorter than 1.25 / 1.5 = 0.83 of his even pace and the next gap comes near its
// longest. Gaps spread evenly over their quarter are all four that short once in some 1,300 runs
// of four, and the next must then be longer than one and a half times the longest of them, rarer
// still; at an even pace it never comes. While fewer gaps are known it is five thirds of the
// longest, which no key typed on reaches: every gap is at least three quarters of his pace and
// the next at most five quarters. A reader is not kept waiting: after keys at 300 ms a key his
// key counts 0.45 s after his last (ReactionMs at the least), after keys 0.8 s apart, 1.2 s after
// it; StillMs, longer than any gap of a clerk typing on, is the most it asks.
int Keyboard::pauseAfterMs(std::optional<int> paceMs, bool settled) {
    if (!paceMs) return StillMs;
    const int pause = settled ? *paceMs * 3 / 2 : *paceMs * 5 / 3;
    return std::clamp(pause, ReactionMs, StillMs);
}

void Keyboard::sleep(double seconds) {
    if (beforeWait_) beforeWait_();
    backend_.sleep(seconds);
}

void Keyboard::setKey(int key, Handler handler) {
    if (handler) bindings_[key] = std::move(handler);
    else bindings_.erase(key);
}

const Keyboard::Handler* Keyboard::binding(int key) const {
    auto it = bindings_.find(key);
    return it == bindings_.end() ? nullptr : &it->second;
}

void KeyBindingScope::bind(int key, Keyboard::Handler handler) {
    const bool known = std::any_of(saved_.begin(), saved_.end(),
                                   [&](const auto& s) { return s.first == key; });
    if (!known) {
        const Keyboard::Handler* before = keyboard_.binding(key);
        saved_.emplace_back(key, before ? *before : Keyboard::Handler{});
    }
    keyboard_.setKey(key, std::move(handler));
}

void KeyBindingScope::clear() {
    // Newest first, so a key bound twice ends with what it did before the first binding.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) keyboard_.setKey(it->first, it->second);
    saved_.clear();
}

}  // namespace zandor
