// An index another xBase program changed no longer carries this program's checks, and every
// key check of the table then reads the whole table. The checks come back once the index has
// been compared with the table key by key: at an open, and when the last workstation closes
// the table; and a workstation that had the index open before keeps them once another gave
// them back. While a workstation holds the table's file lock nobody else changes it, so its
// key checks read the index header once in the hold, not once a check.
#include <fcntl.h>
#include <unistd.h>

#include <set>

#include "otherntx.hpp"
#include "platform/tables/recordcount.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

constexpr std::size_t kOwnMarkAt = 1012;  // "ZNTX", then the copy of the update counter

// Whether the index file carries this program's checks: its mark, and the copy of the update
// counter equal to the counter.
bool carriesChecks(const std::string& index) {
    const std::string b = readFile(index);
    return b.size() >= 1024 && b.substr(kOwnMarkAt, 4) == "ZNTX" && get16(b, kOwnMarkAt + 4) == get16(b, 2);
}

// Another xBase program appends records with the codes `codes` as those programs do, from the
// file layout alone: for each the raised count, the record and the end mark, then its key into
// the code index (its update counter raised, the bytes it does not know left as they were).
// With `lastWithoutKey` it stops before the key of the last one, leaving an index that misses
// that record.
void otherProgramAppends(const std::string& table, const std::string& index, const std::vector<std::string>& codes,
                         bool lastWithoutKey = false) {
    const int fd = open(table.c_str(), O_RDWR);
    const int ifd = open(index.c_str(), O_RDWR);
    ASSERT_GE(fd, 0) << table;
    ASSERT_GE(ifd, 0) << index;
    XbaseTableLayout layout;
    ASSERT_TRUE(layout.read(fd));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        unsigned char head[8];
        ASSERT_EQ(pread(fd, head, sizeof head, 0), static_cast<ssize_t>(sizeof head));
        const unsigned recno = XbaseTableLayout::number(head + 4, 4) + 1;
        const unsigned char count[4] = {static_cast<unsigned char>(recno), static_cast<unsigned char>(recno >> 8),
                                        static_cast<unsigned char>(recno >> 16), static_cast<unsigned char>(recno >> 24)};
        ASSERT_EQ(pwrite(fd, count, 4, 4), 4);
        std::string record(layout.recordLength, ' ');
        layout.put(record, "CODE", codes[i]);
        layout.put(record, "NAAM", "Ander programma");
        record += '\x1A';
        ASSERT_EQ(pwrite(fd, record.data(), record.size(), layout.at(recno)), static_cast<ssize_t>(record.size()));
        if (lastWithoutKey && i + 1 == codes.size()) break;
        ASSERT_TRUE(OtherNtx(ifd).insert(codes[i], recno));
    }
    close(ifd);
    close(fd);
}

// The real disk, counting the reads of index headers (the first page of an index file).
class HeaderCountingIo : public PosixIo {
public:
    int headerReads = 0;
    Result<FileHandle> open(const std::string& path, bool writable, bool create) override {
        auto h = PosixIo::open(path, writable, create);
        if (h && path.size() > 2 && path.compare(path.size() - 2, 2, ".i") == 0) indexes_.insert(h.value());
        return h;
    }
    void close(FileHandle h) override {
        indexes_.erase(h);
        PosixIo::close(h);
    }
    Result<std::size_t> read(FileHandle h, std::uint64_t offset, void* buffer, std::size_t size) override {
        if (offset == 0 && indexes_.count(h)) ++headerReads;
        return PosixIo::read(h, offset, buffer, size);
    }

private:
    std::set<FileHandle> indexes_;
};

class ChecksBack : public TableTest {
protected:
    // show.dat with codes C01..C40, shared, with its code index, in area 1 of `db`.
    WorkArea& openShared(Database& db) {
        EXPECT_TRUE(db.use(1, file("show.dat"), "SHOW", {.exclusive = false}).ok());
        WorkArea& a = db.area(1);
        EXPECT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
        return a;
    }
    void makeForty() {
        Database db;
        std::vector<std::pair<std::string, std::string>> rows;
        for (int i = 1; i <= 40; ++i) rows.emplace_back("C" + std::to_string(100 + i).substr(1), "naam");
        makeTable(db, rows, false);
        ASSERT_TRUE(db.closeAll().ok());
        ASSERT_TRUE(carriesChecks(file("code.i")));
    }
    // The records of show.dat a key check reads.
    std::uint64_t recordsReadBy(WorkArea& a, const std::string& key, const std::string& expected) {
        const std::uint64_t before = recordCountOf(file("show.dat")).read.load();
        const KeyTaken k = a.keyTaken(OrderName{"code"}, key);
        EXPECT_FALSE(k.unknown()) << k.why().message();
        EXPECT_EQ(k.isFree() ? "free" : "taken by " + std::to_string(k.recno()), expected) << key;
        return recordCountOf(file("show.dat")).read.load() - before;
    }
    void changeCode(WorkArea& a, std::uint32_t recno, const std::string& code) {
        ASSERT_TRUE(a.goTo(recno).ok());
        ASSERT_TRUE(a.lockRecord(recno).ok());
        ASSERT_TRUE(a.putText("CODE", code).ok());
        ASSERT_TRUE(a.commit().ok());
        ASSERT_TRUE(a.unlock().ok());
    }
};

