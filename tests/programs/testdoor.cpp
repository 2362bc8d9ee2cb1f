// The program as the several-workstation tests run it at some workstations, built only with
// the tests: src/main.cpp through a door to the disk that the test chooses for it.
//
//   zandor_testdoor [--slow-sizes <ms>] [--killed-at-count <table file>]
//
// --slow-sizes: every read of a file's size takes `ms` milliseconds longer, as on a program
// folder on a network share. --killed-at-count: the program dies (SIGKILL) the moment it is
// about to write the header's count of the table, as a workstation switched off between a
// save's record and its count.
#include <signal.h>
#include <unistd.h>

#include <chrono>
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
    std::string killedAtCountOf;  // a table's file name; empty: never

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
        // The header's count lies at offset 4; the engine writes it with the date before it, from offset 1.
        constexpr std::uint64_t kCountWrite = 1;
        if (!killedAtCountOf.empty() && offset == kCountWrite &&
            std::filesystem::path(paths_[h]).filename() == killedAtCountOf)
            ::kill(::getpid(), SIGKILL);
        return PosixIo::write(h, offset, buffer, size);
    }

private:
    std::map<FileHandle, std::string> paths_;
};

}  // namespace

int main(int argc, char** argv) {
    TestDoor door;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--slow-sizes") door.sizeDelay = std::chrono::milliseconds(std::atoi(argv[i + 1]));
        else if (option == "--killed-at-count") door.killedAtCountOf = argv[i + 1];
    }
    SystemClock clock;
    Console console(std::make_unique<TerminalBackend>());
    App app(std::filesystem::current_path().string(), clock, console, PasswordHashCost::interactive(), &door);
    AppSys(app);
    return Main(app);
}
