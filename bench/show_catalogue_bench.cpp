// The catalogue of a show of 10,000 entries written in one run (model 1 and model 3, A4), on
// shared tables as the catalogue menu opens them, in the show-group order of the models menu.
// Goal: under two seconds for the whole document.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "platform/text/chartools.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/catalogue/catalogue_run.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = 10'000;
constexpr int kExhibitors = 800;
constexpr int kBreeds = 40;

struct Show : bench::BenchShow {
    // The tables opened as the catalogue menu opens them.
    Show() : BenchShow("zandor_catalogue_bench", [](App& app) { (void)TTgOpenDbf(app); }) {
        app->show.aCatPunten.fill("J");
        app->show.aCatPredikaat.fill("J");
        app->show.mm_PuntenOpmaak = "A";
        app->show.mm_MerkInCatalogus = "X01,05,";
        add(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Standaard"}});
        add(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude haan"}});
        add(kKlasArea, {{"KLASCD", "  20"}, {"KLAS", "oude hen"}});
        add(kKeurmArea, {{"KEURMCD", "   1"}, {"NAAM", "Vries, J. de"}});
        add(kKeurmArea, {{"KEURMCD", "   2"}, {"NAAM", "Bakker, K."}});
        for (int b = 0; b < kBreeds; ++b) {
            const std::string code = breedCode(b);
            add(kRasArea, {{"RASCD", code}, {"RAS", "Ras " + std::to_string(b)}});
            add(kKleurArea, {{"KLEURCD", code}, {"KLEUR", "Kleur " + std::to_string(b)}});
        }
        for (int e = 1; e <= kExhibitors; ++e)
            add(kInzArea, {{"INZCD", PADLEFT(std::to_string(e), 5)}, {"NAAM", "Inzender " + std::to_string(e) + ", A."}});
        for (int i = 0; i < kEntries; ++i) {
            const int breed = i * kBreeds / kEntries;
            add(kCatArea, {{"KOOI", PADLEFT(std::to_string(i + 1), 5) + " "},
                           {"SUBSHOWCD", " 1"},
                           {"RASCD", breedCode(breed)},
                           {"KLEURCD", breedCode(breed)},
                           {"KLASCD", i % 7 < 4 ? "  10" : "  20"},
                           {"KEURMCD", i % 500 < 250 ? "   1" : "   2"},
                           {"INZCD", PADLEFT(std::to_string(1 + (i / 3) % kExhibitors), 5)},
                           {"PUNTEN", std::to_string(90 + i % 8)},
                           {"PRED", "ZG"},
                           {"MERK", i % 5 == 0 ? "NL 24-" + std::to_string(i) : ""},
                           {"KOOP", i % 11 == 0 ? "J" : "N"},
                           {"PRYS", "12.50"}});
        }
        (void)app->db.select(kCatArea);
        std::string file;
        const Result<int> order = INDEXTIJDELIJK(*app, 2, file);
        (void)app->db.current().setOrder(order.ok() ? order.value() : 3);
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

void writeModel(benchmark::State& state, int model) {
    Show& s = show();
    CatalogueSelection selection;
    selection.get[9] = "J";
    selection.get[10] = "J";
    s.app->user.r.r_PapierFormaat = "4";
    const std::string document = (s.folder / "catalogus.rtf").string();
    for (auto _ : state) {
        RtfRun out;
        if (!out.PREPAIRPRINTFILE(document)) state.SkipWithError("the document cannot be made");
        CatalogueRun run(*s.app, model, selection);
        const CatalogueWritten written = writeCatalogue(run, out);
        if (!written.complete || !out.FCLOSE()) state.SkipWithError("the catalogue was not written");
    }
    state.counters["entries"] = kEntries;
}

void BM_CatalogueModel1(benchmark::State& state) { writeModel(state, 1); }
void BM_CatalogueModel3(benchmark::State& state) { writeModel(state, 3); }

BENCHMARK(BM_CatalogueModel1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CatalogueModel3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
