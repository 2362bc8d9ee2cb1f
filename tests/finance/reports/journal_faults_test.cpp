// The historical journal against a disk that fails at chosen calls (the first, three between,
// the last): the show's files stay
// as they were, MUT gets its own four orders back or the user is told, no temporary index
// outlives the run, and a document is whole or not there.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "finance/faultyshow_fixture.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/reports/ledgerreports.hpp"
#include "finance/reports/reports.hpp"
#include "platform/console/scripted_backend.hpp"
#include "platform/zandor/app/workfiles.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "support/failing_call.hpp"
#include "support/records.hpp"
#include "support/recording_console.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {
namespace {

using JournalStation = FaultStation;

class JournalFaults : public FaultyShowTest<> {
protected:
    JournalFaults() : FaultyShowTest("journalfaults", true) {}

    void SetUp() override {
        auto ws = station();
        App& app = ws->app;
        makeShowTables(app);
        testsupport::fillShowTable(app, kRekArea, {{{"REKNR", "1000"}, {"NAAM", "Kas"}}, {{"REKNR", "8000"}, {"NAAM", "Entree"}}});
        std::vector<testsupport::FieldValues> lines;
        for (int i = 0; i < 40; ++i) {
            const std::string voucher = StrZero(1 + i / 4, 3);
            const std::string run = StrZero(1 + i / 20, 5);
            lines.push_back({{"DATUM", "20261103"}, {"REKNR", i % 2 ? "8000" : "1000"}, {"OMSCHR", "Regel"},
                             {"BEDRAG", i % 2 ? "-5.00" : "5.00"}, {"JOURNAAL", "0"}, {"STUKNR", voucher},
                             {"VERWNR", run}});
        }
        testsupport::fillShowTable(app, kMutArea, lines);
        before = showFiles(app);
    }
    std::string document() { return folder + "/tekst/T_GRB Historisch journaal van dagboek 0.rtf"; }
    // The journal of daybook 0 over the tables as the menu opens them, every message answered;
    // keys that run out end the run there. True when MUT has its own four orders afterwards,
    // order 1 leading.
    static bool run(JournalStation& ws, const std::function<void()>& tablesOpen = {}) {
        for (int n : {kInzArea, kRekArea, kMutArea})
            if (!openShowTable(ws.app, n, false, 0, n == kInzArea ? 2 : -1).ok()) return false;
        if (tablesOpen) tablesOpen();
        ws.con.keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, 'J', Key::Enter});
        for (int i = 0; i < 4; ++i) ws.con.keys({Key::Enter});
        try {
            GRBdd(ws.app);
        } catch (const ScriptExhausted&) {
        }
        const WorkArea& mut = ws.app.db.area(kMutArea);
        const bool ordered = mut.orderCount() == 4 && mut.inOrder(kMutByAccount) && mut.orderNumber(kMutByDaybook) > 0;
        DBCLOSEALL(ws.app);
        return ordered;
    }
};

TEST_F(JournalFaults, AFailedCallLeavesTheShowAsItWasAndTheDocumentWholeOrAbsent) {
    std::uint64_t calls = 0;
    {
        auto ws = station();
        std::uint64_t start = 0;
        EXPECT_TRUE(run(*ws, [&] { start = ws->io.calls(); }));
        calls = ws->io.calls() - start;
        ASSERT_TRUE(std::filesystem::exists(document()));
        std::filesystem::remove(document());
    }
    ASSERT_GT(calls, 20u);
    for (std::uint64_t n : {std::uint64_t{1}, calls / 4, calls / 2, calls * 3 / 4, calls}) {
        SCOPED_TRACE("call " + std::to_string(n) + " fails");
        {
            auto ws = station();
            FaultyIo& io = ws->io;
            const bool ordered = run(*ws, [&io, n] { testsupport::failCallAhead(io, n); });
            // MUT has its orders back, or the user was told that they could not be read.
            EXPECT_TRUE(ordered || ws->con.showed("Fout") || ws->con.showed("Attentie")) << (ws->con.shown().empty() ? std::string() : ws->con.shown().back());
            removeLeftOverTempFiles(ws->app);
            std::error_code ec;
            EXPECT_TRUE(std::filesystem::is_empty(ws->app.folders.cMapTemp, ec));
            EXPECT_EQ(showFiles(ws->app), before);
            if (std::filesystem::exists(document())) {
                const std::string doc = testsupport::readFile(document());
                EXPECT_TRUE(doc.starts_with("{\\rtf1") && doc.ends_with("}")) << doc.substr(doc.size() - 40);
                std::filesystem::remove(document());
            }
        }
    }
}

}  // namespace
}  // namespace zandor::testing
