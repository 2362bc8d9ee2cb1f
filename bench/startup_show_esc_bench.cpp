// Esc on the screens of the show work at 99,999 entries: what the program does from the
// moment the Esc arrives (the decoder's wait for the rest of a sequence included) to the next
// read that waits for a key (the screen it goes back to drawn). The show menu is called as
// the main menu calls it, the keys queued, and each case measures one key of its way: Esc in
// and out of the entries browse, its order menu, the entry screen, the menus of the show
// menu, the catalogue and proof catalogue browses, the selection of the cage list; and the
// proof catalogue browse opening. Goal: each Esc under 25 ms, every other key under 50 ms.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <initializer_list>
#include <string>

#include "benchshow.hpp"
#include "goal.hpp"
#include "platform/text/chartools.hpp"
#include "show/show.hpp"
#include "startup/startup.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = bench::kBiggestShow;
constexpr int kExhibitors = 8'000;
constexpr int kBreeds = 40;

struct EscShow : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    EscShow() : BasicBenchShow("zandor_esc_bench") {
        addCatalogueCodes(kBreeds, kExhibitors);
        for (int i = 0; i < kEntries; ++i) addCatalogueEntry(i, kEntries, kBreeds, kExhibitors, "   1");
        DBCLOSEALL(*app);  // as the main menu leaves them
    }
};

EscShow& escShow() {
    static EscShow s;
    return s;
}

constexpr bench::Goal kEscGoal{.seconds = 0.025};
constexpr bench::Goal kKeyGoal{.seconds = 0.050};

// The show menu run with `keys`; the time of key `measured` (0-based) is the iteration's, and
// the goal of an Esc (or of another key) holds for it.
void escThrough(benchmark::State& state, std::initializer_list<int> keys, std::size_t measured) {
    EscShow& s = escShow();
    bench::QueuedKeysBackend& user = s.con.script();
    bench::GoalTimes times(*(keys.begin() + measured) == Key::Esc ? kEscGoal : kKeyGoal);
    for (auto _ : bench::passes(state)) {
        s.con.keys(keys);
        user.timeKeys();
        MainBranches::standard().TT(*s.app);  // the show menu as the main menu opens it
        user.keysDone();
        if (!user.keys.empty() || user.keyTimes.size() != keys.size()) {
            state.SkipWithError("the screens did not take the keys as meant");
            break;
        }
        state.SetIterationTime(user.secondsOfKey(measured));
        times.pass(user.secondsOfKey(measured), user.workOfKey(measured));
    }
    state.counters["entries"] = kEntries;
    times.report(state);
}

constexpr int E = Key::Enter;
constexpr int Esc = Key::Esc;

// The entries menu ('1'), "Bladeren en wijzigen" ('2'), the browse by exhibitor (Enter), the
// first exhibitor (Enter at the search), then Esc after Esc: the search window over the
// browse, the order menu, the entries menu, the show menu, out of it.
const std::initializer_list<int> kBrowseAndBack = {'1', '2', E, E, Esc, Esc, Esc, Esc, Esc};

void BM_EscInTheEntriesBrowse(benchmark::State& state) { escThrough(state, kBrowseAndBack, 4); }
void BM_EscLeavesTheEntriesBrowse(benchmark::State& state) { escThrough(state, kBrowseAndBack, 5); }
void BM_EscLeavesTheOrderMenu(benchmark::State& state) { escThrough(state, kBrowseAndBack, 6); }
void BM_EscLeavesTheEntriesMenu(benchmark::State& state) { escThrough(state, kBrowseAndBack, 7); }
void BM_EscLeavesTheShowMenu(benchmark::State& state) { escThrough(state, kBrowseAndBack, 8); }
// The entry screen ('1' in the entries menu) left at its exhibitor, the first one.
void BM_EscLeavesTheEntryScreen(benchmark::State& state) {
    escThrough(state, {'1', '1', '1', E, Esc, Esc, Esc}, 4);
}
// The menus of the show menu opened and left: the proof catalogue ('2'), the judges ('3'), the
// cards ('4'), points and predicates ('5'), the catalogue ('6'), the sales ('7').
void BM_EscLeavesTheProofCatalogueMenu(benchmark::State& state) { escThrough(state, {'2', Esc, Esc}, 1); }
void BM_EscLeavesTheJudgesMenu(benchmark::State& state) { escThrough(state, {'3', Esc, Esc}, 1); }
void BM_EscLeavesTheCardsMenu(benchmark::State& state) { escThrough(state, {'4', Esc, Esc}, 1); }
void BM_EscLeavesThePointsMenu(benchmark::State& state) { escThrough(state, {'5', Esc, Esc}, 1); }
void BM_EscLeavesTheCatalogueMenu(benchmark::State& state) { escThrough(state, {'6', Esc, Esc}, 1); }
void BM_EscLeavesTheSalesMenu(benchmark::State& state) { escThrough(state, {'7', Esc, Esc}, 1); }
// "Bladeren catalogus" ('1' in the catalogue menu) left at its order menu.
void BM_EscLeavesTheCatalogueBrowseMenu(benchmark::State& state) { escThrough(state, {'6', '1', Esc, Esc, Esc}, 2); }
// "Bladeren proefcatalogus" ('1' in the proof catalogue menu): opened, and left at its order
// menu.
void BM_ProofCatalogueBrowseMenuOpens(benchmark::State& state) { escThrough(state, {'2', '1', Esc, Esc, Esc}, 1); }
void BM_EscLeavesTheProofCatalogueBrowseMenu(benchmark::State& state) {
    escThrough(state, {'2', '1', Esc, Esc, Esc}, 2);
}
// "Aantallen per ras/kooienlijst" ('3' in the counts menu, '4' in the entries menu) left at its
// selection: the two temporary orders the counts menu made for it leave, their files with them.
void BM_EscLeavesTheCageListSelection(benchmark::State& state) {
    escThrough(state, {'1', '4', '3', Esc, Esc, Esc, Esc}, 3);
}

#define ESC_CASE(name) BENCHMARK(name)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(10))
ESC_CASE(BM_EscInTheEntriesBrowse);
ESC_CASE(BM_EscLeavesTheEntriesBrowse);
ESC_CASE(BM_EscLeavesTheOrderMenu);
ESC_CASE(BM_EscLeavesTheEntriesMenu);
ESC_CASE(BM_EscLeavesTheShowMenu);
ESC_CASE(BM_EscLeavesTheEntryScreen);
ESC_CASE(BM_EscLeavesTheProofCatalogueMenu);
ESC_CASE(BM_EscLeavesTheJudgesMenu);
ESC_CASE(BM_EscLeavesTheCardsMenu);
ESC_CASE(BM_EscLeavesThePointsMenu);
ESC_CASE(BM_EscLeavesTheCatalogueMenu);
ESC_CASE(BM_EscLeavesTheSalesMenu);
ESC_CASE(BM_EscLeavesTheCatalogueBrowseMenu);
ESC_CASE(BM_ProofCatalogueBrowseMenuOpens);
ESC_CASE(BM_EscLeavesTheProofCatalogueBrowseMenu);
ESC_CASE(BM_EscLeavesTheCageListSelection);

}  // namespace
