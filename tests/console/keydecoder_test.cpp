// The terminal's key decoder fed byte sequences on a clock of its own: Esc is decided within
// 5 ms in all, and the sequences and Alt keys whose bytes arrive together are decoded at
// once, whatever the delay before them.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/console/keydecoder.hpp"
#include "platform/console/keys.hpp"

namespace zandor {
namespace {

// A terminal: characters that arrive at given moments, and a clock that a wait moves on.
struct FakeTerminal {
    std::deque<std::pair<std::int64_t, char32_t>> arriving;  // moment (ms), character
    std::int64_t now = 0;

    // The bytes of `text` (ASCII, or one code point each) arriving together at `at`.
    void send(std::int64_t at, const std::u32string& text) {
        for (char32_t c : text) arriving.emplace_back(at, c);
    }
    std::optional<char32_t> read(int waitMs) {
        if (arriving.empty() || arriving.front().first > now + waitMs) {
            now += waitMs;
            return std::nullopt;
        }
        now = std::max(now, arriving.front().first);
        const char32_t c = arriving.front().second;
        arriving.pop_front();
        return c;
    }
};

// The keys the decoder makes of everything sent, and how long each took from its first
// character: as the back end reads them.
struct Decoded {
    std::vector<int> keys;
    std::vector<std::int64_t> took;
};

Decoded decodeAll(FakeTerminal& t) {
    KeyDecoder decoder([&t](int waitMs) { return t.read(waitMs); }, [&t] { return t.now; });
    Decoded out;
    for (;;) {
        std::optional<char32_t> first = decoder.takeHeld();
        if (!first) first = t.read(1'000'000);
        if (!first) return out;
        const std::int64_t start = t.now;
        out.keys.push_back(decoder.decode(*first));
        out.took.push_back(t.now - start);
    }
}

TEST(KeyDecoder, SequencesAndAltKeysWhoseBytesArriveTogether) {
    struct Case {
        std::u32string bytes;
        int key;
    };
    const Case cases[] = {
        {U"\x1bw", Key::AltW},      {U"\x1bW", Key::AltW},       {U"\x1bOP", Key::F1},
        {U"\x1bOQ", Key::F2},       {U"\x1b[11~", Key::F1},      {U"\x1b[[A", Key::F1},
        {U"\x1b[[E", Key::F5},      {U"\x1b[15~", Key::F5},      {U"\x1b[21~", Key::F10},
        {U"\x1b[23~", Key::F11},    {U"\x1b[24~", Key::F12},     {U"\x1b[A", Key::Up},
        {U"\x1bOA", Key::Up},       {U"\x1b[1;2C", Key::Right},  {U"\x1b[H", Key::Home},
        {U"\x1b[1~", Key::Home},    {U"\x1b[4~", Key::End},      {U"\x1bOF", Key::End},
        {U"\x1b[2~", Key::Ins},     {U"\x1b[3~", Key::Del},      {U"\x1b[5~", Key::PgUp},
        {U"\x1b[6~", Key::PgDn},    {U"\x1b[Z", Key::ShiftTab},  {U"\x1bOM", Key::Enter},
        {U"\r", Key::Enter},        {U"\x7f", Key::Backspace},   {U"\x11", Key::CtrlQ},
        {U"\u00e9", 130},           {U"\u00c7", 128},
        {U"\u20ac", Key::unstorable(0x20AC)}, {U"\u0151", Key::unstorable(0x151)},
        {U"\x1b[1;5C", Key::CtrlRight}, {U"\x1b[1;5D", Key::CtrlLeft}, {U"\x1bOd", Key::CtrlLeft},
        {U"\x19", Key::CtrlY},          {U"\x14", Key::CtrlT},         {U"\x15", Key::CtrlU},
    };
    for (const Case& c : cases) {
        for (const std::int64_t late : {0, 500}) {  // the whole key arrives after a delay
            FakeTerminal t;
            t.send(late, c.bytes);
            const Decoded d = decodeAll(t);
            ASSERT_EQ(d.keys.size(), 1u) << "case " << c.key << " sent at " << late;
            EXPECT_EQ(d.keys[0], c.key) << "sent at " << late;
            EXPECT_EQ(d.took[0], 0) << "case " << c.key << ": waited although every byte had come";
        }
    }
}

TEST(KeyDecoder, EscIsDecidedWithinFiveMillisecondsInAll) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::int64_t, std::u32string>> sent;
        std::vector<int> keys;
        std::int64_t escTook;  // the time the first key (Esc, or what it began) took
    };
    const Case cases[] = {
        {"Esc alone", {{0, U"\x1b"}}, {Key::Esc}, 5},
        {"Esc, then a letter typed later", {{0, U"\x1b"}, {40, U"w"}}, {Key::Esc, 'w'}, 5},
        {"Esc, then a letter just in time: Alt", {{0, U"\x1b"}, {5, U"w"}}, {Key::AltW}, 5},
        {"a sequence whose rest comes within the wait", {{0, U"\x1b"}, {3, U"[15~"}}, {Key::F5}, 3},
        {"a sequence cut off by the wait: no key, then its tail as typed",
         {{0, U"\x1b[1"}, {8, U"5~"}}, {0, '5', '~'}, 5},
        {"Esc with an accented letter", {{0, U"\x1b\u00e9"}}, {Key::Esc, 130}, 0},
        {"two Escs", {{0, U"\x1b\x1b"}}, {Key::Esc, Key::Esc}, 0},
        {"Esc, then Enter", {{0, U"\x1b\r"}}, {Key::Esc, Key::Enter}, 0},
        {"a sequence, then Esc alone", {{0, U"\x1b[A\x1b"}}, {Key::Up, Key::Esc}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeTerminal t;
        for (const auto& [at, bytes] : c.sent) t.send(at, bytes);
        const Decoded d = decodeAll(t);
        EXPECT_EQ(d.keys, c.keys);
        ASSERT_FALSE(d.took.empty());
        EXPECT_EQ(d.took[0], c.escTook);
        for (std::int64_t took : d.took) EXPECT_LE(took, KeyDecoder::EscapeWaitMs);
    }
}

}  // namespace
}  // namespace zandor
