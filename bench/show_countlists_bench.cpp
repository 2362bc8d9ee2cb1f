// The counts per show group and breed, and cage list 2, of a show of 10,000 entries in two
// show groups, on shared tables as the entries menu opens them: the count-list menu with its
// two temporary orders, the item chosen, the form as proposed, the document, the message
// where it went, and the menu left. Goal: under 2 seconds each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "show/countlists/countlists.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = 10'000;
constexpr int kBreeds = 40;

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_countlists_bench") {
        documentsInTextFolder();
        app->user.m_DefaultGroepen = "01,03";
        add(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Standaard"}});
        add(kSubshowArea, {{"SUBSHOWCD", " 2"}, {"NAAM", "Jeugd"}});
        add(kGroepArea, {{"GROEPCD", "  3"}, {"NAAM", "Middel"}, {"GROEP", "3"}});
        add(kVarieteitArea, {{"SUBRASCD", "   1"}, {"NAAM", "Kuif"}});
        add(kKlasArea, {{"KLASCD", "   1"}, {"KLASKORT", "O / M"}});
        add(kKlasArea, {{"KLASCD", "   2"}, {"KLASKORT", "TRIO"}});
        add(kKlasArea, {{"KLASCD", "   3"}, {"KLASKORT", "K"}});
        for (int b = 0; b < kBreeds; ++b)
            add(kRasArea, {{"RASCD", breedCode(b)}, {"RAS", "Ras " + std::to_string(b)},
                           {"KOOIMAAT", b % 3 == 0 ? "80x80" : "60x60"}, {"GROEPCD", b % 2 == 0 ? "  3" : ""}});
        for (int i = 0; i < kEntries; ++i) {
            const int breed = i * kBreeds / kEntries;
            add(kCatArea, {{"KOOI", PADLEFT(std::to_string(i + 1), 5) + " "},
                           {"SUBSHOWCD", i < kEntries * 4 / 5 ? " 1" : " 2"},
                           {"RASCD", breedCode(breed)},
                           {"SUBRASCD", i % 9 == 0 ? "   1" : ""},
                           {"KLASCD", i % 7 == 0 ? "   2" : i % 11 == 0 ? "   3" : "   1"},
                           {"INZCD", PADLEFT(std::to_string(1 + i / 20), 5)}});
        }
    }

    static std::string breedCode(int b) { return std::string(b < kBreeds / 2 ? "01" : "03") + PADLEFT(std::to_string(b + 1), 4); }
};

Show& show() {
    static Show s;
    return s;
}

void BM_CountsPerShowGroupAndBreedThroughTheScreens(benchmark::State& state) {
    Show& s = show();
    const std::filesystem::path document =
        s.app->user.m_map_tekst + "T_Inschrijving Aantallen per showgroep per ras zonder varieteiten.rtf";
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        std::filesystem::remove(document);
        // Item 1; show group, varieties and groups as proposed; right; cage numbers given; the
        // file name as offered; the message where the document went; the menu left.
        s.con.keys({'1', Key::Enter, Key::Enter, Key::Enter, 'J', 'J', Key::Enter, Key::Enter, Key::Esc});
        state.ResumeTiming();
        TTbe(*s.app);
        if (!std::filesystem::exists(document) || !s.con.script().keys.empty())
            state.SkipWithError("the list was not written as the keys meant");
    }
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_CountsPerShowGroupAndBreedThroughTheScreens)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

// Cage list 2 with the cages of each size listed: item 5, the form as proposed, right, cage numbers given,
// the file name as offered, the message, the menu left.
void BM_CageList2ThroughTheScreens(benchmark::State& state) {
    Show& s = show();
    const std::filesystem::path document =
        s.app->user.m_map_tekst + "T_Kooienlijst - Kooienlijst 2 per kooimaat en specificatie.rtf";
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        std::filesystem::remove(document);
        s.con.keys({'5', Key::PgDn, 'J', 'J', Key::Enter, Key::Enter, Key::Esc});
        state.ResumeTiming();
        TTbe(*s.app);
        if (!std::filesystem::exists(document) || !s.con.script().keys.empty())
            state.SkipWithError("the list was not written as the keys meant");
    }
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_CageList2ThroughTheScreens)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
