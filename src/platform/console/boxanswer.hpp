#pragma once
// The answer to a box that appeared over the screen: a message that waits for a key to go on,
// or a question. How a key is taken depends on how the box came, which every call that shows
// one decides (Comes), with its reason beside it.
//
// Every box judges a key by the rhythm the clerk typed just before it: a key that can be the
// next of the stream he was typing (Keyboard::nextOfStreamWaitMs: its gap after his last key
// within three fifths to five thirds of his last gap, and shorter than Keyboard::StillMs) was
// typed on without looking, meant for a field and not for the box. A change of rhythm is
// learned at the first gap, both ways: a clerk who read the screen 1.2 s and then typed a code
// and PgDn at 60 ms a key is heard 0.7 s after the question; one who typed fast, paused to read
// and then typed a key 0.8 s after the one before is not heard 1.23 s after that. The keys he
// presses at a box go on his stream there (a second press is judged by the gap of the first),
// and leave his rhythm as he typed before the box. A key that comes Keyboard::StillMs (1.5 s)
// after his previous one is no key of a stream: it counts at every box, at the first press and
// after any refusal (a last chance also once its second to be read has passed).
//
// A box that comes only sometimes (Comes::sometimes: a refusal, a code taken meanwhile, a
// warning in the middle of typing): a clerk who types from a form without looking at the screen
// does not see it come, and his next keys are meant for the fields: none of them may answer
// it. What was typed before it appeared goes when it is drawn, and a key answers it only when
// it comes at least Keyboard::ReactionMs after the box was drawn and cannot be the next of his
// stream. A key that comes too soon goes with a beep, and when it would have answered the box
// the status line says so and how long to wait, the first time and again. A key that is no
// answer of the box (a letter or digit at a message) goes with a beep too, the status line
// saying what the box takes.
//
// A box that follows the clerk's own key every time (Comes::everyTime: the save's question
// after PgDn, the question a menu choice or a run's start brings): he knows it comes. Its own
// letters (J, N) and Esc, or a message's Enter, Esc and space, answer it at once when they are
// the first key after the key that asked, typed together with that key or at any delay after
// it (Keys::atOnce). Enter at a question takes the answer it proposes, and it is also the key
// that skips a field: as the first key it answers once it comes ReactionMs after the box and
// cannot be the next of his stream (Keys::afterAPause). Any other first key (the next record
// typed on: a digit, an Enter typed on) goes with what was typed with it, and the box is then
// answered as one that came only sometimes. PgDn, which ends every form and answers no box, is
// no first key while it is a key of his stream (where his rhythm is not known, one sooner than
// ReactionMs after his last): typed on after the Enter that left a form's last field, as a clerk
// ends every form, or pressed again so, it asks for the box once more and goes without a word. A
// PgDn he presses after that is a press at the box, told as every key it does not take, and it
// too leaves his first key to come: his J, N or Esc after it counts at once. The keys the clerk
// types after his answer are for the screen after the box.
//
// The message that tells what a run did (Tells::whatARunDid: "Klaar", "Afgebroken" and how far
// the run got, where its document went) is read before a key closes it, however it came (also
// the end that warns, Comes::sometimes) and whatever its words: a key he pressed before it stood
// (the Esc that came as the run ended, the second of two) or within ReactionMs after it was drawn
// goes with a beep, told on the status line; after that his Enter, Esc or space closes it at once.
// A key it does not take (the next menu choice typed on) shows a stream typed on past it: from
// then on the box judges his keys as one that came unasked.
//
// A box before a step that cannot be undone (Comes::lastChance: "Zeker weten", "niet
// herstelbaar"): it follows the clerk's key every time, but its answer counts only after a
// deliberate pause, Keyboard::ThinkMs after it was drawn, and only a key that cannot be the next
// of his stream; what was typed before it goes. A clerk whose rhythm is not known (every key he
// typed came after a pause) has only the second to wait for his first key.
//
// An arrow refused as too soon did not move the answer the question proposes, though the clerk
// meant it to: the Enter he types after it would take the answer he did not choose. So after a
// refused arrow Enter takes nothing until he has chosen again (an arrow that counts, J or N; Esc
// as always), and the status line says so.
//
// Refused as too soon, the clerk is told how long to wait, in half seconds, rounded up from the
// wait with WaitMarginMs to spare: what a busy machine or a terminal takes off a wait, and what
// his own counting does. A key that comes the wait named less that margin after the refused one
// counts, also where the wait named is the longest, Keyboard::StillMs.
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
    // What the box is: a question or a message to go on, or the message that tells what a run
    // did (Keyboard::tellsWhatARunDid), read before a key closes it.
    enum class Tells { asked, whatARunDid };
    // The time a clerk who does as the status line says may be short of the wait it names.
    static constexpr int WaitMarginMs = 100;

    // What a box takes: the keys that answer it, their names for the status line ("Enter, Esc
    // of spatie"), the keys that answer it at once after the key that asked it; the keys that
    // answer it first after the key that asked when they come after a pause (a question's
    // Enter); the keys that move the answer it proposes (a question's arrows), and the names of
    // the keys that choose an answer once a move did not count.
    struct Keys {
        std::function<bool(int key)> answers;
        std::string named;
        std::function<bool(int key)> atOnce = {};
        std::function<bool(int key)> afterAPause = {};
        std::function<bool(int key)> moves = {};
        std::string choose = {};
    };
    // The keys that go on past a message: a deliberate key, Enter, Esc or the space bar.
    static Keys goOn();

    // The box has just been drawn, by the call `where` (for the tests' look at the boxes that
    // come, BoxWatch).
    BoxAnswer(Console& con, Keys keys, Comes comes, Tells tells = Tells::asked,
              std::source_location where = std::source_location::current());
    // Puts back the status line under a refusal.
    ~BoxAnswer();
    BoxAnswer(const BoxAnswer&) = delete;
    BoxAnswer& operator=(const BoxAnswer&) = delete;

    // Whether the box is read as the message that tells what a run did (Tells::whatARunDid):
    // before a key closes it, however it came.
    bool readsWhatARunDid() const { return readFirst_; }

    // Waits for the next key that answers the box; LASTKEY is that key afterwards. `spot` is
    // the answer the box proposes now, where it has a choice (Keyboard::waitKey).
    int next(int spot = 0);

    // The status line's words for a key refused as too soon, with how long to wait
    // (milliseconds) before a key counts: the first time, and again; for an arrow; for an Enter
    // after an arrow that did not count. The wait is told as namedWaitMs names it.
    static std::string tooSoonText(const Keys& keys, std::int64_t waitMs);
    static std::string tooSoonAgainText(const Keys& keys, std::int64_t waitMs);
    static std::string arrowTooSoonText(const Keys& keys, std::int64_t waitMs);
    static std::string arrowTooSoonAgainText(const Keys& keys, std::int64_t waitMs);
    static std::string enterAfterARefusedArrowText(const Keys& keys);
    // The wait the status line names for `waitMs`: in half seconds, rounded up from the wait with
    // WaitMarginMs added, at least half a second and never more than Keyboard::StillMs.
    static std::int64_t namedWaitMs(std::int64_t waitMs);

private:
    // How much longer than `at` the clerk has to wait before a key counts (milliseconds): the
    // time to read the box, and the end of his stream.
    std::int64_t waitLeft(std::int64_t at) const;
    bool typedOn(std::int64_t at) const;
    void dropTypedOn();
    void tell(const std::string& text);

    Console& con_;
    Keys keys_;
    std::source_location where_;
    std::uint64_t askedBy_;                // the place of the key that brought it (BoxWatch)
    std::uint64_t askingPress_;            // the press of that key (Keyboard::press)
    bool asks_ = true;                     // the keys read at it ask for what comes after it
    bool firstAsked_;                      // the next key is the first after the key that asked
    bool readFirst_;                       // it tells what a run did: only its time to read counts
    int readMs_;                           // the time to read the box before a key counts
    std::optional<std::int64_t> heardFrom_;  // a key from then on counts: the wait named, less the margin
    std::optional<std::int64_t> drawnAt_;  // when the box was drawn
    Keyboard::Rhythm stream_;              // his stream, with his presses at the box
    bool arrowRefused_ = false;            // an arrow did not count, and nothing was chosen since
    bool toldTooSoon_ = false;
    std::optional<SavedRegion> statusLine_;  // what the refusal covers
};

}  // namespace zandor
