// The balance reports over a chart of 500 accounts (balance and result accounts in 20 groups,
// a balanced ledger this year and last) with 50,000 posted mutations behind it, each through
// the menu "Balans enz." with its form answered as proposed.
//
// The financial report (balance sheet, statement and breakdown). Goal: under 1 second.
// The printed trial balance. Goal: under 1 second.
// The trial-balance browse and the budgets browse, opened and left at the search. Goal: at
// once.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "finance/balance/balance.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"

namespace {

using namespace zandor;

constexpr int kAccounts = 500;
constexpr int kMutations = 50'000;

void openNothing(App&) {}

std::string balanceAccount(int i) { return StrZero(1000 + i, 4); }

// Account i's amount: a balance account (odd i) and the result account after it carry the
// same amount on opposite sides, so the ledger balances.
Money balanceAmount(int i, int salt) { return Money::cents(((i + 1) / 2 * 1237 + salt) % 500'000 + 50); }

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_balance_bench", openNothing) {
        app->show.mm_cShowJaar = "2026";
        documentsInTextFolder();
        addMany(kRekArea, kAccounts, [](WorkArea& rek, int i) {
            const bool balance = i % 2 == 1;
            (void)rek.putText("REKNR", balanceAccount(i));
            (void)rek.putText("NAAM", "Rekening " + std::to_string(i));
            (void)rek.putText("BR", balance ? "B" : "R");
            (void)rek.putText("DC", balance ? "D" : "C");
            (void)rek.putText("RUBRIEK", StrZero(i % 20 * 10, 3));
            (void)rek.putMoney("BEDRAGLJ", balance ? balanceAmount(i, 0) : -balanceAmount(i, 0));
            (void)rek.putMoney("BEDRAGVJ", balance ? balanceAmount(i, 7) : -balanceAmount(i, 7));
            if (!balance) (void)rek.putMoney("BUDGETLJ", Money::euros(i));
        });
        addMany(kRubArea, 20, [](WorkArea& rub, int i) {
            (void)rub.putText("RUBRIEK", StrZero((i - 1) * 10, 3));
            (void)rub.putText("NAAM", "Rubriek " + std::to_string(i));
        });
        addMany(kKopArea, 14, [](WorkArea& kop, int i) {
            if (i >= 12) (void)kop.putText("REKNR", balanceAccount(i - 11));
        });
        addMany(kMutArea, kMutations, [](WorkArea& mut, int i) {
            (void)mut.putDate("DATUM", Date::fromYmd(2026, 1 + i % 12, 1 + i % 28));
            (void)mut.putText("REKNR", balanceAccount(1 + i % kAccounts));
            (void)mut.putText("OMSCHR", "Regel " + std::to_string(i));
            (void)mut.putMoney("BEDRAG", Money::cents(i % 2 == 0 ? 121 + i : -121 - i));
            (void)mut.putText("JOURNAAL", "8");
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

void run(benchmark::State& state, std::initializer_list<int> keys) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys(keys);
        GRBe(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the report did not take every key");
    }
    state.counters["accounts"] = kAccounts;
}

void BM_FinancialReport(benchmark::State& state) {
    // The form as proposed, confirmed, the file name as offered, where it went; Einde.
    run(state, {'3', Key::PgDn, 'J', E, E, '0'});
}
BENCHMARK(BM_FinancialReport)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_PrintedTrialBalance(benchmark::State& state) { run(state, {'2', Key::PgDn, 'J', E, E, '0'}); }
BENCHMARK(BM_PrintedTrialBalance)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_TrialBalanceBrowseOpens(benchmark::State& state) { run(state, {'1', Key::Esc, '0'}); }
BENCHMARK(BM_TrialBalanceBrowseOpens)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(20));

void BM_BudgetsBrowseOpens(benchmark::State& state) { run(state, {'4', Key::Esc, '0'}); }
BENCHMARK(BM_BudgetsBrowseOpens)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(20));

}  // namespace
