// The collection file of 2,000 selected one-off items with its batch report, through the menu
// "Incasso aanmaken" on shared tables as the debit menu finds them: the form, the two questions,
// the file, the journaled status change, the report and "Klaar!". Goal: under 2 seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "finance/finance.hpp"
#include "finance/sepa/sepa.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"

namespace {

using namespace zandor;

constexpr int kSepaItems = 2'000;

void openAsSepaMenu(App& app) {
    (void)GRBaOpenDbf(app);
}

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_sepa_bench", openAsSepaMenu) {
        documentsInTextFolder();
        ShowSettings& s = app->show;
        s.mm_cShowNaam = "Kleindiervereniging";
        s.mm_cShowPlaats = "Zandvoort";
        s.mm_cShowNaamKort = "KV Zandvoort";
        s.mm_cShowBank = "NL91ABNA0417164300";
        s.mm_cShowBic = "ABNANL2A";
        s.mm_cShowIncVergunning = "NL69ZZZ123456780000";
        s.mm_nShowIncMaxBedrag = 90000;
        s.mm_nShowIncMaxPosten = 5000;
        std::filesystem::create_directories(app->folders.cMapIncasso);
        for (int m = 1; m <= kSepaItems; ++m) {
            const std::string code = PADLEFT(std::to_string(m), 5);
            add(kInzArea, {{"INZCD", code},
                           {"NAAM", "Lid " + std::to_string(m) + ", A."},
                           {"PLAATS", "Haarlem"},
                           {"INCMACHT", "E"},
                           {"BGNR", "NL91ABNA0417164300"},
                           {"BIC", "ABNANL2A"},
                           {"MANDAAT", "M-" + std::to_string(m)}});
            WorkArea& inz = app->db.area(kInzArea);
            (void)inz.lockRecord(inz.recNo());
            (void)inz.putDate("INCDATUM", Date::fromYmd(2024, 3, 1));
            (void)inz.commit();
            add(kFinArea, {{"INZCD", code}, {"INCSTATUS", "S"}});
            WorkArea& fin = app->db.area(kFinArea);
            (void)fin.lockRecord(fin.recNo());
            (void)fin.putMoney("TOTAAL", Money::euros(35));
            (void)fin.putMoney("INCBEDRAG", Money::euros(35));
            (void)fin.commit();
            DBUNLOCKALL(*app);
        }
    }

    // Every item selected again and the files of the last pass gone.
    void selectAgain() {
        WorkArea& fin = app->db.area(kFinArea);
        (void)fin.lockFile();
        for (std::uint32_t r = 1; r <= fin.lastRec(); ++r) {
            (void)fin.goTo(r);
            (void)fin.putText("INCSTATUS", "S");
        }
        (void)fin.commit();
        DBUNLOCKALL(*app);
        for (const std::string& f : {app->folders.cMapIncasso, app->user.m_map_tekst}) {
            std::filesystem::remove_all(f);
            std::filesystem::create_directories(f);
        }
    }
};

Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

// Item 1; the form as proposed (PgDn), "Ja" twice; the report's name, where it went, "Klaar!"; leaving.
void BM_CollectionFileOf2000Items(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        s.selectAgain();
        state.ResumeTiming();
        s.con.keys({'1', Key::PgDn, 'J', 'J', E, E, E, Key::Esc});
        GRBaci(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the run did not take every key");
        WorkArea& fin = s.app->db.area(kFinArea);
        (void)fin.goTo(fin.lastRec());
        if (AllTrim(fin.text("INCSTATUS")) != "Ve") state.SkipWithError("the run did not write the items");
    }
    state.counters["items"] = kSepaItems;
}
BENCHMARK(BM_CollectionFileOf2000Items)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
