// A breed code file of 5,000 codes in the DATA folder read into a show that holds 600 breeds of
// its own (those of animal group 03 kept, as the skip list "3" says): the reserve copy, the
// new table, its count and its re-index, and the new table in the old one's place. Every pass
// replaces the breeds the previous pass read. Goal: under 2 seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "codefiles/codefiles.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace {

using namespace zandor;

constexpr int kFileCodes = 5'000;
constexpr int kShowBreeds = 600;

// The breed code of number i in animal group `group` (1 to 18).
std::string codefilesBenchBreedCode(int group, int i) {
    return PADLEFT(std::to_string(group), 2, '0') + PADLEFT(std::to_string(i), 4, '0');
}

struct CodeFolderShow : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    CodeFolderShow() : BasicBenchShow("zandor_codefiles_bench", [](App&) {}) {
        std::filesystem::create_directories(app->folders.cMapImportData);
        // The show's own breeds: groups 01 to 06, a hundred each.
        addMany(kRasArea, kShowBreeds, [](WorkArea& area, int i) {
            (void)area.putText("RASCD", codefilesBenchBreedCode(1 + (i - 1) / 100, i));
            (void)area.putText("RAS", "Eigen ras " + std::to_string(i));
        });
        (void)herindexeren(*app, kRasArea);
        // The code file: 5,000 breeds spread over the 18 animal groups.
        fileWritten = SHOWCREATEDBF(*app, kRasArea, false, app->folders.cMapImportData).ok();
        const int area = app->db.freeArea();
        fileWritten = fileWritten && app->db.use(area, codeFilePath(*app, kRasArea), "CODEBESTAND", {.exclusive = true}).ok();
        if (!fileWritten) return;
        WorkArea& file = app->db.area(area);
        for (int i = 1; i <= kFileCodes; ++i) {
            const int group = 1 + (i - 1) % 18;
            if (group != 3) ++expectedTaken;
            fileWritten = fileWritten && file.appendBlank().ok() &&
                          file.putText("RASCD", codefilesBenchBreedCode(group, 1000 + i)).ok() &&
                          file.putText("RAS", "Ras " + std::to_string(i) + " uit het codebestand").ok() &&
                          file.putText("KOOIMAAT", i % 3 == 0 ? "80x80" : "60x60").ok() &&
                          file.putText("GROEPCD", PADLEFT(std::to_string(1 + i % 9), 3)).ok();
        }
        fileWritten = fileWritten && file.commit().ok() && app->db.closeArea(area).ok();
    }
    bool fileWritten = false;
    std::size_t expectedTaken = 0;  // the file's codes outside group 03
};

void BM_BreedCodeFileOfFiveThousandCodesReadAndReindexed(benchmark::State& state) {
    CodeFolderShow show;
    if (!show.fileWritten) state.SkipWithError("the code file could not be written");
    const GroupList skip = GroupList::parse("3");
    for (auto _ : bench::passes(state)) {
        const CodeImportOutcome outcome = OHUpdateRas(*show.app, skip);
        if (!outcome.done) state.SkipWithError(outcome.failure.c_str());
        // Every group but 03 from the file; group 03 the show's own hundred.
        if (outcome.kept != 100 || outcome.taken != show.expectedTaken)
            state.SkipWithError("the breeds were not read as the code file holds them");
    }
    state.counters["codes"] = kFileCodes;
}
BENCHMARK(BM_BreedCodeFileOfFiveThousandCodesReadAndReindexed)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
