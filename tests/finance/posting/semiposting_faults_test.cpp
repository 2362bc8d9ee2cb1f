// "Na boeken" against a disk that fails: whichever disk call fails, once or from then on (the
// program killed there), the show's files stay byte for byte as they were, and no copy
// outlives the run: a failure removes them at once, a killed run leaves them unheld for the
// clean-up at the next start.
#include <filesystem>
#include <map>
#include <memory>

#include "finance/faultyshow_fixture.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/posting/posting.hpp"
#include "platform/console/scripted_backend.hpp"
#include "platform/zandor/app/workfiles.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "support/records.hpp"
#include "support/recording_console.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {
namespace {

class SemiPostingFaults : public FaultyShowTest<> {
protected:
    SemiPostingFaults() : FaultyShowTest("semipost") {}

    void SetUp() override {
        auto ws = station();
        App& app = ws->app;
        makeShowTables(app);
        std::vector<testsupport::FieldValues> chart;
        for (int d = 0; d < ledger::kDaybooks; ++d) chart.push_back({{"REKNR", ledger::daybookAccount(d)}, {"BR", "B"}});
        chart.push_back({{"REKNR", "1100"}, {"BR", "B"}});
        chart.push_back({{"REKNR", "8000"}, {"BR", "R"}});
        testsupport::fillShowTable(app, kRekArea, chart);
        testsupport::fillShowTable(app, kInzArea, {{{"INZCD", "    4"}, {"NAAM", "Smit"}}});
        testsupport::fillShowTable(app, kFinArea, {{{"INZCD", "    4"}, {"ONVERWERK", "25.00"}}});
        testsupport::fillShowTable(app, kMutArea, {{{"REKNR", "8000"}, {"BEDRAG", "-5.00"}, {"VERWNR", "00002"}}});
        const testsupport::FieldValues common = {{"DATUM", "20261103"}, {"OMSCHR", "Regel"}, {"STUKNR", "001"}};
        auto lineOf = [&common](int d, const char* account, const char* amount, testsupport::FieldValues more) {
            more.insert(more.end(), common.begin(), common.end());
            more.push_back({"REKNR", account});
            more.push_back({"BEDRAG", amount});
            more.push_back({"JOURNAAL", std::to_string(d)});
            return more;
        };
        testsupport::fillShowTable(app, ledger::daybookTable(0), {lineOf(0, "8000", "121.00", {{"BTWCD", "4"}, {"BTWBEDRAG", "21.00"}})});
        testsupport::fillShowTable(app, ledger::daybookTable(2), {lineOf(2, "1100", "25.00", {{"INZCD", "    4"}}), lineOf(2, "9999", "1.00", {})});
        testsupport::fillShowTable(app, ledger::daybookTable(8), {lineOf(8, "8000", "3.00", {})});
        before = showFiles(app);
    }
    bool tempFolderEmpty(App& app) {
        std::error_code ec;
        return std::filesystem::is_empty(app.folders.cMapTemp, ec);
    }
    // "Na boeken" with an answer for every message and Einde in the menu; keys that run out
    // end the run there.
    static void run(FaultStation& ws) {
        for (int i = 0; i < 8; ++i) ws.con.keys({Key::Enter});
        ws.con.keys({'0'});
        try {
            GRBv(ws.app);
        } catch (const ScriptExhausted&) {
        }
    }
    // The disk calls of a whole run.
    std::uint64_t callsOfARun() {
        auto ws = station();
        const std::uint64_t start = ws->io.calls();
        run(*ws);
        EXPECT_TRUE(ws->con.showed("Druk op OK om door te gaan."));
        return ws->io.calls() - start;
    }
};

TEST_F(SemiPostingFaults, KilledAtAnyCallTheShowIsUntouchedAndTheNextStartRemovesTheCopies) {
    const std::uint64_t calls = callsOfARun();
    ASSERT_GT(calls, 10u);
    for (std::uint64_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n));
        {
            auto ws = station();
            ws->io.failAt(ws->io.calls() + n);
            run(*ws);
        }  // the program is gone: whatever it held is let go
        auto next = station();
        removeLeftOverTempFiles(next->app);
        EXPECT_TRUE(tempFolderEmpty(next->app));
        ASSERT_EQ(showFiles(next->app), before);
    }
}

TEST_F(SemiPostingFaults, AFailedCallIsToldAndNoCopyOutlivesTheRun) {
    const std::uint64_t calls = callsOfARun();
    for (std::uint64_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE("call " + std::to_string(n) + " fails");
        auto ws = station();
        const std::uint64_t target = ws->io.calls() + n;
        FaultyIo& io = ws->io;
        std::string failedCall;
        io.failAt(target);
        io.onCall([&io, &failedCall, target](std::string_view call, const std::string&) {
            if (io.calls() + 1 == target) failedCall = call;
            if (io.calls() >= target) io.disarm();
        });
        run(*ws);
        // A copy whose removal failed is left unheld, for the clean-up at the next start.
        if (failedCall == "remove") removeLeftOverTempFiles(ws->app);
        EXPECT_TRUE(tempFolderEmpty(ws->app)) << failedCall;
        ASSERT_EQ(showFiles(ws->app), before);
        // Either the run went on past the failure, or the user was told.
        EXPECT_TRUE(ws->con.showed("Druk op OK om door te gaan.") || ws->con.showed("Fout") ||
                    ws->con.showed("Attentie") || ws->con.showed("Het bestand"));
    }
}

TEST_F(SemiPostingFaults, ADaybookInUseElsewhereStopsThePreparationNamingIt) {
    auto elsewhere = station();
    ASSERT_TRUE(openShowTable(elsewhere->app, ledger::daybookTable(4), false, 0).ok());
    auto ws = station();
    run(*ws);
    EXPECT_TRUE(ws->con.showed("Het bestand Dagboek 4 is in gebruik bij een andere gebruiker."));
    EXPECT_FALSE(ws->con.showed("Druk op OK om door te gaan."));
    EXPECT_TRUE(tempFolderEmpty(ws->app));
    EXPECT_EQ(showFiles(ws->app), before);
}

}  // namespace
}  // namespace zandor::testing
