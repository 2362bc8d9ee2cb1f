// The VAT return and control list 1 against a disk that fails at chosen calls (the first, three
// between, the last): the show's files stay as they were, and the document is whole or not
// there, the user told why.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "finance/faultyshow_fixture.hpp"
#include "finance/vat/vat.hpp"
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

using VatStation = FaultStation;

// Runs the VAT return or control list 1, as the bool parameter chooses, once undisturbed to count
// its I/O calls, then again with one chosen call failing. SetUp fills the tables and keeps the
// resulting files in `before`, against which each failing run is compared. Counting and failing
// both start from the hook that `run` calls once the tables are open, so a call number means the
// same place in both.
class VatFaults : public FaultyShowTest<::testing::TestWithParam<bool>> {
protected:
    VatFaults() : FaultyShowTest("vatfaults", true) {}

    bool vatReturn() const { return GetParam(); }

    // The year and the rate are set on the App in memory, so each new station needs them again
    // before a report runs.
    std::unique_ptr<VatStation> station() {
        auto ws = FaultyShowTest::station();
        ws->app.show.mm_cShowJaar = "2026";
        ws->app.show.mm_btw1 = Rate::whole(21);
        return ws;
    }
    void SetUp() override {
        auto ws = station();
        App& app = ws->app;
        makeShowTables(app);
        testsupport::fillShowTable(app, kRekArea, {{{"REKNR", "1941"}, {"NAAM", "Voorheffing"}},
                                                   {{"REKNR", "1944"}, {"NAAM", "Af te dragen"}},
                                                   {{"REKNR", "8000"}, {"NAAM", "Entree"}, {"BTWCD", "4"}},
                                                   {{"REKNR", "8100"}, {"NAAM", "Verkoop"}, {"BTWCD", "4"}}});
        std::vector<testsupport::FieldValues> lines;
        // Ten lines per account. As 12 is a multiple of 4, a month always meets the same account:
        // i = 5, 17 and 29 all give 20260610 on 8000, with -100.00 under code 4 and VAT -21.00.
        for (int i = 0; i < 40; ++i) {
            const char* account = i % 4 == 0 ? "1944" : i % 4 == 1 ? "8000" : i % 4 == 2 ? "8100" : "1941";
            lines.push_back({{"DATUM", "2026" + StrZero(1 + i % 12, 2) + "10"}, {"REKNR", account},
                             {"BEDRAG", i % 4 == 3 ? "21.00" : "-100.00"}, {"BTWCD", i % 4 == 3 ? "1" : "4"},
                             {"BTWBEDRAG", i % 4 == 0 ? "0" : "-21.00"}, {"JOURNAAL", "0"}, {"STUKNR", "001"},
                             {"VERWNR", "00001"}});
        }
        testsupport::fillShowTable(app, kMutArea, lines);
        before = showFiles(app);
    }
    // The name must match to the space: the control list pads the month to two places, hence its
    // double blank before 1-2026, and the return does not.
    std::string document() const {
        return folder + "/tekst/T_" +
               (vatReturn() ? "BTW Overzicht voor BTW-aangifte periode 1-2026 tm 12-2026.rtf"
                            : "BTW Controle btw-omzet periode  1-2026 tm 12-2026.rtf");
    }
    // The report over the whole year on the tables as the VAT menu opens them, every message
    // answered; keys that run out end the run there.
    void run(VatStation& ws, const std::function<void()>& tablesOpen = {}) {
        for (int n : {kInzArea, kRekArea, kMutArea})
            if (!openShowTable(ws.app, n, false, 0, n == kInzArea ? 2 : -1).ok()) return;
        WorkArea& mut = ws.app.db.area(kMutArea);
        if (!mut.setRelation(kRekArea, [](const WorkArea& a) { return a.text("REKNR"); }, "MUT->reknr").ok()) return;
        // Called after the opening and the relation, so their calls are neither counted nor made
        // to fail.
        if (tablesOpen) tablesOpen();
        ws.con.keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, 'J', Key::Enter});
        for (int i = 0; i < 4; ++i) ws.con.keys({Key::Enter});
        // Running out of keys is an accepted end: a failure can bring more questions than were
        // queued. Catching it here lets the tables still be closed below.
        try {
            if (vatReturn()) GRBga(ws.app);
            else GRBgb(ws.app);
        } catch (const ScriptExhausted&) {
        }
        DBCLOSEALL(ws.app);
    }
};

TEST_P(VatFaults, AFailedCallLeavesTheShowAsItWasAndTheDocumentWholeOrAbsent) {
    std::uint64_t calls = 0;
    {
        auto ws = station();
        std::uint64_t start = 0;
        run(*ws, [&] { start = ws->io.calls(); });
        // Includes the calls of DBCLOSEALL, so the last call to fail may lie in the closing.
        calls = ws->io.calls() - start;
        ASSERT_TRUE(std::filesystem::exists(document()));
        // Otherwise the runs below would take this document for their own.
        std::filesystem::remove(document());
    }
    // Keeps calls / 4 at 1 or more, since call numbers start at 1. With 40 calls the failures fall
    // on 1, 10, 20, 30 and 40.
    ASSERT_GE(calls, 5u);
    for (std::uint64_t n : {std::uint64_t{1}, calls / 4, calls / 2, calls * 3 / 4, calls}) {
        SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(calls) + " fails");
        auto ws = station();
        FaultyIo& io = ws->io;
        run(*ws, [&io, n] { testsupport::failCallAhead(io, n); });
        EXPECT_EQ(showFiles(ws->app), before);
        if (std::filesystem::exists(document())) {
            const std::string doc = testsupport::readFile(document());
            // An RTF document is one group in braces, so a missing last brace betrays a text cut
            // short.
            EXPECT_TRUE(doc.starts_with("{\\rtf1") && doc.ends_with("}")) << doc.substr(doc.size() - 40);
            std::filesystem::remove(document());
        } else {
            EXPECT_TRUE(ws->con.showed("Attentie") || ws->con.showed("kan niet") || ws->con.showed("niet gemaakt"))
                << (ws->con.shown().empty() ? std::string() : ws->con.shown().back());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ReturnAndControlList, VatFaults, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "VatReturn" : "ControlList";
                         });

}  // namespace
}  // namespace zandor::testing
