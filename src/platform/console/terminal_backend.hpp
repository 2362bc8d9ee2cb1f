#pragma once
// The terminal: curses (ncursesw) draws the 25 x 80 cells as UTF-8, centred in a larger
// terminal. A smaller terminal is asked to grow (the xterm window-size request); while it
// stays too small a Dutch message stands in place of the screen and keys go nowhere, except
// the close request (Ctrl+Q). Keys and escape sequences become the program's key codes
// (KeyDecoder; Alt with a letter also as Esc followed by the letter).
// Losing the terminal (SIGHUP) or a request to stop (SIGTERM) arrives as Ctrl+Q (17) at the
// next read; the signal itself only sets a flag, so no write is ever cut off halfway.
#include <unistd.h>

#include <cstdint>
#include <optional>

#include "platform/console/backend.hpp"

namespace zandor {

class TerminalBackend final : public Backend {
public:
    // The terminal the program draws on and reads its keys from: its standard input and
    // output as they come, or another one (a pseudo-terminal of a benchmark, with the type of
    // terminal it stands for).
    struct Terminal {
        int in = STDIN_FILENO;
        int out = STDOUT_FILENO;
        const char* type = nullptr;  // the TERM of the environment
    };
    TerminalBackend() : TerminalBackend(Terminal{}) {}
    explicit TerminalBackend(Terminal terminal);
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    void present(const Screen& screen) override;
    int readKey(double waitSeconds) override;
    void sleep(double seconds) override;
    bool flushInput() override;
    std::optional<std::int64_t> clockMs() override;
    void beep() override;

    // The message shown while the terminal is smaller than 25 x 80, with the way out.
    static constexpr const char* TooSmallMessage =
        "Het venster is te klein: het programma heeft minstens 80 kolommen en 25 regels nodig. Ctrl+Q = stoppen";

private:
    void draw();
    std::optional<char32_t> followingCharacter(int waitMs);

    struct State;
    State* state_;
};

}  // namespace zandor
