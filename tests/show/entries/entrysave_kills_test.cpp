// Saving a new entry against a disk that dies or fails: the catalogue holds the whole entry or
// none of it, never a blank or half-written record; a failed write is told, naming the table,
// and says the entry is as it was.
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/sales.hpp"
#include "show/entries/entrysave.hpp"
#include "show/tables/showtables.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"
#include "entry_fixture.hpp"

namespace zandor::showtest {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

// Regression: a write that failed after the append left the blank entry behind when its
// clean-up delete failed as well (the delete's result was cast away), and the user heard only
// that the entry was not stored. The save now goes through the run journal.
const RunCase kEntrySaves[] = {
    {"NewEntry",
     {kCatArea, kCatCodeArea},
     [](App& app) {
         ASSERT_TRUE(openEntryTables(app).ok());
         testsupport::appendRecord(app, kInzArea, {{"INZCD", "    1"}, {"NAAM", "Jansen, P."}});
     },
     [](App& app) { ASSERT_TRUE(openEntryTables(app).ok()); },
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.keys({Key::Enter, Key::Enter});  // for the messages
         EntryRow row = goodRow();
         EntrySales sales;
         (void)saveEntry(app, row, sales, EntrySave{EntryMode::invoeren});
     },
     "De inschrijving is niet bewaard."},
};

class EntrySaveRuns : public testsupport::RunTrial {};

TEST_P(EntrySaveRuns, KilledAtAnyCallTheEntryIsWholeOrAbsent) { killedAtEveryCall(); }
TEST_P(EntrySaveRuns, AFailedWriteTakesTheEntryBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Runs, EntrySaveRuns, ::testing::ValuesIn(kEntrySaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::showtest
