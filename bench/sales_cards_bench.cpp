// The sale-card run over 3,000 numbers for sale (2,400 sold on their own, 200 groups of three
// cages) of 300 exhibitors, on the sales tables related as "Verkoop volgsysteem" relates
// them: from its form (every answer as offered) to the closed document with its marks set.
// Goal: under 2 seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/cards/salecards.hpp"
#include "sales/sales.hpp"

namespace {

using namespace zandor;

constexpr int kExhibitors = 300;
constexpr int kSingles = 2'400;
// A group has three cages, so there are 2,400 + 3 x 200 = 3,000 entries but 2,400 + 200 = 2,600
// sales records.
constexpr int kGroups = 200;

// Cage 7 becomes "    7 ", five places and a blank, while its number becomes "   7" in four. Both
// tables are filled through these two helpers, so their codes agree to the character.
std::string cageOf(int n) { return PADLEFT(std::to_string(n), 5) + " "; }
std::string numberOf(int n) { return PADLEFT(std::to_string(n), 4); }

struct Show : bench::BasicBenchShow<bench::EnterConsole> {
    Show() : BasicBenchShow("zandor_sales_cards_bench", [](App& a) { (void)openSalesTables(a); }) {
        documentsInTextFolder();
        app->show.mm_VrkPrijsSysteem = "V";
        app->show.mm_VrkPrijsProvisie = Rate::whole(10);
        app->show.mm_VrkPrijsAfronden = Money::cents(50);
        add(kRasArea, {{"RASCD", "01   1"}, {"RAS", "Wyandotte"}});
        add(kKleurArea, {{"KLEURCD", "01   1"}, {"KLEUR", "Wit"}});
        add(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude haan"}, {"KLASKORT", "OH"}});
        for (int x = 1; x <= kExhibitors; ++x)
            add(kInzArea, {{"INZCD", PADLEFT(std::to_string(x), 5)}, {"NAAM", "Inzender " + std::to_string(x) + ", A."},
                           {"ADRES", "Dorpsstraat 1"}, {"POSTCD", "6711 AA"}, {"PLAATS", "Ede"},
                           {"TELEFOON", "0318-123456"}, {"BONDSNR1", "123456"}});
        // Entries 1..2400 sold on their own, then 200 groups of three.
        const int entries = kSingles + 3 * kGroups;
        for (int n = 1; n <= entries; ++n) {
            // Integer division puts three successive entries in one group: 2401 to 2403 give 0,
            // 2404 gives 1 and 3000 gives 199. Entries sold on their own give -1.
            const int group = n > kSingles ? (n - kSingles - 1) / 3 : -1;
            // The members of a group all carry the number of its first entry, 2401 for group 0 and
            // 2404 for group 1, which is also the SAMEN of their sales record below. Single
            // entries leave it empty.
            const std::string samen = group < 0 ? std::string() : numberOf(kSingles + 1 + 3 * group);
            add(kCatArea, {{"INZCD", PADLEFT(std::to_string(1 + n % kExhibitors), 5)}, {"RASCD", "01   1"},
                           {"KLEURCD", "01   1"}, {"KLASCD", "  10"}, {"SUBSHOWCD", " 1"}, {"KOOI", cageOf(n)},
                           {"NUMMER", numberOf(n)}, {"KOOP", "J"}, {"PRYS", "12.50"}, {"SAMEN", samen}, {"MERK", "NL-21"}});
        }
        // A single sale repeats its own number and cage in slot 1 and leaves slots 2 and 3
        // unfilled. The exhibitor comes from the same formula as for entry n: 299 gives 300, and
        // 300 gives 1.
        for (int n = 1; n <= kSingles; ++n)
            add(kVrkArea, {{"SAMEN", numberOf(n)}, {"SAMEN1", numberOf(n)}, {"KOOI", cageOf(n)}, {"KOOI1", cageOf(n)},
                           {"INZCD", PADLEFT(std::to_string(1 + n % kExhibitors), 5)}});
        for (int g = 0; g < kGroups; ++g) {
            // g = 0 starts at 2401 and g = 199 at 2998, whose third cage is 3000, the last entry.
            const int first = kSingles + 1 + 3 * g;
            add(kVrkArea, {{"SAMEN", numberOf(first)}, {"SAMEN1", numberOf(first)}, {"SAMEN2", numberOf(first + 1)},
                           {"SAMEN3", numberOf(first + 2)}, {"KOOI", cageOf(first)}, {"KOOI1", cageOf(first)},
                           {"KOOI2", cageOf(first + 1)}, {"KOOI3", cageOf(first + 2)},
                           {"INZCD", PADLEFT(std::to_string(1 + first % kExhibitors), 5)}});
        }
        relate();
    }

    // Run at the end of the constructor and again after each reset, so that each timed run starts
    // from the same order and relations.
    void relate() {
        (void)app->db.area(kCatArea).setOrder(kCatByCage);
        TThRelatie(*app, 1);
    }

    // Every number to be printed again, as before the first run.
    void setBack() {
        // One file lock covers all the writes, and they are committed before it is released. The
        // loop goes by record number, from 1 to the last.
        WorkArea& vrk = app->db.area(kVrkArea);
        (void)vrk.lockFile();
        for (std::uint32_t r = 1; r <= vrk.lastRec(); ++r) {
            (void)vrk.goTo(r);
            (void)vrk.putText("STATUSAFD", "N");
        }
        (void)vrk.commit();
        (void)vrk.unlock();
        relate();
    }
};

Show& show() {
    static Show s;
    return s;
}

void BM_SaleCardRun(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        // A run marks the numbers it has printed, so each pass first puts the marks back to "N",
        // with the clock stopped to keep that work out of the result.
        state.PauseTiming();
        s.setBack();
        state.ResumeTiming();
        TThvaa(*s.app);
    }
    state.counters["numbers"] = kSingles + kGroups;
}
BENCHMARK(BM_SaleCardRun)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
