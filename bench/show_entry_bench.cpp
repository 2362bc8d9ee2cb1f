// The entry screen's work per row in a show of 5,000 entries of 500 exhibitors, on shared
// tables as every workstation opens them: the checks of a finished row (every code looked up)
// and the save of a new entry for sale (locks, cage check, entry number, append, counters,
// sales record). And F2 (the order menu of the entry browser, left with Esc) in shows of
// 1,000, 10,000 and 99,999 entries: it should cost the same at every size.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "show/entries/entrybrowse.hpp"
#include "show/entries/entrychecks.hpp"
#include "show/tables/entryrow.hpp"
#include "show/entries/entrysave.hpp"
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
    for (auto _ : bench::passes(state)) benchmark::DoNotOptimize(entryFindings(*s.app, r));
}
BENCHMARK(BM_ChecksOfAFinishedRow);

void BM_SaveOfANewEntryForSale(benchmark::State& state) {
    Show& s = show();
    int exhibitor = 0;
    for (auto _ : bench::passes(state)) {
        EntryRow r = Show::row(1 + exhibitor++ % kExhibitors);
        r.forSale = "J";
        r.price = Money::euros(20);
        EntrySales none;
        benchmark::DoNotOptimize(saveEntry(*s.app, r, none, EntrySave{EntryMode::invoeren}));
    }
}
BENCHMARK(BM_SaveOfANewEntryForSale)->Unit(benchmark::kMillisecond);

// A show of `entries` entries of 500 exhibitors, in the cage order.
struct SizedShow : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    explicit SizedShow(int entries) : BasicBenchShow("zandor_entry_bench_" + std::to_string(entries)) {
        add(kSubshowArea, {{"SUBSHOWCD", "10"}, {"NAAM", "Gewone klasse"}});
        add(kRasArea, {{"RASCD", "03  12"}, {"RAS", "Barnevelder"}});
        add(kKleurArea, {{"KLEURCD", "03  12"}, {"KLEUR", "Patrijs"}});
        add(kKlasArea, {{"KLASCD", "03 5"}, {"KLAS", "Haan jong"}});
        for (int e = 1; e <= kExhibitors; ++e) add(kInzArea, {{"INZCD", PADLEFT(std::to_string(e), 5)}, {"NAAM", "Inzender"}});
        for (int i = 0; i < entries; ++i) {
            add(kCatArea, {{"SUBSHOWCD", "10"}, {"RASCD", "03  12"}, {"KLEURCD", "03  12"}, {"KLASCD", "03 5"},
                           {"INZCD", PADLEFT(std::to_string(1 + i % kExhibitors), 5)},
                           {"KOOI", PADLEFT(std::to_string(i + 1), 5) + " "}});
        }
    }
};

SizedShow& sizedShow(int entries) {
    static std::map<int, std::unique_ptr<SizedShow>> shows;
    std::unique_ptr<SizedShow>& s = shows[entries];
    if (!s) s = std::make_unique<SizedShow>(entries);
    return *s;
}

void BM_F2InTheEntryScreen(benchmark::State& state) {
    SizedShow& s = sizedShow(static_cast<int>(state.range(0)));
    for (auto _ : bench::passes(state)) {
        s.con.keys({Key::Esc});  // the order menu left at once
        TTbbBrowse(*s.app, EntryBrowseMode::invoeren);
        if (!s.con.script().keys.empty()) state.SkipWithError("the order menu did not read the key");
    }
    state.counters["entries"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_F2InTheEntryScreen)->Arg(1'000)->Arg(10'000)->Arg(bench::kBiggestShow)->Unit(benchmark::kMillisecond);

}  // namespace
