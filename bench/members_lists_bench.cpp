// The lists, labels and exports of "Overzichten/etiketten" over 5,000 members, each with an
// e-mail address and a note. Goal: each one under 2 seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "members/memberlists.hpp"
#include "members/members.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace {

using namespace zandor;

constexpr int kMembers = 5'000;

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    // The callback given to the base does nothing; VPOpenDbf is called last, once the members have
    // been added.
    Show() : BasicBenchShow("zandor_members_lists_bench", [](App&) {}) {
        documentsInTextFolder();
        app->show.mm_cShowJaar = "2026";
        // The remainders spread the values while keeping every date valid: the day stays within 1
        // to 28, so it exists in February too. Member 59 gets 4 December 2019 as DATUMLID (1990 +
        // 29, 1 + 11, 1 + 3). One member in three has "  12" in SPC1, the others "   7", both four
        // characters wide.
        addMany(kInzArea, kMembers, [](WorkArea& inz, int i) {
            (void)inz.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)inz.putText("NAAM", "Inzender " + std::to_string(i) + ", A.");
            (void)inz.putText("ADRES", "Dorpsstraat " + std::to_string(i));
            (void)inz.putText("POSTCD", "6711 AA");
            (void)inz.putText("PLAATS", "Plaats " + std::to_string(i % 300));
            (void)inz.putText("EMAIL", "inzender" + std::to_string(i) + "@voorbeeld.nl");
            (void)inz.putText("AANTEK", "Notitie {" + std::to_string(i) + "}");
            (void)inz.putText("SPC1", i % 3 == 0 ? "  12" : "   7");
            (void)inz.put("DATUMLID", Date::fromYmd(1990 + i % 30, 1 + i % 12, 1 + i % 28));
            (void)inz.put("DATUMGEB", Date::fromYmd(1950 + i % 60, 1 + i % 12, 1 + i % 28));
        });
        (void)VPOpenDbf(*app);
    }
};

// Built at the first call, which each case makes before its loop, so filling the tables is not
// measured. All cases share this one show, and whatever a case leaves in its tables or key queue
// is there for the next.
Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

void BM_AddressListOf5000Members(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        // Queued before the call, because VPda takes its answers from the queue while it runs. The
        // loop does not empty the queue, so the keys must match the questions exactly: one too
        // many would become the first answer of the next pass.
        s.con.keys({Key::PgDn, 'J', E, E});  // confirmed; the file name; where the document went
        VPda(*s.app);
    }
    // Set after the loop, when the Passes object is already gone and has put in its own counters.
    // It is a plain value, not a rate, so it does not grow with the number of passes.
    state.counters["members"] = kMembers;
}
// With the number of passes set here, the library does not pick one from the measured time.
BENCHMARK(BM_AddressListOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_ShortListOf5000Members(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({Key::PgDn, 'J', E, E});
        VPdb(*s.app);
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_ShortListOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_DatesListOf5000Members(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({Key::PgDn, 'J', E, E});
        VPdd(*s.app);
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_DatesListOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_LabelsOf5000Members(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({Key::PgDn, 'J', E, E});
        VPdw(*s.app);
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_LabelsOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_MailAddressDocumentOf5000Members(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        // This case and the workbook case below both call VPdg, and only the keys tell them apart:
        // here two questions are passed with Enter and the third is answered with W, where the
        // workbook case sends PgDn at once. The last three keys are the same in both.
        s.con.keys({E, E, 'W', E, E, 'J', E, E});
        VPdg(*s.app);
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_MailAddressDocumentOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_MailAddressWorkbookOf5000Members(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({Key::PgDn, 'J', E, E});
        VPdg(*s.app);
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_MailAddressWorkbookOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_HistoryListOf5000Members(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({Key::PgDn, 'J', E, E});
        VPdc(*s.app);
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_HistoryListOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_ContributionCardsOf5000Members(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        // One key more than the other PgDn cases. Without the first Enter, PgDn would be used up
        // on the information and each later answer would land one question too early.
        s.con.keys({E, Key::PgDn, 'J', E, E});  // the information read first
        VPde(*s.app);
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_ContributionCardsOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_MemberDataWorkbookOf5000Members(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        // Each case keeps its own list of keys, so a question added to VPdx needs its key only
        // here.
        s.con.keys({Key::PgDn, 'J', E, E});
        VPdx(*s.app);
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_MemberDataWorkbookOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
