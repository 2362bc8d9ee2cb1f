// Reorganising a table while other workstations work, and crashes at every step of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/console/console.hpp"
#include "platform/tables/heldfile.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/app/workfiles.hpp"
#include "platform/zandor/tablekit/activeshow.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "support/recording_console.hpp"
#include "support/scratch.hpp"
#include "showtables_fixture.hpp"

namespace zandor {
namespace {

using testing::Workstation;

// A workstation whose tables reach the disk through the fault-injecting door, on show T.
struct FaultyStation : testsupport::DoorStation<> {
    explicit FaultyStation(const std::string& folder) : DoorStation(folder) { testsupport::workOnShowT(app); }
};

constexpr int kBreeds = 3;  // RAS: two index files

// Breeds in this physical order; those marked '*' are deleted afterwards.
const std::vector<std::string> kStored = {"030012", "*010001", "020005", "010002", "*030001", "040007"};

std::vector<std::string> liveCodesSorted() {
    std::vector<std::string> codes;
    for (const auto& c : kStored)
        if (c[0] != '*') codes.push_back(c);
    std::sort(codes.begin(), codes.end());
    return codes;
}

// A program folder with show T holding only the breeds table, filled with kStored.
std::string preparedFolder() {
    const std::string folder = testsupport::uniqueFolder("reorganise");
    Workstation ws(folder);
    App& app = ws.app;
    EXPECT_TRUE(SHOWCREATEDBF(app, kBreeds, true, app.folders.showFolder('T')).ok());
    EXPECT_TRUE(openShowTable(app, kBreeds, false, 0).ok());
    WorkArea& ras = app.db.area(kBreeds);
    for (const auto& stored : kStored) {
        const bool deleted = stored[0] == '*';
        const std::string code = deleted ? stored.substr(1) : stored;
        EXPECT_TRUE(TOEVOEGENRECORD(app, ras));
        EXPECT_TRUE(ras.putText("RASCD", code).ok());
        EXPECT_TRUE(ras.putText("RAS", "Ras " + code).ok());
        if (deleted) {
            EXPECT_TRUE(ras.deleteRecord().ok());
        }
        EXPECT_TRUE(ras.commit().ok());
        DBUNLOCKALL(app);
    }
    return folder;
}

// Opens the breeds table as a workstation would and checks that every live breed is found by
// its code on the record that holds it, and that the code order walks them all in order.
void expectTableAndIndexesAgree(App& app) {
    const Status opened = openShowTable(app, kBreeds, false, 0);
    ASSERT_TRUE(opened.ok()) << opened.message();
    WorkArea& ras = app.db.area(kBreeds);
    for (const auto& code : liveCodesSorted()) {
        ASSERT_TRUE(ras.seek(code)) << code;
        EXPECT_EQ(AllTrim(ras.text("RASCD")), code);
        EXPECT_EQ(AllTrim(ras.text("RAS")), "Ras " + code);
    }
    EXPECT_FALSE(ras.seek("010001")) << "a deleted breed was found";
    std::vector<std::string> walked;
    for (Status s = ras.goTop(); s.ok() && !ras.eof(); s = ras.skip()) walked.push_back(AllTrim(ras.text("RASCD")));
    EXPECT_EQ(walked, liveCodesSorted());
    ASSERT_TRUE(ras.setOrder(kNameOrder).ok());
    ASSERT_TRUE(ras.seek("04RAS 040007"));
    EXPECT_EQ(AllTrim(ras.text("RASCD")), "040007");
    (void)app.db.closeAll();
}

std::string workFileOf(App& app) { return reorganiseWorkFile(DBFBESTAND(app, kBreeds)); }

// Regression: a crash between the rename of the rewritten table and the removal of the old
// index files left indexes pointing at the old record numbers (a search for one code opened
// another record). Now the old index files go before the rename and the new ones are built
// while the table is still held, so a crash at any step leaves indexes that fit the table or
// none. The crash is the Nth disk call failing, and every call after it.
TEST(Reorganise, ACrashAtAnyStepLeavesEveryRecordFoundByItsCode) {
    std::uint64_t calls = 0;
    {
        FaultyStation counting(preparedFolder());
        const Status s = reorganiseren(counting.app, kBreeds);
        ASSERT_TRUE(s.ok()) << s.message();
        calls = counting.io.calls();
        ASSERT_GT(calls, 10u);
    }
    for (std::uint64_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE("crash at disk call " + std::to_string(n) + " of " + std::to_string(calls));
        const std::string folder = preparedFolder();
        {
            FaultyStation crashing(folder);
            crashing.io.failAt(n);
            EXPECT_FALSE(reorganiseren(crashing.app, kBreeds).ok());
        }
        Workstation after(folder);
        expectTableAndIndexesAgree(after.app);
        if (::testing::Test::HasFatalFailure()) return;

        // The work file a crash left behind goes at the next reorganise, which then works.
        const Status again = reorganiseren(after.app, kBreeds);
        ASSERT_TRUE(again.ok()) << again.message();
        EXPECT_FALSE(std::filesystem::exists(workFileOf(after.app)));
        expectTableAndIndexesAgree(after.app);
    }
}

// Regression: the indexes that reorganising found not in order and built anew were told by the
// table's file name ("Van het bestand ras.dat ..."): its open had no caption. They are told by
// the table's name.
TEST(Reorganise, TheIndexesItFindsNotInOrderAreToldByTheTablesName) {
    testsupport::BasicStation<testsupport::RecordingConsole> ws(preparedFolder());
    testsupport::workOnShowT(ws.app);
    // The code order's index file holds the name order, as another tool may leave it.
    ASSERT_TRUE(SCHRIJFFILE(DBFBESTAND(ws.app, kBreeds, 1), INLEZENFILE(DBFBESTAND(ws.app, kBreeds, 2))));
    ws.con.keys({Key::Enter});  // the notice
    const Status s = reorganiseren(ws.app, kBreeds);
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_TRUE(ws.con.showed("Van het bestand Rassen was een index niet in orde")) << ws.con.snapshot();
    EXPECT_FALSE(ws.con.showed(schemaFileName(kBreeds)));
    expectTableAndIndexesAgree(ws.app);
}

// Regression: reorganising closed the table (dropping its exclusive lock) before renaming the
// rewritten file over it; a workstation that opened the table in that gap wrote to the old
// file, and everything it saved vanished. Now no workstation gets the table from the moment
// of the swap until the reorganise is done, and what it saves afterwards stays.
TEST(Reorganise, NoWorkstationOpensTheTableDuringTheSwap) {
    const std::string folder = preparedFolder();
    Workstation other(folder);
    FaultyStation reorganising(folder);
    bool swapping = false;
    int refusals = 0;
    reorganising.io.onCall([&](std::string_view call, const std::string& path) {
        if (call == "rename" && path == DBFBESTAND(other.app, kBreeds)) swapping = true;
        if (!swapping) return;
        const Status opened = openShowTable(other.app, kBreeds, false, 0);
        EXPECT_EQ(opened.code(), TableErrc::inUse) << call << ": " << opened.message();
        (void)other.app.db.closeAll();
        ++refusals;
    });
    const Status s = reorganiseren(reorganising.app, kBreeds);
    ASSERT_TRUE(s.ok()) << s.message();
    reorganising.io.onCall({});
    EXPECT_GT(refusals, 0) << "the swap was never seen";

    // Afterwards the other workstation saves a breed, and the next one finds it.
    ASSERT_TRUE(openShowTable(other.app, kBreeds, false, 0).ok());
    ASSERT_TRUE(TOEVOEGENRECORD(other.app, other.app.db.area(kBreeds)));
    ASSERT_TRUE(other.app.db.area(kBreeds).putText("RASCD", "050001").ok());
    ASSERT_TRUE(VEILIG(other.app));
    DBUNLOCKALL(other.app);
    Workstation third(folder);
    ASSERT_TRUE(openShowTable(third.app, kBreeds, false, 0).ok());
    EXPECT_TRUE(third.app.db.area(kBreeds).seek("050001"));
}

// A crash left a work file behind: opening the show removes it, but not the work file of a
// reorganise that another workstation is running at that moment.
TEST(Reorganise, LeftOverWorkFilesGoWhenTheShowIsOpened) {
    const std::string folder = preparedFolder();
    Workstation ws(folder);
    const std::string left = workFileOf(ws.app);
    ASSERT_TRUE(ws.app.db.create(left, showTable(kBreeds)->fields).ok());
    const std::string busy = reorganiseWorkFile(ws.app.folders.showFolder('T') + "groep.dat");
    ASSERT_TRUE(ws.app.db.create(busy, showTable(kBreeds)->fields).ok());
    Workstation running(folder);
    ASSERT_TRUE(running.app.db.use(1, busy, "", {.exclusive = true}).ok());

    activateShow(ws.app, 'T');
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(busy));
}

// Regression: an index build killed in the middle left its sort file (as large as the keys of
// the table, 763 kB for the mutations) in the show folder until the next build of that index.
// Opening the show, or the table, removes it now; the sort file of a build that another
// workstation runs at that moment (it holds the file) stays.
TEST(Reorganise, TheSortFileOfAKilledIndexBuildGoesAtTheNextOpen) {
    const std::string folder = preparedFolder();
    Workstation ws(folder);
    const std::string show = ws.app.folders.showFolder('T');
    const std::string left = show + schemaFileName(kBreeds, 1) + ".srt";
    const std::string busy = show + schemaFileName(kBreeds, 2) + ".srt";
    testsupport::writeFile(left, std::string(4096, 'k'));
    PosixIo building;  // another workstation's build, holding its sort file
    const Result<FileHandle> held = createHeldFile(building, busy);
    ASSERT_TRUE(held.ok()) << held.status().message();

    activateShow(ws.app, 'T');
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(busy));
    // Left again while the show is open: opening the table removes it.
    testsupport::writeFile(left, std::string(4096, 'k'));
    ASSERT_TRUE(openShowTable(ws.app, kBreeds, false, 0).ok());
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(busy));
    building.close(held.value());
}

