#include "platform/console/boxanswer.hpp"

#include <algorithm>
#include <utility>

#include "platform/console/boxwatch.hpp"
#include "platform/console/console.hpp"
#include "platform/console/keys.hpp"

namespace zandor {

BoxAnswer::Keys BoxAnswer::goOn() {
    const auto goesOn = [](int key) { return key == Key::Enter || key == Key::Esc || key == ' '; };
    return {goesOn, "Enter, Esc of spatie", goesOn};
}

BoxAnswer::BoxAnswer(Console& con, Keys keys, Comes comes, Tells tells, std::source_location where)
    : con_(con), keys_(std::move(keys)), where_(where) {
    Keyboard& keyboard = con_.keyboard();
    askedBy_ = keyboard.takeAskingKey();
    askingPress_ = keyboard.press();
    if (BoxWatch* watch = BoxWatch::installed()) asks_ = watch->boxShown(askedBy_, comes, where, con_.locksHeld());
    // What a run did is read first, however it came and however the clerk typed before it.
    readFirst_ = tells == Tells::whatARunDid;
    firstAsked_ = keys_.atOnce && comes == Comes::everyTime && !readFirst_;
    readMs_ = comes == Comes::lastChance ? Keyboard::ThinkMs : Keyboard::ReactionMs;
    drawnAt_ = keyboard.clockMs();
    // What was typed before a box that came unasked is no answer to it; after the key that
    // asked, the first key typed decides. A key pressed before the message of what a run did
    // stood is a press at it, told as too soon.
    if (!firstAsked_ && !readFirst_) keyboard.dropTypedAhead();
    keyboard.boxShown();  // from now on his keys are presses at the box, no typing of his
    stream_ = keyboard.rhythm();
    // A last chance asks its second to be read; a clerk whose rhythm is not known, whose every
    // key came after a pause, has no stream its first key could go on.
    if (comes == Comes::lastChance && !stream_.gapMs) stream_.lastAt.reset();
}

BoxAnswer::~BoxAnswer() {
    con_.keyboard().boxGone();
    if (statusLine_) con_.screen().restore(*statusLine_);
}

std::int64_t BoxAnswer::waitLeft(std::int64_t at) const {
    const std::int64_t toRead = drawnAt_ ? *drawnAt_ + readMs_ - at : 0;
    if (readFirst_) return toRead;
    return std::max(toRead, Keyboard::nextOfStreamWaitMs(stream_, at));
}

// A key at `at` can be the next of the stream he typed before it: of his rhythm's band, or, where
// his rhythm is not known (every key he typed came after a pause), sooner than anyone reads a box.
bool BoxAnswer::typedOn(std::int64_t at) const {
    if (Keyboard::nextOfStreamWaitMs(stream_, at) == 0) return false;
    return stream_.gapMs || at - *stream_.lastAt < Keyboard::ReactionMs;
}

int BoxAnswer::next(int spot) {
    Keyboard& keyboard = con_.keyboard();
    for (;;) {
        // Where it is read: at this box, which the key named askedBy_ brought, proposing `spot`.
        const int key = keyboard.waitKey(asks_ ? askedBy_ + static_cast<std::uint64_t>(spot) : Keyboard::AsksNothing);
        if (key == Key::CtrlQ) return key;
        BoxWatch* watch = BoxWatch::installed();
        if (watch && askingPress_ != 0 && keyboard.press() == askingPress_) watch->askingKeyReadAgain(key, where_);
        const std::optional<std::int64_t> at = keyboard.lastKeyAt();
        const bool answers = keys_.answers(key);
        const bool moves = answers && keys_.moves && keys_.moves(key);
        // The wait named after a refusal holds only for the next press: a press before it
        // goes on his stream, which the rule judges again.
        const std::optional<std::int64_t> heardFrom = std::exchange(heardFrom_, std::nullopt);
        const bool counts = !at || waitLeft(*at) <= 0 || (heardFrom && *at >= *heardFrom);
        const bool ofHisStream = at && typedOn(*at);
        if (at) stream_ = stream_.then(*at);  // the next key is judged by the gap before this one
        // PgDn ends every form, and answers no box: typed on after the Enter that left the
        // form's last field, or once more so, it asks for the box his key brought, and is no
        // press at it. A PgDn after his stream is one he pressed at the box, told below as every
        // key it does not take. Either way his first key is still to come.
        const bool pgDnAtHisBox = key == Key::PgDn && firstAsked_;
        if (pgDnAtHisBox && (!at || ofHisStream)) continue;
        if (!pgDnAtHisBox && std::exchange(firstAsked_, false) && at) {
            if (keys_.atOnce(key)) return key;
            if (keys_.afterAPause && keys_.afterAPause(key) && counts) return key;
            dropTypedOn();
        }
        // After an arrow that did not count, Enter takes no answer he did not choose.
        const bool unchosen = arrowRefused_ && answers && !moves && keys_.afterAPause && keys_.afterAPause(key);
        if (answers && counts && !unchosen) {
            // A move that counted shows he reads the box: his keys after it are his answers.
            if (moves) {
                arrowRefused_ = false;
                stream_.lastAt.reset();
            }
            return key;
        }
        con_.beep();
        if (!answers) {
            // Typed on past the message of what a run did: his stream goes on, which the rule
            // judges from now on.
            if (std::exchange(readFirst_, false)) dropTypedOn();
            tell("Toegestaan: " + keys_.named);
            continue;
        }
        if (unchosen) {
            tell(enterAfterARefusedArrowText(keys_));
            continue;
        }
        arrowRefused_ = arrowRefused_ || moves;
        // The wait from his key, as he counts it; a key the wait named, less the margin, after it counts.
        const std::int64_t wait = at ? waitLeft(*at) : Keyboard::StillMs;
        if (at) heardFrom_ = *at + namedWaitMs(wait) - WaitMarginMs;
        if (moves) tell(toldTooSoon_ ? arrowTooSoonAgainText(keys_, wait) : arrowTooSoonText(keys_, wait));
        else tell(toldTooSoon_ ? tooSoonAgainText(keys_, wait) : tooSoonText(keys_, wait));
        toldTooSoon_ = true;
    }
}

// No box asks more than Keyboard::StillMs after the key before; one that named it takes a key
// WaitMarginMs sooner.
std::int64_t BoxAnswer::namedWaitMs(std::int64_t waitMs) {
    constexpr std::int64_t half = 500;
    const std::int64_t halves = (std::max<std::int64_t>(waitMs, 0) + WaitMarginMs + half - 1) / half;
    return std::clamp<std::int64_t>(halves * half, half, Keyboard::StillMs);
}

// Typed on past the box: nothing typed with the key answers it.
void BoxAnswer::dropTypedOn() {
    Keyboard& keyboard = con_.keyboard();
    if (!keyboard.dropTypedAhead()) return;
    stream_.lastAt = keyboard.rhythm().lastAt;
    stream_.lastKnown = false;
}

namespace {
// The wait the status line names, in seconds: "0,5", "1", "1,5".
std::string secondsOfWait(std::int64_t waitMs) {
    const std::int64_t halves = BoxAnswer::namedWaitMs(waitMs) / 500;
    return std::to_string(halves / 2) + (halves % 2 != 0 ? ",5" : "");
}
}  // namespace

std::string BoxAnswer::tooSoonText(const Keys& keys, std::int64_t waitMs) {
    return "Te snel, telt niet: lees en wacht " + secondsOfWait(waitMs) + " seconde, dan " + keys.named;
}

std::string BoxAnswer::tooSoonAgainText(const Keys& keys, std::int64_t waitMs) {
    return "Nog te snel, telt niet: wacht " + secondsOfWait(waitMs) + " seconde, dan " + keys.named;
}

std::string BoxAnswer::arrowTooSoonText(const Keys& keys, std::int64_t waitMs) {
    return "Te snel, pijltje telt niet: lees en wacht " + secondsOfWait(waitMs) + " seconde, dan " + keys.choose;
}

std::string BoxAnswer::arrowTooSoonAgainText(const Keys& keys, std::int64_t waitMs) {
    return "Nog te snel, pijltje telt niet: wacht " + secondsOfWait(waitMs) + " seconde, dan " + keys.choose;
}

std::string BoxAnswer::enterAfterARefusedArrowText(const Keys& keys) {
    return "Pijltje telde niet, Enter telt niet: kies eerst " + keys.choose;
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
