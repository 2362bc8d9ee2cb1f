// Emptying the show files of a show of 5,000 exhibitors, 10,000 entries and 50,000 posted
// mutations, through the form, its questions and the password: every table held, the snapshot
// taken, the tables emptied, packed and rewritten, the balance of 1100 moved, the settings
// saved, every index rebuilt and the snapshot let go. Goal: a few seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "yearend/yearend.hpp"

namespace {

using namespace zandor;

// These sizes drive both the filling of the tables and the reported counters. The show is built
// once and a copy kept; each pass puts that copy back off the clock, queues the keys a user would
// type, runs SYSdbb on them and then checks that it ran to its end.
constexpr int kExhibitors = 5'000;
constexpr int kEntries = 10'000;
constexpr int kMutations = 50'000;

void openNothing(App&) {}

// Wraps round after the last exhibitor, so any i gives a code that exists: 4999 gives 5000, and
// 5000 gives 1 again.
std::string exhibitorCode(int i) { return PADLEFT(std::to_string(1 + i % kExhibitors), 5); }

struct YearEndShow : bench::BasicBenchShow<bench::QueuedKeysConsole> {

    // The users file is written before saveUsers changes it, and the password set here must match
    // the letters the benchmark queues.
    YearEndShow() : BasicBenchShow("zandor_yearend_bench", openNothing) {
        (void)UsersFile{}.write(*app);
        (void)saveUsers(*app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); });
        // The INVOER field follows i through 1 to 18: i = 17 fills INVOER18, i = 18 fills INVOER1.
        bench::appendRecords(*app, kInzArea, kExhibitors, [](WorkArea& inz, int i) {
            (void)inz.putText("INZCD", exhibitorCode(i));
            (void)inz.putText("NAAM", "Inzender " + std::to_string(i));
            (void)inz.putText("JAAR0", "J");
            (void)inz.putNumber("AANTAL", 2);
            (void)inz.putNumber("INVOER" + std::to_string(1 + i % 18), 2);
            (void)inz.putText("INCMACHT", i % 3 == 0 ? "E" : "D");
            // One record in fifty is marked deleted, 100 in all, so the tables do not hold live
            // records only.
            if (i % 50 == 0) (void)inz.deleteRecord();
        });
        // Whole division gives two neighbouring entries the same exhibitor: 10 and 11 both get
        // code 6.
        bench::appendRecords(*app, kCatArea, kEntries, [](WorkArea& cat, int i) {
            (void)cat.putText("NUMMER", StrZero(i, 4));
            (void)cat.putText("INZCD", exhibitorCode(i / 2));
        });
        bench::appendRecords(*app, kFinArea, kExhibitors, [](WorkArea& fin, int i) {
            (void)fin.putText("INZCD", exhibitorCode(i));
            (void)fin.putMoney("TOTAAL", Money::euros(20));
        });
        // The three balances, 500, 500 and -1000 euros, add up to zero.
        bench::appendRecords(*app, kRekArea, 3, [](WorkArea& rek, int i) {
            (void)rek.putText("REKNR", i == 1 ? "1100" : i == 2 ? "1010" : "8100");
            (void)rek.putText("BR", i == 3 ? "R" : "B");
            (void)rek.putMoney("BEDRAGLJ", Money::euros(i == 3 ? -1000 : 500));
        });
        // Even mutations put 20.00 on 1100 and odd ones -20.00 on 8100, so the 50,000 cancel out.
        // Days stop at 28, which keeps the date valid in every month.
        bench::appendRecords(*app, kMutArea, kMutations, [](WorkArea& mut, int i) {
            (void)mut.putDate("DATUM", Date::fromYmd(2026, 1 + i % 12, 1 + i % 28));
            (void)mut.putText("REKNR", i % 2 == 0 ? "1100" : "8100");
            (void)mut.putText("OMSCHR", "Mutatie " + std::to_string(i));
            (void)mut.putMoney("BEDRAG", Money::cents(i % 2 == 0 ? 2000 : -2000));
            (void)mut.putText("JOURNAAL", std::to_string(i % 10));
            (void)mut.putText("STUKNR", StrZero(1 + i % 500, 3));
            (void)mut.putText("VERWNR", StrZero(1 + i / 100, 5));
        });
        // Must come after the last append: what is kept here is what every pass starts from.
        keepShowTables();
    }
};

YearEndShow& yearEndShow() {
    static YearEndShow s;
    return s;
}

constexpr int E = Key::Enter;

void BM_EmptyingAShowOf5000Exhibitors(benchmark::State& state) {
    YearEndShow& s = yearEndShow();
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        // The previous pass emptied the tables; without this the next would time the emptying of
        // an empty show.
        s.putShowTablesBack();
        state.ResumeTiming();
        // "Doorgaan?", the option, the three questions, the password, "Klaar!", and the code
        // files menu left.
        s.con.keys({E, 'O', E, E, 'J', 'J', 'g', 'e', 'h', 'e', 'i', 'm', E, E, Key::Esc});
        SYSdbb(*s.app);
        // Keys left over mean that a question did not come up. The file size shows whether the
        // entries are gone: 10,000 records exceed 4096 bytes even at one byte each.
        if (!s.con.script().keys.empty() || std::filesystem::file_size(s.app->folders.cMapDataShow + "cat.dat") > 4096) {
            const std::string why = "the emptying did not finish (" + std::to_string(s.con.script().keys.size()) +
                                    " keys left); the screen:\n" + s.con.screen().snapshotUtf8();
            state.SkipWithError(why.c_str());
            // Leaving the loop also keeps the unused keys out of a following pass.
            break;
        }
    }
    state.counters["exhibitors"] = kExhibitors;
    state.counters["mutations"] = kMutations;
}
// The number of passes is fixed here, not chosen by the library from the measured time.
BENCHMARK(BM_EmptyingAShowOf5000Exhibitors)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
