#pragma once
// The answer to a box that appeared over the screen: a message that waits for a key to go on,
// or a question. How a key is taken depends on how the box came, which every call that shows
// one decides (Comes), with its reason beside it.
//
// A box that comes only sometimes (Comes::sometimes: a refusal, a code taken meanwhile, a
// warning in the middle of typing): a clerk who types from a form without looking at the screen
// does not see it come, and his next keys are meant for the fields: none of them may answer
// it. What was typed before it appeared goes when it is drawn, and a key answers it only when
// it comes at least Keyboard::ReactionMs after the box was drawn and the keyboard was still
// before it for as long as the clerk's own pace asks: twice the longest of the gaps between
// his last keys before the box (Keyboard::typingPaceMs), at least ReactionMs, at most
// Keyboard::StillMs, and StillMs when his pace is not known (he typed fewer keys since he was
// last still). The stillness counts from the last key before the box, or from a key the box
// refused: a clerk typing on at an even pace (give or take a quarter) answers nothing, as
// every key of his comes sooner than twice his pace after the one before; he looks up at the
// beep, reads the box and answers it. A key that comes too soon goes with a beep, and when it
// would have answered the box the status line says so; told a second time, it says how long
// to wait. A key that is no answer of the box (a letter or digit at a message) goes with a beep
// too, the status line saying what the box takes.
//
// A box that follows the clerk's own key every time (Comes::everyTime: the save's question
// after PgDn, the question a menu choice or a run's start brings): he knows it comes. Its own
// letters (J, N) and Esc, or a message's Enter, Esc and space, answer it at once when they are
// the first key after the key that asked, typed together with that key or at any delay after
// it (Keys::atOnce). Any other first key (the next record typed on: a digit, Enter at a
// question) goes with what was typed with it, and the box is then answered as one that came
// only sometimes. The keys the clerk types after his answer are for the screen after the box.
//
// A box before a step that cannot be undone (Comes::lastChance: "Zeker weten", "niet
// herstelbaar"): it follows the clerk's key every time, but its answer counts only after a
// deliberate pause, Keyboard::ThinkMs after it was drawn, and, as a box that came only
// sometimes, after the stillness his pace asks; what was typed before it goes.
//
// The close request and the keys the program stuffed answer at once.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/console/console.hpp"

namespace zandor {

// How a box comes: decided at every call that shows one. No kind is 0, so that a kind left
// out (`Comes()`, `{}`) is no kind at all, which the calls that show a box refuse to compile.
enum class Comes {
    everyTime = 1,  // after the clerk's key, every time he presses it: its answer counts at once
    sometimes,      // only sometimes, unasked: typing on at any pace answers nothing
    lastChance,     // every time, before a step that cannot be undone: answered after a pause
};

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

    // The box has just been drawn.
    BoxAnswer(Console& con, Keys keys, Comes comes);
    // Puts back the status line under a refusal.
    ~BoxAnswer();
    BoxAnswer(const BoxAnswer&) = delete;
    BoxAnswer& operator=(const BoxAnswer&) = delete;

    // Waits for the next key that answers the box; LASTKEY is that key afterwards.
    int next();

    // How long the keyboard is to be still before a key that answers a box which came
    // unasked, for a clerk typing at `paceMs` (nothing: not known).
    static int stillnessMs(std::optional<int> paceMs);
    // The status line's words for a key refused as too soon: the first time, and again with
    // how long to wait (milliseconds) before a key counts.
    static std::string tooSoonText(const Keys& keys);
    static std::string tooSoonAgainText(const Keys& keys, std::int64_t waitMs);

private:
    // How much longer than `at` the clerk has to wait before a key counts (milliseconds).
    std::int64_t waitLeft(std::int64_t at) const;
    void tell(const std::string& text);

    Console& con_;
    Keys keys_;
    bool firstAsked_;                        // the next key is the first after the key that asked
    int readMs_;                             // the time to read the box before a key counts
    int stillMs_;                            // the stillness before a key that counts
    std::optional<std::int64_t> drawnAt_;    // when the box was drawn
    std::optional<std::int64_t> quietFrom_;  // the key before: the next one counts stillMs_ after it
    bool toldTooSoon_ = false;
    std::optional<SavedRegion> statusLine_;  // what the refusal covers
};

}  // namespace zandor
