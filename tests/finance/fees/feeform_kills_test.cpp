// A new fee record saved on the fee form against a disk that dies or fails: the fee table holds
// the whole record or none of it; a failed write is told, naming the table, and says the table
// is as it was.
#include "finance/finance.hpp"
#include "finance/fees/feescreens.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

void openFeeTables(App& app) {
    ASSERT_TRUE(GRBaOpenDbf(app));
    ASSERT_TRUE(app.db.area(kFinArea)
                    .setRelation(kInzArea, [](const WorkArea& f) { return f.text("INZCD"); }, "FIN->inzcd")
                    .ok());
}

// Regression: the append, the columns and the stamp were separate writes without a journal: a
// killed program could leave a blank fee record behind.
const RunCase kFeeSaves[] = {
    {"NewFeeRecord",
     {kFinArea},
     [](App& app) {
         openFeeTables(app);
         testsupport::appendRecord(app, kInzArea, {{"INZCD", "   12"}, {"NAAM", "Jansen, P."}});
     },
     openFeeTables,
     [](App& app, RecordingConsole& con) {
         for (const char* typed : {"12", "7"}) {
             con.type(typed);
             con.keys({Key::Enter});
         }
         con.keys({Key::PgDn});
         con.type("J");
         con.keys({Key::Esc});
         GRBaaa(app);
     },
     "Het inschrijfgeld van inzender 12 is niet opgeslagen in het bestand"},
};

class FeeSaveRuns : public testsupport::RunTrial {};

TEST_P(FeeSaveRuns, KilledAtAnyCallTheFeeRecordIsWholeOrAbsent) { killedAtEveryCall(); }
TEST_P(FeeSaveRuns, AFailedWriteTakesTheFeeRecordBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Saves, FeeSaveRuns, ::testing::ValuesIn(kFeeSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
