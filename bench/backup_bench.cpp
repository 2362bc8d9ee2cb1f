// The backup of the biggest show (5,000 exhibitors and 99,999 entries) onto a stick folder,
// through its screen, and the restore of every group from that backup, through its screens (up
// to the end of the program it asks for). Goal: the backup under 2 seconds, the restore a few.
#include <benchmark/benchmark.h>

#include <string>

#include "backup/backup.hpp"
#include "backup/backupscreens.hpp"
#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace {

using namespace zandor;

// With 5,000 exhibitors the largest product in the fill below, i * 104729 for BGNR, is 523,645,000
// and fits a 32-bit int; from 20,506 exhibitors on it would overflow.
constexpr int kExhibitors = 5'000;
constexpr int kEntries = bench::kBiggestShow;

// Given to the base in place of its default, which opens the entry tables. appendRecords opens and
// closes each table itself, so no show table is left open by the set-up when a screen starts.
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
            (void)inz.putText("ADRES", "Dorpsstraat " + std::to_string(1 + i * 7 % 180));
            (void)inz.putText("POSTCD", std::to_string(1000 + i * 37 % 8999) + " AB");
            (void)inz.putText("EMAIL", "inzender" + std::to_string(i) + "@voorbeeld.nl");
            (void)inz.putText("TELEFOON", "06-" + std::to_string(10000000 + i * 7919 % 89999999));
            (void)inz.putText("BGNR", "NL" + std::to_string(10 + i % 89) + "BANK0" + std::to_string(100000000 + i * 104729 % 899999999));
        });
        // The remainder keeps INZCD within the exhibitors appended above: entry 4,999 gets 5000,
        // entry 5,000 gets 1 again, and entry 99,999 gets 5000.
        bench::appendRecords(*app, kCatArea, kEntries, [](WorkArea& cat, int i) {
            (void)cat.putText("INZCD", PADLEFT(std::to_string(1 + i % kExhibitors), 5));
            (void)cat.putText("KOOI", PADLEFT(std::to_string(i), 6));
            (void)cat.putText("RASCD", "010" + std::to_string(i % 10));
            (void)cat.putText("KLEURCD", PADLEFT(std::to_string(i * 31 % 400), 4));
            (void)cat.putText("KLASCD", i % 7 < 4 ? "  10" : "  20");
            (void)cat.putText("PUNTEN", std::to_string(90 + i % 8));
            (void)cat.putText("PRED", i % 3 == 0 ? "ZG" : "G");
            (void)cat.putText("MERK", i % 5 == 0 ? "NL 24-" + std::to_string(i) : "");
        });
        // The stick lies inside the program folder, which the base empties at the start, so a
        // backup found on it was made in this same run.
        stick = (folder / "stick").string() + "/";
        std::filesystem::create_directories(stick);
    }

    // Adds to the end of the same queue as con.keys, so the order of the calls is the order of
    // typing. The cast keeps a byte above 127 from becoming a negative key code.
    void type(const std::string& text) {
        for (char c : text) con.script().keys.push_back(static_cast<unsigned char>(c));
    }
};

// Built at the first call and shared by both benchmarks, so the tables are filled once, before the
// measured passes.
Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

void BM_BackupOfAShowWith99999Entries(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.type(s.stick);
        s.con.keys({E, 'H', E, E, 'J', E});  // the current show; the advice; confirmed; the reminder
        Backupa(*s.app);
    }
}
BENCHMARK(BM_BackupOfAShowWith99999Entries)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_RestoreOfAShowWith99999Entries(benchmark::State& state) {
    Show& s = show();
    // When the restore is run by itself, through a filter, no backup exists yet; it is then made
    // here, ahead of the measured loop.
    if (!FILEEXISTS(backupZipFile(s.stick, 'T'))) {
        s.type(s.stick);
        s.con.keys({E, 'H', E, E, 'J', E});
        Backupa(*s.app);
    }
    for (auto _ : bench::passes(state)) {
        s.type(s.stick);
        s.con.keys({E, 'J', 'J', 'J'});
        // Must be the same text as the password set in the constructor of Show.
        s.type("geheim");
        s.con.keys({E, E, 'J', 'J', E, E, E, E, E, E, 'J', 'J', 'J', E});
        Backupb(*s.app);
        state.PauseTiming();
        // The restore ends by asking the program to quit; the request is cleared off the clock so
        // that the next pass does not begin with it set.
        s.app->session.quitRequested = false;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreOfAShowWith99999Entries)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
