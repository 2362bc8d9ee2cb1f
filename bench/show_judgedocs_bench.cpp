// The judging lists of a show of 10,000 entries in five animal groups and 60 judges (each
// judging a block of cages, some in two groups), all judges and all groups, the two-part
// layout, on shared tables as the judges branch opens them: from the filter on the entries to
// the closed document. Goal: under 2 seconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/console/backend.hpp"
#include "platform/console/console.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/judges/judgedocs.hpp"
#include "show/judges/judges.hpp"
#include "show/tables/showtables.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = 10'000;
constexpr int kGroups = 5;
constexpr int kJudges = 60;

struct Show : bench::BasicBenchShow<bench::EnterConsole> {
    Show() : BasicBenchShow("zandor_judgedocs_bench", [](App& a) { (void)TTeOpen(a); }) {
        documentsInTextFolder();
        for (int j = 1; j <= kJudges; ++j)
            add(kKeurmArea, {{"KEURMCD", PADLEFT(std::to_string(j), 4)}, {"NAAM", "Keurmeester, " + std::to_string(j)},
                             {"LAND", j % 10 == 0 ? "D" : ""}});
        add(kLandArea, {{"LANDCD", "D"}, {"LAND", "Duitsland"}, {"TAAL", "D"}});
        for (int g = 1; g <= kGroups; ++g) {
            for (int b = 1; b <= 10; ++b) add(kRasArea, {{"RASCD", breed(g, b)}, {"RAS", "Ras " + std::to_string(b)}});
            add(kKleurArea, {{"KLEURCD", breed(g, 1)}, {"KLEUR", "Wit"}});
            add(kKleurArea, {{"KLEURCD", breed(g, 2)}, {"KLEUR", "Zwart"}});
        }
        add(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude haan"}, {"KLASKORT", "OH"}});
        add(kInzArea, {{"INZCD", "    1"}, {"NAAM", "Jansen, P."}});
        for (int e = 1; e <= kEntries; ++e) {
            const int group = 1 + (e - 1) * kGroups / kEntries;
            const int breedNo = 1 + (e / 20) % 10;
            add(kCatArea, {{"INZCD", "    1"}, {"RASCD", breed(group, breedNo)}, {"KLEURCD", breed(group, 1 + e % 2)},
                           {"KLASCD", "  10"}, {"KOOI", PADLEFT(std::to_string(e), 5) + " "}, {"MERK", "K12-" + std::to_string(e)},
                           {"KEURMCD", PADLEFT(std::to_string(1 + (e - 1) * kJudges / kEntries), 4)}});
        }
        (void)TTERelation(*app);
    }

    static std::string breed(int group, int number) {
        return PADLEFT(std::to_string(group), 2, '0') + PADLEFT(std::to_string(number), 4);
    }
};

Show& show() {
    static Show s;
    return s;
}

void BM_JudgingLists(benchmark::State& state) {
    Show& s = show();
    JudgingListChoice choice;
    choice.groups = GroupList::parse("01,02,03,04,05");
    for (auto _ : bench::passes(state)) {
        (void)s.app->db.area(kCatArea).setOrder(kCatByJudge);
        if (!TTedasub(*s.app, choice)) state.SkipWithError("the judging lists were not written");
    }
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_JudgingLists)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
