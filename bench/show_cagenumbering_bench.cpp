// Cage numbering of a show of 99,999 entries (18 animal groups, 8,000 exhibitors, one entry
// in ten for sale) on shared tables as every workstation opens them: the whole numbering,
// with the sales records following. The passes take turns between random and standard order
// within the classes, so every pass gives nearly every entry a new cage number. Goal: under
// 0.6 seconds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "benchshow.hpp"
#include "goal.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/numbers.hpp"
#include "show/cages/cagenumbering.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = bench::kBiggestShow;
constexpr int kExhibitors = 8'000;
constexpr int kBreeds = 5;
constexpr int kClasses = 4;

struct Show : bench::BenchShow {
    Show() : BenchShow("zandor_cagenumbering_bench") {
        for (int k = 1; k <= kClasses; ++k) add(kKlasArea, {{"KLASCD", PADLEFT(std::to_string(k), 4)}, {"AANTAL", std::to_string(k)}});
        for (int i = 0; i < kEntries; ++i) {
            const std::string group = PADLEFT(std::to_string(1 + i % kAnimalGroups), 2, '0');
            add(kCatArea, {{"SUBSHOWCD", " 1"},
                           {"RASCD", group + PADLEFT(std::to_string(1 + i / kAnimalGroups % kBreeds), 4)},
                           {"KLASCD", PADLEFT(std::to_string(1 + i / 7 % kClasses), 4)},
                           {"INZCD", PADLEFT(std::to_string(1 + i * 7 % kExhibitors), 5)},
                           {"NUMMER", numberDigits(static_cast<std::uint64_t>(i + 1), 4)},
                           {"KOOP", i % 10 == 0 ? "J" : "N"}});
        }
    }
};

Show& show() {
    static Show s;
    return s;
}

void BM_WholeNumberingOfTheBiggestShow(benchmark::State& state) {
    Show& s = show();
    bool random = true;
    bench::GoalTimes times({.seconds = 0.6});
    for (auto _ : bench::passes(state)) {
        bench::GoalTimes::Pass pass(times);
        const WholeNumbering how{.groups = GroupList::parse("01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18"),
                                 .first = 1, .hundreds = false,
                                 .order = random ? CageOrder::random : CageOrder::standard};
        const Result<CageRun> run = numberAllEntries(*s.app, how);
        if (!run.ok() || !run.value().refused.empty() || run.value().numbered != kEntries)
            state.SkipWithError("the numbering did not number every entry");
        random = !random;
    }
    state.counters["entries"] = kEntries;
    times.report(state);
}
BENCHMARK(BM_WholeNumberingOfTheBiggestShow)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
