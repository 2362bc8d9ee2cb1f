// The table engine on the show workload: a table CODE C6, NAAM C30, BEDRAG N9.2, DATUM D with
// three indexes (CODE; Upper(NAAM); DtoS(DATUM) + CODE): appends, seeks of codes that exist,
// a walk in NAAM order and rebuilding the three indexes, at 100,000 and 1,000,000 records;
// and the appends, seeks and walks on a shared table, as every workstation opens the show's
// tables, with a record lock around each append. Reading a shared table in order, as a
// document does: a temporary order built over all records, then every record read in that
// order and in record order.
//
// The shared appends are measured beside another xBase engine's on the same workload: a small
// writer that follows the file formats (the one the tests imitate another tool with), taking
// the other tools' lock bytes per record and per index, reading every page it needs afresh.
//
// Besides the times it prints what the goals are about: the system calls per shared append
// ("writes", "locks" (lock and unlock calls), "reads"), the same per record of a shared
// walk, and the peak memory ("peak_MB", the resident set high-water mark of the run).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "../tests/tables/otherntx.hpp"
#include "passes.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"

namespace {

using namespace zandor;

constexpr int kRecords = 100'000;
constexpr int kManyRecords = 1'000'000;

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

// Row i of the workload, made from i alone, so that a million rows take no memory.
struct Row {
    char code[7];
    std::string name;
    Date date;
    Money amount;
};

std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

Row rowAt(int i) {
    Row r;
    std::uint64_t bits = mix(static_cast<std::uint64_t>(i));
    std::snprintf(r.code, sizeof r.code, "%06u", static_cast<unsigned>(bits % 1'000'000));
    bits = mix(bits);
    const int length = 8 + static_cast<int>(bits % 20);
    for (int k = 0; k < length; ++k) {
        bits = mix(bits + static_cast<std::uint64_t>(k));
        r.name += static_cast<char>((k == 0 ? 'A' : 'a') + bits % 26);
    }
    bits = mix(bits);
    r.date = Date::fromYmd(2000 + static_cast<int>(bits % 25), 1 + static_cast<int>((bits >> 8) % 12),
                           1 + static_cast<int>((bits >> 16) % 28));
    r.amount = Money::cents(static_cast<std::int64_t>((bits >> 24) % 10'000'000));
    return r;
}

bool fill(WorkArea& a, int i, bool lockEach) {
    const Row r = rowAt(i);
    if (!a.appendBlank().ok()) return false;  // shared: the new record comes locked
    bool ok = a.putText("CODE", r.code).ok() && a.putText("NAAM", r.name).ok() &&
              a.putMoney("BEDRAG", r.amount).ok() && a.putDate("DATUM", r.date).ok();
    if (lockEach) ok = ok && a.unlock().ok();
    return ok;
}

// The resident set high-water mark, reset before a run and read after it.
void resetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

double peakMemoryMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// The real disk, counting the calls that reach the system.
class CountingIo : public PosixIo {
public:
    std::uint64_t reads = 0, writes = 0, locks = 0;
    Result<std::size_t> read(FileHandle h, std::uint64_t offset, void* buffer, std::size_t size) override {
        ++reads;
        return PosixIo::read(h, offset, buffer, size);
    }
    Status write(FileHandle h, std::uint64_t offset, const void* buffer, std::size_t size) override {
        ++writes;
        return PosixIo::write(h, offset, buffer, size);
    }
    LockOutcome lock(FileHandle h, std::uint64_t offset, std::uint64_t length, LockKind kind, bool block) override {
        ++locks;
        return PosixIo::lock(h, offset, length, kind, block);
    }
    void unlock(FileHandle h, std::uint64_t offset, std::uint64_t length) override {
        ++locks;
        PosixIo::unlock(h, offset, length);
    }
    void reset() { reads = writes = locks = 0; }
    void report(benchmark::State& state, double per) const {
        state.counters["writes"] = static_cast<double>(writes) / per;
        state.counters["locks"] = static_cast<double>(locks) / per;
        state.counters["reads"] = static_cast<double>(reads) / per;
    }
};

void appendAll(benchmark::State& state, const std::string& stem, int records, bool exclusive) {
    CountingIo io;
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        Database db(io);
        for (const auto& def : indexes(stem)) std::filesystem::remove(def.fileName);
        if (!db.create(path(stem + ".dat"), fields()).ok() ||
            !db.use(1, path(stem + ".dat"), "", {.exclusive = exclusive}).ok() ||
            !db.area(1).setOrderList(indexes(stem)).ok()) {
            state.SkipWithError("opening failed");
            return;
        }
        resetPeakMemory();
        io.reset();
        state.ResumeTiming();
        WorkArea& a = db.area(1);
        for (int i = 0; i < records; ++i) {
            if (!fill(a, i, !exclusive)) {
                state.SkipWithError("append failed");
                return;
            }
        }
        if (!db.closeAll().ok()) state.SkipWithError("closing failed");
    }
    state.counters["records"] = records;
    state.counters["peak_MB"] = peakMemoryMb();
    if (!exclusive) io.report(state, records);
}

