// The exhibitor lists and the catalogue export of a show of 10,000 entries, on shared tables
// as the catalogue menu opens them, each through its screens: the list per animal group
// (model 1), the list in one (model 2), the privacy-proof list, and the export of the catalogue
// to a workbook. Goal: each under 2 seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/exhibitorlists/exhibitorlists.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = 10'000;
constexpr int kExhibitors = 800;
constexpr int kBreeds = 20;

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    // The tables opened as the catalogue menu opens them.
    Show() : BasicBenchShow("zandor_exhibitorlists_bench", [](App& app) { (void)TTgOpenDbf(app); }) {
        documentsInTextFolder();
        app->user.m_DefaultGroepen = "01,05";
        app->user.r.r_PapierFormaat = "4";
        add(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Standaard"}});
        add(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude haan"}});
        add(kKeurmArea, {{"KEURMCD", "   1"}, {"NAAM", "Vries, J. de"}});
        add(kSpcArea, {{"SPECCD", "  77"}, {"NAAM", "Pluimvee Ede"}});
        for (int b = 0; b < kBreeds; ++b) {
            const std::string code = breedCode(b);
            add(kRasArea, {{"RASCD", code}, {"RAS", "Ras " + std::to_string(b)}});
            add(kKleurArea, {{"KLEURCD", code}, {"KLEUR", "Kleur " + std::to_string(b)}});
        }
        addMany(kInzArea, kExhibitors, [](WorkArea& a, int e) {
            (void)a.putText("INZCD", PADLEFT(std::to_string(e), 5));
            (void)a.putText("NAAM", "Inzender " + std::to_string(e) + ", A.");
            (void)a.putText("ADRES", "Dorpsstraat " + std::to_string(e));
            (void)a.putText("POSTCD", "1234 AB");
            (void)a.putText("PLAATS", "Ede");
            (void)a.putText("BONDSNR1", "K-" + std::to_string(e));
            (void)a.putText("AVG_TT", e % 2 == 0 ? "J" : "N");
            (void)a.putText("SPC1", "  77");
            (void)a.putText("JAAR0", "J");
            (void)a.putText("INVOER1", "8");
            (void)a.putText("INVOER5", "5");
        });
        addMany(kCatArea, kEntries, [](WorkArea& a, int i) {
            const int breed = (i - 1) * kBreeds / kEntries;
            (void)a.putText("KOOI", PADLEFT(std::to_string(i), 5) + " ");
            (void)a.putText("SUBSHOWCD", " 1");
            (void)a.putText("RASCD", breedCode(breed));
            (void)a.putText("KLEURCD", breedCode(breed));
            (void)a.putText("KLASCD", "  10");
            (void)a.putText("KEURMCD", "   1");
            (void)a.putText("INZCD", PADLEFT(std::to_string(1 + (i * 7) % kExhibitors), 5));
            (void)a.putText("PUNTEN", std::to_string(90 + i % 8));
            (void)a.putText("PRED", "ZG");
        });
        (void)TTgOpenDbf(*app);
    }

    static std::string breedCode(int b) {
        const int group = b < kBreeds / 2 ? 1 : 5;
        return (group < 10 ? "0" : "") + std::to_string(group) + PADLEFT(std::to_string(b + 1), 4);
    }
};

Show& show() {
    static Show s;
    return s;
}

// One run from the exhibitor-list menu, `keys` typed; `output` must be made.
void throughTheScreens(benchmark::State& state, void (*menu)(App&), std::initializer_list<int> keys,
                       const std::string& output) {
    Show& s = show();
    const std::filesystem::path made = s.app->user.m_map_tekst + "T_" + output;
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        std::filesystem::remove(made);
        s.con.keys(keys);
        state.ResumeTiming();
        menu(*s.app);
        if (!std::filesystem::exists(made) || !s.con.script().keys.empty())
            state.SkipWithError("the run did not go as the keys meant");
    }
    state.counters["entries"] = kEntries;
}

// Model 1 per animal group: the warning, the selection (division D), right, cage numbers
// given; the file name as offered; the message where it went; the menu left.
void BM_ExhibitorListPerAnimalGroup(benchmark::State& state) {
    throughTheScreens(state, TTgc,
                      {'2', Key::Enter, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, 'D', Key::PgDn, 'J', 'J',
                       Key::Enter, Key::Enter, Key::Esc},
                      "CAT Catalogus Inzenderslijst model 1.rtf");
}
BENCHMARK(BM_ExhibitorListPerAnimalGroup)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_ExhibitorListInOneList(benchmark::State& state) {
    throughTheScreens(state, TTgc, {'3', Key::Enter, Key::PgDn, 'J', 'J', Key::Enter, Key::Enter, Key::Esc},
                      "CAT Catalogus Inzenderslijst model 2.rtf");
}
BENCHMARK(BM_ExhibitorListInOneList)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_PrivacyProofExhibitorList(benchmark::State& state) {
    throughTheScreens(state, TTgc, {'1', Key::PgDn, 'J', 'J', Key::Enter, Key::Enter, Key::Esc},
                      "Cat Overzicht inzenders AVG proof.rtf");
}
BENCHMARK(BM_PrivacyProofExhibitorList)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

// The export of every entry: the file name as offered, the message of the workbook.
void BM_CatalogueExport(benchmark::State& state) {
    throughTheScreens(state, TTgx, {'1', Key::Enter, Key::Enter, Key::Esc},
                      "Catalogus Export dieren en predikaten.xlsx");
}
BENCHMARK(BM_CatalogueExport)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
