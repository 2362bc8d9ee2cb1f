// The disk's part in the save of one form, on shared tables as every workstation opens them:
// a new entry for sale, a new exhibitor and a new judge on the code form. Each counts the
// syncs and renames of its saves, which wait on the disk (far longer on the network share
// several workstations work on) and are the goal here: at most one sync per save, with the
// personal setting against power failure off as it comes. A save that makes more reports an
// error, so that the benchmark run fails.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "basedata/screens.hpp"
#include "members/exhibitorrecord.hpp"
#include "members/members.hpp"
#include "passes.hpp"
#include "platform/console/scripted_console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "show/entries/entrysave.hpp"
#include "show/tables/entryrow.hpp"
#include "show/tables/showtables.hpp"

namespace {

using namespace zandor;

constexpr int kExhibitors = 500;
constexpr double kMostSyncsPerSave = 1;

// Show "T" on a fresh program folder whose files go through a door that counts the calls.
struct CountedShow {
    FaultyIo io;
    FixedClock clock{Date::fromYmd(2026, 12, 16), 36000};
    ScriptedConsole con;
    std::unique_ptr<App> app;
    long syncs = 0, renames = 0;

    explicit CountedShow(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        app = std::make_unique<App>(folder.string(), clock, con, PasswordHashCost::minimum(), &io);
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
        io.onCall([this](std::string_view call, const std::string&) {
            syncs += call == "sync";
            renames += call == "rename";
        });
    }

    void add(int area, std::initializer_list<std::pair<const char*, std::string>> values) {
        (void)TOEVOEGENRECORD(*app, app->db.area(area));
        for (const auto& [f, v] : values) (void)app->db.area(area).putText(f, v);
        (void)app->db.area(area).commit();
        DBUNLOCKALL(*app);
    }

    // The counts of the saves measured, per save; an error past the goal.
    void report(benchmark::State& state, long saves, bool stored) {
        if (saves == 0) return;
        const double perSave = static_cast<double>(syncs) / static_cast<double>(saves);
        state.counters["syncs_per_save"] = perSave;
        state.counters["renames_per_save"] = static_cast<double>(renames) / static_cast<double>(saves);
        if (!stored) state.SkipWithError("a save was not stored");
        else if (perSave > kMostSyncsPerSave) state.SkipWithError("more than one sync per save");
    }
    void startCounting() { syncs = renames = 0; }
};

void BM_SaveOfANewEntryForSale(benchmark::State& state) {
    static CountedShow s("zandor_formsaves_entries");
    s.startCounting();
    long saves = 0;
    bool stored = true;
    for (auto _ : bench::passes(state)) {
        EntryRow r;
        r.showGroup = "10";
        r.animalGroup = "03";
        r.breed = "12";
        r.colour = "12";
        r.klass = " 5";
        r.mark = "NL-1";
        r.exhibitor = PADLEFT(std::to_string(1 + saves % kExhibitors), 5);
        r.forSale = "J";
        r.price = Money::euros(20);
        EntrySales none;
        stored = saveEntry(*s.app, r, none, EntrySave{EntryMode::invoeren}) && stored;
        ++saves;
    }
    s.report(state, saves, stored);
}
BENCHMARK(BM_SaveOfANewEntryForSale)->Unit(benchmark::kMillisecond);

void BM_SaveOfANewExhibitor(benchmark::State& state) {
    static CountedShow s("zandor_formsaves_exhibitors");
    static int next = kExhibitors;
    (void)VPOpenDbf(*s.app);
    s.startCounting();
    long saves = 0;
    bool stored = true;
    for (auto _ : bench::passes(state)) {
        const std::string code = std::to_string(++next);
        ExhibitorSave save{emptyExhibitor(*s.app, code), true, 0, 0, {}};
        save.values[kInzcd - 1] = exhibitorKey(code);
        save.values[kNaam - 1] = std::string("Nieuw, N.");
        stored = saveExhibitor(*s.app, save) == SaveOutcome::saved && stored;
        ++saves;
    }
    s.report(state, saves, stored);
}
BENCHMARK(BM_SaveOfANewExhibitor)->Unit(benchmark::kMillisecond);

void BM_SaveOfANewJudgeOnTheCodeForm(benchmark::State& state) {
    static CountedShow s("zandor_formsaves_codes");
    static int next = 100;
    WorkArea& judges = s.app->db.area(kKeurmArea);
    if (!judges.used()) (void)openShowTable(*s.app, kKeurmArea, false, 0);
    judges.useOrder(kCodeOrder);
    s.startCounting();
    long saves = 0;
    bool stored = true;
    for (auto _ : bench::passes(state)) {
        s.con.type(std::to_string(++next));
        s.con.keys({Key::Enter});
        s.con.type("Jansen");
        s.con.keys({Key::PgDn, 'J', Key::Esc});
        stored = OHaEdit(*s.app, judges, CodeFormMode::invoeren) && stored;
        ++saves;
    }
    s.report(state, saves, stored);
}
BENCHMARK(BM_SaveOfANewJudgeOnTheCodeForm)->Unit(benchmark::kMillisecond);

}  // namespace
