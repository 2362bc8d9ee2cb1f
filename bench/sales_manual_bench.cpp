// The manual sales over a show of 10,000 entries of 1,000 exhibitors, 5,000 of them for sale
// in 3,000 sales records (1,000 groups of three and 2,000 single entries), on shared tables
// as the sales menu opens them: the sale forms and the "te koop" labels of every number, and
// the list for the website over every entry, each from its form (every answer as offered)
// to the closed document. Goal: under 2 seconds each.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/manual/manualsales.hpp"
#include "sales/sales.hpp"
#include "show/tables/showtables.hpp"

namespace {

using namespace zandor;

constexpr int kExhibitors = 1'000;
constexpr int kEntries = 10'000;
constexpr int kGroups = 1'000;        // sales records of three cages: cages 1 to 3,000
constexpr int kSingles = 2'000;       // sales records of one cage: cages 3,001 to 5,000

std::string cageOf(int n) { return PADLEFT(std::to_string(n), 5) + " "; }
std::string numberOf(int n) { return PADLEFT(std::to_string(n), 4); }

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_sales_manual_bench", +[](App& a) { (void)openSalesTables(a); }) {
        documentsInTextFolder();
        app->user.m_DefaultGroepen = "01,03";
        app->show.mm_cShowNaam = "Kleindierenshow";
        app->show.mm_cShowPlaats = "Ede";
        app->show.mm_VrkPrijsSysteem = "V";
        app->show.mm_VrkPrijsProvisie = Rate::whole(10);
        app->show.mm_VrkPrijsAfronden = Money::cents(50);
        add(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Hoofdshow"}});
        add(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude haan"}, {"KLASKORT", "OH"}});
        for (const char* group : {"01", "03"}) {
            for (int breed = 1; breed <= 5; ++breed) {
                const std::string code = std::string(group) + PADLEFT(std::to_string(breed), 4);
                add(kRasArea, {{"RASCD", code}, {"RAS", "Ras " + code}});
                add(kKleurArea, {{"KLEURCD", code}, {"KLEUR", "Kleur " + code}});
            }
        }
        (void)app->db.closeAll();
        bench::appendRecords(*app, kInzArea, kExhibitors, [](WorkArea& inz, int x) {
            (void)inz.putText("INZCD", PADLEFT(std::to_string(x), 5));
            (void)inz.putText("NAAM", "Inzender " + std::to_string(x) + ", A.");
            (void)inz.putText("ADRES", "Dorpsstraat " + std::to_string(x));
            (void)inz.putText("POSTCD", "6711 AA");
            (void)inz.putText("PLAATS", "Ede");
            (void)inz.putText("BGNR", "NL91ABNA0417164300");
        });
        // Entry n in cage n; the first 3,000 coupled in threes, the first 5,000 for sale.
        bench::appendRecords(*app, kCatArea, kEntries, [](WorkArea& cat, int n) {
            const std::string group = n % 2 == 0 ? "01" : "03";
            const std::string breed = group + PADLEFT(std::to_string(1 + n % 5), 4);
            (void)cat.putText("INZCD", PADLEFT(std::to_string(1 + (n - 1) % kExhibitors), 5));
            (void)cat.putText("RASCD", breed);
            (void)cat.putText("KLEURCD", breed);
            (void)cat.putText("KLASCD", "  10");
            (void)cat.putText("SUBSHOWCD", " 1");
            (void)cat.putText("KOOI", cageOf(n));
            (void)cat.putText("NUMMER", numberOf(n));
            (void)cat.putText("KOOP", n <= 3 * kGroups + kSingles ? "J" : "N");
            (void)cat.putText("PRYS", "12.50");
            if (n <= 3 * kGroups) (void)cat.putText("SAMEN", numberOf(1 + (n - 1) / 3 * 3));
        });
        bench::appendRecords(*app, kVrkArea, kGroups + kSingles, [](WorkArea& vrk, int r) {
            const int first = r <= kGroups ? 3 * r - 2 : 3 * kGroups + (r - kGroups);
            const int cages = r <= kGroups ? 3 : 1;
            (void)vrk.putText("INZCD", PADLEFT(std::to_string(1 + (first - 1) % kExhibitors), 5));
            (void)vrk.putText("SAMEN", numberOf(first));
            (void)vrk.putText("KOOI", cageOf(first));
            for (int i = 0; i < cages; ++i) {
                (void)vrk.putText("KOOI" + std::to_string(i + 1), cageOf(first + i));
                (void)vrk.putText("SAMEN" + std::to_string(i + 1), numberOf(first + i));
            }
        });
        (void)openSalesTables(*app);
    }

    void keys(std::initializer_list<int> codes) { con.keys(codes); }
    // As the manual-sale menu leaves the tables before its items.
    void prepare() {
        (void)useCatOrder(*app, kCatByBreed);
        app->db.area(kVrkArea).clearRelations();
        TThRelatie(*app, 2);
        (void)app->db.area(kVrkArea).goTop();
    }
};

Show& show() {
    static Show s;
    return s;
}

constexpr int kEnter = 13;
constexpr int kEsc = 27;

// Through the manual-sale menu: the item, the form as offered, confirmed, the file name, the
// message where the document went; the message of the menu after the item, and out.
void BM_SaleForms(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.keys({kEnter, '1', kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEsc});
        TTha(*s.app);
    }
    state.counters["records"] = kGroups + kSingles;
}
BENCHMARK(BM_SaleForms)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_SaleLabels(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.keys({kEnter, '2', '1', kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEsc, kEnter, kEsc});
        TTha(*s.app);
    }
    state.counters["labels"] = 3 * kGroups + kSingles;
}
BENCHMARK(BM_SaleLabels)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_WebsiteList(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.keys({kEnter, kEnter, kEnter, kEnter, kEnter});
        TThc(*s.app);
    }
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_WebsiteList)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
