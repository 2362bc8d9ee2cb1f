// Cage numbering of a show of 10,000 entries (18 animal groups, 1,000 exhibitors, one entry in
// ten for sale) on shared tables as every workstation opens them: the whole numbering, standard
// and random within the classes, with the sales records following. Goal: well under a second.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "platform/text/chartools.hpp"
#include "show/cages/cagenumbering.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = 10'000;
constexpr int kExhibitors = 1'000;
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
                           {"NUMMER", PADLEFT(std::to_string(i + 1), 4)},
                           {"KOOP", i % 10 == 0 ? "J" : "N"}});
        }
        (void)app->db.select(kCatArea);
    }
};

Show& show() {
    static Show s;
    return s;
}

// Each pass starts on another first number, so every entry gets a new cage number.
void numberAll(benchmark::State& state, CageOrder order) {
    Show& s = show();
    long first = 1;
    for (auto _ : state) {
        const WholeNumbering how{.groups = GroupList::parse("01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18"),
                                 .first = first, .hundreds = true, .order = order};
        const Result<CageRun> run = numberAllEntries(*s.app, how);
        if (!run.ok() || !run.value().refused.empty() || run.value().numbered != kEntries)
            state.SkipWithError("the numbering did not number every entry");
        first = first == 1 ? 50'001 : 1;
    }
}

void BM_StandardNumberingOfTenThousandEntries(benchmark::State& state) { numberAll(state, CageOrder::standard); }
BENCHMARK(BM_StandardNumberingOfTenThousandEntries)->Unit(benchmark::kMillisecond);

void BM_RandomNumberingOfTenThousandEntries(benchmark::State& state) { numberAll(state, CageOrder::random); }
BENCHMARK(BM_RandomNumberingOfTenThousandEntries)->Unit(benchmark::kMillisecond);

}  // namespace
