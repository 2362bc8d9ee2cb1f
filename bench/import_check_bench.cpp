// The check of an Animal Office delivery of 1,000 exhibitors and 10,000 entries (ten each, in
// large fowl and rabbits, some with faults to report: a duplicate code, unknown colours, sale
// data to undo, rabbits without a dash in the ear mark), with its report. Every pass checks the
// delivery as it came from Animal Office. Goal: a few seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "../tests/import/import_fixture.hpp"
#include "benchshow.hpp"
#include "import/checkrun.hpp"
#include "passes.hpp"
#include "platform/text/chartools.hpp"

namespace {

using namespace zandor;

constexpr int kExhibitors = 1'000;
constexpr int kEntriesEach = 10;

void noTablesOpen(App&) {}

importtest::Delivery bigDelivery() {
    importtest::Delivery d = importtest::smallDelivery();
    auto& exhibitors = d.rows[Delivered::inz];
    auto& entries = d.rows[Delivered::cat];
    exhibitors.clear();
    entries.clear();
    for (int e = 1; e <= kExhibitors; ++e) {
        const std::string code = e % 250 == 0 ? std::to_string(e - 1) : std::to_string(e);  // a few duplicates
        importtest::DeliveredRow row = importtest::exhibitorRow(code, "Inzender " + std::to_string(e) + ", A.");
        if (e % 9 == 0) row["telefoon"] = std::string("612345678");
        if (e % 13 == 0) row["land"] = std::string("BE");
        exhibitors.push_back(row);
        for (int n = 0; n < kEntriesEach; ++n) {
            const bool rabbit = n >= 7;
            importtest::DeliveredRow entry = rabbit ? importtest::entryRow(PADLEFT(code, 5), "010001", "010001", "0101")
                                                    : importtest::entryRow(PADLEFT(code, 5), "060001",
                                                                           n % 5 == 4 ? "069999" : "060002", "0602");
            if (rabbit) entry["merk"] = std::string(n == 9 && e % 3 == 0 ? "12345" : "4KL-123");
            if (n == 1 && e % 4 == 0) entry["koop"] = std::string("J");
            entries.push_back(entry);
        }
    }
    return d;
}

struct DeliveryShow : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    std::map<std::string, std::string> files;  // the delivery as it came, by path

    DeliveryShow() : BasicBenchShow("zandor_import_check_bench", noTablesOpen) {
        documentsInTextFolder();
        if (const std::string written = importtest::writeDelivery(*app, bigDelivery()); !written.empty())
            throw std::runtime_error(written);
        for (const auto& f : std::filesystem::directory_iterator(app->folders.cMapImportAO))
            files[f.path().string()] = read(f.path().string());
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void putBack() {
        for (const auto& [path, bytes] : files) std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
};

DeliveryShow& delivery() {
    static DeliveryShow d;
    return d;
}

void BM_CheckOfADeliveryOf1000ExhibitorsAnd10000Entries(benchmark::State& state) {
    DeliveryShow& d = delivery();
    for (auto _ : bench::passes(state)) {
        state.PauseTiming();
        d.putBack();
        d.con.script().keys.clear();
        d.con.keys({Key::Enter, Key::Enter, Key::Enter});  // the report's name, "gelukt", where it is
        state.ResumeTiming();
        checkDelivery(*d.app, "");
        if (!d.con.script().keys.empty()) {
            state.SkipWithError("the check did not end as it should");
            break;
        }
    }
    state.counters["entries"] = kExhibitors * kEntriesEach;
}
BENCHMARK(BM_CheckOfADeliveryOf1000ExhibitorsAnd10000Entries)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(3));

}  // namespace