void BM_Append100kExclusive(benchmark::State& state) { appendAll(state, "excl", kRecords, true); }
void BM_Append1MExclusive(benchmark::State& state) { appendAll(state, "many", kManyRecords, true); }
void BM_Append100kSharedLocked(benchmark::State& state) { appendAll(state, "shared", kRecords, false); }

// The other engine's byte locks: the append byte, record n at base + n, an index's update byte.
constexpr off_t kOtherLockBase = 1'000'000'000;

bool otherEngineLock(int fd, off_t at, short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = 1;
    return fcntl(fd, type == F_UNLCK ? F_SETLK : F_SETLKW, &fl) == 0;
}

// One append of the other engine, as it does it: the append byte while it takes the record
// number and writes the count, the record locked while it is written and its keys put in,
// each index under its update byte.
bool otherEngineAppend(int table, const std::vector<int>& indexFiles, int i) {
    const Row r = rowAt(i);
    if (!otherEngineLock(table, kOtherLockBase, F_WRLCK)) return false;
    unsigned char head[12];
    if (pread(table, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) return false;
    const unsigned recno = (head[4] | head[5] << 8 | head[6] << 16 | static_cast<unsigned>(head[7]) << 24) + 1;
    const unsigned headerLength = head[8] | head[9] << 8, recordLength = head[10] | head[11] << 8;
    if (!otherEngineLock(table, kOtherLockBase + recno, F_WRLCK)) return false;
    const unsigned char count[4] = {static_cast<unsigned char>(recno), static_cast<unsigned char>(recno >> 8),
                                    static_cast<unsigned char>(recno >> 16), static_cast<unsigned char>(recno >> 24)};
    if (pwrite(table, count, 4, 4) != 4) return false;
    otherEngineLock(table, kOtherLockBase, F_UNLCK);

    char amount[16];
    std::snprintf(amount, sizeof amount, "%9.2f", static_cast<double>(r.amount.cents()) / 100.0);
    std::string name = r.name;
    name.resize(30, ' ');
    std::string record = std::string(" ") + r.code + name + amount + DTOS(r.date) + "\x1A";
    if (record.size() != recordLength + 1) return false;
    const off_t at = static_cast<off_t>(headerLength) + static_cast<off_t>(recno - 1) * recordLength;
    if (pwrite(table, record.data(), record.size(), at) != static_cast<ssize_t>(record.size())) return false;

    const std::string keys[] = {r.code, Upper(name), DTOS(r.date) + r.code};
    for (std::size_t n = 0; n < indexFiles.size(); ++n) {
        if (!otherEngineLock(indexFiles[n], kOtherLockBase, F_WRLCK)) return false;
        const bool put = zandor::testing::OtherNtx(indexFiles[n]).insert(keys[n], recno);
        otherEngineLock(indexFiles[n], kOtherLockBase, F_UNLCK);
        if (!put) return false;
    }
    otherEngineLock(table, kOtherLockBase + recno, F_UNLCK);
    return true;
}

void BM_OtherEngineAppend100kSharedLocked(benchmark::State& state) {
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        Database db;
        if (!db.create(path("other.dat"), fields()).ok()) {
            state.SkipWithError("creating failed");
            return;
        }
        const int table = ::open(path("other.dat").c_str(), O_RDWR);
        std::vector<int> indexFiles;
        for (const auto& def : indexes("other")) {
            std::ofstream(def.fileName, std::ios::binary | std::ios::trunc)
                << zandor::testing::OtherNtx::emptyFile(def.keyText, static_cast<unsigned>(def.keyLength));
            indexFiles.push_back(::open(def.fileName.c_str(), O_RDWR));
        }
        resetPeakMemory();
        state.ResumeTiming();
        for (int i = 0; i < kRecords; ++i) {
            if (!otherEngineAppend(table, indexFiles, i)) {
                state.SkipWithError("append failed");
                break;
            }
        }
        state.PauseTiming();
        for (int fd : indexFiles) ::close(fd);
        ::close(table);
        state.ResumeTiming();
    }
    state.counters["records"] = kRecords;
    state.counters["peak_MB"] = peakMemoryMb();
}

// A table of an append benchmark, opened with its three indexes.
struct Opened {
    CountingIo io;
    Database db{io};
    WorkArea& a;
    Opened(const std::string& stem, bool exclusive) : a(db.area(1)) {
        if (!db.use(1, path(stem + ".dat"), "", {.exclusive = exclusive}).ok() || !a.setOrderList(indexes(stem)).ok())
            std::fprintf(stderr, "the table of the append benchmark is missing\n");
    }
};

