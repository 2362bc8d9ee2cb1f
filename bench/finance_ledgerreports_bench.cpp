// The ledger reports over a club ledger of 50,000 posted mutations on 400 accounts, every one in
// daybook 0 (half of them on its account 1000), in 50 posting runs: each through the menu
// "Grootboekkaarten" with its form answered.
//
// The printed ledger cards of every account. Goal: under 2 seconds.
// The historical journal of daybook 0 over all its runs. Goal: under 2 seconds.
// The export of every mutation. Goal: under 2 seconds.
// The ledger card of account 1000 (25,000 mutations) on screen, its first two pages. Goal: at
// once.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "finance/ledger/ledgerrules.hpp"
#include "finance/reports/reports.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"

namespace {

using namespace zandor;

constexpr int kMutations = 50'000;
constexpr int kAccounts = 400;
constexpr int kExhibitors = 2'000;

void openNothing(App&) {}

std::string resultAccount(int i) { return "8" + StrZero(i % (kAccounts - 20), 3); }

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_ledgerreports_bench", openNothing) {
        app->show.mm_cShowJaar = "2026";
        documentsInTextFolder();
        addMany(kRekArea, kAccounts, [](WorkArea& rek, int i) {
            const std::string account = i <= 10 ? ledger::daybookAccount(i - 1) : i == 11 ? "1100" : resultAccount(i);
            (void)rek.putText("REKNR", account);
            (void)rek.putText("NAAM", "Rekening " + account);
            (void)rek.putText("RUBRIEK", Left(account, 2) + "0");
        });
        addMany(kRubArea, 10, [](WorkArea& rub, int i) {
            (void)rub.putText("RUBRIEK", StrZero(i - 1, 1) + "00");
            (void)rub.putText("NAAM", "Rubriek " + std::to_string(i));
        });
        addMany(kInzArea, kExhibitors, [](WorkArea& inz, int i) {
            (void)inz.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)inz.putText("NAAM", "Inzender " + std::to_string(i));
        });
        addMany(kMutArea, kMutations, [](WorkArea& mut, int i) {
            const bool contra = i % 2 == 0;
            (void)mut.putDate("DATUM", Date::fromYmd(2026, 1 + i % 12, 1 + i % 28));
            (void)mut.putText("REKNR", contra ? "1000" : resultAccount(i));
            (void)mut.putText("OMSCHR", "Regel " + std::to_string(i));
            (void)mut.putMoney("BEDRAG", Money::cents(contra ? 121 + i : -121 - i));
            if (i % 3 == 0) {
                (void)mut.putText("BTWCD", "4");
                (void)mut.putMoney("BTWBEDRAG", Money::cents(21));
            }
            if (i % 5 == 0) (void)mut.putText("INZCD", PADLEFT(std::to_string(1 + i % kExhibitors), 5));
            (void)mut.putText("JOURNAAL", "0");
            (void)mut.putText("STUKNR", StrZero(1 + (i / 2) % 999, 3));
            (void)mut.putText("VERWNR", StrZero(1 + i / 1000, 5));
        });
    }
};

Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

void BM_PrintedCardsOfEveryAccount(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        // The form as proposed, confirmed, the file name as offered, where it went; Einde.
        s.con.keys({'2', E, E, E, E, E, 'J', E, E, '0'});
        GRBd(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the report did not take every key");
    }
    state.counters["mutations"] = kMutations;
}
BENCHMARK(BM_PrintedCardsOfEveryAccount)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_HistoricalJournalOfADaybook(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({'4', E, E, E, E, 'J', E, E, '0'});
        GRBd(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the report did not take every key");
    }
    state.counters["mutations"] = kMutations;
}
BENCHMARK(BM_HistoricalJournalOfADaybook)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_ExportOfEveryMutation(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({'5', E, E, '0'});
        GRBd(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the export did not take every key");
    }
    state.counters["mutations"] = kMutations;
}
BENCHMARK(BM_ExportOfEveryMutation)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_LedgerCardOnScreen(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        // Account 1000, the standard card, a page on, left; the form left; Einde.
        s.con.keys({'1', '1', '0', '0', '0', E, E, Key::PgDn, Key::Esc, Key::Esc, '0'});
        GRBd(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the card did not take every key");
    }
}
BENCHMARK(BM_LedgerCardOnScreen)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(20));

}  // namespace
