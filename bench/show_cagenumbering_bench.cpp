// The whole cage numbering of the user's show as the clerk drives it: 99,999 entries in four
// show groups and 18 animal groups, 5,000 exhibitors, one entry in five for sale, each with the
// sales record its entry screen made. "Kooinummers", the random numbering, the form accepted,
// the three questions and the administrator's password; measured: from the password's Enter
// to the "Klaar" box on the screen, what the clerk waits for. Every pass draws a new random
// order, so that it gives nearly every entry a new cage number and its sales record follows.
// Goal: under 0.6 seconds.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "benchshow.hpp"
#include "goal.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/numbers.hpp"
#include "show/cages/cagenumbering.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = bench::kBiggestShow;
constexpr int kExhibitors = 5'000;
constexpr int kShowGroups = 4;
constexpr int kBreeds = 5;
constexpr int kClasses = 4;
constexpr int kForSale = 5;  // one entry in five

bool forSale(int i) { return i % kForSale == 0; }
std::string entryNumber(int i) { return numberDigits(static_cast<std::uint64_t>(i + 1), 4); }
std::string exhibitorOf(int i) { return PADLEFT(std::to_string(1 + i * 7 % kExhibitors), 5); }

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_cagenumbering_bench") {
        (void)UsersFile{}.write(*app);
        (void)saveUsers(*app, [](UsersFile& f) { f.setPassword(9, kPassword, PasswordHashCost::minimum()); });
        for (int g = 1; g <= kShowGroups; ++g)
            add(kSubshowArea, {{"SUBSHOWCD", PADLEFT(std::to_string(g), 2)}, {"NAAM", "Groep " + std::to_string(g)}});
        for (int k = 1; k <= kClasses; ++k) add(kKlasArea, {{"KLASCD", PADLEFT(std::to_string(k), 4)}, {"AANTAL", std::to_string(k)}});
        addMany(kInzArea, kExhibitors, [](WorkArea& inz, int e) {
            (void)inz.putText("INZCD", PADLEFT(std::to_string(e), 5));
            (void)inz.putText("NAAM", "Inzender " + std::to_string(e));
        });
        addMany(kCatArea, kEntries, [](WorkArea& cat, int n) {
            const int i = n - 1;
            (void)cat.putText("SUBSHOWCD", PADLEFT(std::to_string(1 + i % kShowGroups), 2));
            (void)cat.putText("RASCD", PADLEFT(std::to_string(1 + i % kAnimalGroups), 2, '0') +
                                           PADLEFT(std::to_string(1 + i / kAnimalGroups % kBreeds), 4));
            (void)cat.putText("KLASCD", PADLEFT(std::to_string(1 + i / 7 % kClasses), 4));
            (void)cat.putText("INZCD", exhibitorOf(i));
            (void)cat.putText("NUMMER", entryNumber(i));
            (void)cat.putText("KOOP", forSale(i) ? "J" : "N");
        });
        // The sales records as the entry screen leaves them: one per entry sold on its own,
        // under its number, without a cage yet.
        addMany(kVrkArea, (kEntries + kForSale - 1) / kForSale, [](WorkArea& vrk, int n) {
            const int i = (n - 1) * kForSale;
            (void)vrk.putText("SAMEN", entryNumber(i));
            (void)vrk.putText("SAMEN1", entryNumber(i));
            (void)vrk.putText("INZCD", exhibitorOf(i));
        });
        app->user.m_DefaultGroepen = "01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18";
        app->random = Random(7);  // the same orders in every run of the benchmark
        (void)openEntryTables(*app);
    }
    static constexpr const char* kPassword = "geheim";
};

Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

void BM_WholeNumberingThroughTheScreens(benchmark::State& state) {
    Show& s = show();
    bench::QueuedKeysBackend& user = s.con.script();
    // The random numbering ('2'), past the warning (Enter), the form as proposed (PgDn), the
    // three questions, the password; then the "Klaar" box (Enter) and out of the menu (Esc).
    std::vector<int> keys = {'2', E, Key::PgDn, 'J', 'J', 'J'};
    for (const char c : std::string(Show::kPassword)) keys.push_back(static_cast<unsigned char>(c));
    const std::size_t passwordEnter = keys.size();
    keys.insert(keys.end(), {E, E, Key::Esc});
    bench::GoalTimes times({.seconds = 0.6});
    for (auto _ : bench::passes(state)) {
        // Numbered for the first time, as far as the screens know: no warnings of a numbering before.
        (void)storeShowSettings(*s.app, [](ShowSettings& st) {
            st.mm_KooiNummerToegekend = Session::nee;
            st.cKooiNummerVolgende = "    1";
        }, "");
        user.keys.insert(user.keys.end(), keys.begin(), keys.end());
        user.timeKeys();
        TTbc(*s.app);
        user.keysDone();
        if (!user.keys.empty() || user.keyTimes.size() != keys.size() ||
            s.app->show.mm_KooiNummerToegekend != Session::ja) {
            state.SkipWithError("the numbering did not go through the screens as the keys meant");
            break;
        }
        state.SetIterationTime(user.secondsOfKey(passwordEnter));
        times.pass(user.secondsOfKey(passwordEnter), user.workOfKey(passwordEnter));
    }
    state.counters["entries"] = kEntries;
    times.report(state);
}
BENCHMARK(BM_WholeNumberingThroughTheScreens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
