// The backup of a show with 5,000 exhibitors and 10,000 entries onto a stick folder, through its
// screen, and the restore of every group from that backup, through its screens (up to the end
// of the program it asks for). Goal: each a few seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "backup/backup.hpp"
#include "backup/backupscreens.hpp"
#include "benchshow.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace {

using namespace zandor;

constexpr int kExhibitors = 5'000;
constexpr int kEntries = 10'000;

void leaveClosed(App&) {}

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    std::string stick;

    Show() : BasicBenchShow("zandor_backup_bench", leaveClosed) {
        (void)UsersFile{}.write(*app);
        (void)saveUsers(*app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); });
        bench::appendRecords(*app, kInzArea, kExhibitors, [](WorkArea& inz, int i) {
            (void)inz.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)inz.putText("NAAM", "Inzender " + std::to_string(i));
            (void)inz.putText("PLAATS", "Plaats " + std::to_string(i % 300));
        });
        bench::appendRecords(*app, kCatArea, kEntries, [](WorkArea& cat, int i) {
            (void)cat.putText("INZCD", PADLEFT(std::to_string(1 + i % kExhibitors), 5));
            (void)cat.putText("KOOI", PADLEFT(std::to_string(i), 6));
            (void)cat.putText("RASCD", "010" + std::to_string(i % 10));
        });
        stick = (folder / "stick").string() + "/";
        std::filesystem::create_directories(stick);
    }

    void type(const std::string& text) {
        for (char c : text) con.script().keys.push_back(static_cast<unsigned char>(c));
    }
};

Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

void BM_BackupOfAShowWith10000Entries(benchmark::State& state) {
    Show& s = show();
    for (auto _ : state) {
        s.type(s.stick);
        s.con.keys({E, 'H', E, E, 'J', E});  // the current show; the advice; confirmed; the reminder
        Backupa(*s.app);
    }
}
BENCHMARK(BM_BackupOfAShowWith10000Entries)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_RestoreOfAShowWith10000Entries(benchmark::State& state) {
    Show& s = show();
    if (!FILEEXISTS(backupZipFile(s.stick, 'T'))) {
        s.type(s.stick);
        s.con.keys({E, 'H', E, E, 'J', E});
        Backupa(*s.app);
    }
    for (auto _ : state) {
        s.type(s.stick);
        s.con.keys({E, 'J', 'J', 'J'});
        s.type("geheim");
        s.con.keys({E, E, 'J', 'J', E, E, E, E, E, E, 'J', 'J', 'J', E});
        Backupb(*s.app);
        state.PauseTiming();
        s.app->session.quitRequested = false;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreOfAShowWith10000Entries)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
