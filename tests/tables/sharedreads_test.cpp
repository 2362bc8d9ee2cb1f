// Reading a shared table through what a workstation holds in memory (records read ahead,
// index pages): a change by another workstation, in this process or another one, is seen by
// the next move, wherever it fell in the reader's calls; and the reads take no lock per record.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <random>

#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

std::string codeOf(int i) { return StrZero(i, 5); }
std::string nameOf(int i) { return "Naam " + StrZero(i, 5); }

IndexDef temporaryNameOrder(const std::filesystem::path& dir) {
    return {(dir / "tijdelijk.i").string(), "Upper(naam)+code",
            [](const WorkArea& a) { return Upper(a.text("NAAM")) + a.text("CODE"); }, 36};
}

class SharedReads : public TableTest {
protected:
    // More records than one read ahead holds (64 KB of 55-byte records), fewer than the cache.
    static constexpr int kRecords = 3000;

    void SetUp() override {
        TableTest::SetUp();
        Database maker;
        ASSERT_TRUE(maker.create(file("show.dat"), showFields()).ok());
        ASSERT_TRUE(maker.use(1, file("show.dat"), "", {.exclusive = true}).ok());
        WorkArea& a = maker.area(1);
        ASSERT_TRUE(a.setOrderList({codeIndex(dir), nameIndex(dir)}).ok());
        for (int i = 1; i <= kRecords; ++i) {
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.putText("CODE", codeOf(i)).ok());
            ASSERT_TRUE(a.putText("NAAM", nameOf(i)).ok());
        }
    }
    WorkArea& openShared(Database& db) {
        EXPECT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
        EXPECT_TRUE(db.area(1).setOrderList({codeIndex(dir), nameIndex(dir)}).ok());
        return db.area(1);
    }
    // Another workstation's program, a process of its own, opens the table shared with both
    // orders, makes its change and ends; false when a step of it failed.
    bool changedByAnotherProcess(const std::function<bool(WorkArea&)>& change) {
        const pid_t other = fork();
        if (other < 0) return false;
        if (other == 0) {
            bool ok = false;
            {
                Database db;
                if (db.use(1, file("show.dat")).ok()) {
                    WorkArea& a = db.area(1);
                    ok = a.setOrderList({codeIndex(dir), nameIndex(dir)}).ok() && change(a);
                }
            }
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        return waitpid(other, &status, 0) == other && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // The other workstation gives record `recno` a new name, as a screen would.
    static void rename(WorkArea& writer, std::uint32_t recno, const std::string& name) {
        ASSERT_TRUE(writer.goTo(recno).ok());
        ASSERT_TRUE(writer.lockRecord(recno).ok());
        ASSERT_TRUE(writer.putText("NAAM", name).ok());
        ASSERT_TRUE(writer.unlock().ok());
    }
};

// The reader walks the whole table in one order, reading a field of every record. At every
// third call the reader makes to the table file (reading its header or records, or asking
// for the index update lock; not while it holds that lock, which the writer needs), the
// writer renames a record. Each record the reader lands on must show its name as it was
// when the move began, or a name given during that move: never one replaced before.
class SharedReadsInOrder : public SharedReads, public ::testing::WithParamInterface<int> {};

TEST_P(SharedReadsInOrder, AChangeByAnotherWorkstationIsSeenByTheNextMove) {
    const int order = GetParam();  // 0 record order, 1 code, 2 name, 3 a temporary name order
    Database writerDb;
    WorkArea& writer = openShared(writerDb);
    FaultyIo io;
    Database readerDb(io);
    WorkArea& reader = openShared(readerDb);
    if (order == 3) {
        ASSERT_TRUE(reader.addOrder(temporaryNameOrder(dir), true).ok());
    }
    ASSERT_TRUE(reader.setOrderAt(order).ok());

    std::map<std::uint32_t, std::string> names;  // as the last move began
    for (int i = 1; i <= kRecords; ++i) names[static_cast<std::uint32_t>(i)] = nameOf(i);
    std::multimap<std::uint32_t, std::string> givenDuringMove;
    std::mt19937 random(static_cast<unsigned>(order) + 11);
    int calls = 0, renamed = 0;
    io.onCall([&](std::string_view call, const std::string& path) {
        if (call != "lock" && !(call == "read" && path == file("show.dat"))) return;
        if (++calls % 3 != 0) return;
        const auto recno = static_cast<std::uint32_t>(1 + random() % kRecords);
        const std::string name = "Ander " + std::to_string(++renamed);
        rename(writer, recno, name);
        givenDuringMove.insert({recno, name});
    });

    int walked = 0;
    for (Status s = reader.goTop(); !reader.eof(); s = reader.skip(1), ++walked) {
        ASSERT_TRUE(s.ok()) << s.message();
        ASSERT_LT(walked, 2 * kRecords) << "the walk does not end";
        const std::uint32_t recno = reader.recNo();
        const std::string shown = Trim(reader.text("NAAM"));
        bool allowed = shown == names[recno];
        for (auto [at, end] = givenDuringMove.equal_range(recno); at != end; ++at) allowed = allowed || shown == at->second;
        ASSERT_TRUE(allowed) << "record " << recno << " shows \"" << shown << "\", it was \"" << names[recno]
                             << "\" when the move began (step " << walked << ")";
        for (const auto& [at, name] : givenDuringMove) names[at] = name;
        givenDuringMove.clear();
    }
    io.onCall({});
    EXPECT_GT(renamed, kRecords / 10);  // the writer did act while the reader walked
    EXPECT_GE(walked, kRecords / 2);
}

const char* const kOrderNames[] = {"record_order", "code_order", "name_order", "temporary_order"};
INSTANTIATE_TEST_SUITE_P(Orders, SharedReadsInOrder, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return std::string(kOrderNames[info.param]); });

