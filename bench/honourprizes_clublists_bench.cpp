// The club lists over a show with 5,000 awarded prize rows donated by 300 clubs (the two
// federations among them, a money prize in every third row): the printed list of all clubs and
// the mail run's attachments (the mails go to the outbox, without pauses). Goal: each under
// 2 seconds, the pauses aside.
#include <benchmark/benchmark.h>

#include <string>

#include "benchshow.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/clublists/clublists.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace {

using namespace zandor;

constexpr int kPrizes = 5'000;
constexpr int kClubs = 300;
constexpr int kExhibitors = 1'000;

void openAsHonourPrizes(App& app) {
    (void)EpOpenDbf(app);
    EPRelatie(app, 2);
}

std::string cage(int i) { return PADLEFT(std::to_string(1000 + i), 5) + " "; }
// Clubs 1100 to 1399: the last two are the federations.
std::string clubCode(int i) { return std::to_string(1100 + i % kClubs); }

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_honourprizes_clublists_bench", openAsHonourPrizes) {
        DBCLOSEALL(*app);
        documentsInTextFolder();
        for (int g = 0; g < 18; ++g) app->show.aDiergroep[g] = "Diergroep " + std::to_string(g + 1);
        app->show.mm_cShowBank = "NL91ABNA0417164300";
        addMany(kSpcArea, kClubs, [](WorkArea& a, int i) {
            (void)a.putText("SPECCD", clubCode(i - 1));
            (void)a.putText("NAAM", "Vereniging " + std::to_string(i));
            (void)a.putText("SECRET", "Secretaris " + std::to_string(i));
            (void)a.putText("EMAIL", "club" + std::to_string(i) + "@example.nl");
        });
        addMany(kInzArea, kExhibitors, [](WorkArea& a, int i) {
            (void)a.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)a.putText("NAAM", "Inzender" + std::to_string(i) + ", J.");
            (void)a.putText("PLAATS", "Plaats");
            (void)a.putText("AVG_TT", i % 2 ? "J" : "N");
        });
        addMany(kCatArea, kPrizes, [](WorkArea& a, int i) {
            (void)a.putText("KOOI", cage(i));
            (void)a.putText("RASCD", StrZero(1 + i % 6, 2) + "0001");
            (void)a.putText("PUNTEN", "95");
            (void)a.putText("PRED", "F");
        });
        addMany(kEpiArea, kPrizes, [](WorkArea& a, int i) {
            const std::string group = StrZero(1 + i % 6, 2);
            (void)a.putText("EPCD", PADLEFT(std::to_string(100 + i / 3), 5) + " ");
            (void)a.putText("NAAM", "Beste dier van de groep met een lange omschrijving " + std::to_string(i));
            (void)a.putText("WAARDE", "Beker");
            (void)a.putText("TOEKEN", "J");
            (void)a.putText("GELD", i % 3 == 0 ? "J" : "N");
            (void)a.putNumber("BEDRAG", i % 3 == 0 ? 10 : 0);
            (void)a.putText("KOOI", cage(i));
            (void)a.putText("INZCD", PADLEFT(std::to_string(1 + i % kExhibitors), 5));
            (void)a.putText("SPECCD", clubCode(i));
            (void)a.putText("GROEPCD", group);
            (void)a.putText("RASCD", group + "0001");
        });
        openAsHonourPrizes(*app);
    }
};

Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

void BM_ClubListOfAllClubs(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({E, E, 'J', E, E});  // all clubs and groups, "Ja", the file name, the message
        EPedb(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the list did not take every key");
    }
    state.counters["clubs"] = kClubs;
}
BENCHMARK(BM_ClubListOfAllClubs)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_ClubListsMailedToTheOutbox(benchmark::State& state) {
    Show& s = show();
    const ClubMailHooks hooks{.sleep = [](double) {}, .sendmail = "/nonexistent/sendmail"};
    for (auto _ : bench::passes(state)) {
        // All clubs and groups, no message, "Ja", the message about the outbox (no pause is
        // asked without a mail program).
        s.con.keys({E, E, E, 'J', E});
        EPedm(*s.app, hooks);
        if (!s.con.script().keys.empty()) state.SkipWithError("the run did not take every key");
    }
    state.counters["clubs"] = kClubs;
}
BENCHMARK(BM_ClubListsMailedToTheOutbox)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
