// A prize of the base file given to a judge on the assignment form against a disk that dies or
// fails: the prize table holds the whole new row or none of it; a failed write is told, naming
// the table, and says the table is as it was.
#include "honourprizes/honourprizes.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::prizetest {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

void openForTheAssignment(App& app) {
    ASSERT_TRUE(EpOpenDbf(app));
    EPRelatie(app, 2);
}

const RunCase kAssignSaves[] = {
    {"PrizeGivenToAJudge",
     {kEpiArea},
     [](App& app) {
         openForTheAssignment(app);
         testsupport::appendRecord(app, kKeurmArea, {{"KEURMCD", "   1"}, {"NAAM", "Aarts"}});
         testsupport::appendRecord(app, kEpvArea, {{"EPCD", "   12 "}, {"NAAM", "Beste haan"}, {"MINPRED", "ZG"}, {"GROEPCD", "01"},
                                                   {"EPSOORT", "02"}, {"UITKEREN", "N"}, {"GELD", "N"}});
     },
     openForTheAssignment,
     [](App& app, RecordingConsole& con) {
         con.keys({Key::Enter});  // the notice at the start
         con.type("1");
         con.keys({Key::Enter, 'J'});  // judge 1, confirmed
         // Prize 12 with the description and prize the base file has, awarded by the judge
         // alone; the line is right.
         for (const char* typed : {"12", "", "", "J", "N"}) {
             con.type(typed);
             con.keys({Key::Enter});
         }
         con.keys({Key::PgDn, 'J', Key::Esc});
         EPba(app);
     },
     "De ereprijs 12 van keurmeester 1 is niet opgeslagen in het bestand"},
};

class AssignSaveRuns : public testsupport::RunTrial {};

TEST_P(AssignSaveRuns, KilledAtAnyCallTheRowIsWholeOrAbsent) { killedAtEveryCall(); }
TEST_P(AssignSaveRuns, AFailedWriteTakesTheRowBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Saves, AssignSaveRuns, ::testing::ValuesIn(kAssignSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::prizetest
