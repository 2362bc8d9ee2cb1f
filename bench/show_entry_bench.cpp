// The entry screen's work per row in a show of 5,000 entries of 500 exhibitors, on shared
// tables as every workstation opens them: the checks of a finished row (every code looked up)
// and the save of a new entry for sale (locks, cage check, entry number, append, counters,
// sales record).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/console/scripted_console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app.hpp"
#include "platform/zandor/showtables.hpp"
#include "show/entrychecks.hpp"
#include "show/entryrow.hpp"
#include "show/entrysave.hpp"
#include "show/salecoupling.hpp"
#include "show/showtables.hpp"

namespace {

using namespace zandor;

constexpr int kEntries = 5'000;
constexpr int kExhibitors = 500;

struct Show {
    FixedClock clock{Date::fromYmd(2026, 12, 16), 36000};
    ScriptedConsole con;
    std::unique_ptr<App> app;

    Show() {
        const auto dir = std::filesystem::temp_directory_path() / "zandor_entry_bench";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        app = std::make_unique<App>(dir.string(), clock, con, PasswordHashCost::minimum());
        app->session.cActiveShowLetter = "T";
        app->folders.cMapDataShow = app->folders.showFolder('T');
        std::filesystem::create_directories(app->folders.cMapDataShow);
        std::filesystem::create_directories(app->folders.cMapTemp);
        (void)SHOWCREATEDBF(*app, kAllShowTables, true, app->folders.showFolder('T'));
        (void)openEntryTables(*app);
        add(kSubshowArea, {{"SUBSHOWCD", "10"}, {"NAAM", "Gewone klasse"}});
        add(kRasArea, {{"RASCD", "03  12"}, {"RAS", "Barnevelder"}, {"VARNODIG", "N"}});
        add(kKleurArea, {{"KLEURCD", "03  12"}, {"KLEUR", "Patrijs"}});
        add(kKlasArea, {{"KLASCD", "03 5"}, {"KLAS", "Haan jong"}});
        for (int e = 1; e <= kExhibitors; ++e) add(kInzArea, {{"INZCD", PADLEFT(std::to_string(e), 5)}, {"NAAM", "Inzender"}});
        EntrySales none;
        for (int i = 0; i < kEntries; ++i) {
            EntryRow r = row(1 + i % kExhibitors);
            (void)saveEntry(*app, r, none, EntrySave{EntryMode::invoeren});
        }
    }

    void add(int area, std::initializer_list<std::pair<const char*, std::string>> values) {
        (void)app->db.select(area);
        (void)TOEVOEGENRECORD(*app);
        for (const auto& [f, v] : values) (void)app->db.area(area).putText(f, v);
        (void)app->db.area(area).commit();
        DBUNLOCKALL(*app);
    }

    static EntryRow row(int exhibitor) {
        EntryRow r;
        r.showGroup = "10";
        r.animalGroup = "03";
        r.breed = "12";
        r.colour = "12";
        r.klass = " 5";
        r.mark = "NL-1";
        r.exhibitor = PADLEFT(std::to_string(exhibitor), 5);
        return r;
    }
};

Show& show() {
    static Show s;
    return s;
}

void BM_ChecksOfAFinishedRow(benchmark::State& state) {
    Show& s = show();
    const EntryRow r = Show::row(250);
    for (auto _ : state) benchmark::DoNotOptimize(entryFindings(*s.app, r));
}
BENCHMARK(BM_ChecksOfAFinishedRow);

void BM_SaveOfANewEntryForSale(benchmark::State& state) {
    Show& s = show();
    int exhibitor = 0;
    for (auto _ : state) {
        EntryRow r = Show::row(1 + exhibitor++ % kExhibitors);
        r.forSale = "J";
        r.price = Money::euros(20);
        EntrySales none;
        benchmark::DoNotOptimize(saveEntry(*s.app, r, none, EntrySave{EntryMode::invoeren}));
    }
}
BENCHMARK(BM_SaveOfANewEntryForSale)->Unit(benchmark::kMillisecond);

}  // namespace
