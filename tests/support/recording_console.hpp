#pragma once
// A console for tests that keeps every screen it showed (as UTF-8), so that a test can ask
// whether a message appeared after the screen put back what lay beneath it. Keys are queued
// beforehand; a read with no keys left throws ScriptExhausted, so a test whose keys run out
// fails instead of hanging.
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/console.hpp"
#include "platform/console/scripted_backend.hpp"
#include "platform/text/text.hpp"

namespace zandor::testsupport {

class RecordingBackend final : public Backend {
public:
    std::deque<int> keys;
    std::vector<std::string> shown;
    bool pollsSeeKeys = true;
    // While more than 0: the looks for a waiting key count down, and the one that brings it to
    // 0 finds Esc; the looks before it find none (RecordingConsole::escAtLook).
    int escAtLook = 0;
    int looks = 0;  // the looks for a waiting key so far

    void present(const Screen& screen) override {
        if (screen.version() == lastVersion_ && !shown.empty()) return;
        lastVersion_ = screen.version();
        shown.push_back(screen.snapshotUtf8());
    }
    // In the keys: the keys after it are typed only once the program waits for a key, so a
    // run that looks for a waiting key (INKEY) does not see them.
    static constexpr int kWhenWaiting = -100000;
    // Around keys typed ahead in one burst: they are there before the program asks, so a flush
    // of the type-ahead drops them, as it drops what a user typed ahead.
    static constexpr int kAheadFrom = -100001;
    static constexpr int kAheadTo = -100002;
    // In the keys: the next of `actions` is done as soon as the keys before it have been read.
    static constexpr int kAction = -100004;  // -100003 is ScriptedTyping::BlindKey
    std::deque<std::function<void()>> actions;

    // Keys typed blind at a pace: each stands in `keys` as ScriptedTyping::BlindKey.
    ScriptedTyping typing;

    bool flushInput() override {
        bool dropped = false;
        while (!keys.empty() && keys.front() == ScriptedTyping::BlindKey && typing.dropArrived()) {
            keys.pop_front();
            dropped = true;
        }
        if (!inBurst_ && (keys.empty() || keys.front() != kAheadFrom)) return dropped;
        // A burst typed ahead goes whole, also the rest of one partly read.
        inBurst_ = false;
        while (!keys.empty() && keys.front() != kAheadTo) keys.pop_front();
        if (!keys.empty()) keys.pop_front();
        return true;
    }

    int readKey(double waitSeconds) override {
        while (!keys.empty() && (keys.front() == kAheadFrom || keys.front() == kAheadTo)) {
            inBurst_ = keys.front() == kAheadFrom;
            keys.pop_front();
        }
        if (waitSeconds == 0) ++looks;
        if (waitSeconds == 0 && escAtLook > 0) return --escAtLook == 0 ? static_cast<int>(Key::Esc) : 0;
        if (waitSeconds == 0 && !pollsSeeKeys) return 0;
        if (!keys.empty() && keys.front() == kWhenWaiting) {
            if (waitSeconds == 0) return 0;
            keys.pop_front();
        }
        if (!keys.empty() && keys.front() == ScriptedTyping::BlindKey) {
            const int key = typing.nextBlind(waitSeconds);
            if (key != 0) keys.pop_front();
            return key;
        }
        if (!keys.empty()) {
            const int key = keys.front();
            keys.pop_front();
            if (!inBurst_) typing.answered();  // a key typed ahead came with the keys before it
            doActions();
            return key;
        }
        if (waitSeconds == 0) return 0;
        // A clerk who looks at the screen before he types (PatientClerk) may have keys for it.
        if (whenOutOfKeys && whenOutOfKeys()) return readKey(waitSeconds);
        throw ScriptExhausted("no keys left; last screen:\n" + (shown.empty() ? std::string() : shown.back()));
    }
    // Asked when the program waits for a key and none is queued: true once it queued keys.
    std::function<bool()> whenOutOfKeys;
    void sleep(double seconds) override { typing.sleep(seconds); }
    std::optional<std::int64_t> clockMs() override { return typing.now(); }
    void beep() override { ++beeps; }
    int beeps = 0;

