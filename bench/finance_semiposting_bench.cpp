// "Na boeken" over daybooks holding 20,000 lines not yet posted (2,500 in each of the cash and
// bank books 0 to 7; a third with VAT, a fifth payments of exhibitors), with 5,000 fee records
// and 20,000 posted mutations: the copies made, every line semi-posted into them, the menu
// left (the copies removed). Goal: under 2 seconds.
//
// The trial balance over the semi-posted copies of a chart of 400 accounts: opened (its
// totals gathered), an account sought, paged, switched to the other screen type and left.
// Goal: at once.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "finance/bookings/bookings.hpp"
#include "finance/posting/posting.hpp"
#include "finance/posting/semiposting.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"

namespace {

using namespace zandor;

constexpr int kLines = 20'000;
constexpr int kCashBooks = 8;
constexpr int kFeeRecords = 5'000;
constexpr int kPostedMutations = 20'000;
constexpr int kAccounts = 400;

void openNothing(App&) {}

std::string exhibitorCode(int i) { return PADLEFT(std::to_string(1 + i % kFeeRecords), 5); }
std::string resultAccount(int i) { return "8" + StrZero(i % (kAccounts - 20), 3); }

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_semiposting_bench", openNothing) {
        app->show.mm_cShowJaar = "2026";
        addMany(kRekArea, kAccounts, [](WorkArea& rek, int i) {
            const std::string account = i <= 10 ? ledger::daybookAccount(i - 1) : i == 11 ? "1100" : resultAccount(i);
            (void)rek.putText("REKNR", account);
            (void)rek.putText("NAAM", "Rekening " + account);
            (void)rek.putText("BR", i <= 11 ? "B" : "R");
        });
        addMany(kInzArea, kFeeRecords, [](WorkArea& inz, int i) {
            (void)inz.putText("INZCD", exhibitorCode(i - 1));
            (void)inz.putText("NAAM", "Inzender " + std::to_string(i));
        });
        addMany(kFinArea, kFeeRecords, [](WorkArea& fin, int i) {
            (void)fin.putText("INZCD", exhibitorCode(i - 1));
            (void)fin.putMoney("TOTAAL", Money::euros(40));
            (void)fin.putMoney("ONVERWERK", Money::euros(20));
        });
        addMany(kMutArea, kPostedMutations, [](WorkArea& mut, int i) {
            (void)mut.putDate("DATUM", Date::fromYmd(2026, 1 + i % 12, 1 + i % 28));
            (void)mut.putText("REKNR", i % 2 ? resultAccount(i) : "1000");
            (void)mut.putMoney("BEDRAG", Money::cents(i % 2 ? -i : i));
            (void)mut.putText("VERWNR", StrZero(1 + i / 1000, 5));
        });
        for (int d = 0; d < kCashBooks; ++d) {
            addMany(booking::daybookArea(d), kLines / kCashBooks, [d](WorkArea& day, int i) {
                const bool payment = i % 5 == 0;
                const bool vat = !payment && i % 3 == 0;
                (void)day.putDate("DATUM", Date::fromYmd(2026, 1 + i % 12, 1 + i % 28));
                (void)day.putText("REKNR", payment ? "1100" : resultAccount(i));
                (void)day.putText("OMSCHR", "Regel " + std::to_string(i));
                (void)day.putMoney("BEDRAG", Money::cents(121 + i));
                if (vat) {
                    (void)day.putText("BTWCD", "4");
                    (void)day.putMoney("BTWBEDRAG", Money::cents(21));
                }
                if (payment) (void)day.putText("INZCD", exhibitorCode(i));
                (void)day.putText("JOURNAAL", booking::daybookText(d));
                (void)day.putText("STUKNR", StrZero(1 + i % 999, 3));
            });
        }
    }
};

Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

void BM_SemiPostingOf20000Lines(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({E, '0'});  // "Druk op OK om door te gaan.", Einde
        GRBv(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the preparation did not reach the menu");
    }
    state.counters["lines"] = kLines;
}
BENCHMARK(BM_SemiPostingOf20000Lines)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_TrialBalanceBrowse(benchmark::State& state) {
    Show& s = show();
    semipost::LedgerCopies copies(*s.app);
    s.con.keys({E, E, E, E, E, E, E, E, E, E});  // any message of the preparation
    bool warned = false;
    if (!copies.make() || !semipost::semiPostDaybooks(*s.app, warned)) state.SkipWithError("the copies were not made");
    s.con.script().keys.clear();
    for (auto _ : bench::passes(state)) {
        // Account 8200 sought, a page down and back, the other screen type, left.
        s.con.keys({'8', '2', '0', '0', E, Key::PgDn, Key::PgUp, Key::Down, Key::F10, Key::Esc, Key::Esc});
        semipost::GRBvBladerenBalans(*s.app, {});
        if (!s.con.script().keys.empty()) state.SkipWithError("the browse did not take every key");
    }
    state.counters["accounts"] = kAccounts;
}
BENCHMARK(BM_TrialBalanceBrowse)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(20));

}  // namespace
