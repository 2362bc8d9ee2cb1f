#pragma once
// The console of the tests: the keys a user would type are queued beforehand, the screen is
// kept as cells to assert on. A read that waits for a key when none is left throws
// ScriptExhausted, naming the screen (its top rows and the whole snapshot), so a test whose
// keys run out fails at once instead of hanging.
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/console/backend.hpp"

namespace zandor {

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
    std::size_t pending() const { return keys_.size(); }
    void flushInput() override;

    void present(const Screen& screen) override;
    int readKey(double waitSeconds) override;
    void sleep(double seconds) override { slept_ += seconds; }

    double slept() const { return slept_; }
    int presentCount() const { return presents_; }

private:
    void add(std::initializer_list<int> codes, bool ahead);
    void add(std::string_view utf8, bool ahead);

    std::deque<int> keys_;
    std::deque<bool> ahead_;  // beside each key: typed ahead
    const Screen* last_ = nullptr;
    double slept_ = 0;
    int presents_ = 0;
    int emptyWaits_ = 0;
    static constexpr int MaxEmptyWaits = 1000;
};

}  // namespace zandor
