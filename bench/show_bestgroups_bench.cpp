// The best quartets per breed and the best 4-tals per animal group of a show of 10,000 scored
// entries in two show groups, with the tables open as the catalogue menu opens them: the menu,
// the form as proposed, the temporary order, the document, the message where it went, and the
// menu left. Goal: under 2 seconds each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "show/bestgroups/bestgroups.hpp"
#include "show/catalogue/catalogue.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = 10'000;
constexpr int kBreeds = 40;
constexpr int kExhibitors = 500;

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_bestgroups_bench", [](App& app) { (void)TTgOpenDbf(app); }) {
        documentsInTextFolder();
        app->user.m_DefaultGroepen = "01,03";
        add(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Standaard"}});
        add(kSubshowArea, {{"SUBSHOWCD", " 2"}, {"NAAM", "Jeugd"}});
        for (const char* group : {"01", "03"}) {
            for (int c = 1; c <= 6; ++c)
                add(kKlasArea, {{"KLASCD", group + PADLEFT(std::to_string(c), 2)}, {"KLAS", "klasse " + std::to_string(c)},
                                {"KLASKORT", "K" + std::to_string(c)}});
        }
        for (int b = 0; b < kBreeds; ++b) {
            add(kRasArea, {{"RASCD", breedCode(b)}, {"RAS", "Ras " + std::to_string(b)}});
            add(kKleurArea, {{"KLEURCD", breedCode(b)}, {"KLEUR", "Kleur " + std::to_string(b)}});
        }
        for (int e = 1; e <= kExhibitors; ++e)
            add(kInzArea, {{"INZCD", PADLEFT(std::to_string(e), 5)}, {"NAAM", "Inzender " + std::to_string(e) + ", A."}});
        for (int i = 0; i < kEntries; ++i) {
            const int breed = i * kBreeds / kEntries;
            add(kCatArea, {{"KOOI", PADLEFT(std::to_string(i + 1), 5) + " "},
                           {"SUBSHOWCD", i < kEntries * 4 / 5 ? " 1" : " 2"},
                           {"RASCD", breedCode(breed)},
                           {"KLEURCD", breedCode(breed)},
                           {"KLASCD", breedCode(breed).substr(0, 2) + PADLEFT(std::to_string(1 + i % 6), 2)},
                           {"INZCD", PADLEFT(std::to_string(1 + (i / 6) % kExhibitors), 5)},
                           {"PUNTEN", i % 50 == 0 ? "93/94" : std::to_string(93 + i % 4) + (i % 3 == 0 ? ".5" : "")},
                           {"PRED", "ZG"}});
        }
    }

    static std::string breedCode(int b) { return std::string(b < kBreeds / 2 ? "01" : "03") + PADLEFT(std::to_string(b + 1), 4); }

    // Runs `menu` with its item `item`, everything as proposed, and tells whether `title`
    // was written.
    template <class Menu>
    bool run(Menu menu, int item, const std::string& title) {
        const std::filesystem::path document = app->user.m_map_tekst + "T_" + title + ".rtf";
        std::filesystem::remove(document);
        // The item; the form as proposed; right; the file name as offered; the message where
        // the document went; the menu left.
        con.keys({item, Key::PgDn, 'J', Key::Enter, Key::Enter, Key::Esc});
        menu(*app);
        return std::filesystem::exists(document) && con.script().keys.empty();
    }
};

Show& show() {
    static Show s;
    return s;
}

void BM_BestQuartetPerBreed(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        if (!s.run(TTgk, '1', "Catalogus Kwartet overzicht per ras"))
            state.SkipWithError("the list was not written as the keys meant");
    }
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_BestQuartetPerBreed)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_BestFourPerAnimalGroup(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        // X as proposed is 4: the list of 4-tals per animal group.
        if (!s.run(TTgt, '1', "Catalogus 4tal per diergroep"))
            state.SkipWithError("the list was not written as the keys meant");
    }
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_BestFourPerAnimalGroup)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
