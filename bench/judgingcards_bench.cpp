// The judging cards of one animal group (4,000 entries, 20 judges) in a show of 99,999 entries
// of 25 animal groups and 500 judges, written in one run, in run order and stacked, three
// across on landscape A4 in parts of 150 pages, on shared tables as the card branch opens
// them: the run from the selection of the entries (every entry of the show is looked at) to
// the last part. Goal: under 1.5 seconds.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "benchshow.hpp"
#include "judgingcards/cardrun.hpp"
#include "judgingcards/cardruns.hpp"
#include "platform/console/backend.hpp"
#include "platform/console/console.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/showtables.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = bench::kBiggestShow;
constexpr int kGroups = 25;
constexpr int kJudges = 500;
constexpr int kCards = kEntries / kGroups;  // the entries of group 06

struct Show : bench::BasicBenchShow<bench::EnterConsole> {
    CardMenuState menu;

    Show() : BasicBenchShow("zandor_judgingcards_bench") {
        documentsInTextFolder();
        (void)relateEntries(*app);
        for (int j = 1; j <= kJudges; ++j) {
            add(kKeurmArea, {{"KEURMCD", PADLEFT(std::to_string(j), 4)}, {"NAAM", "Keurmeester " + std::to_string(j)}});
        }
        for (int g = 1; g <= kGroups; ++g) {
            add(kRasArea, {{"RASCD", breed(g)}, {"RAS", "Wyandotte"}});
            add(kKleurArea, {{"KLEURCD", breed(g)}, {"KLEUR", "Wit"}});
        }
        add(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude haan"}});
        // In blocks of 4,000 cages an animal group, so that every judge judges one group.
        for (int e = 1; e <= kEntries; ++e) {
            const int group = 1 + (e - 1) * kGroups / kEntries;
            add(kCatArea, {{"INZCD", "    1"}, {"RASCD", breed(group)}, {"KLEURCD", breed(group)}, {"KLASCD", "  10"},
                           {"KOOI", PADLEFT(std::to_string(e), 5) + " "},
                           {"KEURMCD", PADLEFT(std::to_string(1 + e * kJudges / (kEntries + 1)), 4)}});
        }
        menu = cardMenuState(*app);
        menu.cKaartTypeKaart = "normaal";
        menu.lPortrait = false;
    }

    static std::string breed(int group) { return PADLEFT(std::to_string(group), 2, '0') + "   1"; }

    // A run as the settings screens leave it: group 06, three across, 150 pages a part.
    std::unique_ptr<CardRun> started() {
        auto run = std::make_unique<CardRun>(*app, menu);
        CardSettings& s = run->settings;
        s.showGroup = "  ", s.animalGroups = "06", s.firstCage = "    1 ", s.lastCage = "99999 ", s.judge = "    ";
        s.exhibitorCode = true, s.showKind = "T", s.columns = "3", s.spacing = "C", s.pagesPerPart = 150;
        s.widerForLaser = true, s.blankCards = 1, s.documentName = "Kaart";
        (void)entriesInJudgeOrder(*run);
        run->selection = CardSelection(s);
        app->db.area(kCatArea).setFilter(run->selection.filter());
        (void)app->db.area(kCatArea).goTop();
        run->cKeurmCd = "~";
        run->nKaartAantalNaastElkaar = 3;
        run->nKaartMaxInBestand = 150 * 3;
        (void)TTdcPrepairRtf(*run, "init");
        return run;
    }
};

Show& show() {
    static Show s;
    return s;
}

void BM_CardsInRunOrder(benchmark::State& state) {
    Show& s = show();
    for (auto _ : state) writeCardsInRunOrder(*s.started(), kStandardRules);
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_CardsInRunOrder)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_CardsStacked(benchmark::State& state) {
    Show& s = show();
    for (auto _ : state) writeStackedCards(*s.started(), kStandardRules);
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_CardsStacked)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
