#pragma once
// A look at the boxes that come after the keys the user types, for the tests; the program has
// none, and pays a test of a pointer per key and per box. The keyboard tells it every key of
// the user's that a read took, with the code that read it; every box tells it how it came and
// from which call. A box that says it comes every time after a key (Comes::everyTime) takes a key
// typed ahead as its answer: when the same key, read at the same place, brings another box in
// another case, a key the clerk typed ahead for the one answers the other, which he never read.
// The tests' look (tests/support/boxguard.cpp) fails the test that shows such a pair, the test
// in which the program waits for the user's key (a box, a form's field, a window, a menu) while
// it holds a lock another workstation may wait for, the test whose box reads the press that
// brought it, and the test in which a message at a run's end is not read as one.
#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

namespace zandor {

enum class Comes;

class BoxWatch {
public:
    virtual ~BoxWatch() = default;

    // A key the user typed (no key the program stuffed, nor the close request), read by the
    // code that called the keyboard from `caller`; `spot` tells what that code does not (the
    // field read, the item under a menu's bar, at a box the place of the key that brought it
    // and the answer it proposes). Returns the name of the place where it was read, 0 when the
    // key asks nothing.
    virtual std::uint64_t keyRead(int key, std::uint64_t spot, const void* caller) = 0;
    // A box came, after the key whose place `askedBy` names (0: after none), as `comes` says at
    // the call `where`, while the program held the locks `locksHeld` names (Console::locksHeld,
    // empty: none). Returns whether the keys read at the box ask for what comes after it (not
    // at a box a test shows itself).
    virtual bool boxShown(std::uint64_t askedBy, Comes comes, const std::source_location& where,
                          const std::string& locksHeld) = 0;
    // A message came, as `comes` says at the call `where`, with `text` under `title`. `endsARun`
    // when it is a message that goes on, shown while a run works or after it (closeRun,
    // RunProgress, RunLines: Keyboard::tellsWhatARunDid); `readAsARunsEnd` when its box reads it
    // as the message that tells what a run did (BoxAnswer::readsWhatARunDid).
    virtual void messageShown(std::string_view text, std::string_view title, Comes comes, bool endsARun,
                              bool readAsARunsEnd, const std::source_location& where) = 0;
    // The box of the call `where` read, as a key of its own, the very press that brought it
    // (`key`, Keyboard::press): the program handed the key that asked for the box to it again,
    // and the box took the clerk's one press twice.
    virtual void askingKeyReadAgain(int key, const std::source_location& where) = 0;

    // The program waits for the user's key outside a box (a form's field, a window, a menu, a
    // browse: a read that waits), read by the code that called the keyboard from `caller`, while
    // it holds the locks `locksHeld` names (Console::locksHeld; empty: none). A box tells its
    // locks when it comes (boxShown).
    virtual void keyAwaited(const void* caller, const std::string& locksHeld) = 0;

    // The watch of the process (none in the program).
    static BoxWatch* installed() { return installed_; }
    static void install(BoxWatch* watch) { installed_ = watch; }

private:
    static inline BoxWatch* installed_ = nullptr;
};

}  // namespace zandor
