// The three fee overviews over a fee table of 5,000 records (one per exhibitor, every column
// filled, a discount in column 7), on shared tables with FIN related to INZ as the overviews
// menu finds them. Each run goes through its screens: the form or the question, the file
// name, the document and the messages after it. Goal: each under 2 seconds.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

#include "benchshow.hpp"
#include "finance/fees/feelist_run.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace {

using namespace zandor;

constexpr int kFeeRecords = 5'000;

// INZ and FIN open shared, FIN selected in exhibitor-code order and related to INZ.
void openAsFeeOverviews(App& app) {
    (void)openShowTable(app, kInzArea, false, 0, 3);
    (void)openShowTable(app, kFinArea, false, 0, 2);
    (void)app.db.area(kFinArea).setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->INZCD");
}

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_feelists_bench", openAsFeeOverviews) {
        documentsInTextFolder();
        for (int e = 1; e <= kFeeRecords; ++e) {
            const std::string code = PADLEFT(std::to_string(e), 5);
            add(kInzArea, {{"INZCD", code}, {"NAAM", "Inzender " + std::to_string(e) + ", A."}, {"PLAATS", "Ede"}});
            WorkArea& fin = app->db.area(kFinArea);
            (void)TOEVOEGENRECORD(*app, fin);
            (void)fin.putText("INZCD", code);
            (void)fin.putText("NAAM", "INZEND");
            Money total;
            for (int c = 1; c <= kFeeColumns; ++c) {
                const Money amount = c == 7 ? Money::cents(-250) : Money::cents(100 * c + e % 100);
                total += amount;
                (void)fin.putMoney("BEDRAG" + std::to_string(c), amount);
            }
            (void)fin.putMoney("TOTAAL", total);
            (void)fin.commit();
            DBUNLOCKALL(*app);
        }
        (void)app->db.area(kFinArea).setOrder(kFinByExhibitor);
    }
};

Show& show() {
    static Show s;
    return s;
}

// Runs `list` once a pass with the keys a user types for it.
void runList(benchmark::State& state, std::initializer_list<int> keys, void (*list)(App&)) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys(keys);
        list(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the run did not take every key");
    }
    state.counters["records"] = kFeeRecords;
}

// Name order, zero amounts as "-": form, question, file name, where it went, the tip.
void BM_BreakdownOf5000FeeRecords(benchmark::State& state) {
    runList(state, {Key::PgDn, 'J', Key::Enter, Key::Enter, Key::Enter}, GRBaaca);
}
BENCHMARK(BM_BreakdownOf5000FeeRecords)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// The question, file name, where it went, "Klaar!".
void BM_ColumnTotalsOf5000FeeRecords(benchmark::State& state) {
    runList(state, {'J', Key::Enter, Key::Enter, Key::Enter}, GRBaacb);
}
BENCHMARK(BM_ColumnTotalsOf5000FeeRecords)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// Column 4 from 3.00 on, name and amount: form, question, file name, where it went.
void BM_OneColumnOf5000FeeRecords(benchmark::State& state) {
    runList(state, {Key::PgDn, 'J', Key::Enter, Key::Enter}, GRBaace);
}
BENCHMARK(BM_OneColumnOf5000FeeRecords)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
