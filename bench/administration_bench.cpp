// The repairs of a show of 1,000 exhibitors and 10,000 entries (one in ten for sale, a third
// of those coupled in threes), each as the administrator starts it: the questions, the gate,
// every table of the show held, the snapshot of the show's folder, the repair and the
// snapshot removed. The settings go back to their defaults only with an empty catalogue: that
// one runs on the same show without its entries. Goal: a few seconds each.
#include <benchmark/benchmark.h>

#include <string>

#include "administration/administration.hpp"
#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace {

using namespace zandor;

constexpr int kExhibitors = 1'000;
constexpr int kEntries = 10'000;

struct RepairShow : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    explicit RepairShow(const char* folderName, int entries) : BasicBenchShow(folderName, [](App&) {}) {
        (void)UsersFile{}.write(*app);
        (void)saveUsers(*app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); });
        app->session.cUserNummer = "9";
        app->session.nUserNummer = 9;
        app->show.mm_KooiNummerToegekend = Session::ja;
        addMany(kInzArea, kExhibitors, [](WorkArea& inz, int i) {
            const std::string n = std::to_string(i);
            (void)inz.putText("INZCD", PADLEFT(n, 5));
            (void)inz.putText("NAAM", "Inzender " + n);
            (void)inz.putText("ADRES", "Dorpsstraat " + n);
            (void)inz.putText("POSTCD", "1234 AB");
            (void)inz.putText("PLAATS", "Ede");
            (void)inz.putText("LAND", i % 4 == 0 ? "B" : "NL");
            (void)inz.putText("EMAIL", "inzender" + n + "@voorbeeld.invalid");
            (void)inz.putText("SPC1", std::to_string(i % 90 + 1));
        });
        addMany(kSpcArea, 90, [](WorkArea& spc, int i) {
            (void)spc.putText("SPECCD", PADLEFT(std::to_string(i), 4));
            (void)spc.putText("NAAM", "Vereniging " + std::to_string(i));
            (void)spc.putText("LAND", "NL");
        });
        // Entries numbered 0000 to 9999 with cage numbers in reverse order; every tenth for
        // sale, and of those every third group of three coupled to the first of its group.
        addMany(kCatArea, entries, [](WorkArea& cat, int i) {
            const int number = i - 1;
            (void)cat.putText("NUMMER", PADLEFT(std::to_string(number), 4, '0'));
            (void)cat.putText("INZCD", PADLEFT(std::to_string(1 + number / 10), 5));
            (void)cat.putText("RASCD", PADLEFT(std::to_string(1 + number % 18), 2, '0') + "0001");
            (void)cat.putText("KOOI", PADLEFT(std::to_string(kEntries - number), 5) + " ");
            if (number % 10 == 0) {
                (void)cat.putText("KOOP", Session::ja);
                const int sale = number / 10;
                if (sale % 9 < 3) (void)cat.putText("SAMEN", PADLEFT(std::to_string(number - sale % 9 * 10), 4, '0'));
            }
        });
    }
    // The keys typed: the characters of `typed`, "\r" for Enter.
    void typed(const std::string& text) {
        for (char c : text) con.keys({c == '\r' ? static_cast<int>(Key::Enter) : static_cast<unsigned char>(c)});
    }
};

RepairShow& entriesShow() {
    static RepairShow s("zandor_administration_bench", kEntries);
    return s;
}

// One repair through its screens: `answers` are its questions, the gate and its closing
// message ("\r" for Enter).
void runRepairBench(benchmark::State& state, RepairShow& show, const std::string& answers, void (*repair)(App&)) {
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        show.typed(answers);
        state.ResumeTiming();
        repair(*show.app);
        if (!show.con.script().keys.empty()) {
            show.con.script().keys.clear();
            state.SkipWithError("the repair did not run as the keys meant");
        }
    }
}

void BM_EntryCountsPerAnimalGroup(benchmark::State& state) {
    runRepairBench(state, entriesShow(), "JJgeheim\r\r", syszaba);  // "Klaar."
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_EntryCountsPerAnimalGroup)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_SaleNumberingFromTheCatalogue(benchmark::State& state) {
    runRepairBench(state, entriesShow(), "Jgeheim\r\r", syszabb);  // "Klaar!"
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_SaleNumberingFromTheCatalogue)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_AnonymisingTheExhibitors(benchmark::State& state) {
    runRepairBench(state, entriesShow(), "JJgeheim\r\r", syszabc);  // "Klaar!"
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_AnonymisingTheExhibitors)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_ClubCodesRightJustified(benchmark::State& state) {
    runRepairBench(state, entriesShow(), "JJgeheim\r\r", syszabd);  // "Klaar."
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_ClubCodesRightJustified)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_CountryCodeNLRemoved(benchmark::State& state) {
    // The form, its confirmation, the gate, "Klaar!".
    runRepairBench(state, entriesShow(), "J\rJgeheim\r\r", SYSzb);
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_CountryCodeNLRemoved)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_SettingsBackToTheirDefaults(benchmark::State& state) {
    static RepairShow show("zandor_administration_settings_bench", 0);
    runRepairBench(state, show, "J\rJgeheim\r", SYSzc);  // the form, its confirmation, the gate
    state.counters["exhibitors"] = kExhibitors;
}
BENCHMARK(BM_SettingsBackToTheirDefaults)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
