// The information on the lines not yet posted over daybooks holding 20,000 lines, through the
// screen and its key. Goal: under 1 second.
//
// The automatic booking of the entry fees over 5,000 fee records, through the preparation, the
// form and both questions; each pass books a change of column 1. Goal: under 1 second.
//
// The browse of daybook 1, holding 20,000 lines, opened in the order of the voucher numbers and
// a line sought through the search window, then left. Goal: at once.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "finance/bookings/bookingrules.hpp"
#include "finance/bookings/bookingscreens.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"

namespace {

using namespace zandor;

constexpr int kLines = 20'000;
constexpr int kFeeRecords = 5'000;

void openAsBookings(App& app) { (void)OpenGRBb(app); }

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_bookings_bench", openAsBookings) {
        DBCLOSEALL(*app);
        addMany(kRekArea, 23, [](WorkArea& rek, int i) {
            std::string account = i <= 10 ? ledger::daybookAccount(i - 1) : i <= 21 ? "8" + StrZero(i - 10, 2) + "0" : "1100";
            if (i == 23) account = "9999";
            (void)rek.putText("REKNR", account);
            (void)rek.putText("NAAM", "Rekening " + account);
        });
        addMany(kKopArea, 14, [](WorkArea& kop, int i) {
            (void)kop.putText("REKNR", i <= 11 ? "8" + StrZero(i, 2) + "0" : "9999");
        });
        addMany(kFinArea, kFeeRecords, [](WorkArea& fin, int i) {
            (void)fin.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)fin.putMoney("BEDRAG1", Money::euros(10));
            (void)fin.putMoney("BEDRAG3", Money::cents(250));
        });
        addMany(booking::daybookArea(1), kLines, [](WorkArea& day, int i) {  // all in daybook 1
            (void)day.putDate("DATUM", Date::fromYmd(2026, 1 + i % 12, 1 + i % 28));
            (void)day.putText("REKNR", "8010");
            (void)day.putMoney("BEDRAG", Money::cents(i));
            (void)day.putText("JOURNAAL", booking::daybookText(1));
            (void)day.putText("STUKNR", StrZero(1 + i % 999, 3));
        });
        openAsBookings(*app);
    }
};

Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

void BM_InformationOver20000Lines(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({E});
        GRBbe(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the screen did not take its key");
    }
    state.counters["lines"] = kLines;
}
BENCHMARK(BM_InformationOver20000Lines)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_FeeBookingOver5000Records(benchmark::State& state) {
    Show& s = show();
    int pass = 0;
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        DBCLOSEALL(*s.app);
        (void)openShowTable(*s.app, kFinArea, false, 0);
        WorkArea& fin = s.app->db.area(kFinArea);
        (void)fin.goTo(1);
        (void)fin.lockRecord(1);
        (void)fin.putMoney("BEDRAG1", Money::euros(11 + pass++));
        (void)fin.commit();
        DBCLOSEALL(*s.app);
        state.ResumeTiming();
        s.con.keys({E, Key::PgDn, 'J', 'J'});
        GRBbd(*s.app);
        DBCLOSEALL(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the run did not take every key");
    }
    openAsBookings(*s.app);
    state.counters["records"] = kFeeRecords;
}
BENCHMARK(BM_FeeBookingOver5000Records)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_BrowseOf20000Lines(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        // Daybook 1, no automatic search, by voucher number; voucher 500 sought; Esc leaves the
        // browse for the search window and that for the order menu; both menus left.
        s.con.keys({'1', '3', '3', '5', '0', '0', E, Key::Esc, Key::Esc, '0', 'E'});
        GRBbb(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the browse did not take every key");
    }
    state.counters["lines"] = kLines;
}
BENCHMARK(BM_BrowseOf20000Lines)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
