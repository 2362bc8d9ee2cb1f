// The reports after the judging over a show of 10,000 entries in five animal groups and 60
// judges, a third of the entries still without points and predicate, on shared tables as the
// score menu opens them: the check list as a document, and the statistics of points and of
// predicates as workbooks, each from its form to the finished file. Goal: under 2 seconds each.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/console/keys.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/scores/scorereports.hpp"
#include "show/scores/scores.hpp"
#include "show/tables/showtables.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = 10'000;
constexpr int kGroups = 5;
constexpr int kJudges = 60;
// The results of the entries in turn; three in nine without any.
constexpr const char* kPoints[] = {"93", "94.5", "91/92", "", "88", "", "97", "", "85"};
constexpr const char* kPreds[] = {"ZG", "F", "G/G", "", "V", "ABS", "U", "", "O"};

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_scorereports_bench", [](App&) {}) {
        documentsInTextFolder();
        app->user.m_DefaultGroepen = "01,02,03,04,05";
        addMany(kKeurmArea, kJudges, [](WorkArea& keurm, int j) {
            (void)keurm.putText("KEURMCD", PADLEFT(std::to_string(j), 4));
            (void)keurm.putText("NAAM", "Keurmeester, " + std::to_string(j));
        });
        addMany(kRasArea, kGroups * 10, [](WorkArea& ras, int i) {
            (void)ras.putText("RASCD", breed(1 + (i - 1) / 10, 1 + (i - 1) % 10));
            (void)ras.putText("RAS", "Ras " + std::to_string(1 + (i - 1) % 10));
        });
        addMany(kInzArea, 1, [](WorkArea& inz, int) {
            (void)inz.putText("INZCD", "    1");
            (void)inz.putText("NAAM", "Jansen, P.");
        });
        addMany(kCatArea, kEntries, [](WorkArea& cat, int e) {
            const int group = 1 + (e - 1) * kGroups / kEntries;
            (void)cat.putText("INZCD", "    1");
            (void)cat.putText("RASCD", breed(group, 1 + (e / 20) % 10));
            (void)cat.putText("KOOI", PADLEFT(std::to_string(e), 5) + " ");
            (void)cat.putText("KOOP", e % 4 == 0 ? "J" : "N");
            (void)cat.putText("KEURMCD", PADLEFT(std::to_string(1 + (e - 1) * kJudges / kEntries), 4));
            (void)cat.putText("PUNTEN", kPoints[e % 9]);
            (void)cat.putText("PRED", kPreds[e % 9]);
        });
        (void)TTfOpen(*app);
    }

    static std::string breed(int group, int number) {
        return PADLEFT(std::to_string(group), 2, '0') + PADLEFT(std::to_string(number), 4);
    }
};

Show& show() {
    static Show s;
    return s;
}

void BM_CheckListDocument(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        // The groups as set, W(ord), Ja, the file name as offered, where the document went.
        s.con.keys({Key::Enter, 'W', Key::Enter, Key::Enter, Key::Enter, Key::Enter});
        TTfe(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the check list did not run to its end");
    }
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_CheckListDocument)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void statistic(benchmark::State& state, void (*run)(App&)) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        // A(lles), Ja, the file name as offered, where the workbook went.
        s.con.keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});
        run(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the statistic did not run to its end");
    }
    state.counters["entries"] = kEntries;
}

void BM_PointsStatistic(benchmark::State& state) { statistic(state, TTff); }
BENCHMARK(BM_PointsStatistic)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_PredicatesStatistic(benchmark::State& state) { statistic(state, TTfg); }
BENCHMARK(BM_PredicatesStatistic)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
