#pragma once
// The console of the tests: the keys a user would type are queued beforehand, the screen is
// kept as cells to assert on. A read that waits for a key when none is left throws
// ScriptExhausted, naming the screen (its top rows and the whole snapshot), so a test whose
// keys run out fails at once instead of hanging.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/console/backend.hpp"
#include "platform/console/keydecoder.hpp"

namespace zandor {

// The clock of a script, and the keys of a clerk who types without looking at the screen.
// A key queued as an answer is typed by someone who reads the screen first: it comes ReadingMs
// after the key before it, when the program waits for it. Keys typed blind come at a pace of
// their own, each so many milliseconds after the key before, whatever the screen shows; they
// are sent as a terminal sends them and read through the terminal's key decoder. The clock
// moves only by these keys and by the waits of the program, so a test of paces runs at once.
class ScriptedTyping {
public:
    static constexpr int ReadingMs = 2000;
    // Stands in a back end's queue of keys for the next key typed blind.
    static constexpr int BlindKey = -100003;

    ScriptedTyping();
    ScriptedTyping(const ScriptedTyping&) = delete;
    ScriptedTyping& operator=(const ScriptedTyping&) = delete;

    // Keys typed blind, one every `paceMs` milliseconds: a text that begins with Esc is one key
    // as the terminal sends it ("\x1b[6~" is PgDn), any other text one key per character
    // (UTF-8; "\r" is Enter). Returns how many keys.
    std::size_t typeBlind(int paceMs, std::initializer_list<std::string_view> texts);
    // A key queued as an answer is read: the clock moves on by ReadingMs.
    void answered();
    // The next key typed blind, when it came within the wait (seconds, as Backend::readKey);
    // 0 when it did not.
    int nextBlind(double waitSeconds);
    // Drops the next key typed blind when it came already (a flush of the type-ahead).
    bool dropArrived();
    void sleep(double seconds) { now_ += static_cast<std::int64_t>(seconds * 1000); }
    std::int64_t now() const { return now_; }

private:
    struct Character {
        char32_t c;
        bool startsKey;
        int paceMs;  // after the key before
    };
    std::int64_t due() const { return lastTyped_ + blind_.front().paceMs; }
    std::optional<char32_t> following(int waitMs);

    std::deque<Character> blind_;
    std::int64_t now_ = 0;
    std::int64_t lastTyped_ = 0;  // when the last key came
    KeyDecoder decoder_;
};

class ScriptExhausted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptedBackend final : public Backend {
public:
    // Keys to come: codes, or texts typed as characters (UTF-8, turned into code page 850).
    // Each is typed when the program waits for it.
    void keys(std::initializer_list<int> codes) { add(codes, false); }
    void type(std::string_view utf8) { add(utf8, false); }
    // Keys typed ahead in one burst: they are there before the program asks, so a flush of the
    // type-ahead (CLEAR TYPEAHEAD) drops them, as it drops what a user typed ahead.
    void typeAhead(std::initializer_list<int> codes) { add(codes, true); }
    void typeAhead(std::string_view utf8) { add(utf8, true); }
    // Keys typed blind at a pace (see ScriptedTyping::typeBlind).
    void typeBlind(int paceMs, std::initializer_list<std::string_view> texts);
    std::size_t pending() const { return keys_.size(); }
    bool flushInput() override;

    void present(const Screen& screen) override;
    int readKey(double waitSeconds) override;
    void sleep(double seconds) override {
        slept_ += seconds;
        typing_.sleep(seconds);
    }
    std::optional<std::int64_t> clockMs() override { return typing_.now(); }
    void beep() override { ++beeps_; }

    double slept() const { return slept_; }
    int presentCount() const { return presents_; }
    int beeps() const { return beeps_; }

private:
    void add(std::initializer_list<int> codes, bool ahead);
    void add(std::string_view utf8, bool ahead);

    std::deque<int> keys_;
    std::deque<bool> ahead_;  // beside each key: typed ahead
    ScriptedTyping typing_;
    const Screen* last_ = nullptr;
    double slept_ = 0;
    int presents_ = 0;
    int beeps_ = 0;
    int emptyWaits_ = 0;
    static constexpr int MaxEmptyWaits = 1000;
};

}  // namespace zandor
