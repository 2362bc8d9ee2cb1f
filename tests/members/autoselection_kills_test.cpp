// The automatic selection against a disk that dies or fails: killed at any call every person
// holds his mark and stamp from before the run or from after it, never a mix; a write that
// fails puts every mark back at once and says so, naming the table.
#include "members/members.hpp"
#include "members/selectionruns.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::memberstest {
namespace {

void fillForSelection(App& app) {
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
    ASSERT_TRUE(VPOpenDbf(app));
    const char* rows[][3] = {{"    1", "J", "N"}, {"    2", "N", "J"}, {"    3", "J", " "}};
    for (const auto& row : rows) {
        testsupport::appendRecord(app, kInzArea, {{"INZCD", row[0]}, {"NAAM", "Lid"}, {"JAAR0", row[1]},
                                                  {"SELECTVP", row[2]}});
    }
}

const testsupport::RunCase kSelectionRun[] = {{
    "Overwrite",
    {kInzArea},
    fillForSelection,
    [](App& app) { ASSERT_TRUE(VPOpenDbf(app)); },
    [](App& app, testsupport::RecordingConsole& con) {
        con.keysOnlyForWaits();
        con.type("J");
        con.keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
        con.type("O");
        con.keys({Key::Enter});
        con.type("JJgeheim");
        con.keys({Key::Enter, Key::Enter, Key::Enter});
        Vpcaca(app, true);
    },
    "De automatische selectie is niet opgeslagen in het bestand Inzenders",
}};

class SelectionRun : public testsupport::RunTrial {};

TEST_P(SelectionRun, KilledAtAnyCallEveryMarkIsNewOrOld) { killedAtEveryCall(); }
TEST_P(SelectionRun, AFailedWritePutsEveryMarkBackAndSaysSo) { failedWriteIsUndoneAndTold(); }
TEST_P(SelectionRun, BrokenOffItSaysHowFarAndChosenAgainEndsAsAWholeRun) { brokenOffAndChosenAgainEndsAsAWholeRun(); }

INSTANTIATE_TEST_SUITE_P(Members, SelectionRun, ::testing::ValuesIn(kSelectionRun),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::memberstest
