#pragma once
// The keyboard: INKEY with and without a wait, LASTKEY, the type-ahead queue that KEYBOARD
// fills, the SETKEY bindings that run a handler while a field is read, and the read settings
// (insert mode, confirm).
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console/keys.hpp"

namespace zandor {

class Backend;

class Keyboard {
public:
    using Handler = std::function<void()>;

    // `beforeWait` runs before every read of the back end (the console shows the screen).
    Keyboard(Backend& backend, std::function<void()> beforeWait);

    // INKEY(): the next key, 0 at once when there is none.
    int inkey();
    // INKEY() without showing the screen first: the look for a waiting key of a long run,
    // which shows its screen itself now and then (RunProgress).
    int poll();
    // INKEY(0): waits for a key. `spot` says where it is read, where the code that reads it does
    // not say it all (the field, the item under a menu's bar, at a box the key that brought it and
    // the answer it proposes), for the tests' look at the boxes that follow a key (BoxWatch);
    // AsksNothing at a box a test shows itself.
    int waitKey(std::uint64_t spot = 0);
    // INKEY(n): waits at most n seconds; 0 when no key came.
    int inkey(double seconds, std::uint64_t spot = 0);
    static constexpr std::uint64_t AsksNothing = ~std::uint64_t{0};
    // LASTKEY() and SETLASTKEY(n). Every key handed out becomes the last key.
    int lastKey() const { return lastKey_; }
    void setLastKey(int key) { lastKey_ = key; }

    // The shortest time in which somebody sees a box that appeared and answers it: a key that
    // comes sooner was typed without looking at the screen (a clerk typing from a form), meant
    // for a field and not for the box (BoxAnswer). Reading a box takes longer than this, so
    // nobody who reads it is kept waiting.
    static constexpr int ReactionMs = 400;
    // The shortest pause, and the longest wait any box asks after the clerk's previous key: the
    // slowest clerk who types from a form without looking at the screen, a second a key give or
    // take a quarter, leaves 1.25 s between two keys at most. A gap this long is no gap of his
    // typing, and a key that comes this long after the one before counts at every box (a last
    // chance asks its second to be read too).
    static constexpr int StillMs = 1500;
    // The moment a question before a step that cannot be undone ("Zeker weten") stands before
    // its answer counts: time to read it, however fast the clerk types (BoxAnswer).
    static constexpr int ThinkMs = 1000;
    // Two keys that come less than this apart were pressed at once, or read in one go after the
    // program was busy: their gap tells nothing of his rhythm. The fastest clerk typing on, at
    // 20 ms a key give or take a quarter, leaves 15 ms between his keys at the least.
    static constexpr int TogetherMs = 10;
    // The back end's clock now, and when the last key came from it (milliseconds); nothing
    // for a back end without a clock, and for a key the program stuffed.
    std::optional<std::int64_t> clockMs();
    std::optional<std::int64_t> lastKeyAt() const { return lastKeyAt_; }
    // The press the last key handed out came from: a number of its own for every key the user
    // typed, the same number again for a key put back and read once more (putBack); 0 for a key
    // the program stuffed and for the close request. A box that reads the press that brought it
    // was handed the key that asked for it again (BoxWatch::askingKeyReadAgain).
    std::uint64_t press() const { return press_; }

    // The rhythm of the clerk's typing: when his last key came, and the last gap he typed.
    struct Rhythm {
        // His last key, also when keys the program stuffed came after it; or the moment keys he
        // typed ahead were dropped (`lastKnown` false: when the last of them came, nobody knows).
        std::optional<std::int64_t> lastAt;
        bool lastKnown = true;
        // The last gap between two keys of his that was no pause (milliseconds, shorter than
        // StillMs) and no keys together (TogetherMs or longer); nothing until he typed such a
        // gap. A pause leaves it as it was: after a pause the rhythm before it stands until he
        // types a gap.
        std::optional<int> gapMs;

        // The rhythm after his next key, at `at`: the gap before it, unless it is a pause or
        // follows keys dropped unread, is his rhythm from then on.
        Rhythm then(std::int64_t at) const;
    };
    // How long after `at` a key can still be the next of a stream typed on at `rhythm`; 0 when a
    // key at `at` cannot be. A clerk who types on keeps each gap within a quarter of his even
    // pace, so no gap of his stream is shorter than three fifths, or longer than five thirds, of
    // the gap before it: a key outside that band after his last gap is no key of his stream, nor
    // is a key StillMs or more after his last. A key sooner than the band tells so only once it
    // comes ReactionMs after his last, and not after keys typed ahead were dropped. While his
    // rhythm is not known, a key can be the next of his stream until StillMs after his last. The
    // wait is that to the band's end. Every box asks it of the keys that do not answer it at
    // once, and names its wait (BoxAnswer).
    static std::int64_t nextOfStreamWaitMs(const Rhythm& rhythm, std::int64_t at);
    // His rhythm as he typed it. A box stands over the screen from boxShown() to boxGone()
    // (BoxAnswer): the keys he presses at it, too soon or not, are his answers to what he reads,
    // no gaps of his typing, and leave his rhythm as he typed before the box.
    const Rhythm& rhythm() const { return rhythm_; }
    void boxShown() { ++boxes_; }
    void boxGone() { --boxes_; }

    // A run over many records works from runStarted() to runEnded() (RunProgress, RunLines); a
    // run that closes with a box of its own says runClosing() before it (closeRun). A message
    // shown while a run works or after it, until the clerk's next key at the screen after it
    // (read outside any box), tells what the run did: how it ended, how far it got, where its
    // document went. He reads it before a key closes it (BoxAnswer).
    void runStarted() { ++runs_; }
    void runEnded() {
        --runs_;
        runClosing();
    }
    void runClosing() { runTold_ = false; }
    bool tellsWhatARunDid() const { return runs_ > 0 || !runTold_; }

