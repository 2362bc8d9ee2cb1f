#include "platform/console/keyboard.hpp"

#include <algorithm>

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
            lastTypedAt_ = lastKeyAt_ = backend_.clockMs();
            if (lastTypedAt_) noteTyped(*lastTypedAt_);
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
    if (const std::optional<std::int64_t> now = backend_.clockMs()) {
        lastTypedAt_ = now;  // typed by now at the latest
        noteTyped(*now);
    }
    return true;
}

void Keyboard::noteTyped(std::int64_t at) {
    if (typedCount_ == typedAt_.size()) {
        std::copy(typedAt_.begin() + 1, typedAt_.end(), typedAt_.begin());  // the oldest goes
        --typedCount_;
    }
    typedAt_[typedCount_++] = at;
}

std::optional<int> Keyboard::typingPaceMs() const {
    if (typedCount_ < typedAt_.size()) return std::nullopt;
    std::int64_t longest = 0;
    for (std::size_t i = 1; i < typedCount_; ++i) longest = std::max(longest, typedAt_[i] - typedAt_[i - 1]);
    if (longest >= StillMs) return std::nullopt;
    return static_cast<int>(longest);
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
