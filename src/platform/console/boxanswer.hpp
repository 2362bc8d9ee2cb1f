#pragma once
// The answer to a box that appeared over the screen: a message that waits for a key to go on,
// or a question. A clerk who types from a form without looking at the screen does not see the
// box come, and his next keys are meant for the fields: none of them may answer it.
//
// So what was typed before the box appeared goes when it is drawn, and a key answers it only
// when it comes at least Keyboard::ReactionMs after the box was drawn and after the key before
// it: a key that comes sooner was typed without looking, and goes with a beep; so does a key
// that is no answer of the box (a letter or digit at a message), and the status line says what
// the box takes. A clerk typing on at any pace thus answers nothing; he looks up at the beep,
// reads the box and answers it. The close request and the keys the program stuffed answer at
// once.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/console/console.hpp"

namespace zandor {

class BoxAnswer {
public:
    // What a box takes: the keys that answer it, and their names for the status line
    // ("Enter, Esc of spatie").
    struct Keys {
        std::function<bool(int key)> answers;
        std::string named;
    };
    // The keys that go on past a message: a deliberate key, Enter, Esc or the space bar.
    static Keys goOn();

    // The box has just been drawn.
    BoxAnswer(Console& con, Keys keys);
    // Puts back the status line under a refusal.
    ~BoxAnswer();
    BoxAnswer(const BoxAnswer&) = delete;
    BoxAnswer& operator=(const BoxAnswer&) = delete;

    // Waits for the next key that answers the box; LASTKEY is that key afterwards.
    int next();

private:
    void refuse();

    Console& con_;
    Keys keys_;
    std::optional<std::int64_t> quietFrom_;  // a key counts from ReactionMs after this moment
    std::optional<SavedRegion> statusLine_;  // what the refusal covers
};

}  // namespace zandor
