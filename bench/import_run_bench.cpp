// The import of a checked Animal Office delivery of 1,000 exhibitors and 10,000 entries (one
// in ten for sale, rabbits with collection marks among them) into a show that holds the
// previous import: the code tables, exhibitors, fee records, entries and sales in one run, as
// the administrator starts it. Goal: a few seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/import/import_fixture.hpp"
#include "benchshow.hpp"
#include "import/importrun.hpp"
#include "passes.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace {

using namespace zandor;

constexpr int kExhibitors = 1'000;
constexpr int kEntries = 10'000;
// Forty divides 10,000 without rest, so each breed gets 250 entries.
constexpr int kBreeds = 40;

importtest::Delivery bigDelivery() {
    importtest::Delivery d = importtest::smallDelivery();
    auto& exhibitors = d.rows[Delivered::inz];
    exhibitors.clear();
    for (int i = 1; i <= kExhibitors; ++i) {
        // Padded to five places just as the entry rows do it: both must write code 7 with the same
        // leading spaces to name the same exhibitor.
        importtest::DeliveredRow row = importtest::exhibitorRow(PADLEFT(std::to_string(i), 5), "Inzender " + std::to_string(i));
        row["sysselect1"] = std::string("0");
        row["sysselect2"] = std::string("0");
        exhibitors.push_back(std::move(row));
    }
    auto& breeds = d.rows[Delivered::ras];
    for (int b = 1; b <= kBreeds; ++b) {
        // Breed 4 becomes "020004" and breed 5 "060005". The entry loop works out the group by the
        // same rule; change both together, or entries will name breeds that were not added here.
        const std::string group = b % 4 == 0 ? "02" : "06";
        breeds.push_back({{"rascd", group + PADLEFT(std::to_string(b), 4, '0')},
                          {"ras", "Ras " + std::to_string(b) + (b % 7 == 0 ? " (TE)" : "")}});
    }
    auto& entries = d.rows[Delivered::cat];
    entries.clear();
    for (int i = 0; i < kEntries; ++i) {
        const int b = 1 + i % kBreeds;
        const std::string group = b % 4 == 0 ? "02" : "06";
        // Seven and 1,000 share no factor, so 1,000 entries in a row reach each exhibitor once,
        // ten entries each in all: i = 143 gives 1 + 1001 % 1000 = 2. As 40 divides 1,000, the ten
        // entries of one exhibitor are all of one breed.
        importtest::DeliveredRow row = importtest::entryRow(PADLEFT(std::to_string(1 + i * 7 % kExhibitors), 5),
                                                            group + PADLEFT(std::to_string(b), 4, '0'));
        row["merk"] = std::string(group == "02" ? "4kl" + std::to_string(i % 1000) : "NL 23-" + std::to_string(i));
        if (group == "02" && i % 3 == 0) row["markcoll"] = std::string("1");
        // These entries fall on breeds 1, 11, 21 and 31, all in group 06, so none of group 02 is
        // for sale.
        if (i % 10 == 0) {
            row["koop"] = std::string("J");
            row["prys"] = Money::cents(1500);
        }
        row["sysselect"] = std::string("0");
        entries.push_back(std::move(row));
    }
    return d;
}

// From here on the name hides the Delivered whose inz, ras and cat bigDelivery uses, so that
// function has to stand above this struct.
struct Delivered : bench::BasicBenchShow<bench::QueuedKeysConsole> {
    Delivered() : BasicBenchShow("zandor_import_run_bench", [](App&) {}) {
        (void)UsersFile{}.write(*app);
        (void)saveUsers(*app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); });
        // The same user whose password is set just above and typed by importKeys.
        app->session.cUserNummer = "9";
        app->session.nUserNummer = 9;
        written = importtest::writeDelivery(*app, bigDelivery());
    }
    // Queues the 24 keys of one import: seven answers with Enter, two without, the password and
    // two closing Enters. Keys left over afterwards count as an import that stopped early.
    void importKeys() {
        for (char c : std::string("JJJJJJN")) con.keys({c, Key::Enter});
        for (char c : std::string("JJgeheim")) con.keys({c});
        con.keys({Key::Enter, Key::Enter});
    }
    std::string written;
};

void BM_ImportOfAThousandExhibitorsAndTenThousandEntries(benchmark::State& state) {
    Delivered show;
    if (!show.written.empty()) state.SkipWithError(show.written.c_str());
    show.importKeys();
    IMPortAOc(*show.app);  // the first import, so that every pass replaces one
    for (auto _ : bench::passes(state)) {
        show.importKeys();
        IMPortAOc(*show.app);
        if (!show.con.script().keys.empty()) state.SkipWithError("the import did not run to its end");
    }
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_ImportOfAThousandExhibitorsAndTenThousandEntries)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(2));

}  // namespace
