#pragma once
// What the console needs of the thing behind it: a terminal, or a script in tests.
#include <cstdint>
#include <optional>

namespace zandor {

class Screen;

class Backend {
public:
    virtual ~Backend() = default;
    // Shows the cells and the cursor of the screen.
    virtual void present(const Screen& screen) = 0;
    // The next key. `waitSeconds` below 0 waits as long as it takes, 0 only looks, above 0
    // waits at most that long. 0 when no key came.
    virtual int readKey(double waitSeconds) = 0;
    // Waits (SLEEP); a script only notes the time.
    virtual void sleep(double seconds) = 0;
    // Throws away keys the user typed ahead; true when there were any.
    virtual bool flushInput() { return false; }
    // The back end's clock in milliseconds from some fixed moment: a key read while the program
    // waits came at the moment of its read. Nothing from a back end without a clock, whose keys
    // are typed by someone who has seen the screen (a script of answers).
    virtual std::optional<std::int64_t> clockMs() { return std::nullopt; }
    // Sounds the bell: a key went unused.
    virtual void beep() {}
};

}  // namespace zandor
