// The automatic selection of debit items over 2,000 fee records whose members hold a mandate
// with a valid account, on shared tables as the debit menu finds them. Each pass goes through
// the preparation menu, the form, the confirmation, the password and "Klaar!". Goal: under 2
// seconds.
//
// The booking of 2,000 processed items into daybook 8 (4,000 lines), through the date, the
// confirmation and "Klaar!". Goal: under 2 seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "finance/debits/debitscreens.hpp"
#include "finance/finance.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/users.hpp"

namespace {

using namespace zandor;

constexpr int kItems = 2'000;

void openAsDebits(App& app) {
    (void)GRBaOpenDbf(app);
}

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_debits_bench", openAsDebits) {
        (void)UsersFile{}.write(*app);
        (void)saveUsers(*app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); });
        for (int m = 1; m <= kItems; ++m) {
            const std::string code = PADLEFT(std::to_string(m), 5);
            add(kInzArea, {{"INZCD", code},
                           {"NAAM", "Lid " + std::to_string(m) + ", A."},
                           {"INCMACHT", m % 2 == 0 ? "D" : "E"},
                           {"BGNR", "NL91ABNA0417164300"}});
            add(kFinArea, {{"INZCD", code}});
            WorkArea& fin = app->db.area(kFinArea);  // the amounts as numbers
            (void)fin.lockRecord(fin.recNo());
            (void)fin.putMoney("BEDRAG1", Money::euros(10));
            (void)fin.putMoney("BEDRAG10", Money::euros(25));
            (void)fin.putMoney("TOTAAL", Money::euros(35));
            (void)fin.commit();
            DBUNLOCKALL(*app);
        }
        (void)openShowTable(*app, kRekArea, false, 0);
        add(kRekArea, {{"REKNR", "1100"}, {"NAAM", "Inzenders/leden"}});
        add(kRekArea, {{"REKNR", "1120"}, {"NAAM", "Incassoposten"}});
        (void)app->db.closeArea(kRekArea);
    }
};

Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

// Item 1; everything open, every member, every club; "Ja", the password, "Klaar!"; leaving.
void BM_SelectionOf2000Items(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({'1', 'A', E, 'A', E, 'A', E, 'J', 'g', 'e', 'h', 'e', 'i', 'm', E, E, Key::Esc});
        GRBaca(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the run did not take every key");
        WorkArea& fin = s.app->db.area(kFinArea);
        (void)fin.goTo(fin.lastRec());
        if (fin.money("INCBEDRAG") != Money::euros(35)) state.SkipWithError("the run did not select");
    }
    state.counters["items"] = kItems;
}
BENCHMARK(BM_SelectionOf2000Items)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// Every item processed again (written to a file of its member's kind) and daybook 8 empty.
bool processedItems(Show& s) {
    App& app = *s.app;
    if (!SHOWCREATEDBF(app, 26, true, app.folders.showFolder('T')).ok()) return false;
    WorkArea& fin = app.db.area(kFinArea);
    WorkArea& inz = app.db.area(kInzArea);
    if (!fin.lockFile().ok() || !inz.lockFile().ok()) return false;
    Status st = fin.goTop();
    for (; st.ok() && !fin.eof(); st = fin.skip()) {
        (void)inz.seek(fin.text("INZCD"));
        if (st.ok()) st = fin.putText("INCSTATUS", inz.text("INCMACHT") == "D" ? "Vd" : "Ve");
        if (st.ok()) st = fin.putMoney("INCBEDRAG", Money::euros(35));
        if (st.ok()) st = fin.putMoney("ONVERWERK", Money());
        if (!st.ok()) break;
    }
    if (st.ok()) st = fin.commit();
    DBUNLOCKALL(app);
    return st.ok();
}

// The date, "Ja", "Klaar!".
void BM_BookingOf2000Items(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        if (!processedItems(s)) state.SkipWithError("the items could not be made processed");
        state.ResumeTiming();
        s.con.keys({E, 'J', E});
        GRBacc(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the run did not take every key");
        WorkArea& fin = s.app->db.area(kFinArea);
        (void)fin.goTo(fin.lastRec());
        if (fin.money("ONVERWERK") != Money::euros(35)) state.SkipWithError("the run did not book");
    }
    state.counters["items"] = kItems;
}
BENCHMARK(BM_BookingOf2000Items)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
