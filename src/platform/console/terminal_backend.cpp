#include "platform/console/terminal_backend.hpp"

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <clocale>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/console/keydecoder.hpp"
#include "platform/console/keys.hpp"
#include "platform/console/screen.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"

// After the program's headers: curses defines names such as scroll and clear.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>

namespace zandor {

namespace {

// Set by the signal handler, read by the next key read. A signal can only reach the program
// through a process-wide flag; the handler does nothing else, so a write to the terminal is
// never cut off halfway.
volatile std::sig_atomic_t terminalLost = 0;

extern "C" void onHangup(int) { terminalLost = 1; }

// Colour numbers of the notation (N B G BG R RB GR W) as curses numbers them.
constexpr short CursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// What the console showed for the bytes below 32: the pictures of the PC character set.
constexpr char32_t LowGlyphs[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

wchar_t glyph(const Cell& cell) {
    const auto byte = static_cast<unsigned char>(cell.ch);
    if (cell.attr.hidden) return L' ';
    return static_cast<wchar_t>(byte < 32 ? LowGlyphs[byte] : cp850ToUnicode(byte));
}

constexpr int PollSlice = 200;  // milliseconds between looks at the hang-up flag

std::int64_t steadyMilliseconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1000000;
}

bool tooSmall() { return LINES < Screen::Rows || COLS < Screen::Cols; }

// The message, broken between words to the terminal's width.
void drawTooSmall() {
    erase();
    const std::string msg = TerminalBackend::TooSmallMessage;
    const int width = COLS > 0 ? COLS : 1;
    const int lines = std::min(MLCount(msg, width), LINES);
    for (int row = 0; row < lines; ++row) mvaddstr(row, 0, MemoLine(msg, width, row + 1).c_str());
    refresh();
}

// Asks the terminal to grow to at least 25 x 80 (the xterm window-size request; terminals
// that do not know it ignore it). A terminal that grows reports the new size as a resize.
void askForFullSize(FILE* out) {
    const std::string request = "\x1b[8;" + std::to_string(std::max(LINES, Screen::Rows)) + ";" +
                                std::to_string(std::max(COLS, Screen::Cols)) + "t";
    putp(request.c_str());
    fflush(out);
}

}  // namespace

struct TerminalBackend::State {
    std::vector<Cell> shown;  // what the terminal shows now
    bool valid = false;       // false: draw everything again
    std::vector<Cell> last;   // the last screen handed to present, to draw again after a resize
    int lastCursorRow = 0, lastCursorCol = 0;
    CursorShape lastCursor = CursorShape::Normal;
    bool bright16 = false;
    std::vector<bool> pairReady;
    struct sigaction oldHup {}, oldTerm {};
    const Screen* presented = nullptr;
    std::uint64_t presentedVersion = 0;
    KeyDecoder decoder;
    bool resized = false;  // the terminal changed size: draw everything again
    // The terminal's files: curses writes to `out` and reads from `in`. Files of their own
    // for a terminal other than standard input and output, closed with the back end.
    FILE* in = stdin;
    FILE* out = stdout;
    bool ownFiles = false;
    SCREEN* screen = nullptr;
    // The millisecond of the last look without waiting that found nothing (-1: none since
    // the last read that waited).
    std::int64_t emptyLookMs = -1;

