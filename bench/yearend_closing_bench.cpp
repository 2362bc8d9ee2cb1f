// The full year-end closing of a show with 5,000 exhibitors, 10,000 entries, 5,000 fee records
// and 50,000 mutations: the snapshot, the emptying and packing of every table, the exhibitors
// carried into the new year, the closing of the books, the new year and the rebuilt indexes.
// Goal: a few seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "yearend/yearend.hpp"

namespace {

using namespace zandor;

// The show is filled to these sizes once, indexed and kept. Each pass gets it back with the year
// set to 2026, finds the password and closing keys already queued, and times only SYSdccSub, whose
// result tells whether the closing reached its end.
constexpr int kClosingExhibitors = 5'000;
constexpr int kClosingEntries = 10'000;
constexpr int kClosingMutations = 50'000;
constexpr int kClosingAccounts = 60;

void leaveClosingTablesClosed(App&) {}

// Gives a different four-digit account for each i from 0 to 59: 0 gives 0800, 1 gives 1050 and 59
// gives 3950.
std::string closingAccount(int i) { return i == 0 ? std::string("0800") : PADLEFT(std::to_string(1000 + i * 50), 4, '0'); }

struct ClosingShow : bench::BasicBenchShow<bench::QueuedKeysConsole> {

    ClosingShow() : BasicBenchShow("zandor_yearend_closing_bench", leaveClosingTablesClosed) {
        (void)UsersFile{}.write(*app);
        (void)saveUsers(*app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); });
        // The session becomes user 9, whose password was set just above; the number and its text
        // form have to agree.
        app->session.nUserNummer = 9;
        app->session.cUserNummer = "9";
        (void)CREATESHOWS(*app);  // the list of shows, made from show T
        // The different divisors mix the cases: exhibitor 6 has N in both years, AANTAL 2 and D,
        // while exhibitor 5 has J in both, AANTAL 1 and E.
        bench::appendRecords(*app, kInzArea, kClosingExhibitors, [](WorkArea& inz, int i) {
            (void)inz.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)inz.putText("NAAM", "Inzender " + std::to_string(i));
            (void)inz.putText("JAAR0", i % 2 ? "J" : "N");
            (void)inz.putText("JAAR1", i % 3 ? "J" : "N");
            (void)inz.putNumber("AANTAL", i % 4);
            (void)inz.putText("INCMACHT", i % 5 ? "D" : "E");
            (void)inz.putText("RELACD", "0001");
        });
        // Each exhibitor gets two entries, 5,000 apart: i = 7 and i = 5007 both belong to
        // exhibitor 8.
        bench::appendRecords(*app, kCatArea, kClosingEntries, [](WorkArea& cat, int i) {
            (void)cat.putText("INZCD", PADLEFT(std::to_string(1 + i % kClosingExhibitors), 5));
            (void)cat.putText("KOOI", PADLEFT(std::to_string(i), 6));
        });
        bench::appendRecords(*app, kFinArea, kClosingExhibitors, [](WorkArea& fin, int i) {
            (void)fin.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)fin.putMoney("TOTAAL", Money::cents(1250));
        });
        // i - 1 makes record 1 account 0800. The balances run from -300 to 300 euros, so the
        // closing meets negative, zero and positive ones.
        bench::appendRecords(*app, kRekArea, kClosingAccounts, [](WorkArea& rek, int i) {
            (void)rek.putText("REKNR", closingAccount(i - 1));
            (void)rek.putText("NAAM", "Rekening " + std::to_string(i));
            (void)rek.putText("BR", i % 2 ? "B" : "R");
            (void)rek.putMoney("BEDRAGLJ", Money::cents((i % 7 - 3) * 10'000));
        });
        // The remainder keeps every mutation on one of the 60 accounts made above. As 60 is even,
        // an account always gets the same sign: i = 1 and i = 61 both put 10.00 on 1050.
        bench::appendRecords(*app, kMutArea, kClosingMutations, [](WorkArea& mut, int i) {
            (void)mut.putDate("DATUM", Date::fromYmd(2026, 1 + i % 12, 1 + i % 28));
            (void)mut.putText("REKNR", closingAccount(i % kClosingAccounts));
            (void)mut.putText("OMSCHR", "Boeking " + std::to_string(i));
            (void)mut.putMoney("BEDRAG", Money::cents(i % 2 ? 1000 : -1000));
            (void)mut.putText("JOURNAAL", "1");
        });
        (void)herindexeren(*app, kAllShowTables);
        // Comes after the filling and the reindexing, so that a pass starts from the finished
        // show.
        keepShowTables();
    }

    // The year is held in app->show and not only in the files, so it is set again as well: a pass
    // closes into 2027, and the next must start from 2026.
    void showAsSaved() {
        putShowTablesBack();
        app->show.mm_cShowJaar = "2026";
    }
};

ClosingShow& closingShow() {
    static ClosingShow s;
    return s;
}

void BM_ClosingAShowWith50000Mutations(benchmark::State& state) {
    ClosingShow& s = closingShow();
    // The new year follows the 2026 of showAsSaved() and of the mutation dates.
    const ClosingOptions options{.newYear = "2027", .openingDate = Date::fromYmd(2027, 1, 1)};
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        s.showAsSaved();
        // The letters go into the queue one by one, ahead of the Enter that ends the password.
        for (char c : std::string("geheim")) s.con.script().keys.push_back(c);
        s.con.keys({Key::Enter, Key::Enter, Key::Esc});  // the password, "Klaar!", the code file menu
        state.ResumeTiming();
        // Any end but done marks the run as failed, so a closing that stops early is not reported
        // as a fast one.
        if (SYSdccSub(*s.app, options) != ClosingEnd::done) state.SkipWithError("the closing did not finish");
    }
}
BENCHMARK(BM_ClosingAShowWith50000Mutations)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
