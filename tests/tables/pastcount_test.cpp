// The look past a table's header count beside other workstations: an append that ended while
// the look was reading the file is no damage, however slow the disk; records a run of this
// program left when it broke off are its journal's, undone by the next rollback, never another
// program's; records another program left stay countBehind.
#include <functional>
#include <memory>
#include <string>

#include "indexwalk.hpp"
#include "platform/tables/journal.hpp"
#include "platform/tables/locks.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

class PastCount : public TableTest {
protected:
    // show.dat with codes A1 to A3, shared, with the code index.
    void prepare() {
        Database maker;
        makeTable(maker, {{"A1", "Een"}, {"A2", "Twee"}, {"A3", "Drie"}}, false);
        ASSERT_TRUE(maker.closeAll().ok());
    }
    WorkArea& openShared(Database& db) {
        EXPECT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
        WorkArea& a = db.area(1);
        EXPECT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
        return a;
    }
};

// A save of a neighbour, whole: the new record, its keys and its count.
void saveWhole(WorkArea& a, const std::string& code) {
    Status s = a.appendBlank();
    if (s) s = a.putText("CODE", code);
    if (s) s = a.unlock();
    ASSERT_TRUE(s.ok()) << s.message();
}

// Regression: the look read the header's count, then the file's size and the lock of the record
// after the count: a neighbour's save that wrote its record and its count and let go in between
// was taken for another program's writing broken off ("de kop telt 3 records, het bestand bevat
// er 4"), at 2 of 64 openings with the reads of the size slowed as on a network share.
TEST_F(PastCount, SavesThatEndWhileTheLookReadsTheFileAreNoDamage) {
    struct Case {
        const char* moment;
        int saved;          // whole saves between the look's count and its read of the size
        bool nextOnItsWay;  // and then another's append under way: its record written, its count not
    } cases[] = {
        {"one save", 1, false},
        {"two saves", 2, false},
        {"one save, and the next one's record written", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        SetUp();
        prepare();
        FaultyIo lookerIo;
        Database looker(lookerIo), neighbour;
        WorkArea& look = openShared(looker);
        WorkArea& saver = openShared(neighbour);
        // The next append's lock, as a workstation holds it from its record to its count
        // (invariant 6 of locks.hpp).
        PosixIo next;
        const FileHandle nextTable = next.open(file("show.dat"), true, false).value();
        bool armed = true;
        lookerIo.onCall([&](std::string_view call, const std::string& path) {
            if (!armed || call != "size" || !path.ends_with("show.dat")) return;
            armed = false;
            for (int n = 1; n <= c.saved; ++n) saveWhole(saver, "N" + std::to_string(n));
            if (!c.nextOnItsWay) return;
            const std::string bytes = readFile(file("show.dat"));
            const std::uint32_t recno = get32(bytes, 4) + 1;
            const LockOutcome locked = next.lock(nextTable, locks::kRecordLockBase + recno, 1, LockKind::write, false);
            ASSERT_EQ(locked, LockOutcome::granted);
            const std::size_t length = get16(bytes, 10);
            std::string record = bytes.substr(bytes.size() - 1 - length, length);
            record.replace(1, 2, "N9");
            writeFile(file("show.dat"), bytes.substr(0, bytes.size() - 1) + record + "\x1A");
        });
        const Status past = look.nothingPastCount();
        ASSERT_FALSE(armed) << "the look read no size";
        if (c.nextOnItsWay) {
            EXPECT_EQ(past.code(), TableErrc::locked) << past.message();  // the next append under way
        } else {
            EXPECT_TRUE(past.ok()) << past.message();
            EXPECT_EQ(look.lastRec(), 3u + static_cast<std::uint32_t>(c.saved));
            EXPECT_TRUE(look.seek("N" + std::to_string(c.saved)));
        }
        next.close(nextTable);
    }
}

// A workstation killed in a run's save, between the record it appended and the count: the
// record and its key are in the files, its lock is gone, its journal is left.
void killedBetweenRecordAndCount(const std::filesystem::path& dir, const std::string& table) {
    FaultyIo io;
    auto db = std::make_unique<Database>(io);
    ASSERT_TRUE(db->use(1, table, "SHOW").ok());
    WorkArea& a = db->area(1);
    ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
    TableRun run(*db, dir.string(), "Nieuw record bewaren", TableRun::Durability::killedProgram);
    ASSERT_TRUE(run.began().ok());
    ASSERT_TRUE(a.lockFile().ok());
    ASSERT_TRUE(a.appendBlank().ok());
    ASSERT_TRUE(a.putText("CODE", "WEG").ok());
    // The record is the first write of the table in the commit; nothing after it reaches the disk.
    bool recordWritten = false;
    io.onCall([&](std::string_view call, const std::string& path) {
        if (!recordWritten && call == "write" && path.ends_with("show.dat")) {
            recordWritten = true;
            io.failAt(io.calls() + 2);
        }
    });
    EXPECT_FALSE(run.finish(a.commit()).ok());
    ASSERT_TRUE(recordWritten);
}

// Regression: the record of a save killed before its count was told as another program's
// writing, with the way to the count's repair, at every look past the count, and a walk of
// the index met it as damage; the next opening's rollback then took it away.
TEST_F(PastCount, TheRecordOfARunBrokenOffIsItsJournalsAndGoesWithItsRollback) {
    prepare();
    Database stays;
    // A rollback builds the table's index anew.
    stays.setIndexCatalogue([this](const std::string&) { return std::vector<IndexDef>{codeIndex(dir)}; });
    WorkArea& b = openShared(stays);
    killedBetweenRecordAndCount(dir, file("show.dat"));
    ASSERT_EQ(b.recordsInFile().value(), 4u);

    EXPECT_EQ(b.nothingPastCount().code(), TableErrc::runBrokenOff);
    // Not a record of the table: a walk, a seek and the key check pass over it.
    EXPECT_FALSE(b.seek("WEG"));
    EXPECT_TRUE(b.lastError().ok()) << b.lastError().message();
    EXPECT_EQ(countShown(b), 3);
    const KeyTaken taken = b.keyTaken(OrderName{"code"}, "WEG");
    EXPECT_TRUE(taken.isFree()) << (taken.unknown() ? taken.why().message().logText() : "taken");
    EXPECT_TRUE(b.noKeysPastTheFile().ok());
    // Opened beside it, the index is trusted as it stands.
    Database another;
    WorkArea& c = openShared(another);
    EXPECT_TRUE(another.takeNotices().empty());
    EXPECT_EQ(countShown(c), 3);
    ASSERT_TRUE(another.closeAll().ok());

    // The journal is what tells it from another program's writing.
    std::string journal;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (isRunJournal(e.path().filename().string())) journal = e.path().string();
    ASSERT_FALSE(journal.empty());
    std::filesystem::rename(journal, journal + ".weg");
    EXPECT_EQ(b.nothingPastCount().code(), TableErrc::countBehind);
    std::filesystem::rename(journal + ".weg", journal);

    const RunRollbacks rolled = rollBackRuns(stays, dir.string());
    ASSERT_TRUE(rolled.failure.ok()) << rolled.failure.message();
    ASSERT_EQ(rolled.undone.size(), 1u);
    EXPECT_EQ(rolled.undone[0].tables.at(0).removed, 1u);
    EXPECT_TRUE(b.nothingPastCount().ok());
    EXPECT_EQ(b.recordsInFile().value(), 3u);
    ASSERT_TRUE(stays.closeAll().ok());
    expectEveryRecordOnceInEveryIndex(file("show.dat"), {codeIndex(dir)});
}

}  // namespace
}  // namespace zandor::testing
