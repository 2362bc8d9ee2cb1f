#pragma once
// What the console needs of the thing behind it: a terminal, or a script in tests.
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
    // Throws away keys the user typed ahead.
    virtual void flushInput() {}
};

}  // namespace zandor
