// The reset of the processed flags against a disk that dies or fails: killed at any call, the
// exhibitors hold every flag as before or every flag reset (never a mix); a write that fails
// puts every flag back at once and says so, naming the table.
#include "pickupcards/pickupcards.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::appendRecord;
using testsupport::RecordingConsole;
using testsupport::RunCase;

const RunCase kFlagCases[] = {
    {"ProcessedFlagsReset",
     {kInzArea},
     [](App& app) {
         ASSERT_TRUE(openShowTable(app, kInzArea, false, 0).ok());
         for (const char* code : {"    1", "    2", "    3"}) {
             appendRecord(app, kInzArea, {{"INZCD", code}, {"NAAM", "Inzender"}, {"VERWERKT", "J"}});
         }
     },
     [](App& app) { ASSERT_TRUE(openShowTable(app, kInzArea, false, 0).ok()); },
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.keys({Key::Enter});
         (void)resetProcessedFlags(app);
     },
     "Het kenmerk 'verwerkt' van de inzenders is niet opgeslagen in het bestand Inzenders"},
};

class PickupFlagRuns : public testsupport::RunTrial {};

TEST_P(PickupFlagRuns, KilledAtAnyCallTheFlagsAreAsBeforeOrAllReset) { killedAtEveryCall(); }
TEST_P(PickupFlagRuns, AFailedWritePutsEveryFlagBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Runs, PickupFlagRuns, ::testing::ValuesIn(kFlagCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