// A run left half done on the table is rolled back before the table is rewritten: its journal
// names records by number, which the rewrite changes, so that a rollback afterwards would put
// the old records over others.
TEST(Reorganise, ARunLeftHalfDoneIsRolledBackFirst) {
    const std::string folder = preparedFolder();
    {
        FaultyStation dying(folder);
        ASSERT_TRUE(openShowTable(dying.app, kBreeds, false, 0).ok());
        ShowRun run(dying.app, "Proef");
        ASSERT_TRUE(run.began().ok());
        WorkArea& ras = dying.app.db.area(kBreeds);
        ASSERT_TRUE(ras.lockFile(0).ok());
        for (std::uint32_t r = 1; r <= ras.lastRec(); ++r) {
            ASSERT_TRUE(ras.goTo(r).ok());
            ASSERT_TRUE(ras.putText("RASCD", "99" + Right(ras.text("RASCD"), 4)).ok());
        }
        ASSERT_TRUE(ras.commit().ok());
        dying.io.failAt(dying.io.calls() + 1);  // the workstation dies before the run ends
        EXPECT_FALSE(run.finish(Status()).ok());
    }
    Workstation ws(folder);
    ws.con.keys({Key::Enter});  // the run undone
    const Status s = reorganiseren(ws.app, kBreeds);
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_EQ(ws.con.pendingKeys(), 0u);
    EXPECT_NE(testsupport::readFile(SYSTEMFILE(ws.app, 7)).find("De bewerking \"Proef (gebruiker 9)\" is niet afgemaakt"),
              std::string::npos);
    for (const auto& f : std::filesystem::directory_iterator(ws.app.folders.showFolder('T')))
        EXPECT_NE(f.path().extension(), ".jnl");
    expectTableAndIndexesAgree(ws.app);
}

}  // namespace
}  // namespace zandor
