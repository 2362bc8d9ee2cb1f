// The restore against a disk that dies or fails: killed at any call, the show opened again
// holds every table as before the restore or as restored, every index agreeing with its table;
// a write that fails leaves the show as it was and says so.
#include <filesystem>

#include "backup/backup.hpp"
#include "backup/backupscreens.hpp"
#include "platform/docs/zip.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::appendRecord;
using testsupport::RecordingConsole;
using testsupport::RunCase;

std::string killStick(const App& app) { return app.folders.cMapMain + "stick/"; }

void fillAndBackUp(App& app) {
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
    for (int n : {kInzArea, kFinArea, kMutArea}) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    appendRecord(app, kInzArea, {{"INZCD", "    1"}, {"NAAM", "Jansen"}});
    appendRecord(app, kFinArea, {{"INZCD", "    1"}, {"TOTAAL", "30.00"}});
    appendRecord(app, kMutArea, {{"REKNR", "1000"}, {"OMSCHR", "Kas"}});
    DBCLOSEALL(app);
    const std::string stick = killStick(app);
    std::filesystem::create_directories(stick);
    ASSERT_TRUE(Tl_ZipCreate(backupZipFile(stick, 'T'), showDataFiles(app.folders.cMapDataShow), false));
    ASSERT_TRUE(SCHRIJFFILE(backupInfoFile(stick), "15-12-26 17:00:00"));
    // The work after the backup, which the restore undoes.
    for (int n : {kInzArea, kFinArea, kMutArea}) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    appendRecord(app, kInzArea, {{"INZCD", "    2"}, {"NAAM", "Pietersen"}});
    appendRecord(app, kFinArea, {{"INZCD", "    2"}, {"TOTAAL", "12.00"}});
    appendRecord(app, kMutArea, {{"REKNR", "1010"}, {"OMSCHR", "Bank"}});
}

const RunCase kRestoreCases[] = {
    {"Restore",
     {kFinArea, kLastShowTable},
     fillAndBackUp,
     [](App&) {},
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.type(killStick(app));
         con.keys({Key::Enter});
         con.type("JJJgeheim");
         con.keys({Key::Enter, Key::Enter});
         con.type("JJ");
         // The fees only (and the last table, which always goes back): a short run to kill.
         for (const char* answer : {"N", "J", "N", "N", "N"}) {
             con.type(answer);
             con.keys({Key::Enter});
         }
         con.type("JJJ");
         con.keys({Key::Enter, Key::Enter, Key::Enter});
         Backupb(app);
     },
     "Het terugzetten van de show is mislukt."},
};

class RestoreRuns : public testsupport::RunTrial {};

TEST_P(RestoreRuns, KilledAtAnyCallTheShowIsAsBeforeOrRestored) { killedAtEveryCall(); }
TEST_P(RestoreRuns, AFailedWriteLeavesTheShowAsItWasAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Runs, RestoreRuns, ::testing::ValuesIn(kRestoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
