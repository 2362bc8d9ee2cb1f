// The automatic selection against a disk that dies or fails: killed at any call, the fee table
// holds every item as before the selection or as selected (never a mix); a write that fails
// puts every item back at once and says so, naming the table.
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

void fillMandatesAndFees(App& app) {
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
    for (int n : {kInzArea, kFinArea, kSpcArea}) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    for (const char* code : {"    1", "    2", "    3"})
        appendRecord(app, kInzArea, {{"INZCD", code}, {"NAAM", "Lid"}, {"INCMACHT", "D"}, {"BGNR", "NL91ABNA0417164300"}});
    appendRecord(app, kFinArea, {{"INZCD", "    1"}, {"TOTAAL", "30.00"}, {"BEDRAG10", "20.00"}});
    appendRecord(app, kFinArea, {{"INZCD", "    2"}, {"TOTAAL", "12.00"}, {"BETAALD", "2.00"}, {"INCSTATUS", "XX"}});
    appendRecord(app, kFinArea, {{"INZCD", "    3"}, {"TOTAAL", "8.00"}});
}

const RunCase kDebitRunCases[] = {
    {"AutomaticSelection",
     {kFinArea},
     fillMandatesAndFees,
     [](App& app) {
         ASSERT_TRUE(GRBaOpenDbf(app));
         ASSERT_TRUE(app.db.area(kFinArea)
                         .setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->inzcd")
                         .ok());
     },
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         for (const char* f : {"A", "A", "A"}) {
             con.type(f);
             con.keys({Key::Enter});
         }
         con.type("Jgeheim");
         con.keys({Key::Enter, Key::Enter, Key::Enter});
         GRBacaa(app);
     },
     "Automatisch selecteren voor incasso is afgebroken; de incassoposten zijn niet geselecteerd in het bestand "
     "Inschrijfgelden"},
};

class DebitRuns : public testsupport::RunTrial {};

TEST_P(DebitRuns, KilledAtAnyCallTheFeesHoldTheItemsFromBeforeOrAfter) { killedAtEveryCall(); }
TEST_P(DebitRuns, AFailedWritePutsEveryItemBackAndSaysSo) { failedWriteIsUndoneAndTold(); }
TEST_P(DebitRuns, BrokenOffItSaysHowFarAndChosenAgainEndsAsAWholeRun) { brokenOffAndChosenAgainEndsAsAWholeRun(); }

INSTANTIATE_TEST_SUITE_P(Runs, DebitRuns, ::testing::ValuesIn(kDebitRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
