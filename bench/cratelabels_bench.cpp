// The crate labels of a show of 10,000 entries of 1,000 exhibitors, as label sheets and as
// the export for mail merge, each run from its form (every answer as offered) to the finished
// document or workbook, on shared tables related as the cards branch relates them. Goal:
// each under 2 seconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "benchshow.hpp"
#include "cratelabels/cratelabelruns.hpp"
#include "passes.hpp"
#include "platform/console/backend.hpp"
#include "platform/console/console.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/showtables.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = 10'000;
constexpr int kExhibitors = 1'000;

struct LabelsShow : bench::BasicBenchShow<bench::EnterConsole> {
    LabelsShow() : BasicBenchShow("zandor_cratelabels_bench") {
        documentsInTextFolder();
        app->user.m_DefaultGroepen = "01,03";
        (void)relateEntries(*app);
        for (const char* group : {"01", "03"}) {
            add(kRasArea, {{"RASCD", std::string(group) + "   1"}, {"RAS", "Nederlandse hangoor"}});
            add(kKleurArea, {{"KLEURCD", std::string(group) + "   1"}, {"KLEUR", "Wit"}});
        }
        add(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude ram"}, {"KLASKORT", "OR"}});
        for (int x = 1; x <= kExhibitors; ++x) {
            add(kInzArea, {{"INZCD", PADLEFT(std::to_string(x), 5)}, {"NAAM", "Exposant " + std::to_string(x) + ", A."},
                           {"ADRES", "Dorpsstraat " + std::to_string(x)}, {"POSTCD", "1234 AB"}, {"PLAATS", "Ede"},
                           {"AANTAL", "10"}, {"CATBON", "1"}});
        }
        for (int e = 1; e <= kEntries; ++e) {
            const std::string group = e % 2 == 0 ? "01" : "03";
            add(kCatArea, {{"INZCD", PADLEFT(std::to_string(1 + (e - 1) % kExhibitors), 5)}, {"RASCD", group + "   1"},
                           {"KLEURCD", group + "   1"}, {"KLASCD", "  10"}, {"SUBSHOWCD", " 1"},
                           {"KOOI", PADLEFT(std::to_string(e), 5) + " "}, {"MERK", "NL-" + std::to_string(e)}});
        }
    }
};

LabelsShow& labelsShow() {
    static LabelsShow s;
    return s;
}

void BM_CrateLabelSheets(benchmark::State& state) {
    LabelsShow& s = labelsShow();
    for (auto _ : bench::passes(state)) TTdba(*s.app);
    state.counters["labels"] = kEntries;
}
BENCHMARK(BM_CrateLabelSheets)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_CrateLabelExport(benchmark::State& state) {
    LabelsShow& s = labelsShow();
    for (auto _ : bench::passes(state)) TtDbc(*s.app);
    state.counters["labels"] = kEntries;
}
BENCHMARK(BM_CrateLabelExport)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
