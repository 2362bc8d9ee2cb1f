// "Verwerken" of daybook 1 holding 20,000 lines (a third with VAT, a third paid by exhibitors),
// through the menu and the form, the processing report included: checked, reported, posted as
// one run and taken out of the daybook. Goal: under 2 seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "finance/bookings/bookings.hpp"
#include "finance/posting/posting.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"

namespace {

using namespace zandor;

constexpr int kPostedLines = 20'000;
constexpr int kPayingExhibitors = 5'000;

void openNothing(App&) {}

std::string exhibitorCode(int i) { return PADLEFT(std::to_string(1 + i % kPayingExhibitors), 5); }

struct PostingShow : bench::BasicBenchShow<bench::QueuedKeysConsole> {

    PostingShow() : BasicBenchShow("zandor_posting_bench", openNothing) {
        documentsInTextFolder();
        bench::appendRecords(*app, kRekArea, 13, [](WorkArea& rek, int i) {
            const std::string account = i <= 10 ? ledger::daybookAccount(i - 1) : i == 11 ? "1100" : "80" + StrZero(i, 2);
            (void)rek.putText("REKNR", account);
            (void)rek.putText("NAAM", "Rekening " + account);
        });
        bench::appendRecords(*app, kInzArea, kPayingExhibitors, [](WorkArea& inz, int i) {
            (void)inz.putText("INZCD", exhibitorCode(i));
            (void)inz.putText("NAAM", "Inzender " + std::to_string(i));
        });
        bench::appendRecords(*app, kFinArea, kPayingExhibitors, [](WorkArea& fin, int i) {
            (void)fin.putText("INZCD", exhibitorCode(i));
            (void)fin.putMoney("ONVERWERK", Money::euros(40));
        });
        bench::appendRecords(*app, booking::daybookArea(1), kPostedLines, [](WorkArea& day, int i) {
            (void)day.putDate("DATUM", Date::fromYmd(2026, 1 + i % 12, 1 + i % 28));
            (void)day.putText("OMSCHR", "Regel " + std::to_string(i));
            (void)day.putMoney("BEDRAG", Money::cents(100 + i));
            if (i % 3 == 0) {
                (void)day.putText("REKNR", "1100");
                (void)day.putText("INZCD", exhibitorCode(i));
            } else {
                (void)day.putText("REKNR", i % 3 == 1 ? "8012" : "8013");
            }
            if (i % 3 == 1) {
                (void)day.putText("BTWCD", "2");
                (void)day.putMoney("BTWBEDRAG", Money::cents(9));
            }
            (void)day.putText("JOURNAAL", booking::daybookText(1));
            (void)day.putText("STUKNR", StrZero(1 + i % 999, 3));
        });
        keepShowTables();
    }

    // The show's tables as they were before the first posting, and no report yet.
    void restore() {
        putShowTablesBack();
        std::filesystem::remove_all(app->user.m_map_tekst);
        std::filesystem::create_directories(app->user.m_map_tekst);
    }
};

PostingShow& postingShow() {
    static PostingShow s;
    return s;
}

constexpr int E = Key::Enter;

void BM_PostingOf20000LinesWithReport(benchmark::State& state) {
    PostingShow& s = postingShow();
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        s.restore();
        state.ResumeTiming();
        // The backup question, daybook 1, the report asked and confirmed, its file name as
        // offered, where it went; the menu left.
        s.con.keys({E, '1', 'J', E, 'J', E, E, Key::Esc});
        GRBc(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the posting did not take every key");
    }
    state.counters["lines"] = kPostedLines;
}
BENCHMARK(BM_PostingOf20000LinesWithReport)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
