// The judging cards of one animal group (4,000 entries, 20 judges) in a show of 99,999 entries
// of 25 animal groups and 500 judges, written in one run, in run order and stacked, three
// across on landscape A4 in parts of 150 pages, on shared tables as the card branch opens
// them: the run from the selection of the entries (every entry of the show is looked at) to
// the last part. Goal: under 1.5 seconds.
//
// The seven-position cards of 5,000 rabbits judged by 50 judges in a show of 20,000 entries,
// each card's positions from the points group of its breed, in the same way. Goal: a few
// seconds.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "benchshow.hpp"
#include "judgingcards/cardrun.hpp"
#include "judgingcards/cardruns.hpp"
#include "passes.hpp"
#include "platform/console/backend.hpp"
#include "platform/console/console.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/showtables.hpp"

namespace {

using namespace zandor;

// A run as the settings screens leave it: the animal group `group`, three across, 150 pages a
// part.
std::unique_ptr<CardRun> startedRun(App& app, CardMenuState& menu, const std::string& group) {
    auto run = std::make_unique<CardRun>(app, menu);
    CardSettings& s = run->settings;
    s.showGroup = "  ", s.animalGroups = group, s.firstCage = "    1 ", s.lastCage = "99999 ", s.judge = "    ";
    s.exhibitorCode = true, s.showKind = "T", s.columns = "3", s.spacing = "C", s.pagesPerPart = 150;
    s.widerForLaser = true, s.blankCards = 1, s.documentName = "Kaart";
    (void)entriesInJudgeOrder(*run);
    run->selection = CardSelection(s);
    app.db.area(kCatArea).setFilter(run->selection.filter());
    (void)app.db.area(kCatArea).goTop();
    run->cKeurmCd = "~";
    run->nKaartAantalNaastElkaar = 3;
    run->nKaartMaxInBestand = 150 * 3;
    (void)TTdcPrepairRtf(*run, "init");
    return run;
}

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

    std::unique_ptr<CardRun> started() { return startedRun(*app, menu, "06"); }
};

Show& show() {
    static Show s;
    return s;
}

void BM_CardsInRunOrder(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) writeCardsInRunOrder(*s.started(), kStandardRules);
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_CardsInRunOrder)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_CardsStacked(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) writeStackedCards(*s.started(), kStandardRules);
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_CardsStacked)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace

namespace {

constexpr int kSevenPosEntries = 20'000;
constexpr int kRabbits = 5'000;
constexpr int kRabbitJudges = 50;
constexpr int kRabbitBreeds = 20;

struct SevenPosShow : bench::BasicBenchShow<bench::EnterConsole> {
    CardMenuState menu;

    SevenPosShow() : BasicBenchShow("zandor_sevenpos_bench") {
        documentsInTextFolder();
        (void)relateEntries(*app);
        (void)app->db.area(kRasArea).setRelation(
            kGroepArea, [](const WorkArea& ras) { return ras.text("GROEPCD"); }, "RAS->groepcd");
        for (int j = 1; j <= kRabbitJudges; ++j) {
            add(kKeurmArea, {{"KEURMCD", PADLEFT(std::to_string(j), 4)}, {"NAAM", "Keurmeester " + std::to_string(j)}});
        }
        for (int g = 1; g <= 7; ++g) {
            add(kGroepArea, {{"GROEPCD", std::to_string(100 + g)}, {"GROEP", std::to_string(g)}, {"NMPOS1", "Gewicht"},
                             {"PTPOS1", "10"}, {"NMPOS2", "Type en bouw"}, {"PTPOS2", "20"}, {"NMPOS3", "Pels"},
                             {"PTPOS3", "25"}});
        }
        for (int b = 1; b <= kRabbitBreeds; ++b) {
            add(kRasArea, {{"RASCD", rabbit(b)}, {"RAS", "Hollander"}, {"GROEPCD", std::to_string(101 + b % 7)}});
            add(kKleurArea, {{"KLEURCD", rabbit(b)}, {"KLEUR", "Zwart"}});
        }
        add(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude ram"}});
        // The rabbits in the first 5,000 cages, a hundred for each judge; the rest of the show in
        // another animal group.
        for (int e = 1; e <= kSevenPosEntries; ++e) {
            const std::string rascd = e <= kRabbits ? rabbit(1 + e % kRabbitBreeds) : "06   1";
            add(kCatArea, {{"INZCD", "    1"}, {"RASCD", rascd}, {"KLEURCD", rascd}, {"KLASCD", "  10"},
                           {"KOOI", PADLEFT(std::to_string(e), 5) + " "},
                           {"KEURMCD", PADLEFT(std::to_string(1 + (e - 1) % kRabbitJudges), 4)}});
        }
        menu = cardMenuState(*app);
        menu.cKaartTypeKaart = "konijn";
        menu.lPortrait = false;
    }

    static std::string rabbit(int b) { return "01" + PADLEFT(std::to_string(b), 4); }
};

SevenPosShow& sevenPosShow() {
    static SevenPosShow s;
    return s;
}

void BM_SevenPositionCards(benchmark::State& state) {
    SevenPosShow& s = sevenPosShow();
    for (auto _ : bench::passes(state)) writeCardsInRunOrder(*startedRun(*s.app, s.menu, "01"), kSevenPositionRules);
    state.counters["cards"] = kRabbits;
}
BENCHMARK(BM_SevenPositionCards)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
