// The table engine on the show workload: a table CODE C6, NAAM C30, BEDRAG N9.2, DATUM D with
// three indexes (CODE; Upper(NAAM); DtoS(DATUM) + CODE): 100,000 appends, 100,000 seeks of
// codes that exist, a full scan in NAAM order, rebuilding the three indexes; and the appends
// again on a shared table with a record lock around each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"

namespace {

using namespace zandor;

constexpr int kRecords = 100'000;

std::filesystem::path folder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / "zandor_tables_bench";
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

std::string path(const std::string& name) { return (folder() / name).string(); }

std::vector<FieldDef> fields() {
    return {{"CODE", 'C', 6, 0}, {"NAAM", 'C', 30, 0}, {"BEDRAG", 'N', 9, 2}, {"DATUM", 'D', 8, 0}};
}

std::vector<IndexDef> indexes(const std::string& stem) {
    return {
        {path(stem + "1.i"), "code", [](const WorkArea& a) { return a.text("CODE"); }, 6},
        {path(stem + "2.i"), "Upper(naam)", [](const WorkArea& a) { return Upper(a.text("NAAM")); }, 30},
        {path(stem + "3.i"), "DtoS(datum)+code",
         [](const WorkArea& a) { return DTOS(a.date("DATUM")) + a.text("CODE"); }, 14},
    };
}

struct Rows {
    std::vector<std::string> codes, names;
    std::vector<Date> dates;
    std::vector<Money> amounts;
};

const Rows& rows() {
    static const Rows r = [] {
        Rows out;
        std::mt19937 random(20261216);
        for (int i = 0; i < kRecords; ++i) {
            char code[8];
            std::snprintf(code, sizeof code, "%06u", static_cast<unsigned>(random() % 1'000'000));
            out.codes.push_back(code);
            std::string name;
            const int length = 8 + static_cast<int>(random() % 20);
            for (int k = 0; k < length; ++k) name += static_cast<char>((k == 0 ? 'A' : 'a') + random() % 26);
            out.names.push_back(name);
            out.dates.push_back(Date::fromYmd(2000 + static_cast<int>(random() % 25), 1 + static_cast<int>(random() % 12),
                                              1 + static_cast<int>(random() % 28)));
            out.amounts.push_back(Money::cents(static_cast<std::int64_t>(random() % 10'000'000)));
        }
        return out;
    }();
    return r;
}

bool fill(WorkArea& a, int i, bool lockEach) {
    const Rows& r = rows();
    if (!a.appendBlank().ok()) return false;  // shared: the new record comes locked
    bool ok = a.putText("CODE", r.codes[static_cast<std::size_t>(i)]).ok() &&
              a.putText("NAAM", r.names[static_cast<std::size_t>(i)]).ok() &&
              a.putMoney("BEDRAG", r.amounts[static_cast<std::size_t>(i)]).ok() &&
              a.putDate("DATUM", r.dates[static_cast<std::size_t>(i)]).ok();
    if (lockEach) ok = ok && a.unlock().ok();
    return ok;
}

void appendAll(benchmark::State& state, const std::string& stem, bool exclusive) {
    for (auto _ : state) {
        state.PauseTiming();
        Database db;
        for (const auto& def : indexes(stem)) std::filesystem::remove(def.fileName);
        if (!db.create(path(stem + ".dat"), fields()).ok() ||
            !db.use(1, path(stem + ".dat"), "", {.exclusive = exclusive}).ok() ||
            !db.area(1).setOrderList(indexes(stem)).ok()) {
            state.SkipWithError("opening failed");
            return;
        }
        rows();
        state.ResumeTiming();
        WorkArea& a = db.area(1);
        for (int i = 0; i < kRecords; ++i) {
            if (!fill(a, i, !exclusive)) {
                state.SkipWithError("append failed");
                return;
            }
        }
        if (!db.closeAll().ok()) state.SkipWithError("closing failed");
    }
    state.counters["records"] = kRecords;
}

void BM_Append100kExclusive(benchmark::State& state) { appendAll(state, "excl", true); }
void BM_Append100kSharedLocked(benchmark::State& state) { appendAll(state, "shared", false); }

// The exclusive table of the first benchmark, opened with its three indexes.
struct Opened {
    Database db;
    WorkArea& a;
    Opened() : a(db.area(1)) {
        if (!db.use(1, path("excl.dat"), "", {.exclusive = true}).ok() || !a.setOrderList(indexes("excl")).ok())
            std::fprintf(stderr, "the table of the append benchmark is missing\n");
    }
};

void BM_Seek100k(benchmark::State& state) {
    Opened t;
    std::mt19937 random(7);
    std::vector<std::string> keys;
    for (int i = 0; i < kRecords; ++i) keys.push_back(rows().codes[random() % kRecords]);
    for (auto _ : state) {
        int found = 0;
        for (const std::string& key : keys) found += t.a.seek(key) ? 1 : 0;
        if (found != kRecords) state.SkipWithError("a code that exists was not found");
    }
}

void BM_ScanNameOrder(benchmark::State& state) {
    Opened t;
    if (!t.a.setOrder(2).ok()) state.SkipWithError("no order 2");
    for (auto _ : state) {
        int n = 0;
        t.a.goTop();
        while (!t.a.eof()) {
            ++n;
            t.a.skip(1);
        }
        if (n != kRecords) state.SkipWithError("scan incomplete");
    }
}

void BM_ReindexThree(benchmark::State& state) {
    Opened t;
    for (auto _ : state) {
        if (!t.a.reindex().ok()) state.SkipWithError("reindex failed");
        if (!t.a.commit().ok()) state.SkipWithError("commit failed");
    }
}

BENCHMARK(BM_Append100kExclusive)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seek100k)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanNameOrder)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReindexThree)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Append100kSharedLocked)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
