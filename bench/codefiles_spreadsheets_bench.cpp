// A code file rebuilt from a workbook of 5,000 breeds (groups 01 to 18) in the layout of the
// breeds' export: the workbook read, every row checked, the new code file written under a
// temporary name, every record stamped, and put in place.
// Goal: under 2 seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "codefiles/spreadsheets/spreadsheets.hpp"
#include "passes.hpp"
#include "platform/docs/export_workbook.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace {

using namespace zandor;

constexpr int kBreeds = 5'000;

void openNothing(App&) {}

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    std::string workbook;

    // The workbook in the columns of the breeds' export: group name and code, the breed's
    // number, then the breed's fields.
    Show() : BasicBenchShow("zandor_codefiles_spreadsheets_bench", openNothing) {
        std::filesystem::create_directories(app->folders.cMapImportData);
        std::filesystem::create_directories(app->folders.cMapImportExcel);
        const std::string table = app->folders.cMapImportExcel + "Rassen.dbf";
        (void)app->db.create(table, {{"DIERGROEP", 'C', 30, 0}, {"GROEP", 'C', 2, 0}, {"RASCD", 'N', 6, 0},
                                     {"RAS", 'C', 40, 0}, {"RAS2", 'C', 40, 0}, {"KOOIMAAT", 'C', 11, 0},
                                     {"GROEPCD", 'C', 3, 0}, {"VARNODIG", 'C', 1, 0}, {"NOTITIE", 'C', 40, 0}});
        (void)app->db.use(91, table, "EXPORT", {.exclusive = true});
        WorkArea& rows = app->db.area(91);
        for (int i = 1; i <= kBreeds; ++i) {
            (void)rows.appendBlank();
            (void)rows.putText("DIERGROEP", "Diergroep " + std::to_string(i % 18 + 1));
            (void)rows.putText("GROEP", PADLEFT(std::to_string(i % 18 + 1), 2, '0'));
            (void)rows.putNumber("RASCD", i);
            (void)rows.putText("RAS", "Ras nummer " + std::to_string(i));
            (void)rows.putText("RAS2", "Rasse " + std::to_string(i));
            (void)rows.putText("KOOIMAAT", "K" + std::to_string(i % 4));
            (void)rows.putText("GROEPCD", PADLEFT(std::to_string(i % 40 + 1), 3));
            (void)rows.putText("NOTITIE", "notitie bij ras " + std::to_string(i));
        }
        (void)rows.commit();
        (void)app->db.closeArea(91);
        const auto book = EXCELBESTANDAANMAKEN(table, 9, {"Naam diergroep", "Code diergroep", "Code ras", "Naam ras",
                                                          "2e Naam ras", "Kooimaat", "Groep 7poskaart",
                                                          "Variëteit vereist"_cp, "Notitie"});
        if (book) workbook = book.value();
    }
};

Show& show() {
    static Show s;
    return s;
}

void BM_BreedsCodeFileFrom5000Rows(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        if (s.workbook.empty()) state.SkipWithError("no workbook");
        const WorkbookRebuild outcome = rebuildFromWorkbook(*s.app, WorkbookFile::breeds, s.workbook);
        if (!outcome.done || outcome.records != static_cast<std::size_t>(kBreeds))
            state.SkipWithError(outcome.failure.empty() ? "not every breed came back" : outcome.failure.c_str());
    }
    state.counters["records"] = kBreeds;
}
BENCHMARK(BM_BreedsCodeFileFrom5000Rows)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
