// The pay-out lists and sale overviews of a show with 3,000 numbers for sale (two in three
// sold, one in three of those paid at the cash desk) of 150 exhibitors, on the tables as
// "Verkoop volgsysteem" leaves them: each report through its form as proposed, the document or
// workbook, and the message where it went. Goals: every report under 2 seconds, the progress
// totals on the screen under 1 second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "sales/payouts/payouts.hpp"
#include "sales/sales.hpp"

namespace {

using namespace zandor;

constexpr int kSales = 3'000;
constexpr int kExhibitors = 150;

std::string cage(int i) { return PADLEFT(std::to_string(i), 5) + " "; }

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_sales_payouts_bench", [](App& a) { (void)openSalesTables(a); }) {
        documentsInTextFolder();
        app->user.m_DefaultGroepen = "01,03";
        app->show.mm_VrkPrijsProvisie = Rate::whole(10);
        add(kRasArea, {{"RASCD", "01   5"}, {"RAS", "Wyandotte"}});
        add(kRasArea, {{"RASCD", "03   2"}, {"RAS", "Barnevelder"}});
        add(kKleurArea, {{"KLEURCD", "01   1"}, {"KLEUR", "Wit"}});
        add(kKlasArea, {{"KLASCD", "   1"}, {"KLASKORT", "O / M"}});
        // Every fifth exhibitor, 30 of the 150, has no account number, which gives the list of
        // missing accounts something to show: number 4 is sold, is not paid in cash and belongs to
        // exhibitor 5.
        for (int e = 1; e <= kExhibitors; ++e)
            add(kInzArea, {{"INZCD", PADLEFT(std::to_string(e), 5)}, {"NAAM", "Inzender " + std::to_string(e)},
                           {"ADRES", "Straat " + std::to_string(e)}, {"PLAATS", "Epe"},
                           {"BGNR", e % 5 == 0 ? "" : "NL91ABNA0417164300"}});
        // Numbers divisible by three get the breed of group 03, and those are the very numbers the
        // sales records below leave unsold, so all sold animals are in group 01. Prices run from 5
        // to 44.
        addMany(kCatArea, kSales, [](WorkArea& cat, int i) {
            (void)cat.putText("KOOI", cage(i));
            (void)cat.putText("NUMMER", PADLEFT(std::to_string(i), 5));
            (void)cat.putText("INZCD", PADLEFT(std::to_string(1 + i % kExhibitors), 5));
            (void)cat.putText("RASCD", i % 3 == 0 ? "03   2" : "01   5");
            (void)cat.putText("KLEURCD", "01   1");
            (void)cat.putText("KLASCD", "   1");
            (void)cat.putText("KOOP", "J");
            (void)cat.putNumber("PRYS", 5 + i % 40);
        });
        // Number, cage and exhibitor follow from i just as in the catalogue entries above, so the
        // two blocks must be changed together.
        addMany(kVrkArea, kSales, [](WorkArea& vrk, int i) {
            (void)vrk.putText("SAMEN", PADLEFT(std::to_string(i), 5));
            (void)vrk.putText("KOOI", cage(i));
            (void)vrk.putText("KOOI1", cage(i));
            (void)vrk.putText("INZCD", PADLEFT(std::to_string(1 + i % kExhibitors), 5));
            // i % 3 is 1 or 2 here, so the sales fall on 13 and 14 December, and KASSA runs from 1
            // to 4. Number 7, for example, is sold on the 13th with KASSA 4.
            if (i % 3 != 0) {
                (void)vrk.putText("VERKOCHT", "J");
                (void)vrk.putDate("DATUM", Date::fromYmd(2026, 12, 12 + i % 3));
                (void)vrk.putText("KASSA", std::to_string(1 + i % 4));
            }
            // A remainder of 1 by nine is also a remainder of 1 by three, so whatever is paid here
            // was sold, on the 13th, a day before the payment. That is one sold number in six. The
            // amount lies 0.50 below the price: number 10 costs 15 and pays 14.50.
            if (i % 9 == 1) {
                (void)vrk.putText("KASBET", "J");
                (void)vrk.putDate("KASDATUM", Date::fromYmd(2026, 12, 14));
                (void)vrk.putNumber("KASBEDRAG", 4.5 + i % 40);
            }
            // This mark does not depend on the sale: number 50 is sold and number 150 is not, and
            // both get it.
            if (i % 50 == 0) {
                (void)vrk.putText("TEKOOPGEZ", "J");
                (void)vrk.putNumber("TEKBEDRAG", 1);
            }
        });
        reopen();
    }
    // The tables as "Verkoop volgsysteem" leaves them before each item.
    void reopen() {
        // The constructor calls this once, after the filling; measure does not, so a report starts
        // with the tables as the one before it left them.
        DBCLOSEALL(*app);
        (void)openSalesTables(*app);
        (void)app->db.area(kCatArea).setOrder(kCatByCage);
        TThRelatie(*app, 1);
    }
};