    explicit State(TerminalBackend& backend)
        : decoder([&backend](int waitMs) { return backend.followingCharacter(waitMs); }, steadyMilliseconds) {}
};

TerminalBackend::TerminalBackend(Terminal terminal) : state_(new State(*this)) {
    struct sigaction sa {};
    sa.sa_handler = onHangup;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no restart: a waiting read returns and sees the flag
    sigaction(SIGHUP, &sa, &state_->oldHup);
    sigaction(SIGTERM, &sa, &state_->oldTerm);

    // The terminal speaks UTF-8: the user's locale when it does, C.UTF-8 otherwise.
    if (std::setlocale(LC_CTYPE, "") == nullptr || std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    State& s = *state_;
    if (terminal.in != STDIN_FILENO || terminal.out != STDOUT_FILENO) {
        s.in = fdopen(dup(terminal.in), "r");
        s.out = fdopen(dup(terminal.out), "w");
        s.ownFiles = true;
    }
    // As initscr() does, on the terminal's files.
    const char* env = std::getenv("TERM");
    const char* type = terminal.type != nullptr ? terminal.type : env != nullptr && *env != 0 ? env : "unknown";
    if (s.in != nullptr && s.out != nullptr) s.screen = newterm(type, s.out, s.in);
    if (s.screen == nullptr) {
        std::fprintf(stderr, "Error opening terminal: %s.\n", type);
        std::exit(EXIT_FAILURE);
    }
    def_prog_mode();
    raw();
    noecho();
    nonl();
    // The keys are decoded here (KeyDecoder), not by curses, so that an Esc is decided once,
    // within the decoder's wait: curses would first wait its own escape delay.
    keypad(stdscr, FALSE);
    meta(stdscr, FALSE);
    if (has_colors()) {
        start_color();
        state_->bright16 = COLORS >= 16 && COLOR_PAIRS > 256;
        state_->pairReady.assign(static_cast<std::size_t>(state_->bright16 ? 257 : 65), false);
    }
    state_->shown.assign(Screen::Rows * Screen::Cols, Cell{});
    if (tooSmall()) askForFullSize(s.out);
}

TerminalBackend::~TerminalBackend() {
    endwin();
    delscreen(state_->screen);
    if (state_->ownFiles) {
        std::fclose(state_->in);
        std::fclose(state_->out);
    }
    sigaction(SIGHUP, &state_->oldHup, nullptr);
    sigaction(SIGTERM, &state_->oldTerm, nullptr);
    delete state_;
}

namespace {

// The curses attributes and colour pair of a cell's colour.
struct CursesLook {
    attr_t attrs = A_NORMAL;
    short pair = 0;
};

CursesLook cursesLook(const Attr& a, bool bright16, std::vector<bool>& ready) {
    attr_t out = A_NORMAL;
    if (a.blink) out |= A_BLINK;
    if (a.underline) out |= A_UNDERLINE;
    if (ready.empty()) {  // a terminal without colours: bright and inverse only
        if (a.fg >= 8) out |= A_BOLD;
        if ((a.bg & 7) == 7 && (a.fg & 7) != 7) out |= A_REVERSE;
        return {out, 0};
    }
    short pair = 0;
    if (bright16) {
        pair = static_cast<short>(a.fg * 16 + a.bg + 1);
        if (!ready[pair]) {
            init_pair(pair, static_cast<short>(CursesColor[a.fg & 7] + (a.fg & 8)),
                      static_cast<short>(CursesColor[a.bg & 7] + (a.bg & 8)));
            ready[pair] = true;
        }
    } else {
        // Eight colours: a bright foreground becomes bold, a bright background plain.
        pair = static_cast<short>((a.fg & 7) * 8 + (a.bg & 7) + 1);
        if (pair >= COLOR_PAIRS) pair = 0;  // a terminal with fewer pairs: its default colours
        if (pair != 0 && !ready[pair]) {
            init_pair(pair, CursesColor[a.fg & 7], CursesColor[a.bg & 7]);
            ready[pair] = true;
        }
        if (a.fg >= 8) out |= A_BOLD;
    }
    return {out, pair};
}

}  // namespace

void TerminalBackend::present(const Screen& screen) {
    State& s = *state_;
    // Programs look for a key once per record in long runs; nothing to do when nothing changed.
    if (s.valid && s.presented == &screen && s.presentedVersion == screen.version()) return;
    s.presented = &screen;
    s.presentedVersion = screen.version();
    s.last.assign(Screen::Rows * Screen::Cols, Cell{});
    for (int r = 0; r < Screen::Rows; ++r) {
        for (int c = 0; c < Screen::Cols; ++c) s.last[r * Screen::Cols + c] = screen.at(r, c);
    }
    s.lastCursorRow = screen.screenRow();
    s.lastCursorCol = screen.screenCol();
    s.lastCursor = screen.cursor();
    draw();
}

// Brings the terminal up to the last screen: only the cells that changed, or everything
// after a resize.
void TerminalBackend::draw() {
    State& s = *state_;
    if (terminalLost || s.last.empty()) return;
    if (tooSmall()) {
        drawTooSmall();
        s.valid = false;
        return;
    }
    const int top = (LINES - Screen::Rows) / 2;
    const int left = (COLS - Screen::Cols) / 2;
    if (!s.valid) erase();
    for (int r = 0; r < Screen::Rows; ++r) {
        for (int c = 0; c < Screen::Cols; ++c) {
            const Cell& cell = s.last[r * Screen::Cols + c];
            Cell& shown = s.shown[r * Screen::Cols + c];
            if (s.valid && shown == cell) continue;
            shown = cell;
            wchar_t wc[2] = {glyph(cell), 0};
            cchar_t cc;
            const CursesLook look = cursesLook(cell.attr, s.bright16, s.pairReady);
            setcchar(&cc, wc, look.attrs, look.pair, nullptr);
            mvadd_wch(top + r, left + c, &cc);
        }
    }
    s.valid = true;
    const int shape = s.lastCursor == CursorShape::Off ? 0 : (s.lastCursor == CursorShape::Normal ? 1 : 2);
    curs_set(shape);
    if (s.lastCursorRow >= 0 && s.lastCursorRow < Screen::Rows && s.lastCursorCol >= 0 &&
        s.lastCursorCol < Screen::Cols) {
        move(top + s.lastCursorRow, left + s.lastCursorCol);
    }
    refresh();
}

namespace {

bool inputGone(FILE* in) {
    pollfd p{fileno(in), POLLIN, 0};
    return poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// One character or curses key within `ms` milliseconds; false when none came.
bool nextInput(int ms, wint_t& ch, bool& isKey) {
    timeout(ms);
    const int rc = get_wch(&ch);
    if (rc == ERR) return false;
    isKey = rc == KEY_CODE_YES;
    return true;
}

}  // namespace

// The characters after an Esc, for the decoder: a resize meanwhile ends the sequence and is
// handled at the next look.
std::optional<char32_t> TerminalBackend::followingCharacter(int waitMs) {
    wint_t ch = 0;
    bool isKey = false;
    if (!nextInput(waitMs, ch, isKey)) return std::nullopt;
    if (isKey) {
        if (ch == KEY_RESIZE) state_->resized = true;
        return std::nullopt;
    }
    return static_cast<char32_t>(ch);
}

int TerminalBackend::readKey(double waitSeconds) {
    State& s = *state_;
    double left = waitSeconds;
    for (;;) {
        if (terminalLost) return Key::CtrlQ;
        if (s.resized) {
            s.resized = false;
            s.valid = false;
            draw();
        }
        char32_t first = 0;
        if (const std::optional<char32_t> held = s.decoder.takeHeld()) {
            first = *held;
        } else {
            // A look without waiting comes once per record of a long run. Within the
            // millisecond of a look that found nothing the terminal is not asked again: a run
            // of short records spends its time on them, not on calls to the system, and a key
            // typed is seen a millisecond later at most.
            if (waitSeconds != 0) {
                s.emptyLookMs = -1;
            } else if (s.emptyLookMs == steadyMilliseconds()) {
                return 0;
            }
            const int slice = waitSeconds < 0 ? PollSlice
                              : waitSeconds == 0 ? 0
                                                 : static_cast<int>(std::min(left, PollSlice / 1000.0) * 1000);
            wint_t ch = 0;
            bool isKey = false;
            if (!nextInput(slice, ch, isKey)) {
                // A look without waiting costs one call; a terminal lost without a hang-up
                // is noticed by the next read that waits.
                if (terminalLost || (waitSeconds != 0 && inputGone(s.in))) {
                    terminalLost = 1;
                    return Key::CtrlQ;
                }
                if (waitSeconds == 0) {
                    s.emptyLookMs = steadyMilliseconds();
                    return 0;
                }
                if (waitSeconds > 0) {
                    left -= PollSlice / 1000.0;
                    if (left <= 0) return 0;
                }
                continue;
            }
            if (isKey) {  // curses decodes no keys here (keypad off): only a resize comes
                if (ch == KEY_RESIZE) s.resized = true;
                continue;
            }
            first = static_cast<char32_t>(ch);
        }
        const int key = s.decoder.decode(first);
        // The screen lies hidden behind the message: its keys go nowhere (the close request
        // still ends the program).
        if (tooSmall() && key != Key::CtrlQ) continue;
        if (key != 0) return key;
    }
}

void TerminalBackend::sleep(double seconds) {
    const long ms = static_cast<long>(seconds * 1000);
    for (long done = 0; done < ms && !terminalLost; done += PollSlice) {
        const long step = std::min<long>(PollSlice, ms - done);
        timespec ts{step / 1000, (step % 1000) * 1000000L};
        nanosleep(&ts, nullptr);
    }
}

// What has arrived is read and dropped (rather than flushinp()), so that the caller learns
// whether the user had typed anything; a resize meanwhile is kept.
bool TerminalBackend::flushInput() {
    bool dropped = state_->decoder.takeHeld().has_value();
    wint_t ch = 0;
    bool isKey = false;
    while (!terminalLost && nextInput(0, ch, isKey)) {
        if (isKey && ch == KEY_RESIZE) state_->resized = true;
        else dropped = true;
    }
    return dropped;
}

std::optional<std::int64_t> TerminalBackend::clockMs() { return steadyMilliseconds(); }

void TerminalBackend::beep() {
    if (!terminalLost) ::beep();
}

}  // namespace zandor
