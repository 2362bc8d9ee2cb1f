#pragma once
// The answer to a box that appeared over the screen: a message that waits for a key to go on,
// or a question. A clerk who types from a form without looking at the screen does not see the
// box come, and his next keys are meant for the fields: none of them may answer it. A clerk who
// asks for the box himself, as the save's "Zijn de ingevoerde gegevens juist" after his PgDn,
// knows it comes and answers it as he types.
//
// A box that came unasked (a code taken meanwhile, a refusal, a warning in the middle of
// typing): what was typed before it appeared goes when it is drawn, and a key answers it only
// when it comes at least Keyboard::ReactionMs after the box was drawn and at least
// Keyboard::StillMs after the key before it (the last key typed before the box, or a key the box
// refused). A key that comes sooner was typed without looking: it goes with a beep, and when it
// would have answered the box the status line says it came too soon. A key that is no answer
// of the box (a letter or digit at a message) goes with a beep too, the status line saying what
// the box takes. A clerk typing on at any pace up to a second a key thus answers nothing; he
// looks up at the beep, reads the box and, the keyboard still for a moment, answers it.
//
// A box asked by the clerk's own key, the one it follows every time (Came::asked: the save's
// question after PgDn, the deletion's after Del): its own letters (J, N) and Esc answer it at once
// when they are the first key after the key that asked, typed together with that key or at any
// delay after it. Any other first key (the next record typed on: a digit, Enter) goes with what was
// typed with it, and the box is then answered as one that came unasked. The keys the clerk types
// after his answer are for the screen after the box.
//
// The close request and the keys the program stuffed answer at once.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/console/console.hpp"

namespace zandor {

class BoxAnswer {
public:
    // What a box takes: the keys that answer it, the keys that answer it at once after the key
    // that asked it, and their names for the status line ("Enter, Esc of spatie"); `what` names
    // the box ("de melding", "de vraag").
    struct Keys {
        std::function<bool(int key)> answers;
        std::string named;
        std::string what = "de melding";
        std::function<bool(int key)> atOnce = {};
    };
    // The keys that go on past a message: a deliberate key, Enter, Esc or the space bar.
    static Keys goOn();

    // How the box came: unasked, or asked by the clerk's own key right before it.
    enum class Came { unasked, asked };

    // The box has just been drawn.
    BoxAnswer(Console& con, Keys keys, Came came = Came::unasked);
    // Puts back the status line under a refusal.
    ~BoxAnswer();
    BoxAnswer(const BoxAnswer&) = delete;
    BoxAnswer& operator=(const BoxAnswer&) = delete;

    // Waits for the next key that answers the box; LASTKEY is that key afterwards.
    int next();

    // The status line's words for a key refused as too soon, for the first and a later time.
    static std::string tooSoonText(const Keys& keys, bool again);

private:
    void tell(const std::string& text);

    Console& con_;
    Keys keys_;
    bool firstAsked_;                        // the next key is the first after the key that asked
    std::optional<std::int64_t> drawnAt_;    // when the box was drawn
    std::optional<std::int64_t> quietFrom_;  // the key before: the next one counts StillMs after it
    bool toldTooSoon_ = false;
    std::optional<SavedRegion> statusLine_;  // what the refusal covers
};

}  // namespace zandor
