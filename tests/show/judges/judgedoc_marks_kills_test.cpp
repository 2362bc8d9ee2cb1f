// The marks of the judges labelled against a disk that dies: killed at any call, the judges
// table holds every mark as before the run or as after it, never a mix.
#include "platform/zandor/tablekit/tableareas.hpp"
#include "show/judges/judgedocs.hpp"
#include "show/judges/judges.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::appendRecord;
using testsupport::RecordingConsole;
using testsupport::RunCase;

void fillJudgesAndEntries(App& app) {
    ASSERT_TRUE(TTeOpen(app));
    for (int j = 1; j <= 6; ++j)
        appendRecord(app, kKeurmArea, {{"KEURMCD", PADLEFT(std::to_string(j), 4)}, {"NAAM", "Keurmeester, " + std::to_string(j)},
                                       {"SYSSELECT", j % 2 == 0 ? "J" : "N"}});
    for (int e = 1; e <= 4; ++e)
        appendRecord(app, kCatArea, {{"INZCD", "    1"}, {"RASCD", e == 4 ? "03   1" : "01   1"},
                                     {"KOOI", PADLEFT(std::to_string(100 + e), 5) + " "},
                                     {"KEURMCD", PADLEFT(std::to_string(e), 4)}});
}

const RunCase kMarkRunCases[] = {
    {"Labels",
     {kKeurmArea},
     fillJudgesAndEntries,
     [](App& app) {
         ASSERT_TRUE(TTeOpen(app));
         app.user.m_DefaultGroepen = "01";
     },
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.keys({Key::PgDn, 'J', Key::Enter, Key::Enter});
         TTedw(app);
     },
     "De markering van de keurmeesters"},
};

class JudgeMarkRuns : public testsupport::RunTrial {};

TEST_P(JudgeMarkRuns, KilledAtAnyCallTheJudgesHoldTheMarksFromBeforeOrAfter) { killedAtEveryCall(); }

INSTANTIATE_TEST_SUITE_P(Runs, JudgeMarkRuns, ::testing::ValuesIn(kMarkRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
