// Locks and appends between two workstations, re-indexing and reorganising a show with
// deleted records, and the entry numbers of CATCODE.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <vector>

#include "platform/console/keys.hpp"
#include "platform/console/scripted_backend.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "support/recording_console.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "showtables_fixture.hpp"

namespace zandor {
namespace {

using testing::ShowTest;
using testing::Workstation;

class TableServicesTest : public ShowTest {
protected:
    Workstation& second() {
        if (!other) other = std::make_unique<Workstation>(folder);
        return *other;
    }
    std::unique_ptr<Workstation> other;

    // Breeds appended in this physical order; the codes marked with '*' are then deleted.
    void breeds(std::initializer_list<const char*> codes) {
        open(3);
        for (const char* code : codes) {
            const bool deleted = code[0] == '*';
            append(3, {{"RASCD", std::string(code + (deleted ? 1 : 0))}, {"RAS", std::string("Ras ") + code}});
            if (deleted) {
                ASSERT_TRUE(LOCKRECORD(app(), app().db.area(3)));
                ASSERT_TRUE(app().db.area(3).deleteRecord().ok());
                DBUNLOCKALL(app());
            }
        }
        ASSERT_TRUE(VEILIG(app()));
    }

    // The codes of RAS in record order, deleted ones with a leading '*'.
    std::vector<std::string> physicalOrder() {
        std::vector<std::string> codes;
        Database& db = app().db;
        const bool hidden = db.deletedHidden();
        db.setDeletedHidden(false);
        WorkArea& ras = db.area(3);
        for (std::uint32_t r = 1; r <= ras.lastRec(); ++r) {
            EXPECT_TRUE(ras.goTo(r).ok());
            codes.push_back((ras.deleted() ? "*" : "") + AllTrim(ras.text("RASCD")));
        }
        db.setDeletedHidden(hidden);
        return codes;
    }
};

// Regression: several screens do not test TOEVOEGENRECORD and write the fields right after
// it. When the append failed, the record that was current before stayed current and was
// overwritten. Now a failed append leaves end of file, so those writes go nowhere.
TEST_F(TableServicesTest, FailedAppendLeavesNoTraceAndNothingCurrent) {
    open(3);
    append(3, {{"RASCD", std::string("030012")}});
    ASSERT_TRUE(app().db.area(3).goTop().ok());

    Workstation& ws2 = second();
    ASSERT_TRUE(openShowTable(ws2.app, 3, false, 0).ok());
    ASSERT_TRUE(LOCKFILE(ws2.app, ws2.app.db.area(3)));

    WorkArea& ras = app().db.area(3);
    EXPECT_FALSE(TOEVOEGENRECORD(app(), ras, 0));
    EXPECT_TRUE(ras.eof());                      // no record left current to overwrite
    EXPECT_EQ(ras.lastRec(), 1u);
    EXPECT_FALSE(ras.putText("RAS", "overschreven").ok());
    DBUNLOCKALL(ws2.app);

    EXPECT_TRUE(TOEVOEGENRECORD(app(), ras, 0));     // free again: the append works
    EXPECT_EQ(ras.lastRec(), 2u);
    EXPECT_TRUE(LOCKRECORD(app(), ras, 0));          // re-locking the own appended record
}

TEST_F(TableServicesTest, LocksBetweenTwoWorkstations) {
    open(9);
    append(9, {{"SPECCD", std::string("1398")}});
    ASSERT_TRUE(app().db.area(9).goTop().ok());
    Workstation& ws2 = second();
    ASSERT_TRUE(openShowTable(ws2.app, 9, false, 0).ok());
    ASSERT_TRUE(ws2.app.db.area(9).goTop().ok());
    WorkArea& spc = app().db.area(9);
    WorkArea& spc2 = ws2.app.db.area(9);

    ASSERT_TRUE(LOCKRECORD(app(), spc, 0));
    EXPECT_FALSE(LOCKRECORD(ws2.app, spc2, 0));  // no message: the caller decides
    ws2.con.keys({Key::Enter});                  // LOCKFILE tells the user itself
    EXPECT_FALSE(LOCKFILE(ws2.app, spc2, 0));
    EXPECT_EQ(ws2.con.pendingKeys(), 0u) << "the refusal was not shown";
    DBUNLOCKALL(app());
    EXPECT_TRUE(LOCKFILE(ws2.app, spc2, 0));
    EXPECT_FALSE(LOCKRECORD(app(), spc, 0));
    DBUNLOCKALL(ws2.app);

    ASSERT_TRUE(spc.goTo(2).ok());   // end of file: nothing to lock
    EXPECT_FALSE(LOCKRECORD(app(), spc, 0));
}

// The file locks of several tables: all taken, or, when one is held elsewhere, the ones taken
// let go of before the refusal is told (the guard fails a box under a lock), and a table locked
// by the caller before stays locked.
TEST_F(TableServicesTest, SeveralFileLocksAreAllTakenOrLetGoOfBeforeTheRefusalIsTold) {
    open(3);
    open(9);
    Workstation& ws2 = second();
    ASSERT_TRUE(openShowTable(ws2.app, 9, false, 0).ok());
    ASSERT_TRUE(LOCKFILE(ws2.app, ws2.app.db.area(9), 0));
    ws->con.keys({Key::Enter});  // the refusal
    EXPECT_FALSE(LOCKFILES(app(), {3, 9}, 0));
    EXPECT_EQ(ws->con.pendingKeys(), 0u) << "the refusal was not shown";
    EXPECT_TRUE(app().db.area(3).locksHeld().empty());
    DBUNLOCKALL(ws2.app);
    ASSERT_TRUE(LOCKFILE(app(), app().db.area(3), 0));
    EXPECT_TRUE(LOCKFILES(app(), {3, 9}, 0));
    EXPECT_TRUE(app().db.area(3).fileLocked() && app().db.area(9).fileLocked());
    DBUNLOCKALL(app());
}

// Locks and appends on a named area act on that area alone; a refused file lock names the
// table asked for, not another open one.
TEST_F(TableServicesTest, LocksAndAppendsOnANamedArea) {
    WorkArea& ras = open(3);
    WorkArea& spc = open(9);
    ASSERT_TRUE(appendRecord(app(), ras, 0).ok());
    EXPECT_EQ(ras.lastRec(), 1u);
    EXPECT_EQ(spc.lastRec(), 0u);
    EXPECT_TRUE(ras.isLocked(1));
    EXPECT_TRUE(TOEVOEGENRECORD(app(), ras, 0));
    EXPECT_TRUE(LOCKRECORD(app(), ras, 0));
    EXPECT_FALSE(LOCKRECORD(app(), spc, 0));  // end of file: nothing to lock
    DBUNLOCKALL(app());

    Workstation& ws2 = second();
    ASSERT_TRUE(openShowTable(ws2.app, 3, false, 0).ok());
    ASSERT_TRUE(LOCKFILE(ws2.app, ws2.app.db.area(3), 0));
    std::string screen;  // the refusal waits for a key: the screen it shows
    try {
        (void)LOCKFILE(app(), ras, 0);
    } catch (const ScriptExhausted& shown) {
        screen = shown.what();
    }
    EXPECT_NE(screen.find("Rassen"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Verenigingen"), std::string::npos) << screen;
}

// KeepView puts the order, the filter and the record of one area back; an area at end of
// file is at end of file again after appends.
TEST_F(TableServicesTest, KeepViewRestoresOrderFilterAndRecord) {
    breeds({"030012", "010001", "020005"});
    WorkArea& ras = app().db.area(3);
    ASSERT_TRUE(ras.setOrder(kNameOrder).ok());
    ras.setFilter({"RASCD <> '01'", [](const WorkArea& a) { return a.text("RASCD").rfind("01", 0) != 0; }});
    ASSERT_TRUE(ras.goTo(3).ok());
    open(9);
    {
        KeepView keep(ras);
        ras.clearFilter();
        ASSERT_TRUE(ras.setOrder(kCodeOrder).ok());
        EXPECT_TRUE(ras.seek("010001"));
    }
    EXPECT_TRUE(ras.inOrder(kNameOrder));
    EXPECT_EQ(ras.filterText(), "RASCD <> '01'");
    EXPECT_EQ(ras.recNo(), 3u);
    ASSERT_TRUE(ras.goTop().ok());
    EXPECT_NE(AllTrim(ras.text("RASCD")), "010001");  // the filter works again

    ASSERT_TRUE(ras.goTo(ras.lastRec() + 1).ok());
    {
        KeepView keep(ras);
        ASSERT_TRUE(appendRecord(app(), ras, 0).ok());
    }
    EXPECT_TRUE(ras.eof());
    DBUNLOCKALL(app());
}

TEST_F(TableServicesTest, NetfopenIsAnExclusiveFileLock) {
    const std::string file = folder + "lock.lck";
    EXPECT_TRUE(NETTESTFILE(app(), file));              // missing: free
    const int h = NETFOPEN(app(), file, true);
    ASSERT_GE(h, 0);
    EXPECT_LT(NETFOPEN(second().app, file, true), 0);
    EXPECT_FALSE(NETTESTFILE(second().app, file));      // in use by the other workstation
    FCLOSE(app(), h);
    EXPECT_TRUE(NETTESTFILE(second().app, file));
    const int h2 = NETFOPEN(second().app, file, true);
    EXPECT_GE(h2, 0);
    FCLOSE(second().app, h2);

    // A table that another workstation has open cannot be taken this way.
    ASSERT_TRUE(openShowTable(second().app, 3, false, 0).ok());
    EXPECT_LT(NETFOPEN(app(), DBFBESTAND(app(), 3), true), 0);
}

TEST_F(TableServicesTest, ReorganiseWritesCodeOrderAndKeepsDeletedRecords) {
    breeds({"030012", "*010001", "020005", "010002", "*030001"});
    ASSERT_TRUE(app().db.area(3).goTo(3).ok());      // the area stays open and positioned

    const Status s = reorganiseren(app(), 3);
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_EQ(physicalOrder(),
              (std::vector<std::string>{"*010001", "010002", "020005", "*030001", "030012"}));

    // Opened again as it was, and its indexes fit the new record numbers.
    WorkArea& ras = app().db.area(3);
    EXPECT_TRUE(ras.used());
    EXPECT_EQ(ras.orderCount(), 2);
    ASSERT_TRUE(ras.setOrder(kCodeOrder).ok());
    ASSERT_TRUE(ras.seek("020005"));
    EXPECT_EQ(ras.recNo(), 3u);
    ASSERT_TRUE(ras.setOrder(kNameOrder).ok());
    ASSERT_TRUE(ras.seek("03RAS 030012"));
    EXPECT_EQ(ras.recNo(), 5u);
    EXPECT_FALSE(std::filesystem::exists(showFolder() + "ras.reo"));

    // Every table of the show can be reorganised, those without index files too.
    for (int n = 1; n <= kCatCodeTable; ++n) {
        const Status each = reorganiseren(app(), n);
        EXPECT_TRUE(each.ok()) << n << ": " << each.message();
    }
}

TEST_F(TableServicesTest, OneTableCreatedInAnotherFolder) {
    const std::string data = folder + "DATA/";
    std::filesystem::create_directories(data);
    ASSERT_TRUE(SHOWCREATEDBF(app(), 28, false, data).ok());
    EXPECT_TRUE(std::filesystem::exists(data + "groep.dat"));
    EXPECT_FALSE(std::filesystem::exists(data + "groep1.i"));
    ASSERT_TRUE(app().db.use(80, data + "groep.dat", "GROEPNIEUW").ok());
    EXPECT_EQ(app().db.area(80).structure().size(), showTable(28)->fields.size());
    EXPECT_FALSE(SHOWCREATEDBF(app(), 33, false, data).ok());
}

TEST_F(TableServicesTest, ReindexRebuildsDamagedIndexesAndNamesTheTableOnFailure) {
    breeds({"030012", "*010001", "020005"});
    ASSERT_TRUE(app().db.closeAll().ok());
    // Damage both index files of RAS.
    for (int k = 1; k <= 2; ++k) std::filesystem::resize_file(DBFBESTAND(app(), 3, k), 100);

    ASSERT_TRUE(HERINDEXEREN(app(), kAllShowTables));
    WorkArea& ras = open(3);
    ASSERT_TRUE(ras.seek("020005"));
    EXPECT_EQ(ras.recNo(), 3u);

    // Another workstation has the table open: no exclusive use, and the table is named.
    ASSERT_TRUE(openShowTable(second().app, 3, false, 0).ok());
    const Status s = herindexeren(app(), 3);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.tableName(), "Rassen") << s.message();
    ws->con.keys({Key::Enter});
    EXPECT_FALSE(REORGANISEREN(app(), 3));
    EXPECT_EQ(ws->con.pendingKeys(), 0u);       // the user was told
    EXPECT_TRUE(app().db.area(3).used());           // own open given back after the failure
}

// The header counts one breed of three that the file and both index files hold (another
// program's write cut short): re-indexing refuses, saying so, and leaves every file as it is,
// as indexes built from the one record counted would drop the other two from every list.
TEST_F(TableServicesTest, ReindexRefusesWhereTheHeaderCountsFewerRecordsThanItsIndexesKnow) {
    breeds({"030012", "010001", "020005"});
    ASSERT_TRUE(app().db.closeAll().ok());
    const std::string table = DBFBESTAND(app(), 3);
    std::string bytes = INLEZENFILE(table);
    bytes[4] = 1;
    ASSERT_TRUE(SCHRIJFFILE(table, bytes));
    const std::vector<std::string> files = {table, DBFBESTAND(app(), 3, 1), DBFBESTAND(app(), 3, 2)};
    std::vector<std::string> before;
    for (const std::string& file : files) before.push_back(INLEZENFILE(file));

    const Status s = herindexeren(app(), 3);
    EXPECT_EQ(s.code(), TableErrc::countBehind) << s.message();
    EXPECT_NE(s.message().find("bevat er 3"), std::string::npos) << s.message();
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_TRUE(INLEZENFILE(files[i]) == before[i]) << files[i] << " changed";
}

// Regression: a show folder that cannot be written (a write-protected stick, a share without
// the right to write) was named rightly, but the user was advised to put back the show's last
// backup, though nothing is damaged.
TEST_F(TableServicesTest, AShowFolderThatCannotBeWrittenGetsNoAdviceToPutBackABackup) {
    testsupport::BasicStation<testsupport::RecordingConsole> ws2(folder);  // its boxes are kept
    testsupport::workOnShowT(ws2.app);
    ws2.con.keys({Key::Enter});
    const std::size_t logged = testsupport::readFile(SYSTEMFILE(app(), 7)).size();
    reportShowTableFailure(ws2.app, kFinArea, PosixIo::refusedOpen(EROFS, showFolder() + "fin.dat"));
    const std::string told = testsupport::readFile(SYSTEMFILE(app(), 7)).substr(logged);
    EXPECT_NE(told.find("alleen lezen (schrijfbeveiligd)"), std::string::npos) << told;
    EXPECT_TRUE(ws2.con.showed("is alleen te lezen"));
    EXPECT_FALSE(ws2.con.showed("backup"));
}

TEST_F(TableServicesTest, EntryNumbersFromCatcode) {
    WorkArea& code = open(kCatCodeTable);
    EXPECT_EQ(INVOERNUMMERCAT(app(), 1), "");       // not two records yet
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(TOEVOEGENRECORD(app(), code));
        ASSERT_TRUE(code.putText("NUMMER", "!!!").ok());
    }
    ASSERT_TRUE(LOCKFILE(app(), code));
    EXPECT_EQ(INVOERNUMMERCAT(app(), 1), "!!!\"");
    EXPECT_EQ(INVOERNUMMERCAT(app(), 1), "!!!#");
    DBUNLOCKALL(app());
    EXPECT_EQ(INVOERNUMMERCAT(app(), 1), "");       // without the caller's lock nothing is given

    // The counter carries from record 1 into record 2.
    ASSERT_TRUE(code.goTo(1).ok());
    ASSERT_TRUE(LOCKFILE(app(), code));
    ASSERT_TRUE(code.putText("NUMMER", "~~~").ok());
    EXPECT_EQ(INVOERNUMMERCAT(app(), 1), "\"!!!");
    ASSERT_TRUE(code.goTo(2).ok());
    EXPECT_EQ(code.text("NUMMER"), "!!\"");
    ASSERT_TRUE(code.goTo(1).ok());
    EXPECT_EQ(code.text("NUMMER"), "!!!");
    // A blank record reads as zero, never below "!!!".
    ASSERT_TRUE(code.putText("NUMMER", "").ok());
    ASSERT_TRUE(code.goTo(2).ok());
    ASSERT_TRUE(code.putText("NUMMER", "").ok());
    EXPECT_EQ(INVOERNUMMERCAT(app(), 1), "!!!\"");
    DBUNLOCKALL(app());
}

TEST_F(TableServicesTest, TwoWorkstationsNeverGetTheSameEntryNumber) {
    WorkArea& code = open(kCatCodeTable);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(TOEVOEGENRECORD(app(), code));
        ASSERT_TRUE(code.putText("NUMMER", "!!!").ok());
    }
    ASSERT_TRUE(VEILIG(app()));
    DBUNLOCKALL(app());
    Workstation& ws2 = second();
    ASSERT_TRUE(openShowTable(ws2.app, kCatCodeTable, false, 0).ok());

    std::set<std::string> given;
    for (int i = 0; i < 6; ++i) {
        App& turn = i % 2 == 0 ? app() : ws2.app;
        ASSERT_TRUE(LOCKFILE(turn, turn.db.area(kCatCodeTable)));
        const std::string number = INVOERNUMMERCAT(turn, 1);
        ASSERT_TRUE(VEILIG(turn));
        DBUNLOCKALL(turn);
        EXPECT_EQ(number.size(), 4u);
        EXPECT_TRUE(given.insert(number).second) << "given twice: " << number;
    }
}

}  // namespace
}  // namespace zandor