// The reader holds the whole table and its name index in memory; the writer then changes
// keys and appends. Seeks, moves and the record count of the reader see every change.
TEST_F(SharedReads, ChangedKeysAndAppendsAreSeenThroughHeldIndexPages) {
    Database writerDb, readerDb;
    WorkArea& writer = openShared(writerDb);
    WorkArea& reader = openShared(readerDb);
    ASSERT_TRUE(reader.setOrderAt(2).ok());
    EXPECT_EQ(countShown(reader), kRecords);

    for (std::uint32_t recno : {1u, 1500u, 3000u}) {
        SCOPED_TRACE("record " + std::to_string(recno));
        const std::string renamed = "Zeeman " + std::to_string(recno);
        rename(writer, recno, renamed);
        EXPECT_FALSE(reader.seek(Upper(nameOf(static_cast<int>(recno)))));  // the old key is gone
        ASSERT_TRUE(reader.seek(Upper(renamed)));
        EXPECT_EQ(reader.recNo(), recno);
        EXPECT_EQ(Trim(reader.text("NAAM")), renamed);
    }
    ASSERT_TRUE(writer.appendBlank().ok());
    ASSERT_TRUE(writer.putText("CODE", "NIEUW").ok());
    ASSERT_TRUE(writer.putText("NAAM", "Aalders").ok());
    ASSERT_TRUE(writer.unlock().ok());
    EXPECT_EQ(reader.lastRec(), static_cast<std::uint32_t>(kRecords + 1));
    ASSERT_TRUE(reader.goTop().ok());
    EXPECT_EQ(Trim(reader.text("CODE")), "NIEUW");  // first in name order
    ASSERT_TRUE(reader.setOrderAt(0).ok());
    ASSERT_TRUE(reader.goBottom().ok());
    EXPECT_EQ(reader.recNo(), static_cast<std::uint32_t>(kRecords + 1));
    // A deletion hides the record from the next walk of the other.
    ASSERT_TRUE(writer.goTo(2).ok());
    ASSERT_TRUE(writer.lockRecord(2).ok());
    ASSERT_TRUE(writer.deleteRecord().ok());
    ASSERT_TRUE(writer.unlock().ok());
    EXPECT_EQ(countShown(reader), kRecords);
}

// A workstation that takes the lock of a record it holds in memory (read in this very move)
// gets the record as the last holder of the lock wrote it, so that its change does not undo
// the other's.
TEST_F(SharedReads, ALockReadsTheRecordAsTheLastHolderWroteIt) {
    Database writerDb, readerDb;
    WorkArea& writer = openShared(writerDb);
    WorkArea& reader = openShared(readerDb);
    ASSERT_TRUE(reader.goTo(20).ok());
    EXPECT_EQ(Trim(reader.text("NAAM")), nameOf(20));
    rename(writer, 20, "Eerst");
    rename(writer, 21, "Ook eerst");
    ASSERT_TRUE(reader.lockRecord(20).ok());
    EXPECT_EQ(Trim(reader.text("NAAM")), "Eerst");
    ASSERT_TRUE(reader.putText("CODE", "X20").ok());
    ASSERT_TRUE(reader.lockRecord(21).ok());  // held in memory, not the current record
    ASSERT_TRUE(reader.goTo(21).ok());
    EXPECT_EQ(Trim(reader.text("NAAM")), "Ook eerst");
    ASSERT_TRUE(reader.unlock().ok());
    ASSERT_TRUE(writer.goTo(20).ok());
    EXPECT_EQ(Trim(writer.text("NAAM")), "Eerst");
    EXPECT_EQ(Trim(writer.text("CODE")), "X20");
}

