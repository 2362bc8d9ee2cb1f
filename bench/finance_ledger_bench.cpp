// Reading a new chart of accounts of 300 accounts and 30 groups while MUT and the ten daybooks
// hold 20,000 lines to empty, through the chart menu: the question, the kind, both questions,
// the password and "Klaar". Goal: under 1 second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchshow.hpp"
#include "finance/ledger/ledgerscreens.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/users.hpp"

namespace {

using namespace zandor;

constexpr int kAccounts = 300;
constexpr int kGroups = 30;
constexpr int kMutations = 10'000;
constexpr int kDaybookLines = 1'000;  // in each of the ten daybooks

void openNothing(App&) {}

// A template table at `path` with the given fields and rows.
void writeTemplate(App& app, const std::string& path, const std::vector<FieldDef>& fields,
                   const std::vector<std::vector<std::string>>& rows) {
    (void)app.db.create(path, fields);
    (void)app.db.use(90, path, "SJABLOON", {.exclusive = true});
    WorkArea& t = app.db.area(90);
    for (const auto& row : rows) {
        (void)t.appendBlank();
        for (std::size_t i = 0; i < row.size(); ++i) (void)t.putText(fields[i].name, row[i]);
    }
    (void)app.db.closeArea(90);
}

// `count` lines on account 4000 in show table n, opened exclusively for the filling.
void fillLines(App& app, int n, int count, const std::string& alias) {
    (void)openShowTable(app, n, true, 0, -1, alias);
    WorkArea& a = app.db.area(n);
    for (int i = 0; i < count; ++i) {
        (void)a.appendBlank();
        (void)a.putText("REKNR", "4000");
        (void)a.putText("OMSCHR", "Boeking " + std::to_string(i));
        (void)a.putMoney("BEDRAG", Money::cents(100 + i));
    }
    (void)app.db.closeArea(n);
}

struct Show : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Show() : BasicBenchShow("zandor_ledger_bench", openNothing) {
        (void)UsersFile{}.write(*app);
        (void)saveUsers(*app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); });
        app->session.cUserNummer = "9";
        app->session.nUserNummer = 9;
        std::filesystem::create_directories(app->folders.cMapImportData);
        std::vector<std::vector<std::string>> accounts;
        for (const char* n : {"0800", "0820", "9999"}) accounts.push_back({n, "Systeemrekening", "B", "010", "C"});
        for (int i = 1; static_cast<int>(accounts.size()) < kAccounts; ++i)
            accounts.push_back({PADLEFT(std::to_string(1000 + i * 3), 4, '0'), "Rekening " + std::to_string(i),
                                i % 2 ? "B" : "R", PADLEFT(std::to_string(10 * (i % kGroups + 1)), 3, '0'), "D"});
        writeTemplate(*app, app->folders.cMapImportData + "Tgrbrek.dat",
                      {{"REKNR", 'C', 4, 0}, {"NAAM", 'C', 25, 0}, {"BR", 'C', 1, 0}, {"RUBRIEK", 'C', 3, 0},
                       {"DC", 'C', 1, 0}},
                      accounts);
        std::vector<std::vector<std::string>> groups;
        for (int g = 1; g <= kGroups; ++g) groups.push_back({PADLEFT(std::to_string(10 * g), 3, '0'), "Rubriek " + std::to_string(g)});
        writeTemplate(*app, app->folders.cMapImportData + "grbrub.dat", {{"RUBRIEK", 'C', 3, 0}, {"NAAM", 'C', 30, 0}}, groups);

        fillLines(*app, kMutArea, kMutations, {});
        for (int d = 0; d <= 9; ++d) fillLines(*app, kMutArea + 1 + d, kDaybookLines, {});
        keepShowTables();
    }
};

Show& show() {
    static Show s;
    return s;
}

constexpr int E = Key::Enter;

void BM_NewChartOver20000Lines(benchmark::State& state) {
    Show& s = show();
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        s.putShowTablesBack();
        state.ResumeTiming();
        s.con.keys({'J', '1', 'J', 'J', 'g', 'e', 'h', 'e', 'i', 'm', E, E, '0'});
        GRBfd(*s.app);
        if (!s.con.script().keys.empty()) state.SkipWithError("the run did not take every key");
        if (s.app->show.mm_SoortRekeningschema != "T") state.SkipWithError("the kind was not recorded");
    }
    state.counters["lines"] = kMutations + 10 * kDaybookLines;
}
BENCHMARK(BM_NewChartOver20000Lines)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

}  // namespace
