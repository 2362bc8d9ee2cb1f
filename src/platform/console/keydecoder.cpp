#include "platform/console/keydecoder.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/console/keys.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {

namespace {

int functionKey(int n) {
    if (n == 1) return Key::F1;
    if (n >= 2 && n <= 10) return -(n - 1);
    if (n == 11) return Key::F11;
    if (n == 12) return Key::F12;
    return 0;
}

// The cursor keys by the last character of their sequence ("[A", "OA", "[1;5A").
int cursorKey(char last) {
    switch (last) {
        case 'A': return Key::Up;
        case 'B': return Key::Down;
        case 'C': return Key::Right;
        case 'D': return Key::Left;
        case 'H': return Key::Home;
        case 'F': return Key::End;
        default: return 0;
    }
}

// The last character of a sequence: CSI ends on 0x40-0x7E, except "[[", the linux console's
// start of F1 to F5; SS3 ("O") is followed by one character.
bool complete(const std::string& seq) {
    if (seq.size() < 2) return false;
    if (seq[0] == 'O') return true;
    const char last = seq.back();
    return last >= 0x40 && last <= 0x7E && seq != "[[";
}

}  // namespace

int KeyDecoder::fromCharacter(char32_t c) {
    if (c == 127) return Key::Backspace;
    if (c == '\n' || c == '\r') return Key::Enter;
    if (c < 128) return static_cast<int>(c);
    const unsigned char b = unicodeToCp850(c);
    // The euro sign's byte is the program's own, no data byte: it cannot be typed either.
    if (b == '?' || b == static_cast<unsigned char>(kEuroByte)) return Key::unstorable(c);
    return b;
}

int KeyDecoder::fromSequence(const std::string& s) {
    if (s.size() == 2 && s[0] == 'O') {
        if (s[1] >= 'P' && s[1] <= 'S') return functionKey(s[1] - 'P' + 1);
        if (s[1] == 'M') return Key::Enter;  // Enter of the number pad
        if (s[1] == 'c') return Key::CtrlRight;  // rxvt
        if (s[1] == 'd') return Key::CtrlLeft;
        return cursorKey(s[1]);
    }
    if (s.size() == 3 && s[0] == '[' && s[1] == '[' && s[2] >= 'A' && s[2] <= 'E') return functionKey(s[2] - 'A' + 1);
    if (s.size() < 2 || s[0] != '[') return 0;
    const char last = s.back();
    if (last == '~') {
        const int n = std::atoi(s.c_str() + 1);
        switch (n) {
            case 1: case 7: return Key::Home;
            case 2: return Key::Ins;
            case 3: return Key::Del;
            case 4: case 8: return Key::End;
            case 5: return Key::PgUp;
            case 6: return Key::PgDn;
            case 11: case 12: case 13: case 14: case 15: return functionKey(n - 10);
            case 17: case 18: case 19: case 20: case 21: return functionKey(n - 11);
            case 23: case 24: return functionKey(n - 12);
            default: return 0;
        }
    }
    if (last == 'Z') return Key::ShiftTab;
    // Ctrl with an arrow: the modifier 5 ("[1;5C"), in some terminals without the 1 ("[5C").
    const bool ctrl = s.find(";5") != std::string::npos || s == "[5C" || s == "[5D";
    if (ctrl && last == 'C') return Key::CtrlRight;
    if (ctrl && last == 'D') return Key::CtrlLeft;
    return cursorKey(last);
}

int KeyDecoder::decode(char32_t first) {
    if (first != 27) return fromCharacter(first);
    return afterEscape();
}

// Esc alone is Esc; followed by "[" or "O" it starts a sequence; followed by a letter it is
// Alt with that letter; followed by anything else it is Esc, and what followed is the next key.
int KeyDecoder::afterEscape() {
    const std::int64_t deadline = now_() + EscapeWaitMs;
    const auto next = [&] { return read_(static_cast<int>(std::max<std::int64_t>(0, deadline - now_()))); };
    const std::optional<char32_t> c = next();
    if (!c) return Key::Esc;
    if (*c == '[' || *c == 'O') {
        std::string seq(1, static_cast<char>(*c));
        while (seq.size() < 8 && !complete(seq)) {
            const std::optional<char32_t> more = next();
            if (!more) break;
            if (*more < 0x20 || *more > 0x7E) {  // no part of a sequence: the next key
                held_ = *more;
                break;
            }
            seq += static_cast<char>(*more);
        }
        return fromSequence(seq);
    }
    if (*c < 128) {
        if (const std::optional<int> alt = Key::alt(static_cast<char>(*c))) return *alt;
    }
    held_ = *c;
    return Key::Esc;
}

std::optional<char32_t> KeyDecoder::takeHeld() { return std::exchange(held_, std::nullopt); }

}  // namespace zandor
