// The two recodings of every exhibitor over 5,000 members: the random recoding from a start
// number, and the recoding by federation number (the order of the federations turned over
// each pass, so that every code changes; one member in a hundred shares a number). Goal: each
// under 2 seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "members/bulk/bulk.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace {

using namespace zandor;

constexpr int kRecodeMembers = 5'000;

struct RecodeShow : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    RecodeShow() : BasicBenchShow("zandor_members_bulk_recoding_bench", [](App&) {}) {
        (void)UsersFile{}.write(*app);
        (void)saveUsers(*app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); });
        app->session.cUserNummer = "9";
        addMany(kInzArea, kRecodeMembers, [](WorkArea& inz, int i) {
            (void)inz.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)inz.putText("NAAM", "Inzender " + std::to_string(i) + ", A.");
            (void)inz.putText("ADRES", "Dorpsstraat " + std::to_string(i));
            (void)inz.putText("PLAATS", "Plaats " + std::to_string(i % 300));
            (void)inz.putText("BONDSNR1", std::to_string(40000 + i - (i % 100 == 0 ? 1 : 0)));
            (void)inz.putText("BONDSNR2", "NL-" + std::to_string(30000 + i));
            (void)inz.putText("SYSSELECT", "N");
        });
    }
    void type(const std::string& text) {
        for (char c : text) con.keys({c});
    }
};

RecodeShow& recodeShow() {
    static RecodeShow s;
    return s;
}

constexpr int kEnter = Key::Enter;

void BM_RandomRecodingOf5000Members(benchmark::State& state) {
    RecodeShow& s = recodeShow();
    for (auto _ : bench::passes(state)) {
        s.type("1000");
        s.con.keys({kEnter});
        s.type("JJgeheim");
        s.con.keys({kEnter, kEnter});  // the password, "Klaar!"
        SYSe_b(*s.app);
    }
    state.counters["members"] = kRecodeMembers;
}
BENCHMARK(BM_RandomRecodingOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_FederationRecodingOf5000Members(benchmark::State& state) {
    RecodeShow& s = recodeShow();
    bool klnFirst = true;
    for (auto _ : bench::passes(state)) {
        s.type(klnFirst ? "12" : "21");
        s.con.keys({kEnter});
        s.type("Jgeheim");
        s.con.keys({kEnter, kEnter});  // the password, "Klaar."
        syse_c(*s.app);
        klnFirst = !klnFirst;
    }
    state.counters["members"] = kRecodeMembers;
}
BENCHMARK(BM_FederationRecodingOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
