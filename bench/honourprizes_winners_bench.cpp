// The lists per winner over a show with 5,000 awarded prize rows won by 1,500 exhibitors (six
// animal groups, three kinds, a money prize in every third row): the prize issue list by name
// and by code, the winners' labels, and the honour-prize export of all prizes. Goal: the issue
// list and the export each under 2 seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/winners/winners.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace {

using namespace zandor;

// 5,000 rows do not divide evenly over 1,500 winners: exhibitors 2 to 501 win four prizes, the
// others three, so every exhibitor is a winner.
constexpr int kPrizes = 5'000;
constexpr int kWinners = 1'500;

void openAsHonourPrizes(App& app) {
    (void)EpOpenDbf(app);
    EPRelatie(app, 2);
}

// Used for the catalogue and the prize rows alike; a change of width or suffix in one place only
// would break the match between a prize and its animal.
std::string cage(int i) { return PADLEFT(std::to_string(1000 + i), 5) + " "; }

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_honourprizes_winners_bench", openAsHonourPrizes) {
        DBCLOSEALL(*app);
        documentsInTextFolder();
        for (int g = 0; g < 18; ++g) app->show.aDiergroep[g] = "Diergroep " + std::to_string(g + 1);
        app->show.mm_EpPerKasUitbetalen = "N";
        addMany(kInzArea, kWinners, [](WorkArea& a, int i) {
            (void)a.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)a.putText("NAAM", "Inzender" + std::to_string(i) + ", J.");
            (void)a.putText("ADRES", "Dorpsstraat " + std::to_string(i));
            (void)a.putText("POSTCD", "1234 AB");
            (void)a.putText("PLAATS", "Plaats");
            (void)a.putText("BGNR", "NL91ABNA0417164300");
        });
        addMany(kCatArea, kPrizes, [](WorkArea& a, int i) {
            (void)a.putText("KOOI", cage(i));
            (void)a.putText("RASCD", StrZero(1 + i % 6, 2) + "0001");
            (void)a.putText("PUNTEN", "95");
        });
        // A money prize falls where i % 3 is 0, such as row 3 with 12.50 for exhibitor 4. As 1,500
        // is a multiple of 3 and of 6, the prizes of one winner are either all money or none, and
        // all in one animal group: exhibitor 4 wins with rows 3, 1503, 3003 and 4503, each in
        // group 04.
        addMany(kEpiArea, kPrizes, [](WorkArea& a, int i) {
            const std::string group = StrZero(1 + i % 6, 2);
            (void)a.putText("EPCD", PADLEFT(std::to_string(100 + i), 5) + " ");
            (void)a.putText("NAAM", "Beste dier van de groep met een lange omschrijving " + std::to_string(i));
            (void)a.putText("WAARDE", "Beker");
            (void)a.putText("TOEKEN", "J");
            (void)a.putText("UITKEREN", "J");
            (void)a.putText("GELD", i % 3 == 0 ? "J" : "N");
            (void)a.putNumber("BEDRAG", i % 3 == 0 ? 12.5 : 0);
            (void)a.putText("KOOI", cage(i));
            (void)a.putText("INZCD", PADLEFT(std::to_string(1 + i % kWinners), 5));
            (void)a.putText("GROEPCD", group);
            (void)a.putText("RASCD", group + "0001");
            (void)a.putText("EPSOORT", StrZero(1 + i % 3, 2));
        });
        // Opens the tables again after DBCLOSEALL and the filling, so this has to stay the last
        // step.
        openAsHonourPrizes(*app);
    }
};

// One show serves all four cases and is built by whichever runs first, outside its timed loop.
Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

// Runs `run` with `keys`; every key must be taken.
void measure(benchmark::State& state, void (*run)(App&), std::initializer_list<int> keys) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        // Nothing is added to the keys here, so each case passes its whole sequence, the closing
        // answers included.
        s.con.keys(keys);
        run(*s.app);
        // Checked after every pass, because a key that stays in the queue would answer the first
        // question of the next one.
        if (!s.con.script().keys.empty()) state.SkipWithError("the run did not take every key");
    }
    state.counters["prizes"] = kPrizes;
}

// Key::PgDn as the first key takes the form as proposed, which gives the order by name.
void BM_IssueListByName(benchmark::State& state) { measure(state, EPeba, {Key::PgDn, 'J', E, E}); }
BENCHMARK(BM_IssueListByName)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// The same report as above with 'I' typed after the first Enter, so the two times differ by the
// order alone.
void BM_IssueListByCode(benchmark::State& state) { measure(state, EPeba, {E, 'I', E, Key::PgDn, 'J', E, E}); }
BENCHMARK(BM_IssueListByCode)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_WinnersLabels(benchmark::State& state) { measure(state, EPebf, {Key::PgDn, 'J', E, E}); }
BENCHMARK(BM_WinnersLabels)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// This run has no 'J' to confirm: it starts with '3' and ends with '0', which must be the last key
// taken before EPef returns.
void BM_HonourPrizeExportOfAll(benchmark::State& state) { measure(state, EPef, {'3', E, E, '0'}); }
BENCHMARK(BM_HonourPrizeExportOfAll)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
