#pragma once
// What a terminal sends, decoded into the program's key codes: typed characters, control
// keys, the escape sequences of the cursor and function keys, and Alt with a letter (sent as
// Esc and the letter).
//
// Esc is a key of its own as well as the start of every sequence, so after an Esc the decoder
// looks for what follows, for at most EscapeWaitMs after the Esc for the whole sequence. The
// bytes of one key arrive together, even over a slow connection, so a sequence or an Alt key
// is decoded as soon as it is there; only a lone Esc waits the whole time, and it is decided
// once. Time comes from the `now` given, so tests drive it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zandor {

class KeyDecoder {
public:
    // A terminal sends the bytes of a key in one write (xterm and its kin, the linux console,
    // and an ssh session, which carries one write in one packet), so when the Esc has been read
    // the rest of its sequence is already there or follows within the same moment. The wait
    // only has to bridge a write that reaches the program in two reads; it is kept this short
    // because every lone Esc pays it before its screen can change, and the user feels an Esc
    // whose screen takes more than about 25 ms.
    static constexpr int EscapeWaitMs = 5;

    // The next character (a Unicode code point) within `waitMs` milliseconds (0: only one that
    // has arrived); nothing when none came in time.
    using Read = std::function<std::optional<char32_t>(int waitMs)>;
    // Milliseconds from some fixed moment.
    using Now = std::function<std::int64_t()>;

    KeyDecoder(Read read, Now now) : read_(std::move(read)), now_(std::move(now)) {}

    // The key that begins with `first` (a character already read); the characters after an
    // Esc are read as far as the key needs. 0 when it is no key of the program: a sequence
    // not known, or a character that code page 850 lacks.
    int decode(char32_t first);
    // A character read after an Esc that begins the next key (Esc, then "é"); it is handed
    // out once.
    std::optional<char32_t> takeHeld();

    // One typed character as a key code (0 when code page 850 lacks it).
    static int fromCharacter(char32_t c);
    // An escape sequence without its Esc ("[23~", "OQ", "[[A"), as a key code; 0 when unknown.
    static int fromSequence(const std::string& s);

private:
    int afterEscape();

    Read read_;
    Now now_;
    std::optional<char32_t> held_;
};

}  // namespace zandor
