// The runs over the members of the contributions on 5,000 members (each with a contribution
// and a club, every second one with a fee record), on shared tables as the contributions menu
// finds them. Each run goes through its screens: the form or the questions, the password, the
// document's name and the messages after it. Goal: the calculation, the transfer and the purge
// each under 1 second, the list under 2 seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "benchshow.hpp"
#include "finance/contributions/contribscreens.hpp"
#include "finance/finance.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/users.hpp"

namespace {

using namespace zandor;

constexpr int kMembers = 5'000;

void openAsContributions(App& app) {
    (void)GRBaOpenDbf(app);
}

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_contributions_bench", openAsContributions) {
        documentsInTextFolder();
        (void)UsersFile{}.write(*app);
        (void)saveUsers(*app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); });
        add(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "De Hoenders"}});
        for (int m = 1; m <= kMembers; ++m) {
            const std::string code = PADLEFT(std::to_string(m), 5);
            add(kInzArea, {{"INZCD", code},
                           {"NAAM", "Lid " + std::to_string(m) + ", A."},
                           {"PLAATS", "Ede"},
                           {"JEUGD", m % 7 == 0 ? "J" : "N"},
                           {"SPC1", m % 3 == 0 ? "  12" : "  13"},
                           {"CONTRIB1", "25.00"},
                           {"CONTRIB2", "2.50"}});
            if (m % 2 == 0) add(kFinArea, {{"INZCD", code}, {"BEDRAG1", "10.00"}, {"TOTAAL", "10.00"}});
        }
    }
};

Show& show() {
    static Show s;
    return s;
}

// Runs `screen` once a pass with the keys a user types for it; `done` tells whether the pass
// did its work (a refusal would take the keys as well).
void runScreen(benchmark::State& state, std::initializer_list<int> keys, void (*screen)(App&),
               bool (*done)(App&)) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys(keys);
        screen(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the run did not take every key");
        if (!done(*s.app)) state.SkipWithError("the run did not do its work");
    }
    state.counters["members"] = kMembers;
}

// The amount of the last member, and the last fee record's contribution column.
Money lastMember(App& app, const char* field) {
    WorkArea& area = app.db.area(kInzArea);
    (void)area.goTo(kMembers);
    return area.money(field);
}

constexpr int E = Key::Enter;

// Every member, the four amounts, "Ja", the password, "Klaar.".
void BM_CalculationFor5000Members(benchmark::State& state) {
    runScreen(state, {'A', E, '1', '0', E, '5', E, '2', E, '1', E, 'J', 'g', 'e', 'h', 'e', 'i', 'm', E, E}, GRBabeb,
              [](App& app) { return lastMember(app, "CONTRIB1") == Money::euros(10); });
}
BENCHMARK(BM_CalculationFor5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// The two questions, the password, "Klaar!".
void BM_TransferOf5000Members(benchmark::State& state) {
    runScreen(state, {'J', 'J', 'g', 'e', 'h', 'e', 'i', 'm', E, E}, GRBabf, [](App& app) {
        WorkArea& fin = app.db.area(kFinArea);
        (void)fin.goTo(fin.lastRec());
        return fin.lastRec() == kMembers && !fin.money("BEDRAG10").isZero();
    });
}
BENCHMARK(BM_TransferOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// By name, every member, every club; "Ja", the file name, where it went.
void BM_ListOf5000Members(benchmark::State& state) {
    runScreen(state, {'N', E, 'A', E, 'A', E, 'J', E, E}, GRBabd, [](App& app) {
        return std::filesystem::file_size(app.user.m_map_tekst + "T_FIN Overzicht contributies.rtf") > 100'000;
    });
}
BENCHMARK(BM_ListOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// The two questions, the password, "Klaar.".
void BM_PurgeOf5000Members(benchmark::State& state) {
    runScreen(state, {'J', 'J', 'g', 'e', 'h', 'e', 'i', 'm', E, E}, GRBabea,
              [](App& app) { return lastMember(app, "CONTRIB1").isZero(); });
}
BENCHMARK(BM_PurgeOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
