// The open-items lists, the reminder letters and labels and the extended export over a fee
// table of 5,000 records (one per exhibitor, most with something open, three posted payments
// each), on the tables as the entry-fee branch opens them, FIN related to INZ as the reminders
// menu leaves it. Each run goes through its screens: the form, the question, the file name
// and the messages after it. Goal: each under 2 seconds.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

#include "benchshow.hpp"
#include "finance/fees/fees.hpp"
#include "finance/finance.hpp"
#include "finance/receivables/receivables.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace {

using namespace zandor;

constexpr int kFeeRecords = 5'000;

void noTables(App&) {}

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_receivables_bench", noTables) {
        documentsInTextFolder();
        // A show with its place, bank and secretary: the letters go without a warning first.
        ShowSettings& show = app->show;
        show.mm_cShowPlaats = "Ede";
        show.mm_cShowBank = "NL91ABNA0417164300";
        show.mm_cShowSecretaris = "Jansen, P.";
        const auto code = [](int e) { return PADLEFT(std::to_string(e), 5); };
        addMany(kInzArea, kFeeRecords, [&](WorkArea& inz, int e) {
            (void)inz.putText("INZCD", code(e));
            (void)inz.putText("NAAM", "Inzender " + std::to_string(e) + ", A.");
            (void)inz.putText("ADRES", "Dorpsstraat " + std::to_string(e));
            (void)inz.putText("POSTCD", "6711 AA");
            (void)inz.putText("PLAATS", "Ede");
            (void)inz.putText("TELEFOON", "0318-123456");
            (void)inz.putText("BGNR", "NL91ABNA0417164300");
            (void)inz.putText("EMAIL", "inzender@example.nl");
        });
        addMany(kFinArea, kFeeRecords, [&](WorkArea& fin, int e) {
            (void)fin.putText("INZCD", code(e));
            (void)fin.putText("NAAM", "INZEND");
            Money total;
            for (int c = 1; c <= kFeeColumns; ++c) {
                const Money amount = Money::cents(100 * c + e % 100);
                total += amount;
                (void)fin.putMoney("BEDRAG" + std::to_string(c), amount);
            }
            (void)fin.putMoney("TOTAAL", total);
            (void)fin.putMoney("BETAALD", e % 10 == 0 ? total : Money::cents(1500));
        });
        addMany(kMutArea, 3 * kFeeRecords, [&](WorkArea& mut, int n) {
            (void)mut.putText("INZCD", code((n + 2) / 3));
            (void)mut.putText("JOURNAAL", n % 3 == 0 ? "8" : "1");
            (void)mut.putDate("DATUM", Date::fromYmd(2026, 11, 1 + n % 28));
            (void)mut.putMoney("BEDRAG", Money::cents(-500));
            (void)mut.putText("REKNR", "1100");
        });
        (void)GRBaOpenDbf(*app);
    }
};

Show& show() {
    static Show s;
    return s;
}

// Runs `run` once a pass with the keys a user types for it, on FIN in code order and related
// to INZ, as the reminders menu leaves it.
void runOnFees(benchmark::State& state, std::initializer_list<int> keys, void (*run)(App&)) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        WorkArea& fin = s.app->db.area(kFinArea);
        (void)fin.setOrder(kFinByExhibitor);
        (void)fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->INZCD");
        s.con.keys(keys);
        run(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the run did not take every key");
    }
    state.counters["records"] = kFeeRecords;
}

// Name order, only what is open, with the extra line: form, question, file name, where it
// went, the tip.
void BM_OpenItemsOf5000FeeRecords(benchmark::State& state) {
    runOnFees(state, {Key::Enter, Key::Enter, 'J', Key::PgDn, 'J', Key::Enter, Key::Enter, Key::Enter}, GRBada);
}
BENCHMARK(BM_OpenItemsOf5000FeeRecords)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// Every record with its three payments: form, question, file name, where it went.
void BM_PaymentOriginsOf5000FeeRecords(benchmark::State& state) {
    runOnFees(state, {Key::PgDn, 'J', Key::Enter, Key::Enter}, [](App& app) { GRBadb(app); });
}
BENCHMARK(BM_PaymentOriginsOf5000FeeRecords)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// A letter for every exhibitor who owes at least 2.00 (nine in ten).
void BM_RemindersTo4500Exhibitors(benchmark::State& state) {
    runOnFees(state, {Key::PgDn, 'J', Key::Enter, Key::Enter}, GRBaea);
}
BENCHMARK(BM_RemindersTo4500Exhibitors)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// Labels three across for the same exhibitors.
void BM_ReminderLabelsFor4500Exhibitors(benchmark::State& state) {
    runOnFees(state, {Key::Enter, Key::Enter, Key::Enter, Key::Enter, '3', Key::PgDn, 'J', Key::Enter, Key::Enter},
              GRBaew);
}
BENCHMARK(BM_ReminderLabelsFor4500Exhibitors)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// The extended export of every record: form, question, file name, where the workbook went.
void BM_ExtendedExportOf5000FeeRecords(benchmark::State& state) {
    runOnFees(state, {Key::Enter, Key::Enter, 'U', Key::PgDn, 'J', Key::Enter, Key::Enter}, GRBax);
}
BENCHMARK(BM_ExtendedExportOf5000FeeRecords)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
