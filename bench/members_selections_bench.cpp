// The automatic selection of the schedule by entry history over 5,000 members (overwrite, so
// that every pass changes half of the marks), and the printed selection list of those members.
// Goals: the selection under 1 second, the list under 2 seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "members/members.hpp"
#include "members/selectionruns.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace {

using namespace zandor;

constexpr int kMembers = 5'000;

void openAsMembers(App& app) { (void)VPOpenDbf(app); }

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_members_selections_bench", [](App&) {}) {
        (void)UsersFile{}.write(*app);
        (void)saveUsers(*app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); });
        documentsInTextFolder();
        app->show.mm_cShowJaar = "2026";
        addMany(kInzArea, kMembers, [](WorkArea& inz, int i) {
            (void)inz.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)inz.putText("NAAM", "Inzender " + std::to_string(i) + ", A.");
            (void)inz.putText("ADRES", "Dorpsstraat " + std::to_string(i));
            (void)inz.putText("POSTCD", "6711 AA");
            (void)inz.putText("PLAATS", "Plaats " + std::to_string(i % 300));
            for (int y = 0; y <= 5; ++y)
                (void)inz.putText(("JAAR" + std::to_string(y)).c_str(), (i + y) % 2 == 0 ? "J" : "N");
            (void)inz.putText("SELECTVP", "N");
        });
        openAsMembers(*app);
    }
};

Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

void BM_ScheduleSelectionByEntryHistoryOf5000Members(benchmark::State& state) {
    Show& s = show();
    bool current = true;
    for (auto _ : bench::passes(state)) {
        // This show year only, then the year before: every other member changes each pass.
        s.con.keys({current ? 'J' : 'N', E, current ? 'N' : 'J', E, E, E, E, E, 'O', E});
        s.con.keys({'J', 'J', 'g', 'e', 'h', 'e', 'i', 'm', E});
        Vpcaca(*s.app, true);
        current = !current;
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_ScheduleSelectionByEntryHistoryOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_SelectionListOf5000Members(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({Key::PgDn, 'J', E, E});  // confirmed; the file name; where the document went
        vpcae_f(*s.app, 2);
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_SelectionListOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
