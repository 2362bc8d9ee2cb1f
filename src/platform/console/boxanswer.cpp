#include "platform/console/boxanswer.hpp"

#include <algorithm>
#include <utility>

#include "platform/console/boxwatch.hpp"
#include "platform/console/console.hpp"
#include "platform/console/keys.hpp"

namespace zandor {

BoxAnswer::Keys BoxAnswer::goOn() {
    const auto goesOn = [](int key) { return key == Key::Enter || key == Key::Esc || key == ' '; };
    return {goesOn, "Enter, Esc of spatie", "de melding", goesOn};
}

BoxAnswer::BoxAnswer(Console& con, Keys keys, Comes comes, std::source_location where)
    : con_(con), keys_(std::move(keys)) {
    Keyboard& keyboard = con_.keyboard();
    askedBy_ = keyboard.takeAskingKey();
    if (BoxWatch* watch = BoxWatch::installed()) asks_ = watch->boxShown(askedBy_, comes, where, con_.locksHeld());
    firstAsked_ = keys_.atOnce && comes == Comes::everyTime;
    readMs_ = comes == Comes::lastChance ? Keyboard::ThinkMs : Keyboard::ReactionMs;
    drawnAt_ = keyboard.clockMs();
    // What was typed before a box that came unasked is no answer to it; after the key that
    // asked, the first key typed decides.
    if (!firstAsked_) keyboard.dropTypedAhead();
    keyboard.boxShown();  // from now on his keys are presses at the box, no typing of his
    const std::optional<int> pace = keyboard.typingPaceMs();  // his pace before the box, not at it
    stillMs_ = stillnessMs(pace);
    pauseMs_ = deliberatePauseMs(pace, keyboard.paceSettled());
    quietMs_ = stillMs_;
    quietFrom_ = keyboard.lastTypedAt();
    // A last chance asks its moment to read it from when it stands, not a stillness after the
    // keys that brought it, which were typed before there was anything to read: only the pause
    // that parts his answer from the next key of a stream typed on at his pace, when he typed
    // one.
    if (comes == Comes::lastChance) {
        quietMs_ = pauseMs_;
        if (!pace) quietFrom_.reset();
    }
}

BoxAnswer::~BoxAnswer() {
    con_.keyboard().boxGone();
    if (statusLine_) con_.screen().restore(*statusLine_);
}

int BoxAnswer::stillnessMs(std::optional<int> paceMs) {
    if (!paceMs) return Keyboard::StillMs;
    return std::clamp(2 * *paceMs, Keyboard::ReactionMs, Keyboard::StillMs);
}

int BoxAnswer::deliberatePauseMs(std::optional<int> paceMs, bool settled) {
    return Keyboard::pauseAfterMs(paceMs, settled);
}

bool BoxAnswer::afterAPause(std::int64_t at) const {
    return (!drawnAt_ || at >= *drawnAt_ + Keyboard::ReactionMs) && (!quietFrom_ || at >= *quietFrom_ + pauseMs_);
}

std::int64_t BoxAnswer::waitLeft(std::int64_t at) const {
    std::int64_t left = 0;
    if (drawnAt_) left = std::max(left, *drawnAt_ + readMs_ - at);
    if (quietFrom_) left = std::max(left, *quietFrom_ + quietMs_ - at);
    return left;
}

int BoxAnswer::next(int spot) {
    Keyboard& keyboard = con_.keyboard();
    for (;;) {
        // Where it is read: at this box, which the key named askedBy_ brought, proposing `spot`.
        const int key = keyboard.waitKey(asks_ ? askedBy_ + static_cast<std::uint64_t>(spot) : Keyboard::AsksNothing);
        if (key == Key::CtrlQ) return key;
        const std::optional<std::int64_t> at = keyboard.lastKeyAt();
        const bool answers = keys_.answers(key);
        if (std::exchange(firstAsked_, false) && at) {
            if (keys_.atOnce(key)) return key;
            if (keys_.afterAPause && keys_.afterAPause(key) && afterAPause(*at)) return key;
            keyboard.dropTypedAhead();  // typed on past the box: nothing typed with it answers it
        }
        if (answers && (!at || waitLeft(*at) <= 0)) return key;
        con_.beep();
        // The next key counts only after a still moment, as long as his pace before the box
        // asks, StillMs at most: a press of his at the box does not make him wait longer. After
        // an arrow that did not move the proposal, StillMs: an Enter typed after it is no answer.
        quietFrom_ = keyboard.lastTypedAt();
        quietMs_ = answers && keys_.moves && keys_.moves(key) ? Keyboard::StillMs : stillMs_;
        if (!answers) {
            tell("Toegestaan: " + keys_.named);
        } else {
            const std::optional<std::int64_t> now = keyboard.clockMs();
            tell(toldTooSoon_ && now ? tooSoonAgainText(keys_, waitLeft(*now)) : tooSoonText(keys_));
            toldTooSoon_ = true;
        }
    }
}

std::string BoxAnswer::tooSoonText(const Keys& keys) {
    return "Te snel, telt niet: lees eerst " + keys.what + ", dan " + keys.named;
}

// The wait in half seconds, rounded up: waiting as long as told, the next key counts.
std::string BoxAnswer::tooSoonAgainText(const Keys& keys, std::int64_t waitMs) {
    const std::int64_t halves = std::max<std::int64_t>(1, (waitMs + 499) / 500);
    const std::string seconds = std::to_string(halves / 2) + (halves % 2 != 0 ? ",5" : "");
    return "Nog te snel, telt niet: wacht " + seconds + " seconde, dan " + keys.named;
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