// The same through a real second process: it changes a record the parent holds in memory and
// appends one; the parent sees both at its next moves.
TEST_F(SharedReads, ASecondProcessChangesWhatThisOneHolds) {
    Database readerDb;
    WorkArea& reader = openShared(readerDb);
    ASSERT_TRUE(reader.setOrderAt(0).ok());
    EXPECT_EQ(countShown(reader), kRecords);  // every record read and held
    ASSERT_TRUE(reader.setOrderAt(2).ok());
    EXPECT_EQ(countShown(reader), kRecords);  // and the pages of the name index

    ASSERT_TRUE(changedByAnotherProcess([](WorkArea& a) {
        return a.goTo(10).ok() && a.lockRecord(10).ok() && a.putText("NAAM", "Aangepast").ok() && a.unlock().ok() &&
               a.appendBlank().ok() && a.putText("CODE", "KIND").ok() && a.putText("NAAM", "Kind").ok() &&
               a.unlock().ok();
    }));

    ASSERT_TRUE(reader.setOrderAt(0).ok());
    ASSERT_TRUE(reader.goTo(10).ok());
    EXPECT_EQ(Trim(reader.text("NAAM")), "Aangepast");
    ASSERT_TRUE(reader.setOrderAt(2).ok());
    ASSERT_TRUE(reader.seek("AANGEPAST"));
    EXPECT_EQ(reader.recNo(), 10u);
    ASSERT_TRUE(reader.seek("KIND"));
    EXPECT_EQ(reader.recNo(), static_cast<std::uint32_t>(kRecords + 1));
    EXPECT_EQ(countShown(reader), kRecords + 1);
}

// Another workstation's program gives record 2 a new code; the reader finds it by that code.
// Then this process gives it yet another code through a second work area. The reader no longer
// finds it by the code it had in between, and sees the last one.
// Once a seek of the code in between still found record 2, showing that code: the other
// program, made by fork() from this process after it had written a change stamp, went on
// with this process's random number and count of stamps, so this process's next change wrote
// the very stamp the reader had read from the other's. The reader took the table for unchanged
// and kept the record and the index pages it held. Now a process made by fork() draws a
// number of its own.
TEST_F(SharedReads, AChangeAfterAnotherProcessChangedTheSameRecordIsSeen) {
    Database readerDb;
    WorkArea& reader = openShared(readerDb);
    ASSERT_TRUE(reader.setOrderAt(1).ok());  // by code
    ASSERT_TRUE(readerDb.use(2, file("show.dat"), "ZELFDE").ok());
    WorkArea& ownOther = readerDb.area(2);
    ASSERT_TRUE(ownOther.setOrderList({codeIndex(dir), nameIndex(dir)}).ok());
    rename(ownOther, 1, "Eerder");  // this process has written a stamp before the other starts
    ASSERT_TRUE(reader.seek(codeOf(2)));

    ASSERT_TRUE(changedByAnotherProcess([](WorkArea& a) {
        return a.goTo(2).ok() && a.lockRecord(2).ok() && a.putText("CODE", "ANDER").ok() && a.unlock().ok();
    }));
    EXPECT_FALSE(reader.seek(codeOf(2)));
    ASSERT_TRUE(reader.seek("ANDER"));
    EXPECT_EQ(reader.recNo(), 2u);

    ASSERT_TRUE(ownOther.goTo(2).ok());
    ASSERT_TRUE(ownOther.lockRecord(2).ok());
    ASSERT_TRUE(ownOther.putText("CODE", "EIGEN").ok());
    ASSERT_TRUE(ownOther.unlock().ok());
    EXPECT_FALSE(reader.seek("ANDER")) << "found record " << reader.recNo() << " with code " << reader.text("CODE");
    ASSERT_TRUE(reader.seek("EIGEN"));
    EXPECT_EQ(reader.recNo(), 2u);
    EXPECT_EQ(Trim(reader.text("CODE")), "EIGEN");
}

