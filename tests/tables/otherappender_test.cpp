// This program and another xBase program appending to one table at the same moment, each in a
// process of its own: the other one takes its own lock bytes in its own order, and writes the
// new record count before the record itself, and puts its keys into the index pages with a
// writer of its own. Every key either appends ends up in every index, and the table is never
// called damaged while the other appends.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <set>

#include "indexwalk.hpp"
#include "otherntx.hpp"
#include "platform/tables/ntxindex.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

unsigned le(const unsigned char* at, int bytes) {
    unsigned v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | at[i];
    return v;
}

// Where the fields of a record lie, from the table's field descriptors.
struct RecordLayout {
    unsigned headerLength = 0, recordLength = 0;
    std::map<std::string, std::pair<unsigned, unsigned>> fields;  // name -> offset, length
};

bool readLayout(int fd, RecordLayout& layout) {
    unsigned char head[32];
    if (pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) return false;
    layout.headerLength = le(head + 8, 2);
    layout.recordLength = le(head + 10, 2);
    unsigned offset = 1;
    for (unsigned at = 32; at + 32 <= layout.headerLength; at += 32) {
        unsigned char field[32];
        if (pread(fd, field, sizeof field, at) != static_cast<ssize_t>(sizeof field) || field[0] == 0x0D) break;
        const std::string name(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), 11));
        layout.fields[name] = {offset, field[16]};
        offset += field[16];
    }
    return true;
}

// The names and days both programs give their records: many equal keys in two indexes.
const char* const kNames[] = {"Jansen", "de Vries", "Peeters", "Maes"};
std::string dayText(int i) { return i % 5 == 0 ? "20261218" : "20261219"; }

// The other program: `count` appends of codes "<prefix>nnnnn", each as it makes them. The
// append byte while it takes a record number and writes the raised count; the record (still
// locked) after that; its key in each index under that index's update byte, put in by its
// own writer (otherntx.hpp), which reads the pages afresh for every key and puts a key after
// the equal keys it finds. Exits 0 when every append went through.
[[noreturn]] void runOtherProgram(const std::string& table, const std::vector<std::string>& indexPaths, int count,
                                  const std::string& prefix) {
    const int fd = open(table.c_str(), O_RDWR);
    RecordLayout layout;
    if (fd < 0 || !readLayout(fd, layout)) _exit(2);
    std::vector<int> indexFds;
    for (const std::string& path : indexPaths) {
        indexFds.push_back(open(path.c_str(), O_RDWR));
        if (indexFds.back() < 0) _exit(2);
    }
    for (int i = 0; i < count; ++i) {
        if (!lockXbaseByte(fd, kXbaseLockBase, F_WRLCK)) _exit(3);
        unsigned char head[8];
        if (pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) _exit(4);
        const unsigned recno = le(head + 4, 4) + 1;
        if (!lockXbaseByte(fd, kXbaseLockBase + recno, F_WRLCK)) _exit(5);
        const unsigned char countBytes[4] = {static_cast<unsigned char>(recno), static_cast<unsigned char>(recno >> 8),
                                             static_cast<unsigned char>(recno >> 16),
                                             static_cast<unsigned char>(recno >> 24)};
        if (pwrite(fd, countBytes, 4, 4) != 4) _exit(6);
        lockXbaseByte(fd, kXbaseLockBase, F_UNLCK);

        const std::string code = prefix + std::to_string(100000 + i).substr(1);
        const std::string name = kNames[i % 4];
        std::string record(layout.recordLength, ' ');
        auto place = [&](const char* field, const std::string& text) {
            const auto [offset, length] = layout.fields[field];
            record.replace(offset, std::min<std::size_t>(text.size(), length), text.substr(0, length));
        };
        place("CODE", code);
        place("NAAM", name);
        place("DATUM", dayText(i));
        record += '\x1A';
        const off_t at = static_cast<off_t>(layout.headerLength) + static_cast<off_t>(recno - 1) * layout.recordLength;
        if (pwrite(fd, record.data(), record.size(), at) != static_cast<ssize_t>(record.size())) _exit(7);

        const std::string keys[] = {code, Upper(name), dayText(i)};
        for (std::size_t n = 0; n < indexFds.size(); ++n) {
            if (!lockXbaseByte(indexFds[n], kXbaseLockBase, F_WRLCK)) _exit(8);
            if (!OtherNtx(indexFds[n]).insert(keys[n], recno)) _exit(9);
            lockXbaseByte(indexFds[n], kXbaseLockBase, F_UNLCK);
        }
        lockXbaseByte(fd, kXbaseLockBase + recno, F_UNLCK);
    }
    _exit(0);
}

IndexDef appendDayIndex(const std::filesystem::path& dir) {
    return {(dir / "dag.i").string(), "DtoS(datum)", [](const WorkArea& a) { return DTOS(a.date("DATUM")); }, 8};
}

