#include "platform/console/keyboard.hpp"

#include <algorithm>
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
        press_ = 0;
    } else if (putBack_) {
        key = putBack_->key;
        lastKeyAt_ = putBack_->at;
        press_ = putBack_->press;
        putBack_.reset();
        noteAsking(key, spot, caller);  // its reader reads it now
    } else if (!stuffed_.empty()) {
        key = stuffed_.front();
        stuffed_.pop_front();
        if (key != 0) {
            lastKeyAt_.reset();
            press_ = 0;
        }
    } else {
        if (showFirst && beforeWait_) beforeWait_();
        runAfterShown();  // the screen is out: now the work that could wait
        if (waitSeconds != 0) noteAwaited(caller);
        key = backend_.readKey(waitSeconds);
        if (key == Key::CtrlQ) closeRequested_ = true;
        if (key != 0) {
            press_ = key == Key::CtrlQ ? 0 : ++presses_;
            lastKeyAt_ = backend_.clockMs();
            if (lastKeyAt_) noteTyped(*lastKeyAt_);
            else rhythm_ = {};
            if (boxes_ == 0 && runs_ == 0) runTold_ = true;  // he is at the screen after the run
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

// A read that waits for the user's key, outside a box (a box's look judged it when it came): a
// field, a window, a menu, a browse. A look for a key that does not wait (a run's look for Esc)
// is no wait.
void Keyboard::noteAwaited(const void* caller) {
    BoxWatch* watch = BoxWatch::installed();
    if (watch && boxes_ == 0) watch->keyAwaited(caller, locksHeld());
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
    // Typed by now at the latest; when, nobody knows, so the gap after them tells nothing.
    if (const std::optional<std::int64_t> now = backend_.clockMs()) {
        rhythm_.lastAt = *now;
        rhythm_.lastKnown = false;
    }
    return true;
}

// The user typed at `at`. At a box, the key is his answer to what he reads, and his rhythm stays
// as he typed before it.
void Keyboard::noteTyped(std::int64_t at) {
    if (boxes_ > 0) rhythm_ = {at, true, rhythm_.gapMs};
    else rhythm_ = rhythm_.then(at);
}

Keyboard::Rhythm Keyboard::Rhythm::then(std::int64_t at) const {
    Rhythm next{at, true, gapMs};
    const std::int64_t gap = lastAt && lastKnown ? at - *lastAt : -1;
    if (gap >= TogetherMs && gap < StillMs) next.gapMs = static_cast<int>(gap);
    return next;
}

// A clerk typing on keeps each gap within a quarter of his even pace P, between 3/4 P and 5/4 P:
// any gap of his stream is at most (5/4) / (3/4) = 5/3 of another, and at least 3/5 of it. So a
// key is the next of his stream only when its gap after his last key lies within that band of
// his last gap, edges included; once the gap has passed the band, or StillMs, no key is. The
// band follows his rhythm at once, both ways: after keys at 60 ms a key, a key 0.1 s after his
// last is no key of that stream; after a look of 1.2 s at a screen, a key 0.72 s to 1.5 s after
// the next key can be one, and one 0.6 s after it cannot. A key sooner than the band tells only
// once it comes ReactionMs after his last (two keys pressed almost at once are no sign of a
// reader), and only where the gap is measured from a key of his (after keys dropped unread, the
// real gap may be longer).
std::int64_t Keyboard::nextOfStreamWaitMs(const Rhythm& rhythm, std::int64_t at) {
    if (!rhythm.lastAt) return 0;  // he typed nothing yet
    const std::int64_t gap = at - *rhythm.lastAt;
    const std::int64_t bandEnd = rhythm.gapMs ? std::min<std::int64_t>(*rhythm.gapMs * 5 / 3 + 1, StillMs) : StillMs;
    if (gap >= bandEnd) return 0;
    const bool soonerThanTheBand =
        rhythm.gapMs && rhythm.lastKnown && gap >= ReactionMs && gap * 5 < *rhythm.gapMs * 3;
    return soonerThanTheBand ? 0 : bandEnd - gap;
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
