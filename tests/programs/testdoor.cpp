// The program as the several-workstation tests run it at some workstations, built only with
// the tests: src/main.cpp through a door to the disk that the test chooses for it.
//
//   zandor_testdoor [--slow-sizes <ms>] [--killed-at-count <table file>]
//                   [--killed-at-record <table file>] [--killed-at-index-write <n>]
//                   [--killed-at-journal-mark] [--killed-at-journal-end]
//
// --slow-sizes: every read of a file's size takes `ms` milliseconds longer, as on a program
// folder on a network share. The program dies (SIGKILL), as a workstation switched off in a
// save, the moment it is about to write: --killed-at-count the header's count of the table;
// --killed-at-record a record of the table (past its header); --killed-at-index-write its
// n-th write to an index file since it started; --killed-at-journal-mark the mark in a run's
// journal that every record of the run is written (its W entry); --killed-at-journal-end the
// zeros that clear a run's journal once the run is done.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/console/console.hpp"
#include "platform/tables/fileio.hpp"
#include "platform/text/date.hpp"
#include "platform/zandor/app/app.hpp"
#include "startup/startup.hpp"

namespace {

using namespace zandor;

class TestDoor : public PosixIo {
public:
    std::chrono::milliseconds sizeDelay{0};
    std::string killedAtCountOf;   // a table's file name; empty: never
    std::string killedAtRecordOf;  // a table's file name; empty: never
    int killedAtIndexWrite = 0;    // 0: never
    bool killedAtJournalMark = false;
    bool killedAtJournalEnd = false;

    Result<FileHandle> open(const std::string& path, bool writable, bool create) override {
        auto opened = PosixIo::open(path, writable, create);
        if (opened) paths_[opened.value()] = path;
        return opened;
    }
    void close(FileHandle h) override {
        paths_.erase(h);
        PosixIo::close(h);
    }
    Result<std::uint64_t> size(FileHandle h) override {
        if (sizeDelay.count() > 0) std::this_thread::sleep_for(sizeDelay);
        return PosixIo::size(h);
    }
    Status write(FileHandle h, std::uint64_t offset, const void* buffer, std::size_t size) override {
        const std::filesystem::path path(paths_[h]);
        const std::string file = path.filename().string();
        // The header's count lies at offset 4; the engine writes it with the date before it, from offset 1.
        constexpr std::uint64_t kCountWrite = 1;
        if (!killedAtCountOf.empty() && offset == kCountWrite && file == killedAtCountOf) die();
        if (!killedAtRecordOf.empty() && file == killedAtRecordOf && offset >= headerLength(h)) die();
        if (killedAtIndexWrite > 0 && path.extension() == ".i" && ++indexWrites_ == killedAtIndexWrite) die();
        if (path.extension() == ".jnl" && size > 0) {
            // A W entry starts with its kind; the journal is cleared by zeros over its magic.
            const char first = *static_cast<const char*>(buffer);
            if (killedAtJournalMark && offset > 0 && first == 'W') die();
            if (killedAtJournalEnd && offset == 0 && first == '\0') die();
        }
        return PosixIo::write(h, offset, buffer, size);
    }

private:
    [[noreturn]] static void die() {
        ::kill(::getpid(), SIGKILL);
        std::abort();
    }
    // Where the records of the table open as `h` begin (offset 8 of its header).
    std::uint64_t headerLength(FileHandle h) {
        unsigned char bytes[2] = {0, 0};
        auto got = PosixIo::read(h, 8, bytes, sizeof bytes);
        if (!got || got.value() != sizeof bytes) return UINT64_MAX;
        return static_cast<std::uint64_t>(bytes[0] | bytes[1] << 8);
    }
    std::map<FileHandle, std::string> paths_;
    int indexWrites_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    TestDoor door;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--slow-sizes") door.sizeDelay = std::chrono::milliseconds(std::atoi(argv[i + 1]));
        else if (option == "--killed-at-count") door.killedAtCountOf = argv[i + 1];
        else if (option == "--killed-at-record") door.killedAtRecordOf = argv[i + 1];
        else if (option == "--killed-at-index-write") door.killedAtIndexWrite = std::atoi(argv[i + 1]);
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--killed-at-journal-mark") door.killedAtJournalMark = true;
        else if (option == "--killed-at-journal-end") door.killedAtJournalEnd = true;
    }
    SystemClock clock;
    Console console(std::make_unique<TerminalBackend>());
    App app(std::filesystem::current_path().string(), clock, console, PasswordHashCost::interactive(), &door);
    AppSys(app);
    return Main(app);
}