    void doActions() {
        while (!keys.empty() && keys.front() == kAction) {
            keys.pop_front();
            const std::function<void()> action = std::move(actions.front());
            actions.pop_front();
            action();
        }
    }

private:
    bool inBurst_ = false;  // the keys read are of a burst typed ahead
    std::uint64_t lastVersion_ = 0;
};

class RecordingConsole : public Console {
public:
    RecordingConsole() : Console(std::make_unique<RecordingBackend>()) {
        backend_ = static_cast<RecordingBackend*>(&backend());
    }
    void keys(std::initializer_list<int> codes) { backend_->keys.insert(backend_->keys.end(), codes); }
    void type(std::string_view utf8) {
        for (char c : utf8ToCp850(utf8)) backend_->keys.push_back(static_cast<unsigned char>(c));
    }
    // Keys typed ahead in one burst, before the program asks (see RecordingBackend::kAheadFrom).
    void typeAhead(std::string_view utf8) {
        backend_->keys.push_back(RecordingBackend::kAheadFrom);
        type(utf8);
        backend_->keys.push_back(RecordingBackend::kAheadTo);
    }
    // Done as soon as the keys queued before it have been read, before the program goes on: the
    // world changing while a screen stands (the clock passing midnight while a form is open).
    void then(std::function<void()> action) {
        backend_->keys.push_back(RecordingBackend::kAction);
        backend_->actions.push_back(std::move(action));
        if (backend_->keys.size() == 1) backend_->doActions();
    }
    // Keys typed blind at a pace (see ScriptedTyping::typeBlind).
    void typeBlind(int paceMs, std::initializer_list<std::string_view> texts) {
        backend_->keys.insert(backend_->keys.end(), backend_->typing.typeBlind(paceMs, texts), ScriptedTyping::BlindKey);
    }
    // Asked for keys when the program waits and none are queued (RecordingBackend::whenOutOfKeys).
    void whenOutOfKeys(std::function<bool()> clerk) { backend_->whenOutOfKeys = std::move(clerk); }
    // The beeps so far (a key that answers no box goes with one).
    int beeps() const { return backend_->beeps; }
    std::size_t pendingKeys() const {
        return static_cast<std::size_t>(std::count_if(backend_->keys.begin(), backend_->keys.end(), [](int k) {
            return k != RecordingBackend::kAheadFrom && k != RecordingBackend::kAheadTo && k != RecordingBackend::kAction;
        }));
    }
    // A run that looks for a waiting key after each record (to offer a break-off) finds none:
    // the queued keys are for the reads that wait.
    void keysOnlyForWaits(bool on = true) { backend_->pollsSeeKeys = !on; }
    // The clerk breaks a run off part way: the `n`th look for a waiting key from now on (a run's
    // break-off test, once a record) finds Esc, the looks before it none; the queued keys are
    // for the reads that wait.
    void escAtLook(int n) { backend_->escAtLook = n; }
    // The looks for a waiting key so far: how many records a run that looks once a record went
    // through.
    int looks() const { return backend_->looks; }
    // Did any screen shown since the last forget() hold this text?
    bool showed(std::string_view text) const {
        for (const auto& s : backend_->shown) {
            if (s.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Did a box on any screen hold the words of `text` as they read over its lines (a long
    // message breaks anywhere): the blanks left out.
    bool showedReading(std::string_view text) const {
        std::string wanted;
        for (char c : text)
            if (c != ' ') wanted += c;
        for (const auto& s : backend_->shown)
            if (reading(s).find(wanted) != std::string::npos) return true;
        return false;
    }
    // The words inside the boxes of a screen, row after row between a box's sides, without
    // blanks; "|" between boxes.
    static std::string reading(std::string_view screen) {
        static constexpr std::string_view side = "\u2551";
        std::string words;
        for (std::size_t row = 0; row < screen.size();) {
            std::size_t end = screen.find('\n', row);
            if (end == std::string_view::npos) end = screen.size();
            const std::string_view line = screen.substr(row, end - row);
            const std::size_t left = line.find(side), right = line.rfind(side);
            if (left != std::string_view::npos && right > left) {
                for (char c : line.substr(left + side.size(), right - left - side.size()))
                    if (c != ' ') words += c;
            } else if (!words.empty() && words.back() != '|') {
                words += '|';
            }
            row = end + 1;
        }
        return words;
    }
    // Did one screen hold both texts (a message and the title or foot of its box)?
    bool showedTogether(std::string_view text, std::string_view with) const {
        for (const auto& s : backend_->shown) {
            if (s.find(text) != std::string::npos && s.find(with) != std::string::npos) return true;
        }
        return false;
    }
    // Where the first screen since the last forget() that held the text stands among the screens
    // shown (0 the first); nothing when none held it. Two texts' places tell which box came first.
    std::optional<std::size_t> firstShownAt(std::string_view text) const {
        const auto& shown = backend_->shown;
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].find(text) != std::string::npos) return i;
        return std::nullopt;
    }
    // How often the text came on the screen since the last forget(): screens in a row that
    // hold it count once (a box that came twice, or stood once).
    int timesShown(std::string_view text) const {
        int times = 0;
        bool standing = false;
        for (const auto& s : backend_->shown) {
            const bool holds = s.find(text) != std::string::npos;
            if (holds && !standing) ++times;
            standing = holds;
        }
        return times;
    }
    void forget() { backend_->shown.clear(); }
    const std::vector<std::string>& shown() const { return backend_->shown; }
    std::string row(int n) const { return screen().rowUtf8(n); }
    std::string snapshot() const { return screen().snapshotUtf8(); }
    // A row as the screen holds it (code page 850): one byte per column.
    std::string cells(int n) const { return screen().rowText(n); }

private:
    RecordingBackend* backend_;
};

}  // namespace zandor::testsupport
