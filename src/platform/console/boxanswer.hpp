#pragma once
// The answer to a box that appeared over the screen: a message that waits for a key to go on,
// or a question. How a key is taken depends on how the box came, which every call that shows
// one decides (Comes), with its reason beside it. Whatever the kind, a key that answers the box
// counts when it comes Keyboard::StillMs (1.5 s) after the clerk's previous key, at the first
// press and after any refusal (a last chance also once its second to be read has passed): no
// clerk who reads and waits is kept waiting longer.
//
// A box that comes only sometimes (Comes::sometimes: a refusal, a code taken meanwhile, a
// warning in the middle of typing): a clerk who types from a form without looking at the screen
// does not see it come, and his next keys are meant for the fields: none of them may answer
// it. What was typed before it appeared goes when it is drawn, and a key answers it only when
// it comes at least Keyboard::ReactionMs after the box was drawn and the keyboard was still
// before it for as long as the clerk's own pace asks: twice the longest of the gaps between
// his last keys before the box (Keyboard::typingPaceMs), at least ReactionMs, at most
// Keyboard::StillMs, and StillMs when his pace is not known. His pace is that of his typing: a
// pause to read what came new, a gap as long as StillMs and his presses at a box are no gaps of
// it, and leave it as he typed before them. The stillness counts from the last key before the
// box, or from a key the box refused: a clerk typing on at an even pace (give or take a quarter)
// answers nothing, as every key of his comes sooner than twice his pace after the one before;
// he looks up at the beep, reads the box and answers it. A key that comes too soon goes with a
// beep, and when it would have answered the box the status line says so; told a second time, it
// says how long to wait. A key that is no answer of the box (a letter or digit at a message)
// goes with a beep too, the status line saying what the box takes.
//
// A box that follows the clerk's own key every time (Comes::everyTime: the save's question
// after PgDn, the question a menu choice or a run's start brings): he knows it comes. Its own
// letters (J, N) and Esc, or a message's Enter, Esc and space, answer it at once when they are
// the first key after the key that asked, typed together with that key or at any delay after
// it (Keys::atOnce). Enter at a question takes the answer it proposes, and it is also the key
// that skips a field: as the first key it answers only after a pause that no clerk typing on
// makes (Keys::afterAPause), one and a half times his pace after his last key before the box
// (five thirds while fewer than Keyboard::PaceGaps gaps tell it), at least ReactionMs after the
// box and after that key, at most Keyboard::StillMs, and StillMs when his pace is not known
// (deliberatePauseMs). Any other first key (the next record typed on: a digit, an Enter typed
// on) goes with what was typed with it, and the box is then answered as one that came only
// sometimes. The keys the clerk types after his answer are for the screen after the box.
//
// A box before a step that cannot be undone (Comes::lastChance: "Zeker weten", "niet
// herstelbaar"): it follows the clerk's key every time, but its answer counts only after a
// deliberate pause, Keyboard::ThinkMs after it was drawn; what was typed before it goes. The keys
// that brought it ask no stillness on top of that second, but for one: a clerk typing on blind
// at his own pace must not answer it with the next key of his stream, so his first key counts
// only once it cannot be a key typed on (deliberatePauseMs after his last key, as a reader's
// Enter; for a clerk at up to 0.66 s a key that is within the second; a clerk whose pace is not
// known, as after keys each read first, has only the second to wait). A key too soon goes with
// a beep, and from then on the box is answered as one that came only sometimes (after the
// stillness his pace asks, counted from that key), and not before the second is over.
//
// An arrow refused as too soon did not move the answer the question proposes, though the clerk
// meant it to: the Enter he types after it to take the answer he chose would take the other.
// So after a refused arrow the next key counts only Keyboard::StillMs later, whatever his pace.
//
// A stream typed on blind slower than a second a key is not told from a reader: a key of it
// that comes 1.5 s after the one before may answer.
//
// The close request and the keys the program stuffed answer at once.
#include <cstdint>
#include <functional>
#include <optional>
#include <source_location>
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
    // the box ("de melding", "de vraag"); the keys that answer it first after the key that asked
    // when they come after a pause (a question's Enter); the keys that move the answer it
    // proposes (a question's arrows).
    struct Keys {
        std::function<bool(int key)> answers;
        std::string named;
        std::string what = "de melding";
        std::function<bool(int key)> atOnce = {};
        std::function<bool(int key)> afterAPause = {};
        std::function<bool(int key)> moves = {};
    };
    // The keys that go on past a message: a deliberate key, Enter, Esc or the space bar.
    static Keys goOn();

    // The box has just been drawn, by the call `where` (for the tests' look at the boxes that
    // come, BoxWatch).
    BoxAnswer(Console& con, Keys keys, Comes comes, std::source_location where = std::source_location::current());
    // Puts back the status line under a refusal.
    ~BoxAnswer();
    BoxAnswer(const BoxAnswer&) = delete;
    BoxAnswer& operator=(const BoxAnswer&) = delete;

    // Waits for the next key that answers the box; LASTKEY is that key afterwards. `spot` is
    // the answer the box proposes now, where it has a choice (Keyboard::waitKey).
    int next(int spot = 0);

    // How long the keyboard is to be still before a key that answers a box which came
    // unasked, for a clerk typing at `paceMs` (nothing: not known).
    static int stillnessMs(std::optional<int> paceMs);
    // How long after his last key before a box that came every time a question's Enter, the
    // first key at it, is a reader's and no key typed on, for a clerk typing at `paceMs`, told by
    // Keyboard::PaceGaps gaps (`settled`) or by fewer (Keyboard::pauseAfterMs).
    static int deliberatePauseMs(std::optional<int> paceMs, bool settled = true);
    // The status line's words for a key refused as too soon: the first time, and again with
    // how long to wait (milliseconds) before a key counts.
    static std::string tooSoonText(const Keys& keys);
    static std::string tooSoonAgainText(const Keys& keys, std::int64_t waitMs);

private:
    // How much longer than `at` the clerk has to wait before a key counts (milliseconds).
    std::int64_t waitLeft(std::int64_t at) const;
    // Whether a key at `at`, the first after the key that asked, came after a pause.
    bool afterAPause(std::int64_t at) const;
    void tell(const std::string& text);

    Console& con_;
    Keys keys_;
    std::uint64_t askedBy_;                  // the place of the key that brought it (BoxWatch)
    bool asks_ = true;                       // the keys read at it ask for what comes after it
    bool firstAsked_;                        // the next key is the first after the key that asked
    int readMs_;                             // the time to read the box before a key counts
    int stillMs_;                            // the stillness before a key that counts
    int quietMs_;                            // the stillness asked now, after quietFrom_
    int pauseMs_;                            // the pause before a first Enter that counts
    std::optional<std::int64_t> drawnAt_;    // when the box was drawn
    std::optional<std::int64_t> quietFrom_;  // the key before (none: no stillness asked)
    bool toldTooSoon_ = false;
    std::optional<SavedRegion> statusLine_;  // what the refusal covers
};

}  // namespace zandor