Show& show() {
    static Show s;
    return s;
}

// One report: its keys, the routine, and the file it must leave.
void measure(benchmark::State& state, std::initializer_list<int> keys, void (*report)(App&), const std::string& file) {
    Show& s = show();
    // An empty name means that no file is expected: the existence test below is then skipped.
    const std::filesystem::path made = s.app->user.m_map_tekst + "T_" + file;
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        // The file of an earlier pass would otherwise pass for the new one. Removing a file that
        // is not there is no error.
        std::filesystem::remove(made);
        s.con.keys(keys);
        state.ResumeTiming();
        report(*s.app);
        // Keys left in the queue mean that the report asked for fewer answers than it was given,
        // so even the report without a file is checked.
        if ((!file.empty() && !std::filesystem::exists(made)) || !s.con.script().keys.empty())
            state.SkipWithError("the report was not made as the keys meant");
    }
    state.counters["sales"] = kSales;
}

// The form as proposed, right, the file name as offered, where the document went.
void BM_BankPayOutList(benchmark::State& state) {
    measure(state, {Key::Enter, Key::Enter, 'J', Key::Enter, Key::Enter}, tthvdg,
            "Verkoop Uitbetaling - overzicht met banknummers.rtf");
}
void BM_CashPayOutsPerExhibitor(benchmark::State& state) {
    // Three Enters come before the 'J' here and two in the bank list: each row of keys has to
    // match the questions of its own form, or measure reports an error.
    measure(state, {Key::Enter, Key::Enter, Key::Enter, 'J', Key::Enter, Key::Enter}, TThvde,
            "Verkoop Lijst per kas uitbetaalde verkochte nummers - info inzenders.rtf");
}
void BM_MissingBankAccounts(benchmark::State& state) {
    measure(state, {Key::Enter, Key::Enter, 'J', Key::Enter, Key::Enter}, TThvdf, "Verkoop Lijst ontbrekende banknummers.rtf");
}
void BM_TotalsPerDate(benchmark::State& state) {
    measure(state, {Key::Enter, Key::Enter, Key::Enter, Key::Enter, 'J', Key::Enter, Key::Enter}, TThveb,
            "Verkoop Totaaloverzicht verkocht.rtf");
}
void BM_SoldNumbersList(benchmark::State& state) {
    measure(state, {Key::Enter, Key::Enter, Key::Enter, Key::Enter, 'J', Key::Enter, Key::Enter}, tthvec,
            "Verkoop Totaaloverzicht verkocht met specificatie.rtf");
}
void BM_ProgressDocument(benchmark::State& state) {
    // 'W' as the first answer leads to the document; the screen variant below takes the offered
    // answer there and needs no file name.
    measure(state, {'W', Key::Enter, 'J', Key::Enter, Key::Enter}, TThvea, "Verkoop Totaaloverzicht.rtf");
}
// On the screen: shown, then left with Esc.
void BM_ProgressOnScreen(benchmark::State& state) { measure(state, {Key::Enter, 'J', Key::Esc}, TThvea, ""); }
void BM_SaleExport(benchmark::State& state) {
    measure(state, {Key::Enter, Key::Enter}, TThvex, "Verkoop Export.xlsx");
}

// All eight benchmarks share one Show, filled when the first of them to run asks for it.
BENCHMARK(BM_BankPayOutList)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_CashPayOutsPerExhibitor)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_MissingBankAccounts)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_TotalsPerDate)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_SoldNumbersList)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_ProgressDocument)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_ProgressOnScreen)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_SaleExport)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
