// The VAT reports over a club ledger of 50,000 posted mutations on 400 accounts over one year:
// revenue lines under the output-VAT codes with their VAT split off onto 1944 to 1946, some
// input VAT on 1941 to 1943, each report through the menu "Overzichten BTW" with its period
// form answered as proposed (the whole show year).
//
// The VAT return (it seeks the six VAT accounts). Goal: under 0.5 seconds.
// Each control list. Goal: under 2 seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "finance/vat/vat.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"

namespace {

using namespace zandor;

constexpr int kMutations = 50'000;
constexpr int kAccounts = 400;

void openNothing(App&) {}

std::string revenueAccount(int i) { return "8" + StrZero(i % (kAccounts - 10), 3); }

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_vat_bench", openNothing) {
        app->show.mm_cShowJaar = "2026";
        app->show.mm_btw1 = Rate::whole(21);
        app->show.mm_btw2 = Rate::whole(9);
        documentsInTextFolder();
        addMany(kRekArea, kAccounts, [](WorkArea& rek, int i) {
            const std::string account = i <= 6 ? "194" + std::to_string(i) : revenueAccount(i);
            (void)rek.putText("REKNR", account);
            (void)rek.putText("NAAM", "Rekening " + account);
            if (i > 6) (void)rek.putText("BTWCD", i % 2 == 0 ? "4" : "5");
        });
        addMany(kMutArea, kMutations, [](WorkArea& mut, int i) {
            // Every third line the VAT part of the line before, on its VAT account.
            const int code = 4 + i % 2;
            std::string account = revenueAccount(i);
            std::string vatCode = std::to_string(code);
            Money amount = Money::cents(-1000 - i);
            Money vat = Money::cents(-210);
            if (i % 3 == 0) {
                account = "194" + vatCode;
                amount = vat;
                vat = Money();
            } else if (i % 7 == 0) {
                account = revenueAccount(i);
                vatCode = "1";
                amount = Money::cents(500);
                vat = Money::cents(105);
            }
            (void)mut.putDate("DATUM", Date::fromYmd(2026, 1 + i % 12, 1 + i % 28));
            (void)mut.putText("REKNR", account);
            (void)mut.putText("OMSCHR", "Regel " + std::to_string(i));
            (void)mut.putMoney("BEDRAG", amount);
            (void)mut.putText("BTWCD", vatCode);
            (void)mut.putMoney("BTWBEDRAG", vat);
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

// Item `item` of the menu: the period as proposed, confirmed, the file name as offered, where
// it went; Einde.
void runReport(benchmark::State& state, int item) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({item, E, E, E, E, 'J', E, E, '0'});
        GRBg(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the report did not take every key");
    }
    state.counters["mutations"] = kMutations;
}

void BM_VatReturn(benchmark::State& state) { runReport(state, '1'); }
BENCHMARK(BM_VatReturn)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_ControlListRevenue(benchmark::State& state) { runReport(state, '2'); }
BENCHMARK(BM_ControlListRevenue)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_ControlListInputVatOrigin(benchmark::State& state) { runReport(state, '3'); }
BENCHMARK(BM_ControlListInputVatOrigin)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_ControlListInputVatOnRevenue(benchmark::State& state) { runReport(state, '4'); }
BENCHMARK(BM_ControlListInputVatOnRevenue)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
