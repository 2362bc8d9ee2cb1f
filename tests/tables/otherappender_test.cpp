// This program and another xBase program appending to one table at the same moment, each in a
// process of its own: the other one takes its own lock bytes in its own order, and writes the
// new record count before the record itself. Every key either appends ends up in the index,
// and the table is never called damaged while the other appends.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "platform/tables/ntxindex.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

constexpr off_t kOtherLockBase = 1'000'000'000;  // its append byte, and record n at base + n

bool otherLock(int fd, off_t at, short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = 1;
    return fcntl(fd, type == F_UNLCK ? F_SETLK : F_SETLKW, &fl) == 0;
}

unsigned le(const unsigned char* at, int bytes) {
    unsigned v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | at[i];
    return v;
}

// The other program: `count` appends of codes "<prefix>nnnnn", each as it makes them. The
// append byte while it takes a record number and writes the raised count; the record (still
// locked) after that; its key under the index's update byte. The index is read afresh for
// every key, and bytes 1012-1023 of its header, which it does not know, are left as they were.
// Exits 0 when every append went through.
[[noreturn]] void runOtherProgram(const std::string& table, const std::string& indexPath, int count,
                                  const std::string& prefix) {
    const int fd = open(table.c_str(), O_RDWR);
    const int ifd = open(indexPath.c_str(), O_RDWR);
    if (fd < 0 || ifd < 0) _exit(2);
    PosixIo io;
    for (int i = 0; i < count; ++i) {
        if (!otherLock(fd, kOtherLockBase, F_WRLCK)) _exit(3);
        unsigned char head[12];
        if (pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) _exit(4);
        const unsigned recno = le(head + 4, 4) + 1;
        const unsigned headerLength = le(head + 8, 2), recordLength = le(head + 10, 2);
        if (!otherLock(fd, kOtherLockBase + recno, F_WRLCK)) _exit(5);
        const unsigned char countBytes[4] = {static_cast<unsigned char>(recno), static_cast<unsigned char>(recno >> 8),
                                             static_cast<unsigned char>(recno >> 16),
                                             static_cast<unsigned char>(recno >> 24)};
        if (pwrite(fd, countBytes, 4, 4) != 4) _exit(6);
        otherLock(fd, kOtherLockBase, F_UNLCK);

        const std::string code = prefix + std::to_string(100000 + i).substr(1);
        std::string record(recordLength, ' ');
        record.replace(1, code.size(), code);
        record += '\x1A';
        const off_t at = static_cast<off_t>(headerLength) + static_cast<off_t>(recno - 1) * recordLength;
        if (pwrite(fd, record.data(), record.size(), at) != static_cast<ssize_t>(record.size())) _exit(7);

        if (!otherLock(ifd, kOtherLockBase, F_WRLCK)) _exit(8);
        unsigned char ownBytes[12];
        if (pread(ifd, ownBytes, sizeof ownBytes, 1012) != static_cast<ssize_t>(sizeof ownBytes)) _exit(9);
        {
            auto index = NtxIndex::open(io, indexPath, nullptr);
            if (!index) _exit(10);
            NtxIndex& ntx = *index.value();
            if (!ntx.beginChanges(true) || !ntx.insert({ntx.fit(code), recno}) || !ntx.endChanges(true) ||
                !ntx.flush(false))
                _exit(11);
            if (pwrite(ifd, ownBytes, sizeof ownBytes, 1012) != static_cast<ssize_t>(sizeof ownBytes)) _exit(12);
        }  // closing a file of a process lets go of its byte locks on that file
        otherLock(ifd, kOtherLockBase, F_UNLCK);
        otherLock(fd, kOtherLockBase + recno, F_UNLCK);
    }
    _exit(0);
}

class OtherAppender : public TableTest {};

TEST_F(OtherAppender, EveryKeyOfBothEndsUpInTheIndexAndTheTableIsNeverCalledDamaged) {
    constexpr int kEach = 1500;
    constexpr int kRuns = 3;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        SetUp();
        {
            Database maker;
            makeTable(maker, {{"A", "a"}, {"B", "b"}, {"C", "c"}}, false);
            ASSERT_TRUE(maker.closeAll().ok());
        }
        const pid_t other = fork();
        ASSERT_GE(other, 0);
        if (other == 0) runOtherProgram(file("show.dat"), file("code.i"), kEach, "P");

        Database db;
        ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
        for (int i = 0; i < kEach; ++i) {
            Status s = a.appendBlank();
            if (s) s = a.putText("CODE", "O" + std::to_string(100000 + i).substr(1));
            if (s) s = a.unlock();
            ASSERT_TRUE(s.ok()) << "append " << i << ": " << s.message();
            if (i % 25 == 0) {
                // Another workstation opens the table meanwhile, with its index.
                Database third;
                Status opened = third.use(1, file("show.dat"), "DRIE");
                if (opened) opened = third.area(1).setOrderList({codeIndex(dir)});
                ASSERT_TRUE(opened.ok()) << "opened while the other appends: " << opened.message();
            }
        }
        ASSERT_TRUE(db.closeAll().ok());
        int status = 0;
        ASSERT_EQ(waitpid(other, &status, 0), other);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the other program stopped";

        // The index file as it lies on the disk, walked on its own: every record once.
        const unsigned total = 3 + 2 * kEach;
        EXPECT_EQ(get32(readFile(file("show.dat")), 4), total);
        PosixIo io;
        auto index = NtxIndex::open(io, file("code.i"), nullptr);
        ASSERT_TRUE(index.ok());
        std::multiset<std::uint32_t> recnos;
        auto at = index.value()->first();
        ASSERT_TRUE(at.ok());
        ASSERT_TRUE(at.value().has_value());
        IndexEntry entry = *at.value();
        for (bool more = true; more;) {
            recnos.insert(entry.recno);
            auto moved = index.value()->step(entry, +1);
            ASSERT_TRUE(moved.ok());
            more = moved.value();
        }
        EXPECT_EQ(recnos.size(), total);

        for (std::uint32_t r = 1; r <= total; ++r) EXPECT_EQ(recnos.count(r), 1u) << "record " << r;
    }
}

}  // namespace
}  // namespace zandor::testing
