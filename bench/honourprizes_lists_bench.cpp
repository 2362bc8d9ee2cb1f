// The lists of awarded prizes over a show with 5,000 awarded prize rows (500 exhibitors, five
// show groups, six animal groups), each list through its form with the answers that make the
// most text: the standard list with every extra, the lists by exhibitor and by cage number, the
// list with the exhibitor as heading, the photographers' list over every prize code and the
// control list. Goal: each under 2 seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace {

using namespace zandor;

// The rows spread evenly over the exhibitors: 5,000 / 500 gives each of them exactly ten prizes,
// so changing one number alone changes how much text stands under a winner.
constexpr int kPrizes = 5'000;
constexpr int kExhibitors = 500;

void openAsHonourPrizes(App& app) {
    (void)EpOpenDbf(app);
    EPRelatie(app, 2);
}

// The key is five positions plus one suffix character, here a blank. The catalogue and prize rows
// both build it here, so prize row i finds the animal of catalogue row i.
std::string cage(int i) { return PADLEFT(std::to_string(1000 + i), 5) + " "; }
// Two rows in a row share a number and differ in the suffix: i = 2 gives 101 with a blank, i = 3
// gives 101 with "A".
std::string prizeCode(int i) { return PADLEFT(std::to_string(100 + i / 2), 5) + (i % 2 ? "A" : " "); }

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_honourprizes_lists_bench", openAsHonourPrizes) {
        // The tables are closed before they are filled, and openAsHonourPrizes runs again at the
        // end of the constructor, so the lists start on filled tables with their relations set.
        DBCLOSEALL(*app);
        documentsInTextFolder();
        for (int g = 0; g < 18; ++g) app->show.aDiergroep[g] = "Diergroep " + std::to_string(g + 1);
        addMany(kSubshowArea, 5, [](WorkArea& a, int i) {
            (void)a.putText("SUBSHOWCD", PADLEFT(std::to_string(i), 2));
            (void)a.putText("NAAM", "Showgroep " + std::to_string(i));
        });
        addMany(kInzArea, kExhibitors, [](WorkArea& a, int i) {
            (void)a.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)a.putText("NAAM", "Inzender" + std::to_string(i) + ", J.");
            (void)a.putText("PLAATS", "Plaats");
        });
        addMany(kRasArea, 6, [](WorkArea& a, int i) {
            (void)a.putText("RASCD", StrZero(i, 2) + "0001");
            (void)a.putText("RAS", "Ras " + std::to_string(i));
        });
        // The breed follows the same 1 + i % 6 as the prize rows below, so an animal and its prize
        // agree on group and breed, and the code is one of the six breeds added above.
        addMany(kCatArea, kPrizes, [](WorkArea& a, int i) {
            (void)a.putText("KOOI", cage(i));
            (void)a.putText("RASCD", StrZero(1 + i % 6, 2) + "0001");
            (void)a.putText("PUNTEN", "95");
        });
        // The argument 2 * i is even, so these codes all have the blank suffix: row 1 is 101, row
        // 2 is 102. The "A" codes occur in the prize rows only.
        addMany(kEpvArea, kPrizes / 2, [](WorkArea& a, int i) {
            (void)a.putText("EPCD", prizeCode(2 * i));
            (void)a.putText("NAAM", "Ereprijs " + std::to_string(i));
        });
        // The remainders decide the mix. Row 7 gets group 02, exhibitor 8, show group 3 and kind
        // 02. As 5 and 6 share no factor, every show group meets every animal group; as 500 is a
        // multiple of 5, the ten prizes of one exhibitor stay in one show group.
        addMany(kEpiArea, kPrizes, [](WorkArea& a, int i) {
            const std::string group = StrZero(1 + i % 6, 2);
            (void)a.putText("EPCD", prizeCode(i));
            (void)a.putText("NAAM", "Beste dier van de groep met een lange omschrijving " + std::to_string(i));
            (void)a.putText("WAARDE", "Beker");
            (void)a.putText("TOEKEN", "J");
            (void)a.putText("UITKEREN", "J");
            (void)a.putText("KOOI", cage(i));
            (void)a.putText("INZCD", PADLEFT(std::to_string(1 + i % kExhibitors), 5));
            (void)a.putText("SUBSHOWCD", PADLEFT(std::to_string(1 + i % 5), 2));
            (void)a.putText("GROEPCD", group);
            (void)a.putText("RASCD", group + "0001");
            (void)a.putText("EPSOORT", StrZero(1 + i % 3, 2));
        });
        openAsHonourPrizes(*app);
    }
};

