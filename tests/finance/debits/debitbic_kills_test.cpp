// The BIC fill against a disk that dies or fails: killed at any call, the members hold every
// BIC as before the fill or as filled (never a mix); a write that fails puts every BIC back at
// once and says so, naming the table.
#include "finance/debits/debitscreens.hpp"
#include "finance/finance.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::appendRecord;
using testsupport::RecordingConsole;
using testsupport::RunCase;

void fillMembersWithoutBic(App& app) {
    for (int n : {kInzArea, kFinArea}) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    appendRecord(app, kInzArea, {{"INZCD", "    1"}, {"NAAM", "Lid"}, {"BGNR", "NL91ABNA0417164300"}});
    appendRecord(app, kInzArea, {{"INZCD", "    2"}, {"NAAM", "Lid"}, {"BGNR", "BE68539007547034"}});
    appendRecord(app, kInzArea, {{"INZCD", "    3"}, {"NAAM", "Lid"}, {"BGNR", "NL69RABO0123456789"}});
}

const RunCase kBicFillCases[] = {
    {"BicFill",
     {kInzArea},
     fillMembersWithoutBic,
     [](App& app) {
         ASSERT_TRUE(GRBaOpenDbf(app));
     },
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.type("J");
         con.keys({Key::Enter, 'J', Key::Enter});
         GRBacae(app);
     },
     "Invullen BIC is afgebroken; de BIC is bij geen enkele inzender ingevuld in het bestand Inzenders"},
};

class DebitBicFill : public testsupport::RunTrial {};

TEST_P(DebitBicFill, KilledAtAnyCallTheMembersHoldTheBicsFromBeforeOrAfter) { killedAtEveryCall(); }
TEST_P(DebitBicFill, AFailedWritePutsEveryBicBackAndSaysSo) { failedWriteIsUndoneAndTold(); }
TEST_P(DebitBicFill, BrokenOffItSaysHowFarAndChosenAgainEndsAsAWholeRun) { brokenOffAndChosenAgainEndsAsAWholeRun(); }

INSTANTIATE_TEST_SUITE_P(Runs, DebitBicFill, ::testing::ValuesIn(kBicFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
