// Locks between two workstations: two Database objects in this process, and a real second
// process.
#include <sys/wait.h>
#include <unistd.h>

#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

class Locks : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        Database maker;
        makeTable(maker, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    }
    WorkArea& openShared(Database& db) {
        EXPECT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
        EXPECT_TRUE(db.area(1).setOrderList({codeIndex(dir), nameIndex(dir)}).ok());
        return db.area(1);
    }
};

TEST_F(Locks, RecordAndFileLocksConflictBetweenWorkstations) {
    Database one, two;
    WorkArea& a = openShared(one);
    WorkArea& b = openShared(two);

    ASSERT_TRUE(a.lockRecord(1).ok());
    EXPECT_TRUE(a.lockRecord(1).ok());  // re-locking an own lock
    EXPECT_EQ(b.lockRecord(1).code(), TableErrc::locked);
    EXPECT_TRUE(b.lockRecord(2).ok());
    EXPECT_EQ(b.lockFile().code(), TableErrc::locked);
    EXPECT_EQ(a.lockFile().code(), TableErrc::locked);  // b holds record 2
    ASSERT_TRUE(two.unlockAll().ok());
    // A record lock of one's own does not stop one's file lock.
    ASSERT_TRUE(a.lockFile().ok());
    EXPECT_EQ(b.lockRecord(3).code(), TableErrc::locked);
    EXPECT_EQ(b.lockFile().code(), TableErrc::locked);
    EXPECT_TRUE(a.isLocked(3));
    ASSERT_TRUE(a.unlock().ok());
    EXPECT_FALSE(a.isLocked(1));
    EXPECT_TRUE(b.lockRecord(1).ok());
    EXPECT_TRUE(b.lockFile().ok());
}

// A refused append (another workstation holds the file lock) used to leave the indexes
// refusing every later change: it counted as a failed write. It changes nothing now.
TEST_F(Locks, AppendRefusedByAFileLockLeavesTheTableUsable) {
    Database one, two;
    WorkArea& a = openShared(one);
    WorkArea& b = openShared(two);
    ASSERT_TRUE(b.lockFile().ok());
    EXPECT_EQ(a.appendBlank().code(), TableErrc::locked);
    EXPECT_TRUE(a.eof());
    EXPECT_EQ(a.putText("CODE", "X").code(), TableErrc::noRecord);
    EXPECT_EQ(a.lastRec(), 3u);
    ASSERT_TRUE(two.unlockAll().ok());
    ASSERT_TRUE(a.appendBlank().ok());
    ASSERT_TRUE(a.putText("CODE", "X").ok());
    ASSERT_TRUE(a.unlock().ok());
    EXPECT_EQ(a.lastRec(), 4u);
    EXPECT_TRUE(b.seek("X"));
}

TEST_F(Locks, WritingASharedRecordNeedsItsLock) {
    Database one;
    WorkArea& a = openShared(one);
    ASSERT_TRUE(a.goTo(2).ok());
    EXPECT_EQ(a.putText("NAAM", "x").code(), TableErrc::notLocked);
    EXPECT_EQ(a.deleteRecord().code(), TableErrc::notLocked);
    ASSERT_TRUE(a.lockRecord(2).ok());
    EXPECT_TRUE(a.putText("NAAM", "x").ok());
    ASSERT_TRUE(a.goTo(3).ok());
    EXPECT_EQ(a.putText("NAAM", "y").code(), TableErrc::notLocked);
}

TEST_F(Locks, ExclusiveOpenKeepsOthersOut) {
    Database one, two;
    ASSERT_TRUE(one.use(1, file("show.dat"), "", {.exclusive = true}).ok());
    EXPECT_EQ(two.use(1, file("show.dat")).code(), TableErrc::inUse);
    EXPECT_EQ(two.use(1, file("show.dat"), "", {.exclusive = true}).code(), TableErrc::inUse);
    ASSERT_TRUE(one.closeArea(1).ok());
    ASSERT_TRUE(two.use(1, file("show.dat")).ok());
    EXPECT_EQ(one.use(1, file("show.dat"), "", {.exclusive = true}).code(), TableErrc::inUse);
    EXPECT_TRUE(one.use(1, file("show.dat")).ok());
    EXPECT_EQ(one.area(1).pack().code(), TableErrc::notExclusive);
    EXPECT_EQ(one.area(1).zap().code(), TableErrc::notExclusive);
}

TEST_F(Locks, WaitRetriesUntilTheSecondsHavePassed) {
    FaultyIo clock;  // never fails: only its pretend clock is used
    Database one, two(clock);
    WorkArea& a = openShared(one);
    WorkArea& b = openShared(two);
    ASSERT_TRUE(a.lockRecord(1).ok());
    const auto start = clock.now();
    EXPECT_EQ(b.lockRecord(1, 3).code(), TableErrc::locked);
    EXPECT_GE(clock.now() - start, std::chrono::seconds(3));
    EXPECT_LT(clock.now() - start, std::chrono::seconds(4));
    EXPECT_EQ(two.use(2, file("show.dat"), "EXCL", {.exclusive = true, .waitSeconds = 2}).code(), TableErrc::inUse);
}

