// The printed pick-up cards of a show of 1,000 exhibitors (Dutch, German and English) with
// 10,000 entries in two animal groups, every fifth for sale, on shared tables related as the
// cards menu relates them: the print run from its settings form (every answer as offered) to
// the closed document. Goal: under 2 seconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "benchshow.hpp"
#include "passes.hpp"
#include "pickupcards/pickupruns.hpp"
#include "platform/console/backend.hpp"
#include "platform/console/console.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/showtables.hpp"

namespace {

using namespace zandor;

// With ten entries each this makes 10,000 entries, and as the cages are numbered straight through,
// the last one is 10,000, which just fills the five places it is padded to.
constexpr int kExhibitors = 1'000;
constexpr int kEntriesEach = 10;

struct Show : bench::BasicBenchShow<bench::EnterConsole> {
    PickupMessages messages;

    Show() : BasicBenchShow("zandor_pickupcards_bench") {
        documentsInTextFolder();
        (void)relateEntries(*app);
        (void)app->db.area(kInzArea).setRelation(
            kMeewArea, [](const WorkArea& inz) { return inz.text("RELACD"); }, "INZ->relacd");
        // These are the two groups the breeds and entries below are filed under, so both places
        // must change together.
        app->user.m_DefaultGroepen = "01,03";
        app->show.mm_cShowNaam = "Kleindierenshow Ede";
        app->show.mm_cShowJaar = "2027";
        messages.cTekstTTda2 = "Inkooien op: vrijdag 19.00 uur";
        (void)openShowTable(*app, kLandArea, false, 5);
        add(kLandArea, {{"LANDCD", "D"}, {"LAND", "Duitsland"}, {"TAAL", "D"}});
        add(kLandArea, {{"LANDCD", "GB"}, {"LAND", "Engeland"}, {"TAAL", "E"}});
        (void)app->db.closeArea(kLandArea);
        add(kKeurmArea, {{"KEURMCD", "  12"}, {"NAAM", "Vries, J. de"}});
        // Breed and colour share one six-character code, "01   1" or "03   1", and the entries
        // build the same string; another padding would leave them without a match.
        for (const char* group : {"01", "03"}) {
            add(kRasArea, {{"RASCD", std::string(group) + "   1"}, {"RAS", "Wyandotte"}, {"RAS2", "Wyandotte"}});
            add(kKleurArea, {{"KLEURCD", std::string(group) + "   1"}, {"KLEUR", "Wit"}});
        }
        add(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude haan"}, {"KLASKORT", "OH"}});
        const char* countries[] = {"NL", "D", "GB"};
        int cage = 0;
        for (int x = 1; x <= kExhibitors; ++x) {
            const std::string code = PADLEFT(std::to_string(x), 5);
            // x % 3 picks the country: exhibitor 1 gets D, 2 gets GB and 3 gets NL. The country
            // rows added above are for D and GB.
            add(kInzArea, {{"INZCD", code}, {"NAAM", "Inzender " + std::to_string(x) + ", A."},
                           {"ADRES", "Dorpsstraat " + std::to_string(x)}, {"POSTCD", "6711 AA"}, {"PLAATS", "Ede"},
                           {"LAND", countries[x % 3]}, {"TELEFOON", "0318-123456"}, {"CATBON", "1"}});
            for (int e = 0; e < kEntriesEach; ++e) {
                // The first five entries of an exhibitor go in group 01 and the other five in 03,
                // so each exhibitor has animals in both.
                const std::string group = e < kEntriesEach / 2 ? "01" : "03";
                // The count runs on across exhibitors: exhibitor 2 has cages 11 to 20, of which 15
                // and 20 are for sale, one in each group.
                ++cage;
                add(kCatArea, {{"INZCD", code}, {"RASCD", group + "   1"}, {"KLEURCD", group + "   1"},
                               {"KLASCD", "  10"}, {"KEURMCD", "  12"}, {"SUBSHOWCD", " 1"},
                               {"KOOI", PADLEFT(std::to_string(cage), 5) + " "}, {"KOOP", cage % 5 == 0 ? "J" : "N"},
                               {"PRYS", "12.50"}});
            }
        }
    }
};

Show& show() {
    // Built at the first call and kept until the program ends, so the tables are filled once
    // however many passes run.
    static Show s;
    return s;
}

void BM_PrintedPickupCards(benchmark::State& state) {
    Show& s = show();
    // show() is called before the loop, which keeps the filling of the tables out of the measured
    // passes.
    for (auto _ : bench::passes(state)) TTdaa(*s.app, s.messages);
    state.counters["cards"] = kExhibitors;
}
BENCHMARK(BM_PrintedPickupCards)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
