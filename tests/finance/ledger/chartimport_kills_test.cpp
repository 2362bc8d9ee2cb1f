// Reading a new chart against a disk that dies: killed at any call, the show holds the old
// chart with its mutations, daybooks and links, or the new chart complete, never a mix.
#include <set>

#include "chartimport_fixture.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

void fillChartShow(App& app) {
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
    fillOldChart(app);
}

void startNewChart(App& app, RecordingConsole& con) {
    app.session.cUserNummer = "9";
    app.session.nUserNummer = 9;
    readChartKeys(con, 1, "geheim");
    GRBfd(app);
}

// One daybook of the ten: they share an alias, and are emptied alike.
const RunCase kChartRunCases[] = {
    {"NewChart", {kKopArea, kRekArea, kRubArea, kMutArea, kMutArea + 10}, fillChartShow, [](App&) {}, startNewChart, ""},
};

class ChartKills : public testsupport::RunTrial {
protected:
    // The live records of each table (what every screen sees).
    static Image live(Image image) {
        for (auto& [n, records] : image) std::erase_if(records, [](const std::string& r) { return r.starts_with("*"); });
        return image;
    }
    // Every link of KOP names an account of REK, or is not set yet (blank).
    static void expectLinksToAccounts(const Image& image) {
        if (!image.contains(kKopArea)) return;
        std::set<std::string> accounts;
        for (const std::string& r : image.at(kRekArea)) accounts.insert(r.substr(1, 4));
        for (const std::string& r : image.at(kKopArea))
            EXPECT_TRUE(r.substr(1, 4) == "    " || accounts.contains(r.substr(1, 4))) << r;
    }
};

TEST_P(ChartKills, KilledAtAnyCallTheOldOrTheNewChartIsFound) {
    const Ends e = ends();
    const Image before = live(e.before), after = live(e.after);
    EXPECT_EQ(after.at(kMutArea).size(), 0u);
    for (std::uint64_t n = 1; n <= e.calls; ++n) {
        const int death = static_cast<int>(n % 3);
        SCOPED_TRACE("failing call " + std::to_string(n) + " of " + std::to_string(e.calls) + ", death " +
                     std::to_string(death));
        restoreShow();
        {
            testsupport::CrashIo io;
            (void)runOn(io, [&io, n] { io.failAt(io.calls() + n); });
            if (death == 0) io.survive();
            if (death == 1) io.crash();
            if (death == 2) io.crash(0, [](const std::string& path) { return path.ends_with(".jnl"); });
        }
        const Image actual = live(reopened());
        if (actual != after) {
            EXPECT_TRUE(actual == before) << "neither the old chart nor the new one";
        }
        expectLinksToAccounts(actual);
        EXPECT_FALSE(journalLeft());
        if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ChartKills, ::testing::ValuesIn(kChartRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