// The same for the key check: another workstation's program deletes record 2, and this
// process recalls it through a second work area (no key changes, so no index page does). The
// code is taken again. With the stamp repeated (above), the key check asked the index, which
// was right, and took the deletion mark from the record it held: the code was called free.
TEST_F(SharedReads, ARecallAfterAnotherProcessDeletedTheRecordTakesItsCodeAgain) {
    Database readerDb;
    WorkArea& reader = openShared(readerDb);
    ASSERT_TRUE(readerDb.use(2, file("show.dat"), "ZELFDE").ok());
    WorkArea& ownOther = readerDb.area(2);
    ASSERT_TRUE(ownOther.setOrderList({codeIndex(dir), nameIndex(dir)}).ok());
    rename(ownOther, 1, "Eerder");  // this process has written a stamp before the other starts
    const OrderName byCode{"code"};
    EXPECT_EQ(reader.keyTaken(byCode, codeOf(2)).recno(), 2u);

    ASSERT_TRUE(changedByAnotherProcess(
        [](WorkArea& a) { return a.goTo(2).ok() && a.lockRecord(2).ok() && a.deleteRecord().ok() && a.unlock().ok(); }));
    EXPECT_TRUE(reader.keyTaken(byCode, codeOf(2)).isFree());

    ASSERT_TRUE(ownOther.goTo(2).ok());
    ASSERT_TRUE(ownOther.lockRecord(2).ok());
    ASSERT_TRUE(ownOther.recall().ok());
    ASSERT_TRUE(ownOther.unlock().ok());
    const KeyTaken taken = reader.keyTaken(byCode, codeOf(2));
    EXPECT_FALSE(taken.unknown()) << taken.why().message();
    EXPECT_TRUE(taken.isTaken()) << "the code of record 2 called free";
    EXPECT_EQ(taken.recno(), 2u);
}

// Building an order over a shared table and reading it in order: the records are read a
// block at a time and no record costs a lock.
TEST_F(SharedReads, ReadingInOrderTakesNoLockPerRecord) {
    std::map<std::string, int> calls;
    FaultyIo io;
    Database db(io);
    WorkArea& a = openShared(db);
    io.onCall([&](std::string_view call, const std::string&) { ++calls[std::string(call)]; });

    ASSERT_TRUE(a.addOrder(temporaryNameOrder(dir), true).ok());
    EXPECT_LE(calls["read"], 12) << "building the order read record by record";
    EXPECT_LE(calls["lock"], 4);
    for (int order : {0, 2}) {
        SCOPED_TRACE("order " + std::to_string(order));
        calls.clear();
        ASSERT_TRUE(a.setOrderAt(order).ok());
        int n = 0;
        for (Status s = a.goTop(); s.ok() && !a.eof(); s = a.skip(1), ++n) ASSERT_FALSE(Trim(a.text("NAAM")).empty());
        EXPECT_EQ(n, kRecords);
        EXPECT_LE(calls["lock"], kRecords / 20) << "locks per record";
        EXPECT_LE(calls["read"], order == 0 ? kRecords + 10 : 2 * kRecords + kRecords / 5) << "reads per record";
    }
}

// A long read (a document's walk) reads the shared table's header a few times a second,
// not at every record; another workstation's change is seen once the span has passed, and a
// change this process made through another work area at the next move.
TEST_F(SharedReads, ALongReadLooksAtTheHeaderAFewTimesASecondAndAfterItsOwnWrites) {
    Database writerDb;
    WorkArea& writer = openShared(writerDb);
    FaultyIo io;  // its clock moves only when told
    Database readerDb(io);
    WorkArea& reader = openShared(readerDb);
    ASSERT_TRUE(reader.setOrderAt(0).ok());
    ASSERT_TRUE(readerDb.use(2, file("show.dat"), "ZELFDE").ok());
    WorkArea& ownOther = readerDb.area(2);

    Database::LongRead longRead(readerDb);
    int reads = 0;
    io.onCall([&](std::string_view call, const std::string& path) { reads += call == "read" && path == file("show.dat"); });
    int n = 0;
    for (Status s = reader.goTop(); s.ok() && !reader.eof(); s = reader.skip(1), ++n) ASSERT_FALSE(Trim(reader.text("NAAM")).empty());
    io.onCall({});
    EXPECT_EQ(n, kRecords);
    EXPECT_LE(reads, 20) << "the header read again at every record";

    rename(writer, 2, "Ander");
    io.sleepFor(Database::kLongReadSpan);
    ASSERT_TRUE(reader.goTo(2).ok());
    EXPECT_EQ(Trim(reader.text("NAAM")), "Ander");

    rename(ownOther, 3, "Eigen");
    ASSERT_TRUE(reader.goTo(3).ok());
    EXPECT_EQ(Trim(reader.text("NAAM")), "Eigen");
}

