#pragma once
// The key codes of the program: the numbers the original console gave every key. A key read
// from the keyboard is an int holding one of these codes or the code of a typed character
// (code page 850, 32..255). Key::Up and the others convert to int by themselves, so
// `if (key == Key::Esc)` reads as it should.
#include <optional>

namespace zandor {

struct Key {
    enum Code : int {
        None = 0,
        Home = 1,
        CtrlRight = 2,  // a word to the right
        PgDn = 3,
        Right = 4,
        Up = 5,
        End = 6,
        Del = 7,
        Backspace = 8,
        Tab = 9,
        Enter = 13,
        CtrlN = 14,
        CtrlQ = 17,  // also the close request and the lost terminal
        PgUp = 18,
        Left = 19,
        CtrlT = 20,     // deletes the word to the right
        CtrlU = 21,     // undoes the changes to the field
        Ins = 22,
        Down = 24,
        CtrlY = 25,     // clears the field from the cursor on
        CtrlLeft = 26,  // a word to the left
        Esc = 27,
        F1 = 28,
        Space = 32,
        F2 = -1,
        F3 = -2,
        F4 = -3,
        F5 = -4,
        F6 = -5,
        F7 = -6,
        F8 = -7,
        F9 = -8,
        F10 = -9,
        F11 = -40,
        F12 = -41,
        ShiftTab = 271,
        AltQ = 272, AltW = 273, AltE = 274, AltR = 275, AltT = 276, AltY = 277, AltU = 278,
        AltI = 279, AltO = 280, AltP = 281,
        AltA = 286, AltS = 287, AltD = 288, AltF = 289, AltG = 290, AltH = 291, AltJ = 292,
        AltK = 293, AltL = 294,
        AltZ = 300, AltX = 301, AltC = 302, AltV = 303, AltB = 304, AltN = 305, AltM = 306,
        // A typed character that code page 850 has no byte for (the euro sign, an "o" with a
        // double acute, ...): unstorable(c) holds its code point, so that the read can name it.
        UnstorableBase = 0x01000000,
    };

    static int unstorable(char32_t c) { return UnstorableBase + static_cast<int>(c); }
    static bool isUnstorable(int code) { return code >= UnstorableBase && code <= UnstorableBase + 0x10FFFF; }
    static char32_t unstorableCharacter(int code) { return static_cast<char32_t>(code - UnstorableBase); }

    // Alt with a letter (either case); nothing for other characters.
    static std::optional<int> alt(char letter);
    // xterm's default Alt key sends the letter with its eighth bit set (Alt+W arrives as the division sign):
    // the Alt code of such a character (code page 850), or nothing for every other key.
    static std::optional<int> eighthBitAlt(int code);
    // Whether such a character is a letter in its own right (e acute is, the division sign is not), which a
    // text field may want as typed.
    static bool eighthBitIsLetter(int code);
    // The letter of an Alt code (capital), or 0.
    static char altLetter(int code);
    // A typed character (code page 850, 32..255 but 127) rather than a control or function key.
    static bool isCharacter(int code) { return code >= 32 && code <= 255 && code != 127; }
};

}  // namespace zandor