TEST_F(Locks, InterleavedAppendsLoseNothingAndBothSeeAll) {
    Database one, two;
    WorkArea& a = openShared(one);
    WorkArea& b = openShared(two);
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(a.appendBlank().ok());
        ASSERT_TRUE(b.appendBlank().ok());
        EXPECT_NE(a.recNo(), b.recNo());
        ASSERT_TRUE(b.putText("CODE", "B" + std::to_string(i)).ok());
        ASSERT_TRUE(a.putText("CODE", "A" + std::to_string(i)).ok());
        ASSERT_TRUE(a.putText("NAAM", "naam a" + std::to_string(i)).ok());
        ASSERT_TRUE(one.unlockAll().ok());
        ASSERT_TRUE(two.unlockAll().ok());
    }
    EXPECT_EQ(a.lastRec(), 123u);
    EXPECT_EQ(b.lastRec(), 123u);
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(a.seek("B" + std::to_string(i)));  // written by the other workstation
        EXPECT_TRUE(b.seek("A" + std::to_string(i)));
        EXPECT_EQ(Trim(b.text("NAAM")), "naam a" + std::to_string(i));
    }
    // A changed key is seen by the other at once; the old key is gone.
    ASSERT_TRUE(a.seek("A7"));
    ASSERT_TRUE(a.lockRecord(a.recNo()).ok());
    ASSERT_TRUE(a.putText("CODE", "Z7").ok());
    ASSERT_TRUE(a.unlock().ok());
    EXPECT_FALSE(b.seek("A7"));
    EXPECT_TRUE(b.seek("Z7"));
    // Reopened, the index agrees with the table.
    ASSERT_TRUE(one.closeAll().ok());
    ASSERT_TRUE(two.closeAll().ok());
    Database three;
    WorkArea& c = openShared(three);
    int walked = 0;
    ASSERT_TRUE(c.goTop().ok());
    for (; !c.eof(); ++walked) ASSERT_TRUE(c.skip(1).ok());
    EXPECT_EQ(walked, 123);
}

TEST_F(Locks, OpeningAnIndexWaitsForTheKeysOfAnotherWorkstationsAppend) {
    auto counter = [&] { return get16(readFile(file("code.i")), 2); };
    Database one, two, three;
    WorkArea& a = openShared(one);
    ASSERT_TRUE(a.appendBlank().ok());
    ASSERT_TRUE(a.putText("CODE", "NIEUW").ok());  // record 4, locked, its keys still to come
    const unsigned before = counter();
    WorkArea& b = openShared(two);
    EXPECT_EQ(counter(), before) << "rebuilt while the append was under way";
    EXPECT_FALSE(b.seek("NIEUW"));
    ASSERT_TRUE(a.unlock().ok());
    EXPECT_TRUE(b.seek("NIEUW"));
    EXPECT_EQ(b.recNo(), 4u);

    // A workstation that appends without the index open leaves it short: it is rebuilt.
    ASSERT_TRUE(three.use(1, file("show.dat")).ok());
    ASSERT_TRUE(three.area(1).appendBlank().ok());
    ASSERT_TRUE(three.area(1).putText("CODE", "BUITEN").ok());
    ASSERT_TRUE(three.closeAll().ok());
    ASSERT_TRUE(one.closeAll().ok());
    WorkArea& c = openShared(one);
    EXPECT_TRUE(c.seek("BUITEN"));
    EXPECT_EQ(c.recNo(), 5u);
}

TEST_F(Locks, ASeekThatCannotReadIsNotANotFound) {
    FaultyIo io;
    Database db(io);
    WorkArea& a = openShared(db);
    io.failAt(io.calls() + 1);
    auto failed = a.trySeek("2");
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.status().code(), TableErrc::ioFailed) << failed.status().message();
    EXPECT_FALSE(a.seek("2"));
    EXPECT_FALSE(a.lastError().ok());
    io.disarm();
    auto absent = a.trySeek("99");
    ASSERT_TRUE(absent.ok());
    EXPECT_FALSE(absent.value());
    EXPECT_TRUE(a.lastError().ok());
    auto present = a.trySeek("2");
    ASSERT_TRUE(present.ok());
    EXPECT_TRUE(present.value());
}

TEST_F(Locks, ASecondProcessIsAnotherWorkstation) {
    int toChild[2], toParent[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(toParent), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other workstation: lock record 2, append one record, report, wait, leave.
        char go = 0;
        bool ok = false;
        {
            Database db;
            if (db.use(1, file("show.dat")).ok()) {
                WorkArea& a = db.area(1);
                ok = a.setOrderList({codeIndex(dir), nameIndex(dir)}).ok() && a.appendBlank().ok() &&
                     a.putText("CODE", "KIND").ok() && a.commit().ok() && a.unlock().ok() && a.lockRecord(2).ok();
            }
            char report = ok ? 'y' : 'n';
            (void)!write(toParent[1], &report, 1);
            (void)!read(toChild[0], &go, 1);
        }
        _exit(0);
    }
    char report = 0;
    ASSERT_EQ(read(toParent[0], &report, 1), 1);
    ASSERT_EQ(report, 'y');
    {
        Database db;
        WorkArea& a = openShared(db);
        EXPECT_EQ(a.lockRecord(2).code(), TableErrc::locked);
        EXPECT_EQ(a.lockFile().code(), TableErrc::locked);
        EXPECT_TRUE(a.lockRecord(1).ok());
        EXPECT_TRUE(a.seek("KIND"));
        EXPECT_EQ(a.recNo(), 4u);
        EXPECT_EQ(db.use(2, file("show.dat"), "TWEE", {.exclusive = true}).code(), TableErrc::inUse);
    }
    char go = 'g';
    ASSERT_EQ(write(toChild[1], &go, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    Database db;
    WorkArea& a = openShared(db);
    EXPECT_TRUE(a.lockRecord(2).ok());  // the process ended: its locks went with it
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) close(fd);
}

}  // namespace
}  // namespace zandor::testing
