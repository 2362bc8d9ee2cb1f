// The administrator's bulk work over 5,000 members: the automatic removal selection, the
// removal run (half of them selected; each pass undone again outside the measurement), the
// export in the exchange layout and the import of that export as 5,000 new members.
// Goals: each under 2 seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "members/bulk/bulk.hpp"
#include "members/members.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace {

using namespace zandor;

constexpr int kMembers = 5'000;
constexpr int E = Key::Enter;

struct BulkShow : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    BulkShow() : BasicBenchShow("zandor_members_bulk_bench", [](App&) {}) {
        (void)UsersFile{}.write(*app);
        (void)saveUsers(*app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); });
        documentsInTextFolder();
        app->show.mm_cShowJaar = "2026";
        const std::string old = DATUMTOCODE(Date::fromYmd(2015, 3, 1));
        addMany(kInzArea, kMembers, [&old](WorkArea& inz, int i) {
            (void)inz.putText("INZCD", PADLEFT(std::to_string(i), 5));
            (void)inz.putText("NAAM", "Inzender " + std::to_string(i) + ", A.");
            (void)inz.putText("ADRES", "Dorpsstraat " + std::to_string(i));
            (void)inz.putText("POSTCD", "6711 AA");
            (void)inz.putText("PLAATS", "Plaats " + std::to_string(i % 300));
            (void)inz.putText("TELEFOON", "0318-" + std::to_string(100000 + i));
            (void)inz.putText("EMAIL", "lid" + std::to_string(i) + "@club.nl");
            (void)inz.putText("BGNR", "NL91ABNA0417164300");
            (void)inz.putText("BIC", "ABNANL2A");
            (void)inz.putText("SPC1", i % 3 == 0 ? "  12" : "    ");
            for (int y = 0; y <= 5; ++y)
                (void)inz.putText(("JAAR" + std::to_string(y)).c_str(), y > 0 && (i + y) % 4 == 0 ? "J" : "N");
            (void)inz.putText("SELECTVP", "N");
            (void)inz.putText("CHECKIN", old);
            (void)inz.putText("VERWYDER", i % 2 == 0 ? "J" : "N");
        });
        std::filesystem::create_directories(app->folders.cMapImportExcel);
    }
    void type(const std::string& text) {
        for (char c : text) con.keys({static_cast<unsigned char>(c)});
    }
    void password() {
        type("geheim");
        con.keys({E});
    }
};

BulkShow& show() {
    static BulkShow s;
    return s;
}

void BM_AutomaticRemovalSelectionOf5000Members(benchmark::State& state) {
    BulkShow& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({E, 'N', E, 'J', 'J'});  // the proposed date, club members too; right, sure
        s.password();
        s.con.keys({E});                    // "Klaar!"
        SYSe_ab(*s.app);
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_AutomaticRemovalSelectionOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_RemovalRunOf2500Of5000Members(benchmark::State& state) {
    BulkShow& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({'J', 'J'});
        s.password();
        s.con.keys({E});  // "Klaar!"
        SYSe_ae(*s.app);
        state.PauseTiming();  // the undo brings them back for the next pass
        s.con.keys({'J', 'J'});
        s.password();
        s.con.keys({E});
        SYSe_af(*s.app);
        state.ResumeTiming();
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_RemovalRunOf2500Of5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_ExchangeExportOf5000Members(benchmark::State& state) {
    BulkShow& s = show();
    for (auto _ : bench::passes(state)) {
        s.con.keys({'A', E, 'A', E, 'J', E, E});  // all, of all clubs; right; the file name; where it went
        SYSe_dc(*s.app);
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_ExchangeExportOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

void BM_ExchangeImportOf5000Members(benchmark::State& state) {
    BulkShow& s = show();
    // The export of the 5,000 members is the workbook read.
    s.con.keys({'A', E, 'A', E, 'J', E, E});
    SYSe_dc(*s.app);
    std::filesystem::copy_file(s.app->user.m_map_tekst + "T_Export inzenders.xlsx",
                               s.app->folders.cMapImportExcel + "leden.xlsx",
                               std::filesystem::copy_options::overwrite_existing);
    for (auto _ : bench::passes(state)) {
        s.type("leden.xlsx");
        s.con.keys({E});
        s.type("10000");
        s.con.keys({E, 'N', E, 'N', E, 'N', E, 'J', 'J'});  // the answers; right; go on
        s.password();
        s.con.keys({E});  // the closing message
        SYSe_da(*s.app);
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_ExchangeImportOf5000Members)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(2));

}  // namespace
