// The collections over a show of 10,000 entries (500 exhibitors, every third entry marked for a
// collection, every tenth a pair judged in one cage), on shared tables as the catalogue menu
// opens them: the point totals of all numbers and the overview of the marked collections
// through their forms, the extended export of every cage number and the short export of the
// collections, each with the message where its file went. Goal: under 2 seconds each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/collections/collections.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = 10'000;
constexpr int kExhibitors = 500;

void noTables(App&) {}

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_collections_bench", noTables) {
        documentsInTextFolder();
        app->user.m_DefaultGroepen = "01,03";
        app->show.aCatKoppel[2] = "J";
        addMany(kSubshowArea, 1, [](WorkArea& a, int) {
            (void)a.putText("SUBSHOWCD", " 1");
            (void)a.putText("NAAM", "Standaard");
        });
        addMany(kRasArea, 2, [](WorkArea& a, int i) {
            (void)a.putText("RASCD", i == 1 ? "01   1" : "03   1");
            (void)a.putText("RAS", "Ras " + std::to_string(i));
        });
        addMany(kKlasArea, 1, [](WorkArea& a, int) {
            (void)a.putText("KLASCD", "  10");
            (void)a.putText("KLAS", "oude haan");
            (void)a.putText("KLASKORT", "OH");
        });
        addMany(kInzArea, kExhibitors, [](WorkArea& a, int i) {
            (void)a.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)a.putText("NAAM", "Inzender " + std::to_string(i) + ", J.");
            (void)a.putText("JEUGD", i % 7 == 0 ? "J" : "N");
        });
        addMany(kCatArea, kEntries, [](WorkArea& a, int i) {
            (void)a.putText("KOOI", PADLEFT(std::to_string(i), 5) + " ");
            (void)a.putText("SUBSHOWCD", " 1");
            (void)a.putText("RASCD", i % 2 == 0 ? "01   1" : "03   1");
            (void)a.putText("KLASCD", "  10");
            (void)a.putText("INZCD", PADLEFT(std::to_string(1 + (i - 1) % kExhibitors), 5));
            (void)a.putText("PUNTEN", i % 10 == 0 ? "93/95" : std::to_string(88 + i % 9));
            (void)a.putText("PRED", "ZG");
            (void)a.putText("MARKCOLL", i % 3 == 0 ? (i % 2 == 0 ? "A" : "B") : " ");
        });
        (void)TTgOpenDbf(*app);
    }

    // Runs the collections menu with `keys` queued, after the files the item makes were removed.
    void measure(benchmark::State& state, const std::vector<std::string>& files, std::initializer_list<int> keys) {
        for (auto _ : bench::passes(state)) {
            state.PauseTiming();
            for (const std::string& f : files) std::filesystem::remove(app->user.m_map_tekst + f);
            con.keys(keys);
            state.ResumeTiming();
            TTgj(*app);
            if (!std::filesystem::exists(app->user.m_map_tekst + files.back()) || !con.script().keys.empty())
                state.SkipWithError("the run did not go as the keys meant");
        }
        state.counters["entries"] = kEntries;
    }
};

Show& show() {
    static Show s;
    return s;
}

// Item 3; the form as proposed (all numbers), right; the file name as offered; the message;
// the menu left.
void BM_PointTotalsOfAllNumbers(benchmark::State& state) {
    show().measure(state, {"T_Collectie Teloverzicht uitgebreid.rtf"},
                   {'3', Key::PgDn, 'J', Key::Enter, Key::Enter, Key::Esc});
}
BENCHMARK(BM_PointTotalsOfAllNumbers)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_OverviewOfMarkedCollections(benchmark::State& state) {
    show().measure(state, {"T_Collectie Overzicht uitgebreid.rtf"},
                   {'4', Key::PgDn, 'J', Key::Enter, Key::Enter, Key::Esc});
}
BENCHMARK(BM_OverviewOfMarkedCollections)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

// The export menu, item 1; the file name; the message; both menus left.
void BM_ExtendedExportOfEveryCage(benchmark::State& state) {
    show().measure(state, {"T_Collecties export alles.dbf", "T_Collecties export alles.xlsx"},
                   {'5', '1', Key::Enter, Key::Enter, Key::Esc, Key::Esc});
}
BENCHMARK(BM_ExtendedExportOfEveryCage)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

// The export menu, item 3; the form as proposed (6 numbers), right, cage numbers given; the file
// name; the message; both menus left.
void BM_ShortExportOfTheCollections(benchmark::State& state) {
    show().measure(state, {"T_Collectie Export verkort.dbf", "T_Collectie Export verkort.xlsx"},
                   {'5', '3', Key::PgDn, 'J', 'J', Key::Enter, Key::Enter, Key::Esc, Key::Esc});
}
BENCHMARK(BM_ShortExportOfTheCollections)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
