#include "platform/console/boxanswer.hpp"

#include <utility>

#include "platform/console/keys.hpp"

namespace zandor {

BoxAnswer::Keys BoxAnswer::goOn() {
    return {[](int key) { return key == Key::Enter || key == Key::Esc || key == ' '; }, "Enter, Esc of spatie"};
}

BoxAnswer::BoxAnswer(Console& con, Keys keys) : con_(con), keys_(std::move(keys)) {
    Keyboard& keyboard = con_.keyboard();
    keyboard.dropTypedAhead();  // what was typed before the box is no answer to it
    quietFrom_ = keyboard.clockMs();
}

BoxAnswer::~BoxAnswer() {
    if (statusLine_) con_.screen().restore(*statusLine_);
}

int BoxAnswer::next() {
    Keyboard& keyboard = con_.keyboard();
    for (;;) {
        const int key = keyboard.waitKey();
        if (key == Key::CtrlQ) return key;
        const std::optional<std::int64_t> at = keyboard.lastKeyAt();
        const bool typedBlind = at && quietFrom_ && *at - *quietFrom_ < Keyboard::ReactionMs;
        const bool answers = keys_.answers(key);
        if (answers && !typedBlind) {
            quietFrom_.reset();  // the box was seen: the keys after this one count at once
            return key;
        }
        con_.beep();
        if (!answers) refuse();
        if (at) quietFrom_ = at;  // the next key counts only after a pause
    }
}

// On the status line, as a field's refusal: what the box takes.
void BoxAnswer::refuse() {
    Screen& screen = con_.screen();
    constexpr int row = Screen::Rows - 1;
    if (!statusLine_) statusLine_ = screen.saveOnScreen(row, 0, row, Screen::Cols - 1);
    std::string line = "Toegestaan: " + keys_.named;
    line.resize(Screen::Cols, ' ');
    screen.sayOnScreen(row, 0, line, screen.colors().enhanced);
}

}  // namespace zandor
