// A whole working session on a show of 99,999 entries, for its peak memory: the administrator
// logs in (the password checked at the program's own hash cost), writes the catalogue
// through the screens, numbers the cages and passes the administrator's gate again with every
// table open. One pass; run it under /usr/bin/time -v and read "Maximum resident set size".
// Goal: at most 48 MB.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/numbers.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/app/users.hpp"
#include "show/cages/cagenumbering.hpp"
#include "show/catalogue/catalogue.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = bench::kBiggestShow;
constexpr int kExhibitors = 8'000;
constexpr int kBreeds = 40;
const std::string kPassword = "Beheer2026";

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show()
        : BasicBenchShow("zandor_session_bench", [](App& app) { (void)TTgOpenDbf(app); },
                         PasswordHashCost::interactive()) {
        documentsInTextFolder();
        app->user.m_DefaultGroepen = "01,05";
        add(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Standaard"}});
        add(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude haan"}});
        add(kKeurmArea, {{"KEURMCD", "   1"}, {"NAAM", "Vries, J. de"}});
        for (int b = 0; b < kBreeds; ++b) {
            add(kRasArea, {{"RASCD", breedCode(b)}, {"RAS", "Ras " + std::to_string(b)}});
            add(kKleurArea, {{"KLEURCD", breedCode(b)}, {"KLEUR", "Kleur " + std::to_string(b)}});
        }
        for (int e = 1; e <= kExhibitors; ++e)
            add(kInzArea, {{"INZCD", PADLEFT(std::to_string(e), 5)}, {"NAAM", "Inzender " + std::to_string(e) + ", A."}});
        for (int i = 0; i < kEntries; ++i) {
            const int breed = i * kBreeds / kEntries;
            add(kCatArea, {{"SUBSHOWCD", " 1"}, {"RASCD", breedCode(breed)}, {"KLEURCD", breedCode(breed)},
                           {"KLASCD", "  10"}, {"KEURMCD", "   1"},
                           {"INZCD", PADLEFT(std::to_string(1 + (i / 3) % kExhibitors), 5)},
                           {"NUMMER", numberDigits(static_cast<std::uint64_t>(i + 1), 4)},
                           {"KOOP", i % 10 == 0 ? "J" : "N"}});
        }
        // The show folder exists already, so the users file is written as the installation
        // leaves it, with the administrator's password.
        UsersFile users;
        if (!users.setPassword(9, kPassword, app->hashCost) || !users.write(*app))
            throw std::runtime_error("the users file of the benchmark could not be written");
    }

    static std::string breedCode(int b) {
        const int group = b < kBreeds / 2 ? 1 : 5;
        return "0" + std::to_string(group) + PADLEFT(std::to_string(b + 1), 4);
    }

    void typePassword() {
        for (char c : kPassword) con.keys({static_cast<unsigned char>(c)});
        con.keys({Key::Enter});
    }
};

// The peak memory of the process so far (VmHWM), in MB.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

void BM_SessionOnTheBiggestShow(benchmark::State& state) {
    static Show s;
    state.counters["MB after set-up"] = peakMegabytes();
    for (auto _ : bench::passes(state)) {
        s.con.keys({'9', Key::Enter});
        s.typePassword();
        if (!chooseUserAtStart(*s.app)) state.SkipWithError("the administrator could not log in");
        state.counters["MB after log-in"] = peakMegabytes();
        s.documentsInTextFolder();  // over the administrator's own settings
        s.app->user.m_DefaultGroepen = "01,05";

        const WholeNumbering how{.groups = GroupList::parse("01,05"), .first = 1};
        const Result<CageRun> numbered = numberAllEntries(*s.app, how);
        if (!numbered.ok() || numbered.value().numbered != kEntries) state.SkipWithError("the cages were not numbered");
        state.counters["MB after numbering"] = peakMegabytes();

        s.con.keys({'1', Key::PgDn, 'J', 'J', Key::Enter, Key::Enter, Key::Esc});
        TTgb(*s.app);
        state.counters["MB after catalogue"] = peakMegabytes();

        s.typePassword();
        if (!administratorGate(*s.app, Gate::Short)) state.SkipWithError("the gate did not pass");
        if (!s.con.script().keys.empty()) state.SkipWithError("the session did not go as the keys meant");
        state.counters["MB at the end"] = peakMegabytes();
    }
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_SessionOnTheBiggestShow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
