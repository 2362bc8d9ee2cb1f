#pragma once
// A workstation on a fresh program folder in the temporary folder, with the empty show "T"
// whose tables are open shared as a menu opens them (the entries menu unless another way is
// given): the start of the show benchmarks. The biggest shows have 99,999 entries, the most
// cage numbers a show can give.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/console/backend.hpp"
#include "platform/console/console.hpp"
#include "platform/console/keydecoder.hpp"
#include "platform/console/keys.hpp"
#include "platform/console/screen.hpp"
#include "platform/console/scripted_console.hpp"
#include "platform/console/terminal_backend.hpp"
#include "platform/tables/fileio.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "show/tables/showtables.hpp"
#include "support/workcount.hpp"

namespace zandor::bench {

constexpr int kBiggestShow = 99'999;

// The passes of a benchmark: `usual`, or ZANDOR_BENCH_ITERATIONS when set (one pass, for a run
// under strace).
inline int iterations(int usual) {
    const char* set = std::getenv("ZANDOR_BENCH_ITERATIONS");
    return set != nullptr && std::atoi(set) > 0 ? std::atoi(set) : usual;
}

// The day and the time of day of the benchmarks, fixed, so that what their documents print
// stays the same; the milliseconds between two moments of a run go on as they do, so that a
// run shows its progress as often as on the user's screen (RunProgress: ten times a second).
class BenchClock final : public Clock {
public:
    BenchClock(Date day, int seconds) : day_(day), seconds_(seconds) {}
    Date today() const override { return day_; }
    int secondsSinceMidnight() const override { return seconds_; }
    std::int64_t milliseconds() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

private:
    Date day_;
    int seconds_;
};

// A terminal of the benchmark's own: a pseudo-terminal of 25 x 80 whose other end takes what
// the program writes, as the user's terminal does, and throws it away. Drawing on it and
// looking at its keyboard cost the program what the user's terminal costs it, also where the
// benchmark does not run in a terminal (CI). ok() is false where the machine gives none.
class PseudoTerminal {
public:
    PseudoTerminal() {
        other_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (other_ < 0 || grantpt(other_) != 0 || unlockpt(other_) != 0) return;
        const char* name = ptsname(other_);
        if (name == nullptr) return;
        terminal_ = open(name, O_RDWR | O_NOCTTY);
        if (terminal_ < 0) return;
        winsize size{};
        size.ws_row = Screen::Rows;
        size.ws_col = Screen::Cols;
        (void)ioctl(terminal_, TIOCSWINSZ, &size);
        reader_ = std::thread([other = other_] {
            char taken[4096];
            while (read(other, taken, sizeof taken) > 0) {}  // until the terminal side is closed
        });
    }
    ~PseudoTerminal() {
        if (terminal_ >= 0) close(terminal_);
        if (reader_.joinable()) reader_.join();
        if (other_ >= 0) close(other_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool ok() const { return terminal_ >= 0; }
    // The terminal side, an xterm as the tests' terminals are.
    TerminalBackend::Terminal terminal() const { return {terminal_, terminal_, "xterm"}; }

private:
    int other_ = -1;     // what the terminal shows is read here
    int terminal_ = -1;  // what the program draws on and reads its keys from
    std::thread reader_;
};

// A user who types the queued keys at the reads that wait for one. The looks of a long run
// for a waiting key (its break-off test) find none, as when nobody touches the keyboard. A
// read that waits when no key is left throws, naming the screen, so that a benchmark whose
// keys do not fit the screens stops instead of hanging. Counts how often the screen was shown,
// and keeps what the program took for each key it read: from the moment its byte arrives to
// the next read that waits for a key (or to keysDone(), when the screen function has
// returned), and the work it did meanwhile. An Esc goes through the terminal's key decoder, which waits for the rest of a
// sequence that does not come, as it does for a lone Esc on a terminal: that wait is part of
// the key's time.
class QueuedKeysBackend final : public Backend {
public:
    using Clock = std::chrono::steady_clock;
    struct KeyTime {
        int key = 0;
        double seconds = 0;
        Work work;
    };
    std::deque<int> keys;
    long presents = 0;
    std::vector<KeyTime> keyTimes;

    // The times of the keys read from now on.
    void timeKeys() {
        keyTimes.clear();
        pending_ = false;
    }
    // The screen function returned: the time of the key read last ends here.
    void keysDone() { closePending(); }
    // The time of the `n`th key read (0-based) since timeKeys(); 0 when there was none.
    double secondsOfKey(std::size_t n) const { return n < keyTimes.size() ? keyTimes[n].seconds : 0; }
    // Its work.
    Work workOfKey(std::size_t n) const { return n < keyTimes.size() ? keyTimes[n].work : Work{}; }

    // On: the screen is drawn on the terminal as well, and the terminal's keyboard is looked at
    // where the program looks for a waiting key, so that a run pays what it pays in a real
    // terminal (the keys still come from the queue). False when the benchmark does not run in
    // a terminal (run it under `script -qc "..." /dev/null` with --benchmark_out=<file>).
    bool onTerminal(bool on) {
        terminal_.reset();
        if (!on) return true;
        if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
        terminal_ = std::make_unique<TerminalBackend>();
        return true;
    }
    // The same on the benchmark's own terminal, until drawnNowhere(); the terminal outlasts it.
    void drawOn(const PseudoTerminal& terminal) { terminal_ = std::make_unique<TerminalBackend>(terminal.terminal()); }
    void drawnNowhere() { terminal_.reset(); }

    void present(const Screen& screen) override {
        last_ = &screen;
        ++presents;
        if (terminal_) terminal_->present(screen);
        if (pending_) shownAt_ = Clock::now();
    }
    int readKey(double waitSeconds) override {
        if (waitSeconds == 0) {
            if (terminal_) (void)terminal_->readKey(0);
            return 0;
        }
        closePending();
        if (keys.empty()) {
            throw std::runtime_error("the benchmark's keys ran out on the screen:\n" +
                                     (last_ ? last_->snapshotUtf8() : std::string()));
        }
        const int key = keys.front();
        keys.pop_front();
        pending_ = true;
        pendingKey_ = key;
        workBefore_ = workSoFar();
        pendingSince_ = Clock::now();  // the key's bytes arrive
        shownAt_ = {};
        if (key == Key::Esc) return loneEsc_.decode(Key::Esc);
        return key;
    }
    void sleep(double) override {}

private:
    // A key's time ends with the last byte on the screen: the last showing of the screen
    // before the next wait for a key (work the program leaves for after it, such as tidying
    // the files of a screen left, is not waited for), or now when it showed nothing.
    void closePending() {
        if (!pending_) return;
        pending_ = false;
        const Clock::time_point end = shownAt_ > pendingSince_ ? shownAt_ : Clock::now();
        const double seconds = std::chrono::duration<double>(end - pendingSince_).count();
        keyTimes.push_back({pendingKey_, seconds, workSoFar() - workBefore_});
    }

    static std::int64_t milliseconds() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
    }

    // Nothing follows the Esc: each look for the next byte waits its time out.
    KeyDecoder loneEsc_{[](int waitMs) -> std::optional<char32_t> {
                            std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
                            return std::nullopt;
                        },
                        milliseconds};
    bool pending_ = false;
    int pendingKey_ = 0;
    Clock::time_point pendingSince_{};
    Clock::time_point shownAt_{};
    Work workBefore_;
    const Screen* last_ = nullptr;
    std::unique_ptr<TerminalBackend> terminal_;
};

struct QueuedKeysConsole : Console {
    QueuedKeysConsole() : Console(std::make_unique<QueuedKeysBackend>()) {}
    QueuedKeysBackend& script() { return static_cast<QueuedKeysBackend&>(backend()); }
    void keys(std::initializer_list<int> codes) { script().keys.insert(script().keys.end(), codes); }
};

// A user who answers every question with Enter and never breaks off a run.
class EnterBackend final : public Backend {
public:
    void present(const Screen&) override {}
    int readKey(double waitSeconds) override { return waitSeconds == 0 ? 0 : 13; }
    void sleep(double) override {}
};

struct EnterConsole : Console {
    EnterConsole() : Console(std::make_unique<EnterBackend>()) {}
};

// Appends `count` records to show table n (opened shared for the moment), filled by `fill`
// (the area and the record's number from 1), under one file lock and one commit.
template <typename Fill>
void appendRecords(App& app, int n, int count, Fill fill) {
    (void)openShowTable(app, n, false, 0);
    WorkArea& area = app.db.area(n);
    (void)area.lockFile();
    for (int i = 1; i <= count; ++i) {
        (void)area.appendBlank();
        fill(area, i);
    }
    (void)area.commit();
    (void)area.unlock();
    (void)app.db.closeArea(n);
}

// The real disk, counting the bytes read and written (support/workcount.hpp).
class CountingIo final : public PosixIo {
public:
    Result<std::size_t> read(FileHandle h, std::uint64_t offset, void* buffer, std::size_t size) override {
        Result<std::size_t> read = PosixIo::read(h, offset, buffer, size);
        if (read.ok()) countDiskBytes(read.value());
        return read;
    }
    Status write(FileHandle h, std::uint64_t offset, const void* buffer, std::size_t size) override {
        countDiskBytes(size);
        return PosixIo::write(h, offset, buffer, size);
    }
};

// The console is the benchmark's choice: a scripted one, or one that answers by itself.
template <class ConsoleType = ScriptedConsole>
struct BasicBenchShow {
    BenchClock clock{Date::fromYmd(2026, 12, 16), 36000};
    ConsoleType con;
    CountingIo io;  // the show's files
    std::unique_ptr<App> app;
    std::filesystem::path folder;  // the program folder

