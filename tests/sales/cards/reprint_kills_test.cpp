// Setting every card back to be printed again against a disk that dies or fails: the sales
// table holds every mark as before or every mark set back, never a mix; a failed write puts
// every mark back and says so, naming the table.
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/cards/salecards.hpp"
#include "sales/sales.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::salestest {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

const RunCase kReprintRuns[] = {
    {"AllSetBack",
     {kVrkArea},
     [](App& app) {
         ASSERT_TRUE(openShowTable(app, kVrkArea, false, 0).ok());
         for (const char* key : {"   1", "   2", "   3"})
             testsupport::appendRecord(app, kVrkArea, {{"SAMEN", key}, {"SAMEN1", key}, {"STATUSAFD", "J"}});
     },
     [](App& app) {
         ASSERT_TRUE(openSalesTables(app));
     },
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.keys({'J', 'J', Key::Enter, Key::Enter});  // both questions, the messages
         tthvac(app);
     },
     "De afdrukstatus van de verkoopkaart is niet opgeslagen in het bestand Verkoop"},
};

class ReprintRuns : public testsupport::RunTrial {};

TEST_P(ReprintRuns, KilledAtAnyCallTheMarksAreAllAsBeforeOrAllSetBack) { killedAtEveryCall(); }
TEST_P(ReprintRuns, AFailedWritePutsEveryMarkBackAndSaysSo) { failedWriteIsUndoneAndTold(); }
TEST_P(ReprintRuns, BrokenOffItSaysHowFarAndChosenAgainEndsAsAWholeRun) { brokenOffAndChosenAgainEndsAsAWholeRun(); }

INSTANTIATE_TEST_SUITE_P(Runs, ReprintRuns, ::testing::ValuesIn(kReprintRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::salestest
