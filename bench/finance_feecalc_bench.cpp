// The automatic fee calculation over a club of 1,000 exhibitors with 10,000 entries (ten
// each, in fowl, bantams, waterfowl and pigeons, some for sale), every cost item and extra fee
// on and the discount over all animals, on shared tables as the entry-fee menu leaves them.
// Half the exhibitors start with a fee record; every pass calculates them all again.
// Goal: under a second.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "finance/fees/feecalc.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace {

using namespace zandor;

constexpr int kExhibitors = 1'000;
constexpr int kEntriesEach = 10;

// INZ, FIN and CAT (its exhibitor index) open shared, FIN selected in exhibitor-code order.
void openAsFeeCalculation(App& app) {
    (void)openShowTable(app, kInzArea, false, 0, 3);
    (void)openShowTable(app, kFinArea, false, 0, 2);
    (void)openShowTable(app, kCatArea, false, 0, 1);
    (void)app.db.area(kFinArea).setOrder(kFinByExhibitor);
}

Money cents(int c) { return Money::cents(c); }

FeeCalcSettings settings() {
    FeeCalcSettings s;
    for (std::size_t g = 0; g < kAnimalGroups; ++g) {
        s.seniorPerAnimal[g] = cents(250 + static_cast<int>(g));
        s.youthPerAnimal[g] = cents(125);
    }
    s.administration = {true, 2, {cents(150), cents(75), cents(50)}};
    s.catalogue = {true, 3, {cents(400), cents(400), cents(400)}};
    s.passCard = {true, 6, {cents(200), cents(200), cents(200)}};
    s.saleCard = {true, 5, {cents(25), cents(20), cents(5)}};
    s.transport = {true, 7, {cents(10), cents(10), cents(10)}};
    const char* classes[kExtraKinds] = {" 5", " 7", " 5", " 8", " 6", " 6", " 6", " 6", " 7"};
    for (std::size_t k = 0; k < kExtraKinds; ++k) s.extras[k] = {true, classes[k], cents(40), cents(20)};
    s.discount = true;
    s.discountFrom = 5;
    s.discountSystem = 'A';
    s.discountColumn = 9;
    s.discountPerAnimal = {cents(10), cents(5), cents(5)};
    return s;
}

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    // Numbers put into the record just added to the table in `area`.
    void numbers(int area, std::initializer_list<std::pair<const char*, double>> values) {
        WorkArea& a = app->db.area(area);
        (void)a.lockRecord(a.recNo());
        for (const auto& [f, v] : values) (void)a.putNumber(f, v);
        (void)a.commit();
        DBUNLOCKALL(*app);
    }

    Show() : BasicBenchShow("zandor_feecalc_bench", openAsFeeCalculation) {
        const char* classes[] = {"06 5", "07 6", "12 6", "05 7", "06 1", "12 7", "11 5", "07 5", "12 8", "06 2"};
        for (int e = 1; e <= kExhibitors; ++e) {
            const std::string code = PADLEFT(std::to_string(e), 5);
            add(kInzArea, {{"INZCD", code}, {"NAAM", "Inzender " + std::to_string(e) + ", A."},
                           {"JEUGD", e % 7 == 0 ? "J" : "N"}, {"CATBON", "1"}, {"DOORLOOP", " 1"},
                           {"RELACD", e % 3 == 0 ? "  17" : ""}});
            numbers(kInzArea, {{"AANTAL", 10}, {"INVOER5", 1}, {"INVOER6", 3}, {"INVOER7", 2}, {"INVOER11", 1}, {"INVOER12", 3}});
            for (int n = 0; n < kEntriesEach; ++n)
                add(kCatArea, {{"INZCD", code}, {"KLASCD", classes[n]}, {"RASCD", std::string(classes[n], 2) + "   1"},
                               {"KOOP", n % 4 == 0 ? "J" : "N"}});
            if (e % 2 == 0) {
                add(kFinArea, {{"INZCD", code}, {"NAAM", "INZEND"}});
                numbers(kFinArea, {{"BEDRAG4", 3}, {"TOTAAL", 3}});
            }
        }
        (void)app->db.area(kFinArea).setOrder(kFinByExhibitor);
    }
};

Show& show() {
    static Show s;
    return s;
}

void BM_FeeCalculationOf1000ExhibitorsAnd10000Entries(benchmark::State& state) {
    Show& s = show();
    const FeeCalcSettings calc = settings();
    for (auto _ : bench::passes(state)) {
        const Result<FeeCalcRun> run = calculateFees(*s.app, calc);
        if (!run.ok()) {
            state.SkipWithError(run.status().message().logText().c_str());
            break;
        }
        if (run.value().calculated != kExhibitors) {
            state.SkipWithError(("calculated " + std::to_string(run.value().calculated)).c_str());
            break;
        }
    }
    state.counters["exhibitors"] = kExhibitors;
}
BENCHMARK(BM_FeeCalculationOf1000ExhibitorsAnd10000Entries)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
