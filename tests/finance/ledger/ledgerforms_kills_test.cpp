// A new ledger account or account group saved on its form against a disk that dies or fails:
// the table holds the whole new record or none of it; a failed write is told, naming the
// table, and says the table is as it was.
#include "finance/finance.hpp"
#include "finance/ledger/ledgerrules.hpp"
#include "finance/ledger/ledgerscreens.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

void openLedgerChart(App& app) { ASSERT_TRUE(ledger::openChartTables(app, true).ok()); }

void fillLedgerChart(App& app) {
    openLedgerChart(app);
    testsupport::appendRecord(app, kRubArea, {{"RUBRIEK", "010"}, {"NAAM", "Liquide middelen"}});
    testsupport::appendRecord(app, kRekArea,
                              {{"REKNR", "1000"}, {"NAAM", "Kas"}, {"BR", "B"}, {"RUBRIEK", "010"}, {"DC", "D"}});
}

// Types each text and Enter, then the keys.
void typeInto(RecordingConsole& con, std::initializer_list<const char*> typed, std::initializer_list<int> keys) {
    for (const char* text : typed) {
        con.type(text);
        con.keys({Key::Enter});
    }
    con.keys(keys);
}

const RunCase kLedgerFormSaves[] = {
    {"NewLedgerAccount",
     {kRekArea},
     fillLedgerChart,
     openLedgerChart,
     [](App& app, RecordingConsole& con) {
         typeInto(con, {"800", "Eigen vermogen", "B", "10", "C", "", "-1250.50"}, {'J', Key::Esc});
         GRBfaa(app);
     },
     "Grootboekrekening 0800 is niet opgeslagen in het bestand"},
    {"NewAccountGroup",
     {kRubArea},
     fillLedgerChart,
     openLedgerChart,
     [](App& app, RecordingConsole& con) {
         typeInto(con, {"5", "Voorraden"}, {'J', Key::Esc});
         GRBfba(app);
     },
     "De rubriek 005 is niet opgeslagen in het bestand"},
};

class LedgerFormSaveRuns : public testsupport::RunTrial {};

TEST_P(LedgerFormSaveRuns, KilledAtAnyCallTheRecordIsWholeOrAbsent) { killedAtEveryCall(); }
TEST_P(LedgerFormSaveRuns, AFailedWriteTakesTheRecordBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Saves, LedgerFormSaveRuns, ::testing::ValuesIn(kLedgerFormSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
