// A new code saved on the code form against a disk that dies or fails: the table holds the
// whole new record or none of it; a failed write is told, naming the table, and says the
// table is as it was.
#include "basedata/screens.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::basedatatest {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

void openJudges(App& app) {
    ASSERT_TRUE(openShowTable(app, kKeurmArea, false, 0).ok());
    app.db.area(kKeurmArea).useOrder(kCodeOrder);
}

// Regression: the append, the values and the stamp were separate writes without a journal: a
// killed program could leave a blank or half-written code behind.
const RunCase kCodeSaves[] = {
    {"NewJudge",
     {kKeurmArea},
     [](App& app) {
         openJudges(app);
         testsupport::appendRecord(app, kKeurmArea, {{"KEURMCD", " 140"}, {"NAAM", "Eerder"}});
     },
     openJudges,
     [](App& app, RecordingConsole& con) {
         con.type("150");
         con.keys({Key::Enter});
         con.type("Jansen");
         con.keys({Key::PgDn, 'J', Key::Esc});
         (void)OHaEdit(app, app.db.area(kKeurmArea), CodeFormMode::invoeren);
     },
     "De code 150 is niet opgeslagen in het bestand"},
};

class CodeSaveRuns : public testsupport::RunTrial {};

TEST_P(CodeSaveRuns, KilledAtAnyCallTheCodeIsWholeOrAbsent) { killedAtEveryCall(); }
TEST_P(CodeSaveRuns, AFailedWriteTakesTheCodeBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Saves, CodeSaveRuns, ::testing::ValuesIn(kCodeSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::basedatatest
