// The fee calculation against a disk that dies or fails: killed at any call, the fee records
// are all as before or all as calculated, never a mix; a write that fails puts every record
// back and says so, naming the fee table.
#include "feecalc_fixture.hpp"
#include "finance/finance.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

const testsupport::RunCase kCalculation[] = {{
    "Calculation",
    {kFinArea},
    fillFeeCalcShow,
    [](App& app) { openFeeCalcTables(app, GRBaOpenDbf); },
    [](App& app, testsupport::RecordingConsole& con) {
        con.keys({Key::Enter, Key::Enter});  // for the messages
        reportFeeCalc(app, calculateFees(app, feeCalcShowSettings()));
    },
    "Het berekende inschrijfgeld is niet opgeslagen in het bestand Inschrijfgelden",
}};

class FeeCalcRuns : public testsupport::RunTrial {};

TEST_P(FeeCalcRuns, KilledAtAnyCallTheFeeRecordsAreAllOldOrAllNew) { killedAtEveryCall(); }
TEST_P(FeeCalcRuns, AFailedWritePutsEveryFeeRecordBackAndSaysSo) { failedWriteIsUndoneAndTold(); }
TEST_P(FeeCalcRuns, BrokenOffItSaysHowFarAndChosenAgainEndsAsAWholeRun) { brokenOffAndChosenAgainEndsAsAWholeRun(); }
// Regression: a full disk named the journal's file and the machine's paths.
TEST_P(FeeCalcRuns, AFullDiskSaysWhatWasNotStoredAndTheRoomNeeded) { fullDiskIsToldInTheUsersWords(); }

INSTANTIATE_TEST_SUITE_P(Runs, FeeCalcRuns, ::testing::ValuesIn(kCalculation),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
