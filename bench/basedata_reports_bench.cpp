// The reports of a code table of 5,000 breeds (groups 01 to 18), opened shared as the base-data
// menu opens it: the code list of every group, the export and the labels of every group. Each
// run goes through its screens: the form, the confirmation, the file name and the message
// where it went. Goal: each under 1 second.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

#include "benchshow.hpp"
#include "basedata/reports/basedatareports.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace {

using namespace zandor;

constexpr int kBreeds = 5'000;

void openBreeds(App&) {}

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_basedatareports_bench", openBreeds) {
        documentsInTextFolder();
        app->user.m_DefaultGroepen = "01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18";
        addMany(kRasArea, kBreeds, [](WorkArea& ras, int i) {
            const std::string group = PADLEFT(std::to_string(i % 18 + 1), 2, '0');
            (void)ras.putText("RASCD", group + PADLEFT(std::to_string(i), 4));
            (void)ras.putText("RAS", "Ras nummer " + std::to_string(i) + " & zo");
            (void)ras.putText("KOOIMAAT", "K" + std::to_string(i % 4));
            (void)ras.putText("AFDRUK", "J");
        });
        (void)openShowTable(*app, kRasArea, false, 0);
    }
};

Show& show() {
    static Show s;
    return s;
}

void runReport(benchmark::State& state, std::initializer_list<int> keys, void (*report)(App&, WorkArea&)) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys(keys);
        report(*s.app, s.app->db.area(kRasArea));
        if (!s.con.script().keys.empty()) state.SkipWithError("the run did not take every key");
    }
    state.counters["records"] = kBreeds;
}

// By code, all groups: the form ends with PgDn; confirmation, file name, where it went.
void BM_CodeListOf5000Breeds(benchmark::State& state) {
    runReport(state, {Key::PgDn, 'J', Key::Enter, Key::Enter}, OHda);
}
BENCHMARK(BM_CodeListOf5000Breeds)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// Every breed: form, confirmation, file name, where the workbook went.
void BM_ExportOf5000Breeds(benchmark::State& state) {
    runReport(state, {Key::PgDn, 'J', Key::Enter, Key::Enter}, OHde);
}
BENCHMARK(BM_ExportOf5000Breeds)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// By name, three across, every group: form, confirmation, file name, where it went.
void BM_LabelsOf5000Breeds(benchmark::State& state) {
    runReport(state, {Key::PgDn, 'J', Key::Enter, Key::Enter}, OHdw);
}
BENCHMARK(BM_LabelsOf5000Breeds)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
