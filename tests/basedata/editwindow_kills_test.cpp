// A new code saved in the record edit window against a disk that dies or fails: the table holds
// the whole new record or none of it; a failed write is told, naming the table, and says the
// table is as it was.
#include "platform/zandor/screenkit/editwindow.hpp"
#include "platform/zandor/screenkit/editwindow_layouts.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::basedatatest {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

void openBreeds(App& app) { ASSERT_TRUE(openShowTable(app, kRasArea, false, 0).ok()); }

const RunCase kWindowSaves[] = {
    {"NewBreedInTheWindow",
     {kRasArea},
     [](App& app) {
         openBreeds(app);
         testsupport::appendRecord(app, kRasArea, {{"RASCD", "01   3"}, {"RAS", "Eerder"}});
     },
     openBreeds,
     [](App& app, RecordingConsole& con) {
         for (const char* typed : {"1", "12", "Barnevelder"}) {
             con.type(typed);
             con.keys({Key::Enter});
         }
         con.keys({Key::PgDn, 'J', Key::Esc, Key::Esc});
         (void)OHinVenster(app, app.db.area(kRasArea), editwindow::codeTableWindows);
     },
     "De code 01  12 is niet opgeslagen in het bestand"},
};

class WindowSaveRuns : public testsupport::RunTrial {};

TEST_P(WindowSaveRuns, KilledAtAnyCallTheRecordIsWholeOrAbsent) { killedAtEveryCall(); }
TEST_P(WindowSaveRuns, AFailedWriteTakesTheRecordBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Saves, WindowSaveRuns, ::testing::ValuesIn(kWindowSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::basedatatest