// Symptom: a workstation that kept the table open through another program's change went on
// leaving the index without this program's checks at every change it made, also after another
// workstation's open had checked the index and given them back; every key check read the whole
// table until the next re-index. Cause: the index took "not vouched for" from the first change
// it saw after the other program's, and never again looked whether the header vouched once
// more. Fix: each change takes the header's word, as an open does.
TEST_F(ChecksBack, AWorkstationThatHadTheIndexOpenKeepsTheChecksAnotherOneGaveBack) {
    makeForty();
    Database first;
    WorkArea& a = openShared(first);
    otherProgramAppends(file("show.dat"), file("code.i"), {"X01"});
    changeCode(a, 1, "A01");
    EXPECT_FALSE(carriesChecks(file("code.i"))) << "not yet compared with the table";
    {
        Database second;
        openShared(second);
        EXPECT_TRUE(carriesChecks(file("code.i"))) << "the open compared it and found it sound";
        ASSERT_TRUE(second.closeAll().ok());
    }
    changeCode(a, 2, "A02");
    EXPECT_TRUE(carriesChecks(file("code.i"))) << "the change left the checks out again";
    EXPECT_LE(recordsReadBy(a, "X01", "taken by 41"), 2u) << "the table was read: the index was not asked";
    EXPECT_LE(recordsReadBy(a, "C02", "free"), 2u);
    ASSERT_TRUE(first.closeAll().ok());
}

// Symptom: after both workstations quit, an index another program had changed while they had
// the table open stayed without this program's checks. Cause: the checks came back only at an
// open. Fix: the last workstation to close the table, holding it alone, compares each such
// index with the table and gives it the checks back when it agrees; one that disagrees is left
// as it is, for the next open to rebuild.
TEST_F(ChecksBack, TheLastWorkstationToCloseTheTableGivesTheChecksBackToAnIndexThatAgrees) {
    for (const bool agrees : {true, false}) {
        SCOPED_TRACE(agrees ? "the other program wrote every key" : "the other program stopped before a key");
        SetUp();
        makeForty();
        Database first, second;
        WorkArea& typing = openShared(first);
        openShared(second);
        otherProgramAppends(file("show.dat"), file("code.i"), {"X01", "X02"}, !agrees);
        ASSERT_FALSE(carriesChecks(file("code.i")));
        // A key check meanwhile reads the whole table, as the index no longer vouches.
        EXPECT_GE(recordsReadBy(typing, "C55", "free"), 40u);
        ASSERT_TRUE(second.closeAll().ok());
        EXPECT_FALSE(carriesChecks(file("code.i"))) << "another workstation still had the table open";
        ASSERT_TRUE(first.closeAll().ok());
        EXPECT_EQ(carriesChecks(file("code.i")), agrees);
        Database next;
        WorkArea& a = openShared(next);
        EXPECT_TRUE(carriesChecks(file("code.i"))) << "the open rebuilds an index that disagrees";
        EXPECT_LE(recordsReadBy(a, "X01", "taken by 41"), 2u) << "the table was read: the index was not asked";
        ASSERT_TRUE(next.closeAll().ok());
    }
}

// Under the file lock the checks read the index header once for the hold (and once before the
// first page they read from the disk), and once more in the next hold: another program's
// change between two holds is seen.
TEST_F(ChecksBack, UnderTheFileLockTheKeyChecksReadTheIndexHeaderOnce) {
    makeForty();
    HeaderCountingIo io;
    Database db(io);
    WorkArea& a = openShared(db);
    ASSERT_TRUE(a.lockFile().ok());
    io.headerReads = 0;
    for (int i = 1; i <= 40; ++i) {
        const std::string code = "C" + std::to_string(100 + i).substr(1);
        EXPECT_LE(recordsReadBy(a, code, "taken by " + std::to_string(i)), 2u) << code;
    }
    EXPECT_LE(io.headerReads, 2);
    changeCode(a, 1, "A01");  // a change of its own keeps what it knows in step; the lock goes
    otherProgramAppends(file("show.dat"), file("code.i"), {"X01"});
    ASSERT_TRUE(a.lockFile().ok());
    EXPECT_GE(recordsReadBy(a, "X01", "taken by 41"), 40u) << "another program changed the index: the table is read";
    ASSERT_TRUE(a.unlock().ok());
    ASSERT_TRUE(db.closeAll().ok());
}

}  // namespace
}  // namespace zandor::testing
