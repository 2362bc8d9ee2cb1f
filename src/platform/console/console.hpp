#pragma once
// The character console: a 25 x 80 screen, the keyboard, and the back end that shows the one
// and reads the other (the terminal, or a script in tests).
#include <functional>
#include <memory>
#include <string>

#include "platform/console/backend.hpp"
#include "platform/console/color.hpp"
#include "platform/console/keyboard.hpp"
#include "platform/console/keys.hpp"
#include "platform/console/screen.hpp"
#include "platform/text/date.hpp"

namespace zandor {

class Console {
public:
    explicit Console(std::unique_ptr<Backend> backend);
    virtual ~Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    Keyboard& keyboard() { return keyboard_; }
    Backend& backend() { return *backend_; }

    // Shows the screen now (reads do this by themselves before they wait).
    void refresh();
    // Sounds the bell (a key went unused).
    void beep() { backend_->beep(); }

    // "Today" of the program using the console, by which a date typed with two digits for its
    // year is read (the empty date when none is given).
    void setToday(std::function<Date()> today) { today_ = std::move(today); }
    Date today() const { return today_ ? today_() : Date(); }
    // What the program using the console holds locked against the other workstations now (its
    // record and file locks of tables, the settings lock), named for the tests' look at the
    // waits for the user's key (BoxWatch): nothing waits for his key while one is held. Empty
    // when nothing, or when nobody said. The keyboard keeps it, as it tells the look of every
    // wait.
    void setLocksHeld(std::function<std::string()> held) { keyboard_.setLocksHeld(std::move(held)); }
    std::string locksHeld() const { return keyboard_.locksHeld(); }
    // What the program using the console does where a screen stands still for the clerk's next
    // key after a move (a browse after each move, a menu): it tells what its tables met
    // meanwhile that the step itself had no way to tell. Nothing when nobody said.
    void setIdle(std::function<void()> idle) { idle_ = std::move(idle); }
    void idle() {
        if (idle_) idle_();
    }

private:
    std::function<Date()> today_;
    std::function<void()> idle_;
    std::unique_ptr<Backend> backend_;
    Screen screen_;
    Keyboard keyboard_;
};

}  // namespace zandor

#include "platform/console/scripted_console.hpp"
#include "platform/console/terminal_backend.hpp"