class OtherAppender : public TableTest {};

// Both append at the same moment, the other one with its own writer of index pages: many
// equal keys in two of the three indexes, put in by each in its own order. Run several times,
// as the moments at which the two meet differ from run to run.
TEST_F(OtherAppender, EveryKeyOfBothEndsUpInEveryIndexAndTheTableIsNeverCalledDamaged) {
    constexpr int kEach = 2000;
    constexpr int kRuns = 3;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        SetUp();
        const std::vector<IndexDef> orders = {codeIndex(dir), nameIndex(dir), appendDayIndex(dir)};
        {
            Database maker;
            makeTable(maker, {{"A", "a"}, {"B", "b"}, {"C", "c"}}, false);
            ASSERT_TRUE(maker.area(1).setOrderList(orders).ok());
            ASSERT_TRUE(maker.closeAll().ok());
        }
        const pid_t other = fork();
        ASSERT_GE(other, 0);
        if (other == 0) runOtherProgram(file("show.dat"), {file("code.i"), file("naam.i"), file("dag.i")}, kEach, "P");

        Database db;
        ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList(orders).ok());
        for (int i = 0; i < kEach; ++i) {
            Status s = a.appendBlank();
            if (s) s = a.putText("CODE", "O" + std::to_string(100000 + i).substr(1));
            if (s) s = a.putText("NAAM", kNames[(i + 1) % 4]);
            if (s) s = a.putDate("DATUM", Date::fromYmd(2026, 12, dayText(i + 2) == "20261218" ? 18 : 19));
            if (s) s = a.unlock();
            ASSERT_TRUE(s.ok()) << "append " << i << ": " << s.message();
            if (i % 100 == 0) {
                // Another workstation opens the table meanwhile, with its indexes.
                Database third;
                Status opened = third.use(1, file("show.dat"), "DRIE");
                if (opened) opened = third.area(1).setOrderList(orders);
                ASSERT_TRUE(opened.ok()) << "opened while the other appends: " << opened.message();
                const std::vector<std::string> notices = third.takeNotices();
                EXPECT_TRUE(notices.empty()) << "a valid index rebuilt: " << notices[0];
            }
        }
        EXPECT_TRUE(db.takeNotices().empty());
        ASSERT_TRUE(db.closeAll().ok());
        int status = 0;
        ASSERT_EQ(waitpid(other, &status, 0), other);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the other program stopped";

        const unsigned total = 3 + 2 * kEach;
        EXPECT_EQ(get32(readFile(file("show.dat")), 4), total);
        expectEveryRecordOnceInEveryIndex(file("show.dat"), orders);
    }
}

// Another program has raised the count to 5 and written record 5, and still holds record 4,
// whose place holds only the end-of-file mark the append of record 3 left: a read of the
// records around it must not keep record 4 as written, but read it once it is.
TEST_F(OtherAppender, ARecordAnotherProgramHasStillToWriteIsNotKeptAsWritten) {
    {
        Database maker;
        makeTable(maker, {{"A1", "a"}, {"A2", "b"}, {"A3", "c"}}, false);
        ASSERT_TRUE(maker.closeAll().ok());
    }
    const int fd = open(file("show.dat").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(lockXbaseByte(fd, kXbaseLockBase + 4, F_WRLCK));
    unsigned char head[12];
    ASSERT_EQ(pread(fd, head, sizeof head, 0), static_cast<ssize_t>(sizeof head));
    const unsigned headerLength = le(head + 8, 2), recordLength = le(head + 10, 2);
    auto recordAt = [&](unsigned recno, const std::string& code, bool last) {
        std::string record(recordLength, ' ');
        record.replace(1, code.size(), code);
        if (last) record += '\x1A';
        const off_t at = static_cast<off_t>(headerLength) + static_cast<off_t>(recno - 1) * recordLength;
        return pwrite(fd, record.data(), record.size(), at) == static_cast<ssize_t>(record.size());
    };
    const unsigned char five[4] = {5, 0, 0, 0};
    ASSERT_EQ(pwrite(fd, five, 4, 4), 4);
    ASSERT_TRUE(recordAt(5, "B5", true));

    Database db;
    ASSERT_TRUE(db.use(1, file("show.dat")).ok());
    WorkArea& a = db.area(1);
    ASSERT_TRUE(a.goTop().ok());
    EXPECT_EQ(Trim(a.text("CODE")), "A1");  // read with the records after it
    ASSERT_TRUE(recordAt(4, "B4", false));
    lockXbaseByte(fd, kXbaseLockBase + 4, F_UNLCK);
    close(fd);
    ASSERT_TRUE(a.goTo(4).ok());
    EXPECT_EQ(Trim(a.text("CODE")), "B4");
    ASSERT_TRUE(a.goTo(5).ok());
    EXPECT_EQ(Trim(a.text("CODE")), "B5");
}

}  // namespace
}  // namespace zandor::testing
