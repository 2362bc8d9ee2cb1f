// The catalogue of a show of 99,999 entries, on shared tables as the catalogue menu opens
// them. The whole run through the screens: the models menu with its temporary show-group
// order, model 1 chosen, the selection screen, the document, the message where it went, and
// the menu left again; once more drawn on a real terminal (when the benchmark runs in one).
// Then its two parts on their own: building the show-group order, and writing the document
// (model 1 and model 3, A4). Goal: menu and document together under 1.5 seconds, for model 1
// and for model 3. And the catalogue browse opened and left.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "benchshow.hpp"
#include "goal.hpp"
#include "platform/text/chartools.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/catalogue/catalogue_run.hpp"
#include "show/show.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = bench::kBiggestShow;
constexpr int kExhibitors = 8'000;
constexpr int kBreeds = 40;

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    // The tables opened as the catalogue menu opens them.
    Show() : BasicBenchShow("zandor_catalogue_bench", [](App& app) { (void)TTgOpenDbf(app); }) {
        documentsInTextFolder();
        app->user.m_DefaultGroepen = "01,05";
        app->user.r.r_PapierFormaat = "4";
        app->show.aCatPunten.fill("J");
        app->show.aCatPredikaat.fill("J");
        app->show.mm_PuntenOpmaak = "A";
        app->show.mm_MerkInCatalogus = "X01,05,";
        addCatalogueCodes(kBreeds, kExhibitors);
        add(kKeurmArea, {{"KEURMCD", "   2"}, {"NAAM", "Bakker, K."}});
        for (int i = 0; i < kEntries; ++i)
            addCatalogueEntry(i, kEntries, kBreeds, kExhibitors, i % 500 < 250 ? "   1" : "   2",
                              {{"PUNTEN", std::to_string(90 + i % 8)},
                               {"PRED", "ZG"},
                               {"MERK", i % 5 == 0 ? "NL 24-" + std::to_string(i) : ""},
                               {"KOOP", i % 11 == 0 ? "J" : "N"}});
    }


    // CAT's order list as the models menu makes it: its own four orders and the show-group
    // order after them; its name when it was made.
    std::optional<OrderName> showGroupOrder() {
        resetCatOrders(*app);
        std::string file;
        const Result<OrderName> made = INDEXTIJDELIJK(*app, app->db.area(kCatArea), 2, file);
        return made.ok() ? std::optional<OrderName>(made.value()) : std::nullopt;
    }
};

Show& show() {
    static Show s;
    return s;
}

void menuAndModel(benchmark::State& state, int model) {
    Show& s = show();
    const std::filesystem::path document = s.app->user.m_map_tekst + "T_" + catalogueTitle(model) + ".rtf";
    const long shownBefore = s.con.script().presents;
    bench::GoalTimes times({.seconds = 1.5});
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(document);
        // The model; the selection as proposed, right, cage numbers given; the file name as
        // offered; the message where the document went; the menu left.
        s.con.keys({'0' + model, Key::PgDn, 'J', 'J', Key::Enter, Key::Enter, Key::Esc});
        state.ResumeTiming();
        bench::GoalTimes::Pass pass(times);
        TTgb(*s.app);
        pass.done();
        if (!std::filesystem::exists(document) || !s.con.script().keys.empty())
            state.SkipWithError("the catalogue was not written as the keys meant");
    }
    state.counters["entries"] = kEntries;
    state.counters["screens shown"] =
        benchmark::Counter(static_cast<double>(s.con.script().presents - shownBefore), benchmark::Counter::kAvgIterations);
    times.report(state);
}
void menuAndModel1(benchmark::State& state) { menuAndModel(state, 1); }
void BM_CatalogueMenuAndModel1ThroughTheScreens(benchmark::State& state) { menuAndModel(state, 1); }
void BM_CatalogueMenuAndModel3ThroughTheScreens(benchmark::State& state) { menuAndModel(state, 3); }
BENCHMARK(BM_CatalogueMenuAndModel1ThroughTheScreens)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_CatalogueMenuAndModel3ThroughTheScreens)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

// The same, drawn on a real terminal: measured only when the benchmark runs in one.
void BM_CatalogueMenuAndModel1InATerminal(benchmark::State& state) {
    if (!show().con.script().onTerminal(true)) {
        state.SkipWithError("the terminal could not be used");
        for (auto _ : state) {}
        return;
    }
    menuAndModel1(state);
    (void)show().con.script().onTerminal(false);
}
const bool inATerminal = [] {
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
        benchmark::RegisterBenchmark("BM_CatalogueMenuAndModel1InATerminal", BM_CatalogueMenuAndModel1InATerminal)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(bench::iterations(3));
    return true;
}();

// "Bladeren catalogus" opened and left at its menu, and the browse in cage order opened from
// it and left again with Esc. Goal: each under 50 ms, as every other key.
void browseKeys(benchmark::State& state, std::initializer_list<int> keys) {
    Show& s = show();
    for (auto _ : state) {
        state.PauseTiming();
        s.con.keys(keys);
        state.ResumeTiming();
        TTga(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the browse did not take the keys as meant");
    }
    state.counters["entries"] = kEntries;
}
void BM_CatalogueBrowseMenuOpenedAndLeft(benchmark::State& state) { browseKeys(state, {Key::Esc}); }
void BM_CatalogueBrowseByCageOpenedAndLeft(benchmark::State& state) {
    browseKeys(state, {Key::Enter, Key::Esc, Key::Esc});
}
void BM_CatalogueMenuOpenedAndLeft(benchmark::State& state) {
    Show& s = show();
    for (auto _ : state) {
        state.PauseTiming();
        s.con.keys({Key::Esc});
        state.ResumeTiming();
        TTg(*s.app);
        state.PauseTiming();
        (void)TTgOpenDbf(*s.app);  // as the menu leaves them for the next case
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CatalogueMenuOpenedAndLeft)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(10));
BENCHMARK(BM_CatalogueBrowseMenuOpenedAndLeft)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(10));
BENCHMARK(BM_CatalogueBrowseByCageOpenedAndLeft)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(10));

void BM_CatalogueShowGroupOrder(benchmark::State& state) {
    Show& s = show();
    for (auto _ : state) {
        if (!s.showGroupOrder()) state.SkipWithError("the show-group order was not made");
    }
    resetCatOrders(*s.app);
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_CatalogueShowGroupOrder)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void writeModel(benchmark::State& state, int model) {
    Show& s = show();
    const std::optional<OrderName> byShowGroup = s.showGroupOrder();
    if (!byShowGroup || !s.app->db.area(kCatArea).setOrder(*byShowGroup).ok())
        state.SkipWithError("the show-group order was not made");
    CatalogueSelection selection;
    selection.judgeNames = "J";
    selection.qualifications = "J";
    const std::string document = (s.folder / "catalogus.rtf").string();
    for (auto _ : state) {
        RtfRun out;
        if (!out.PREPAIRPRINTFILE(document)) state.SkipWithError("the document cannot be made");
        CatalogueRun run(*s.app, model, selection);
        const CatalogueWritten written = writeCatalogue(run, out);
        if (!written.complete || !out.FCLOSE()) state.SkipWithError("the catalogue was not written");
    }
    resetCatOrders(*s.app);
    state.counters["entries"] = kEntries;
}

void BM_CatalogueModel1Document(benchmark::State& state) { writeModel(state, 1); }
void BM_CatalogueModel3Document(benchmark::State& state) { writeModel(state, 3); }

BENCHMARK(BM_CatalogueModel1Document)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_CatalogueModel3Document)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
