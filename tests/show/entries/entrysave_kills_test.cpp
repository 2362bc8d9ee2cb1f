// Saving an entry, and the fee record of the entry screen, against a disk that dies or fails:
// the tables hold the whole save or none of it (the entry with its number, the exhibitor's
// counters and the sale records), never a blank or half-written record; a failed write is told,
// naming the table, and says the tables are as they were.
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/sales.hpp"
#include "platform/zandor/app/users.hpp"
#include "show/entries/entryfees.hpp"
#include "show/entries/entrysave.hpp"
#include "show/tables/showtables.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"
#include "entry_fixture.hpp"

namespace zandor::showtest {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

// An entry of exhibitor 1 saved as the screen saves it: for sale at 25 euros when `forSale`.
bool saveNewEntry(App& app, bool forSale) {
    EntryRow row = goodRow();
    if (forSale) {
        row.forSale = "J";
        row.price = Money::euros(25);
    }
    EntrySales sales;
    return saveEntry(app, row, sales, EntrySave{EntryMode::invoeren});
}

void startSave(RecordingConsole& con, const std::function<void()>& save) {
    con.keysOnlyForWaits();
    con.keys({Key::Enter, Key::Enter});  // for the messages
    save();
}

void fillExhibitor(App& app) {
    ASSERT_TRUE(openEntryTables(app).ok());
    testsupport::appendRecord(app, kInzArea, {{"INZCD", "    1"}, {"NAAM", "Jansen, P."}});
}

void openForEntries(App& app) { ASSERT_TRUE(openEntryTables(app).ok()); }

// Regression: a write that failed after the append left the blank entry behind when its
// clean-up delete failed as well (the delete's result was cast away), and the user heard only
// that the entry was not stored. Regression: the exhibitor's counters and the sale record were
// written after the entry's own journal had committed, so a kill between them left counts that
// disagreed with the entries they count, or an entry for sale without its sale record.
const RunCase kEntrySaves[] = {
    {"NewEntry",
     {kCatArea, kCatCodeArea, kInzArea, kVrkArea},
     fillExhibitor,
     openForEntries,
     [](App& app, RecordingConsole& con) {
         startSave(con, [&app] { (void)saveNewEntry(app, false); });
     },
     "De inschrijving van inzender 1 (ras "},
    {"NewEntryForSale",
     {kCatArea, kCatCodeArea, kInzArea, kVrkArea},
     [](App& app) {
         fillExhibitor(app);
         ASSERT_TRUE(saveNewEntry(app, false));
     },
     openForEntries,
     [](App& app, RecordingConsole& con) { startSave(con, [&app] { (void)saveNewEntry(app, true); }); },
     "De inschrijving van inzender 1 (ras "},
    {"AnimalGroupChanged",
     {kCatArea, kCatCodeArea, kInzArea, kVrkArea},
     [](App& app) {
         fillExhibitor(app);
         ASSERT_TRUE(saveNewEntry(app, false));
     },
     openForEntries,
     [](App& app, RecordingConsole& con) {
         startSave(con, [&app] {
             (void)app.db.area(kCatArea).goTo(1);
             EntryRow row = entryFromRecord(app.db.area(kCatArea));
             const std::string oldGroup = row.animalGroup;
             row.animalGroup = "1";
             normaliseEntryRow(row);
             EntrySales sales;
             (void)saveEntry(app, row, sales, EntrySave{EntryMode::wijzigen, 1, oldGroup});
         });
     },
     "De inschrijving van inzender 1 (ras "},
    {"NoLongerForSale",
     {kCatArea, kCatCodeArea, kInzArea, kVrkArea},
     [](App& app) {
         fillExhibitor(app);
         ASSERT_TRUE(saveNewEntry(app, true));
     },
     openForEntries,
     [](App& app, RecordingConsole& con) {
         startSave(con, [&app] {
             (void)app.db.area(kCatArea).goTo(1);
             EntryRow row = entryFromRecord(app.db.area(kCatArea));
             row.forSale = "N";
             normaliseEntryRow(row);
             EntrySales sales;
             sales.oud.forSale = "J";
             (void)saveEntry(app, row, sales, EntrySave{EntryMode::wijzigen, 1, row.animalGroup});
         });
     },
     "De inschrijving van inzender 1 (ras "},
};

// The fee record of the entry screen's fee panel, a record of its own added with more than
// one write.
const RunCase kFeePanelSaves[] = {
    {"NewFeeRecordOfTheEntryScreen",
     {kFinArea},
     [](App& app) {
         fillExhibitor(app);
         ASSERT_TRUE(setFinanceRights(app, false));  // finance open to every user
     },
     [](App& app) {
         openForEntries(app);
         (void)app.db.area(kInzArea).goTo(1);
     },
     [](App& app, RecordingConsole& con) {
         for (const char* typed : {"12.50", "3", "4"}) {
             con.type(typed);
             con.keys({Key::Enter});
         }
         con.keys({'J', Key::Esc});
         TTbaFinancieel(app);
     },
     "Het inschrijfgeld is niet bewaard in het bestand Inschrijfgelden."},
};

class EntrySaveRuns : public testsupport::RunTrial {};

TEST_P(EntrySaveRuns, KilledAtAnyCallTheSaveIsWholeOrAbsent) { killedAtEveryCall(); }
TEST_P(EntrySaveRuns, AFailedWriteTakesTheSaveBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Runs, EntrySaveRuns, ::testing::ValuesIn(kEntrySaves),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(FeePanel, EntrySaveRuns, ::testing::ValuesIn(kFeePanelSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::showtest
