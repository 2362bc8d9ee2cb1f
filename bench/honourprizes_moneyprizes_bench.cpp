// The money prizes of a show with 2,000 payable prizes won by 500 exhibitors: the bank control
// list in the order of the winners' names, and the credit-transfer file of all 2,000 payments
// with its batch report, each through its form. Goal: each under 2 seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/moneyprizes/moneyprizes.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace {

using namespace zandor;

constexpr int kPayments = 2'000;
constexpr int kWinners = 500;

void openAsPaymentMenu(App& app) {
    (void)EpOpenDbf(app);
    EPRelatie(app, 2);
}

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_honourprizes_moneyprizes_bench", openAsPaymentMenu) {
        DBCLOSEALL(*app);
        documentsInTextFolder();
        ShowSettings& s = app->show;
        s.mm_cShowNaam = "Kleindiershow";
        s.mm_cShowPlaats = "Zandvoort";
        s.mm_cShowBank = "NL91ABNA0417164300";
        s.mm_cShowBic = "ABNANL2A";
        (void)UsersFile{}.write(*app);
        (void)saveUsers(*app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); });
        addMany(kInzArea, kWinners, [](WorkArea& a, int i) {
            (void)a.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)a.putText("NAAM", "Inzender" + std::to_string(i) + ", J.");
            (void)a.putText("PLAATS", "Plaats");
            (void)a.putText("BGNR", i % 2 ? "NL91ABNA0417164300" : "DE89370400440532013000");
            (void)a.putText("BIC", i % 2 ? "ABNANL2A" : "COBADEFFXXX");
        });
        addMany(kEpiArea, kPayments, [](WorkArea& a, int i) {
            (void)a.putText("EPCD", PADLEFT(std::to_string(100 + i), 5) + " ");
            (void)a.putText("NAAM", "Beste dier van de groep " + std::to_string(i));
            (void)a.putText("WAARDE", "Geld");
            (void)a.putText("TOEKEN", "J");
            (void)a.putText("UITKEREN", "J");
            (void)a.putText("GELD", "J");
            (void)a.putMoney("BEDRAG", Money::cents(250 + i % 1000));
            (void)a.putText("KOOI", PADLEFT(std::to_string(1000 + i), 5) + " ");
            (void)a.putText("INZCD", PADLEFT(std::to_string(1 + i % kWinners), 5));
            (void)a.putText("GROEPCD", StrZero(1 + i % 6, 2));
        });
        openAsPaymentMenu(*app);
    }

    // No prize paid yet, and the files of the last pass gone.
    void unpaid() {
        WorkArea& epi = app->db.area(kEpiArea);
        (void)epi.lockFile();
        for (std::uint32_t r = 1; r <= epi.lastRec(); ++r) {
            (void)epi.goTo(r);
            (void)epi.putMoney("UITBETAALD", Money());
        }
        (void)epi.commit();
        DBUNLOCKALL(*app);
        std::filesystem::remove_all(app->user.m_map_tekst);
        std::filesystem::create_directories(app->user.m_map_tekst);
    }
};

Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

// Order by name, every prize; "Ja", the file name and where it went.
void BM_BankControlListByName(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({E, E, 'J', E, E});
        EPecb(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the list did not take every key");
    }
    state.counters["prizes"] = kPayments;
}
BENCHMARK(BM_BankControlListByName)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// The password, the form as proposed, "Ja" twice; the report's name, where it went, "Klaar!".
void BM_TransferFileOf2000Payments(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        s.unpaid();
        state.ResumeTiming();
        s.con.keys({'g', 'e', 'h', 'e', 'i', 'm', E, Key::PgDn, 'J', 'J', E, E, E});
        EPecd(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the run did not take every key");
        WorkArea& epi = s.app->db.area(kEpiArea);
        (void)epi.goTo(epi.lastRec());
        if (epi.money("UITBETAALD").isZero()) state.SkipWithError("the run did not mark the prizes");
    }
    state.counters["payments"] = kPayments;
}
BENCHMARK(BM_TransferFileOf2000Payments)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