    // A key the user typed, read by a look that was not its reader (a pause that ends at a
    // key), put back for the next read as the typed key it is: a box that appears drops it as
    // typed ahead.
    void putBack(int key) { putBack_ = {key, lastKeyAt_, press_}; }
    // KEYBOARD: keys put in front of whatever the user types next.
    void stuff(int key);
    void stuff(std::initializer_list<int> keys);
    void stuff(std::string_view characters);  // code page 850 characters
    // CLEAR TYPEAHEAD: drops stuffed keys and keys the user typed ahead. Only before a
    // question, so that what was typed before it appeared answers nothing.
    void clearTypeAhead();
    // Drops the keys the program stuffed, and nothing the user typed: a routine that puts
    // keys of its own into the buffer (the next row of a browse) loses no keys typed ahead.
    void clearStuffed() { stuffed_.clear(); }
    // Drops the keys the user typed ahead, and nothing the program stuffed: a message or a
    // question that appears takes no key typed before it as its answer, nor passes such keys
    // on to the field after it. True when there were any.
    bool dropTypedAhead();
    bool hasStuffedKeys() const { return !stuffed_.empty(); }

    // What the program holds locked against the other workstations (Console::locksHeld), for
    // the tests' look at every read that waits for the user's key (BoxWatch::keyAwaited).
    void setLocksHeld(std::function<std::string()> held) { locksHeld_ = std::move(held); }
    std::string locksHeld() const { return locksHeld_ ? locksHeld_() : std::string(); }

    // The place where the last key the user typed was read, as the box watch named it; 0 once a
    // box took it (the first box after a key takes it), after the close request, and without a
    // watch (BoxWatch).
    std::uint64_t takeAskingKey() { return std::exchange(askingKey_, 0); }

    // Work that need not keep the user waiting (tidying after a screen is left: its
    // temporary files): done once, as soon as the screen is next shown before a key is read,
    // or before the next key is handed out when none is read from the user.
    void afterShown(Handler task) { afterShown_.push_back(std::move(task)); }

    // SLEEP(seconds), through the back end (a script only counts the time).
    void sleep(double seconds);

    // The close request (Ctrl+Q, a lost terminal, SIGHUP, SIGTERM): once a 17 came from the
    // back end, every later read answers 17 at once, so every loop the program is in ends in
    // turn, however deeply nested. A loop that ignores it would spin: after
    // MaxCloseRepeats answers the keyboard throws CloseRequestIgnored instead.
    bool closeRequested() const { return closeRequested_; }
    void requestClose() { closeRequested_ = true; }
    static constexpr int MaxCloseRepeats = 100000;

    // SETKEY. Bindings are meant to be made through a KeyBindingScope, which removes them
    // again; setKey itself replaces the binding of a key (an empty handler removes it).
    void setKey(int key, Handler handler);
    // The handler bound to a key, or nullptr.
    const Handler* binding(int key) const;

    // READINSERT: typing inserts (true) or overwrites (false, the program's setting).
    bool insertMode() const { return insert_; }
    void setInsertMode(bool on) { insert_ = on; }
    // SET CONFIRM: when off, typing past the end of a field leaves the field.
    bool confirm() const { return confirm_; }
    void setConfirm(bool on) { confirm_ = on; }

private:
    int take(double waitSeconds, bool showFirst, std::uint64_t spot, const void* caller);
    void noteTyped(std::int64_t at);
    void noteAsking(int key, std::uint64_t spot, const void* caller);
    void noteAwaited(const void* caller);
    void runAfterShown();

    Backend& backend_;
    std::function<void()> beforeWait_;
    std::function<std::string()> locksHeld_;
    std::deque<int> stuffed_;
    struct PutBack {
        int key;
        std::optional<std::int64_t> at;  // when it came
        std::uint64_t press;
    };
    std::optional<PutBack> putBack_;
    std::vector<Handler> afterShown_;
    std::map<int, Handler> bindings_;
    int lastKey_ = 0;
    std::optional<std::int64_t> lastKeyAt_;
    std::uint64_t press_ = 0;
    std::uint64_t presses_ = 0;  // the keys the user typed so far
    Rhythm rhythm_;
    int boxes_ = 0;        // the boxes standing (boxShown)
    int runs_ = 0;         // the runs at work (runStarted)
    bool runTold_ = true;  // no run ended since the clerk's last key at a screen
    std::uint64_t askingKey_ = 0;
    bool insert_ = false;
    bool confirm_ = true;
    bool closeRequested_ = false;
    int closeRepeats_ = 0;
};

class CloseRequestIgnored : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bindings that belong to one form (or other screen): bind() remembers what the key did
// before; clear() (CLEARFTOETSEN) and the destructor put that back, so a binding never
// outlives the screen whose variables its handler uses.
class KeyBindingScope {
public:
    explicit KeyBindingScope(Keyboard& keyboard) : keyboard_(keyboard) {}
    ~KeyBindingScope() { clear(); }
    KeyBindingScope(const KeyBindingScope&) = delete;
    KeyBindingScope& operator=(const KeyBindingScope&) = delete;

    void bind(int key, Keyboard::Handler handler);
    void clear();
    bool empty() const { return saved_.empty(); }

private:
    Keyboard& keyboard_;
    std::vector<std::pair<int, Keyboard::Handler>> saved_;  // key, what it did before
};

}  // namespace zandor