void seekCodes(benchmark::State& state, const std::string& stem, bool exclusive) {
    Opened t(stem, exclusive);
    std::mt19937 random(7);
    std::vector<std::string> keys;
    for (int i = 0; i < kRecords; ++i) keys.push_back(rowAt(static_cast<int>(random() % kRecords)).code);
    t.io.reset();
    for (auto _ : bench::passes(state)) {
        int found = 0;
        for (const std::string& key : keys) found += t.a.seek(key) ? 1 : 0;
        if (found != kRecords) state.SkipWithError("a code that exists was not found");
    }
    t.io.report(state, static_cast<double>(kRecords) * static_cast<double>(state.iterations()));
}

void BM_Seek100k(benchmark::State& state) { seekCodes(state, "excl", true); }
void BM_Seek100kShared(benchmark::State& state) { seekCodes(state, "shared", false); }

void scanNameOrder(benchmark::State& state, const std::string& stem, bool exclusive) {
    Opened t(stem, exclusive);
    if (!t.a.setOrderAt(2).ok()) state.SkipWithError("no order 2");
    t.io.reset();
    for (auto _ : bench::passes(state)) {
        int n = 0;
        for (Status s = t.a.goTop(); s.ok() && !t.a.eof(); s = t.a.skip(1)) ++n;
        if (n != kRecords) state.SkipWithError("scan incomplete");
    }
    t.io.report(state, static_cast<double>(kRecords) * static_cast<double>(state.iterations()));
}

void BM_ScanNameOrder(benchmark::State& state) { scanNameOrder(state, "excl", true); }
void BM_ScanNameOrderShared(benchmark::State& state) { scanNameOrder(state, "shared", false); }

// A temporary order (name, then code) built over every record of the shared table, as a
// document builds its order.
IndexDef temporaryOrder() {
    return {path("sharedtmp.i"), "Upper(naam)+code",
            [](const WorkArea& a) { return Upper(a.text("NAAM")) + a.text("CODE"); }, 36};
}

void BM_BuildOrderShared(benchmark::State& state) {
    Opened t("shared", false);
    CountingIo total;
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        if (!t.a.clearOrders().ok()) state.SkipWithError("clearing the orders failed");
        t.io.reset();
        state.ResumeTiming();
        if (!t.a.addOrder(temporaryOrder(), true).ok()) state.SkipWithError("building the order failed");
        total.reads += t.io.reads;
        total.writes += t.io.writes;
        total.locks += t.io.locks;
    }
    total.report(state, static_cast<double>(kRecords) * static_cast<double>(state.iterations()));
}

// Every record of the shared table read in an order (0: record order), three fields each.
void readShared(benchmark::State& state, bool temporary) {
    Opened t("shared", false);
    if (temporary && (!t.a.clearOrders().ok() || !t.a.addOrder(temporaryOrder(), true).ok()))
        state.SkipWithError("building the order failed");
    if (!temporary && !t.a.setOrderAt(0).ok()) state.SkipWithError("no record order");
    t.io.reset();
    for (auto _ : bench::passes(state)) {
        std::size_t n = 0, letters = 0;
        Money sum;
        for (Status s = t.a.goTop(); s.ok() && !t.a.eof(); s = t.a.skip(1)) {
            ++n;
            letters += Trim(t.a.text("NAAM")).size();
            sum += t.a.money("BEDRAG");
            letters += t.a.date("DATUM").empty() ? 0 : 1;
        }
        if (n != kRecords) state.SkipWithError("read incomplete");
        benchmark::DoNotOptimize(letters);
        benchmark::DoNotOptimize(sum);
    }
    t.io.report(state, static_cast<double>(kRecords) * static_cast<double>(state.iterations()));
}

void BM_ReadSharedInOrder(benchmark::State& state) { readShared(state, true); }
void BM_ReadSharedRecordOrder(benchmark::State& state) { readShared(state, false); }

void reindexThree(benchmark::State& state, const std::string& stem) {
    Opened t(stem, true);
    resetPeakMemory();
    for (auto _ : bench::passes(state)) {
        if (!t.a.reindex().ok()) state.SkipWithError("reindex failed");
        if (!t.a.commit().ok()) state.SkipWithError("commit failed");
    }
    state.counters["peak_MB"] = peakMemoryMb();
}

void BM_ReindexThree100k(benchmark::State& state) { reindexThree(state, "excl"); }
void BM_ReindexThree1M(benchmark::State& state) { reindexThree(state, "many"); }

BENCHMARK(BM_Append100kExclusive)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seek100k)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanNameOrder)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReindexThree100k)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Append100kSharedLocked)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtherEngineAppend100kSharedLocked)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seek100kShared)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanNameOrderShared)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildOrderShared)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSharedInOrder)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSharedRecordOrder)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Append1MExclusive)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReindexThree1M)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