    // The tables opened as the entries menu opens them.
    static void openAsEntries(App& app) { (void)openEntryTables(app); }

    explicit BasicBenchShow(const std::string& folderName, void (*openTables)(App&) = openAsEntries,
                            PasswordHashCost hashCost = PasswordHashCost::minimum()) {
        folder = std::filesystem::temp_directory_path() / folderName;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        app = std::make_unique<App>(folder.string(), clock, con, hashCost, &io);
        app->session.cActiveShowLetter = "T";
        app->folders.cMapDataShow = app->folders.showFolder('T');
        std::filesystem::create_directories(app->folders.cMapDataShow);
        std::filesystem::create_directories(app->folders.cMapTemp);
        (void)SHOWCREATEDBF(*app, kAllShowTables, true, app->folders.showFolder('T'));
        openTables(*app);
    }

    // A record appended to the table in `area` (results unchecked: a failed set-up shows in
    // the measured work).
    void add(int area, std::initializer_list<std::pair<const char*, std::string>> values) {
        (void)TOEVOEGENRECORD(*app, app->db.area(area));
        for (const auto& [f, v] : values) (void)app->db.area(area).putText(f, v);
        (void)app->db.area(area).commit();
        DBUNLOCKALL(*app);
    }

    // Breed b (from 0) of a catalogue show of `breeds` breeds: the first half in animal group
    // 01, the rest in 05.
    static std::string catalogueBreedCode(int b, int breeds) {
        const int group = b < breeds / 2 ? 1 : 5;
        return "0" + std::to_string(group) + PADLEFT(std::to_string(b + 1), 4);
    }
    // The code tables and exhibitors of a catalogue show: show group 1, the classes 10 and 20,
    // judge 1, `breeds` breeds each with a colour of its code, and exhibitors 1 to `exhibitors`.
    void addCatalogueCodes(int breeds, int exhibitors) {
        add(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Standaard"}});
        add(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude haan"}});
        add(kKlasArea, {{"KLASCD", "  20"}, {"KLAS", "oude hen"}});
        add(kKeurmArea, {{"KEURMCD", "   1"}, {"NAAM", "Vries, J. de"}});
        for (int b = 0; b < breeds; ++b) {
            const std::string code = catalogueBreedCode(b, breeds);
            add(kRasArea, {{"RASCD", code}, {"RAS", "Ras " + std::to_string(b)}});
            add(kKleurArea, {{"KLEURCD", code}, {"KLEUR", "Kleur " + std::to_string(b)}});
        }
        for (int e = 1; e <= exhibitors; ++e)
            add(kInzArea, {{"INZCD", PADLEFT(std::to_string(e), 5)}, {"NAAM", "Inzender " + std::to_string(e) + ", A."}});
    }

    // Entry i (from 0) of a catalogue show of `entries` entries over `breeds` breeds (as
    // addCatalogueCodes made them) and `exhibitors` exhibitors, three entries each in turn, cage
    // i + 1 and class 10 or 20, judged by `judge`; `more` fills further fields.
    void addCatalogueEntry(int i, int entries, int breeds, int exhibitors, const std::string& judge,
                           std::initializer_list<std::pair<const char*, std::string>> more = {}) {
        const std::string breed = catalogueBreedCode(i * breeds / entries, breeds);
        WorkArea& cat = app->db.area(kCatArea);
        (void)TOEVOEGENRECORD(*app, cat);
        for (const auto& [f, v] : std::initializer_list<std::pair<const char*, std::string>>{
                 {"KOOI", PADLEFT(std::to_string(i + 1), 5) + " "},
                 {"SUBSHOWCD", " 1"},
                 {"RASCD", breed},
                 {"KLEURCD", breed},
                 {"KLASCD", i % 7 < 4 ? "  10" : "  20"},
                 {"KEURMCD", judge},
                 {"INZCD", PADLEFT(std::to_string(1 + (i / 3) % exhibitors), 5)},
                 {"PRYS", "12.50"}})
            (void)cat.putText(f, v);
        for (const auto& [f, v] : more) (void)cat.putText(f, v);
        (void)cat.commit();
        DBUNLOCKALL(*app);
    }

    // Appends `count` records to show table n, each filled by `fill(area, i)` for i = 1 to
    // `count`, under one file lock and one commit; the table is closed afterwards (results
    // unchecked, as `add`).
    template <typename Fill>
    void addMany(int n, int count, Fill fill) {
        appendRecords(*app, n, count, fill);
    }

    // The show's tables, once filled, kept aside (every table closed first) ...
    void keepShowTables() {
        DBCLOSEALL(*app);
        std::filesystem::remove_all(folder / "saved");
        std::filesystem::copy(app->folders.cMapDataShow, folder / "saved", std::filesystem::copy_options::recursive);
    }
    // ... and put back before each measured pass.
    void putShowTablesBack() {
        DBCLOSEALL(*app);
        std::filesystem::remove_all(app->folders.cMapDataShow);
        std::filesystem::copy(folder / "saved", app->folders.cMapDataShow, std::filesystem::copy_options::recursive);
    }

    // The documents go to the folder "tekst" of the program folder and are not opened in a
    // word processor (none is found): the program says where they are.
    void documentsInTextFolder() {
        setenv("PATH", "", 1);
        app->user.m_map_tekst = (folder / "tekst").string() + "/";
        std::filesystem::create_directories(app->user.m_map_tekst);
    }
};

// A class of its own (not an alias), so that a benchmark's show names it as its base.
struct BenchShow : BasicBenchShow<> {
    using BasicBenchShow::BasicBenchShow;
};

}  // namespace zandor::bench