// Built at the first call and shared by the cases of this file, so the filling happens once,
// before the timed loop, and what one case leaves in the tables or settings is there for the next.
Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

// Runs `list` with `keys` for its form, then "Ja", the file name and the message.
void measure(benchmark::State& state, void (*list)(App&), std::initializer_list<int> keys) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys(keys);
        // These three keys close every list, so a case passes only the keys of its own form, in
        // the order the form asks for them.
        s.con.keys({'J', E, E});
        list(*s.app);
        // A key left over would be read as the first answer of the next pass and shift all that
        // follow, which would time a different list.
        if (!s.con.script().keys.empty()) state.SkipWithError("the list did not take every key");
    }
    state.counters["prizes"] = kPrizes;
}

void BM_StandardListWithEveryExtra(benchmark::State& state) {
    // Order E, all groups, both prize texts, the name, breed with colour and class.
    measure(state, EPeaa, {E, E, E, 'B', E, 'N', E, 'R', 'K', 'L', E, Key::PgDn});
}
// The fixed count keeps the library from choosing its own number of iterations for these slow
// cases.
BENCHMARK(BM_StandardListWithEveryExtra)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// The same keys as the case above up to 'B', but for the 'D' typed after the first Enter;
// Key::PgDn then ends the form without the extras.
void BM_StandardListByAnimalGroup(benchmark::State& state) {
    measure(state, EPeaa, {E, 'D', E, E, 'B', E, Key::PgDn});
}
BENCHMARK(BM_StandardListByAnimalGroup)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// One more Enter follows Key::PgDn here, taken before the 'J' that measure() adds.
void BM_ListByExhibitorPerFederation(benchmark::State& state) {
    measure(state, EPeab, {E, E, 'B', E, 'O', E, 'J', E, Key::PgDn, E});
}
BENCHMARK(BM_ListByExhibitorPerFederation)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_ListByCageWithEveryExtra(benchmark::State& state) {
    measure(state, EPeac, {E, E, 'O', E, 'R', 'K', 'L', E, 'N', E, Key::PgDn});
}
BENCHMARK(BM_ListByCageWithEveryExtra)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// The groups are typed key by key as "01,02,03,04,05,06", the six that the prize rows use, so the
// choice of groups leaves no row out.
void BM_ListWithExhibitorHeadings(benchmark::State& state) {
    measure(state, EPead, {E, '0', '1', ',', '0', '2', ',', '0', '3', ',', '0', '4', ',', '0', '5', ',', '0', '6', E,
                           'G', E, Key::PgDn, E});
}
BENCHMARK(BM_ListWithExhibitorHeadings)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_PhotographersListOverEveryCode(benchmark::State& state) {
    // Groups: the list "01" to "06"; from 101 to 2599.
    measure(state, EPee, {E, '0', '1', ',', '0', '2', ',', '0', '3', ',', '0', '4', ',', '0', '5', ',', '0', '6', E,
                          '1', '0', '1', E, E, '2', '5', '9', '9', E, E});
}
BENCHMARK(BM_PhotographersListOverEveryCode)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// 'E' is the letter typed as an answer, E the Enter key that confirms it; swapping them still
// compiles, since both are plain ints in the list.
void BM_ControlListByGroup(benchmark::State& state) {
    measure(state, EPeg, {'E', E, Key::PgDn});
}
BENCHMARK(BM_ControlListByGroup)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
