// The entry screen's work per row in a show of 5,000 entries of 500 exhibitors, on shared
// tables as every workstation opens them: the checks of a finished row (every code looked up)
// and the save of a new entry for sale (locks, cage check, entry number, append, counters,
// sales record).
#include <benchmark/benchmark.h>

#include "benchshow.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "show/entries/entrychecks.hpp"
#include "show/tables/entryrow.hpp"
#include "show/entries/entrysave.hpp"
#include "sales/salecoupling.hpp"
#include "show/tables/showtables.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = 5'000;
constexpr int kExhibitors = 500;

struct Show : bench::BenchShow {
    Show() : BenchShow("zandor_entry_bench") {
        add(kSubshowArea, {{"SUBSHOWCD", "10"}, {"NAAM", "Gewone klasse"}});
        add(kRasArea, {{"RASCD", "03  12"}, {"RAS", "Barnevelder"}, {"VARNODIG", "N"}});
        add(kKleurArea, {{"KLEURCD", "03  12"}, {"KLEUR", "Patrijs"}});
        add(kKlasArea, {{"KLASCD", "03 5"}, {"KLAS", "Haan jong"}});
        for (int e = 1; e <= kExhibitors; ++e) add(kInzArea, {{"INZCD", PADLEFT(std::to_string(e), 5)}, {"NAAM", "Inzender"}});
        EntrySales none;
        for (int i = 0; i < kEntries; ++i) {
            EntryRow r = row(1 + i % kExhibitors);
            (void)saveEntry(*app, r, none, EntrySave{EntryMode::invoeren});
        }
    }

    static EntryRow row(int exhibitor) {
        EntryRow r;
        r.showGroup = "10";
        r.animalGroup = "03";
        r.breed = "12";
        r.colour = "12";
        r.klass = " 5";
        r.mark = "NL-1";
        r.exhibitor = PADLEFT(std::to_string(exhibitor), 5);
        return r;
    }
};

Show& show() {
    static Show s;
    return s;
}

void BM_ChecksOfAFinishedRow(benchmark::State& state) {
    Show& s = show();
    const EntryRow r = Show::row(250);
    for (auto _ : state) benchmark::DoNotOptimize(entryFindings(*s.app, r));
}
BENCHMARK(BM_ChecksOfAFinishedRow);

void BM_SaveOfANewEntryForSale(benchmark::State& state) {
    Show& s = show();
    int exhibitor = 0;
    for (auto _ : state) {
        EntryRow r = Show::row(1 + exhibitor++ % kExhibitors);
        r.forSale = "J";
        r.price = Money::euros(20);
        EntrySales none;
        benchmark::DoNotOptimize(saveEntry(*s.app, r, none, EntrySave{EntryMode::invoeren}));
    }
}
BENCHMARK(BM_SaveOfANewEntryForSale)->Unit(benchmark::kMillisecond);

}  // namespace
