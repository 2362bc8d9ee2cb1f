#include "platform/console/boxanswer.hpp"

#include <utility>

#include "platform/console/keys.hpp"

namespace zandor {

BoxAnswer::Keys BoxAnswer::goOn() {
    return {[](int key) { return key == Key::Enter || key == Key::Esc || key == ' '; }, "Enter, Esc of spatie"};
}

BoxAnswer::BoxAnswer(Console& con, Keys keys, Came came) : con_(con), keys_(std::move(keys)) {
    Keyboard& keyboard = con_.keyboard();
    firstAsked_ = keys_.atOnce && came == Came::asked;
    drawnAt_ = keyboard.clockMs();
    // What was typed before a box that came unasked is no answer to it; after the key that
    // asked, the first key typed decides.
    if (!firstAsked_) keyboard.dropTypedAhead();
    quietFrom_ = keyboard.lastTypedAt();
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
        const bool answers = keys_.answers(key);
        if (std::exchange(firstAsked_, false) && at) {
            if (keys_.atOnce(key)) return key;
            keyboard.dropTypedAhead();  // typed on past the box: nothing typed with it answers it
        }
        const bool tooSoon = at && ((drawnAt_ && *at - *drawnAt_ < Keyboard::ReactionMs) ||
                                    (quietFrom_ && *at - *quietFrom_ < Keyboard::StillMs));
        if (answers && !tooSoon) return key;
        con_.beep();
        if (!answers) {
            tell("Toegestaan: " + keys_.named);
        } else {
            tell(tooSoonText(keys_, toldTooSoon_));
            toldTooSoon_ = true;
        }
        quietFrom_ = keyboard.lastTypedAt();  // the next key counts only after a still moment
    }
}

std::string BoxAnswer::tooSoonText(const Keys& keys, bool again) {
    if (again) return "Nog te snel, telt niet: wacht even, dan " + keys.named;
    return "Te snel, telt niet: lees eerst " + keys.what + ", dan " + keys.named;
}

// On the status line, as a field's refusal.
void BoxAnswer::tell(const std::string& text) {
    Screen& screen = con_.screen();
    constexpr int row = Screen::Rows - 1;
    if (!statusLine_) statusLine_ = screen.saveOnScreen(row, 0, row, Screen::Cols - 1);
    std::string line = text;
    line.resize(Screen::Cols, ' ');
    screen.sayOnScreen(row, 0, line, screen.colors().enhanced);
}

}  // namespace zandor