// A child whose parent names the code it stands on already stays there, and still comes to
// what a seek would find: this process's change of its record at the next move; moved
// elsewhere, it comes back; its code changed, the parent finds it no longer; a record of that
// code that another program adds is found once the long read's span has passed.
TEST_F(SharedReads, AChildThatStaysOnItsRecordInALongReadSeesItsChanges) {
    FaultyIo io;  // its clock moves only when told
    Database readerDb(io);
    WorkArea& child = openShared(readerDb);
    ASSERT_TRUE(child.setOrderAt(1).ok());  // by code
    ASSERT_TRUE(readerDb.use(2, file("show.dat"), "ZELFDE").ok());
    WorkArea& ownOther = readerDb.area(2);
    ASSERT_TRUE(ownOther.setOrderList({codeIndex(dir), nameIndex(dir)}).ok());
    ASSERT_TRUE(readerDb.create(file("kooi.dat"), {{"CODE", 'C', 6}}).ok());
    ASSERT_TRUE(readerDb.use(3, file("kooi.dat"), "KOOI").ok());
    WorkArea& parent = readerDb.area(3);
    for (int i = 0; i < 8; ++i) {  // eight records naming code 2
        ASSERT_TRUE(parent.appendBlank().ok());
        ASSERT_TRUE(parent.putText("CODE", codeOf(2)).ok());
        ASSERT_TRUE(parent.commit().ok());
        ASSERT_TRUE(parent.unlock().ok());
    }
    ASSERT_TRUE(parent.setRelation(1, [](const WorkArea& k) { return k.text("CODE"); }, "code").ok());

    Database::LongRead longRead(readerDb);
    ASSERT_TRUE(parent.goTop().ok());
    ASSERT_EQ(Trim(child.text("NAAM")), nameOf(2));
    ASSERT_TRUE(parent.skip(1).ok());
    EXPECT_EQ(Trim(child.text("NAAM")), nameOf(2));

    rename(ownOther, 2, "Eigen");
    ASSERT_TRUE(parent.skip(1).ok());
    EXPECT_EQ(Trim(child.text("NAAM")), "Eigen");

    ASSERT_TRUE(child.goTop().ok());
    ASSERT_TRUE(parent.skip(1).ok());
    EXPECT_EQ(child.recNo(), 2u);

    ASSERT_TRUE(ownOther.goTo(2).ok());
    ASSERT_TRUE(ownOther.lockRecord(2).ok());
    ASSERT_TRUE(ownOther.putText("CODE", "X").ok());
    ASSERT_TRUE(ownOther.unlock().ok());
    ASSERT_TRUE(parent.skip(1).ok());
    EXPECT_TRUE(child.eof());
    ASSERT_TRUE(parent.skip(1).ok());
    EXPECT_TRUE(child.eof());

    ASSERT_TRUE(changedByAnotherProcess([](WorkArea& a) {
        return a.appendBlank().ok() && a.putText("CODE", codeOf(2)).ok() && a.putText("NAAM", "Nieuw").ok() &&
               a.unlock().ok();
    }));
    io.sleepFor(Database::kLongReadSpan);
    ASSERT_TRUE(parent.skip(1).ok());
    EXPECT_EQ(Trim(child.text("NAAM")), "Nieuw");
}

// A record of an exclusive table is read when a field of it is asked for. When that read
// fails, the fields read empty, lastError() says why, and the record cannot be changed (a
// change would write the empty fields over the record).
TEST_F(SharedReads, ARecordThatCannotBeReadWhenAFieldIsAskedIsNotWritten) {
    FaultyIo io;
    Database db(io);
    ASSERT_TRUE(db.use(1, file("show.dat"), "", {.exclusive = true}).ok());
    WorkArea& a = db.area(1);
    ASSERT_TRUE(a.setOrderList({codeIndex(dir), nameIndex(dir)}).ok());
    ASSERT_EQ(countShown(a), kRecords);  // reads the index pages and the deletion marks, no record
    io.failAt(io.calls() + 1);
    ASSERT_TRUE(a.seek(codeOf(2000)));  // from memory
    EXPECT_EQ(a.text("NAAM"), std::string(30, ' '));
    EXPECT_EQ(a.lastError().code(), TableErrc::ioFailed);
    EXPECT_EQ(a.putText("NAAM", "Overschreven").code(), TableErrc::ioFailed);
    io.disarm();
    EXPECT_EQ(Trim(a.text("NAAM")), nameOf(2000));
    ASSERT_TRUE(db.closeAll().ok());
    Database check;
    ASSERT_TRUE(check.use(1, file("show.dat")).ok());
    ASSERT_TRUE(check.area(1).goTo(2000).ok());
    EXPECT_EQ(Trim(check.area(1).text("NAAM")), nameOf(2000));
}

}  // namespace
}  // namespace zandor::testing
