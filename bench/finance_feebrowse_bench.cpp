// The fee browse in shows of 1,000 and 20,000 fee records (one per exhibitor), on shared
// tables with the relation to the exhibitors as the entry-fee menu sets it: a visit of the
// browse in code order (the search window on a code, paging down to the end and back to the
// top, the other screen type, a few rows down, a search that finds nothing) is 24 keys. Every
// key answers at once when a visit costs the same at both sizes.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "benchshow.hpp"
#include "finance/fees/feebrowse.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace {

using namespace zandor;

void openAsFeeMenu(App& app) {
    for (int area : {kInzArea, kMutArea, kFinArea}) (void)openShowTable(app, area, false, 5);
    (void)app.db.area(kMutArea).setOrder(kMutByExhibitor);
    (void)app.db.area(kFinArea).setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->INZCD");
}

struct FeeShow : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    explicit FeeShow(int fees) : BasicBenchShow("zandor_feebrowse_bench_" + std::to_string(fees), openAsFeeMenu) {
        for (int e = 1; e <= fees; ++e) {
            const std::string code = PADLEFT(std::to_string(e), 5);
            const std::string name = "Inzender " + std::to_string(e);
            add(kInzArea, {{"INZCD", code}, {"NAAM", name}, {"PLAATS", "Ede"}, {"TELEFOON", "0318-123456"}});
            add(kFinArea, {{"INZCD", code}, {"NAAM", name.substr(0, 6)}, {"BEDRAG1", "12.50"}, {"BEDRAG10", "7.50"},
                           {"TOTAAL", "20.00"}, {"BETAALD", "5.00"}});
        }
        (void)app->db.area(kFinArea).setOrder(kFinByExhibitor);
    }
};

FeeShow& feeShow(int fees) {
    static std::map<int, std::unique_ptr<FeeShow>> shows;
    std::unique_ptr<FeeShow>& s = shows[fees];
    if (!s) s = std::make_unique<FeeShow>(fees);
    return *s;
}

void BM_AVisitOfTheFeeBrowse(benchmark::State& state) {
    FeeShow& s = feeShow(static_cast<int>(state.range(0)));
    for (auto _ : bench::passes(state)) {
        s.con.keys({'1', '5', '0', '0', Key::Enter, Key::PgDn, Key::PgDn, Key::End, Key::Home, Key::F10, Key::Down,
                    Key::Down, Key::Down, Key::Esc, '9', '9', '9', '9', '9', Key::Enter, Key::Enter, Key::Esc, Key::Esc,
                    '0'});
        GRBaab(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the browse did not read every key");
    }
    state.counters["fees"] = static_cast<double>(state.range(0));
    state.counters["keys"] = 24;
}
BENCHMARK(BM_AVisitOfTheFeeBrowse)->Arg(1'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
