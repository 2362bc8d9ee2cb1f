#pragma once
// The real program in a terminal of its own: the program binary of the build runs in a tmux
// server of its own (25 x 80) on a program folder, the test types keys into that terminal and
// reads what it shows, as a user at a workstation would. Several on one folder are several
// workstations, each a process of its own.
//
//   ProgramTerminal clerk(folder, "clerk1");
//   ASSERT_TRUE(clerk.waitFor("Welke gebruiker"));
//   clerk.keys("Enter");                 // tmux key names: Enter Escape PageDown C-q F2 ...
//   clerk.answer("J");                   // an unasked box's answer, after a look at the box
//   clerk.type("Jansen, P.");            // text, character by character
//   clerk.screen();                      // the 25 rows as shown (UTF-8)
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/console/keyboard.hpp"
#include "support/paths.hpp"
#include "support/scratch.hpp"

namespace zandor::testsupport {

// A command's standard output.
inline std::string commandOutput(const std::string& command) {
    std::string output;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) output.append(buffer, n);
        ::pclose(p);
    }
    return output;
}

// `text` as one argument of a shell command.
inline std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline bool haveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

// The program binary of this build.
inline std::string programBinary() { return std::string(binaryDir()) + "/zandor"; }

// The program and its arguments as a workstation runs it: the program of this build, or the
// same program through the door to the disk a test chooses (tests/programs/testdoor.cpp).
using ProgramCommand = std::vector<std::string>;
inline ProgramCommand theProgram() { return {programBinary()}; }
// Every read of a file's size `ms` milliseconds slower, as on a network share.
inline ProgramCommand withSizeReadsSlowed(int ms) {
    return {std::string(binaryDir()) + "/zandor_testdoor", "--slow-sizes", std::to_string(ms)};
}
// Killed the moment it is about to write the header's count of the table in the file `table`.
inline ProgramCommand killedAtTheCountOf(const std::string& table) {
    return {std::string(binaryDir()) + "/zandor_testdoor", "--killed-at-count", table};
}
// Killed the moment it is about to write a record of the table in the file `table`.
inline ProgramCommand killedAtARecordOf(const std::string& table) {
    return {std::string(binaryDir()) + "/zandor_testdoor", "--killed-at-record", table};
}
// Killed the moment it is about to make its n-th write to an index file since it started.
inline ProgramCommand killedAtIndexWrite(int n) {
    return {std::string(binaryDir()) + "/zandor_testdoor", "--killed-at-index-write", std::to_string(n)};
}
// Killed the moment it is about to mark in a run's journal that every record of the run is
// written, or to clear the journal once the run is done.
inline ProgramCommand killedAtTheJournalsMark() {
    return {std::string(binaryDir()) + "/zandor_testdoor", "--killed-at-journal-mark"};
}
inline ProgramCommand killedAtTheJournalsEnd() {
    return {std::string(binaryDir()) + "/zandor_testdoor", "--killed-at-journal-end"};
}

class ProgramTerminal {
public:
    // Starts the program (`program`) with `folder` as its program folder. `name` tells the
    // terminals of one test apart.
    ProgramTerminal(const std::string& folder, const std::string& name, const ProgramCommand& program = theProgram())
        : tmux_("LC_ALL=C.UTF-8 tmux -u -L " + shellQuoted(name + "-" + std::to_string(::getpid())) + " -f /dev/null ") {
        std::string command;
        for (const std::string& word : program) command += " " + shellQuoted(word);
        // The pane stays after the program ended, so that its last screen and its exit status
        // can be read.
        run("new-session -d -s w -x 80 -y 25 " +
            shellQuoted("cd " + shellQuoted(folder) +
                        " && exec env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm ASAN_OPTIONS=detect_leaks=0" + command) +
            " \\; set-option -t w remain-on-exit on");
    }
    ~ProgramTerminal() { run("kill-server 2>/dev/null"); }
    ProgramTerminal(const ProgramTerminal&) = delete;
    ProgramTerminal& operator=(const ProgramTerminal&) = delete;

    // The screen as shown, its rows separated by newlines.
    std::string screen() const { return run("capture-pane -p -t w"); }
    // Keys by their tmux names, separated by spaces ("Enter", "PageDown", "Escape", "C-q").
    void keys(const std::string& names) const {
        run("send-keys -t w " + names);
        sent(static_cast<std::size_t>(std::count(names.begin(), names.end(), ' ')) + 1);
    }
    // The answer to a box that came unasked, typed as by a practised clerk who looks at it:
    // AnswerMs after the box appeared (the caller has just seen it).
    static constexpr int AnswerMs = 700;
    void answer(const std::string& names) const {
        std::this_thread::sleep_for(std::chrono::milliseconds(AnswerMs));
        keys(names);
    }
    // Text typed as it stands (also one that begins with "-", which tmux would take for its own).
    void type(const std::string& text) const {
        if (text.empty()) return;
        run("send-keys -t w -l -- " + shellQuoted(text));
        sent(text.size());
    }
    // How long after the last key sent a key can still be the next of the stream these keys
    // typed (Keyboard::nextOfStreamWaitMs), as the clerk expects it: the program reads the keys
    // a little later than they are sent, so this is not what it measures to the millisecond.
    int stillnessExpectedMs() const {
        Keyboard::Rhythm rhythm;
        for (const auto& at : sent_)
            rhythm = rhythm.then(std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count());
        return rhythm.lastAt ? static_cast<int>(Keyboard::nextOfStreamWaitMs(rhythm, *rhythm.lastAt)) : 0;
    }
    // The row of the cursor (0 at the top), -1 when it cannot be told.
    int cursorRow() const {
        const std::string out = run("display-message -p -t w '#{cursor_y}'");
        return out.empty() || out[0] < '0' || out[0] > '9' ? -1 : std::atoi(out.c_str());
    }
    // Waits until the screen holds `text`, at most `seconds`.
    bool waitFor(const std::string& text, double seconds = 20) const {
        return waitUntil([&](const std::string& s) { return s.find(text) != std::string::npos; }, seconds);
    }
    // Waits until `done(screen)` holds, at most `seconds`.
    template <class Done>
    bool waitUntil(Done done, double seconds = 20) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            if (done(screen())) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
    }
    // True once the program has ended; its exit status in `status`.
    bool ended(int* status = nullptr) const {
        const std::string out = run("display-message -p -t w '#{pane_dead} #{pane_dead_status}'");
        if (out.empty() || out[0] != '1') return false;
        if (status != nullptr) *status = std::atoi(out.c_str() + 2);
        return true;
    }
    // Waits until the program has ended, at most `seconds`; its exit status, or -1.
    int waitForEnd(double seconds = 20) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = -1;
        while (!ended(&status)) {
            if (std::chrono::steady_clock::now() > end) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return status;
    }

private:
    std::string run(const std::string& command) const { return commandOutput(tmux_ + command + " 2>&1"); }
    // Notes `count` keys sent now.
    void sent(std::size_t count) const {
        for (std::size_t i = 0; i < count; ++i) sent_.push_back(std::chrono::steady_clock::now());
        while (sent_.size() > kKeysLookedAt) sent_.pop_front();
    }
    static constexpr std::size_t kKeysLookedAt = 8;
    std::string tmux_;
    mutable std::deque<std::chrono::steady_clock::time_point> sent_;  // when the last keys were sent
};

}  // namespace zandor::testsupport
