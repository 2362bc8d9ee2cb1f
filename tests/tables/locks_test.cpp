// Locks between two workstations: two Database objects in this process, and a real second
// process; and between this program and another xBase program in a second process.
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sched.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/tables/dbffile.hpp"
#include "platform/tables/journal.hpp"
#include "platform/tables/ntxindex.hpp"
#include "indexwalk.hpp"
#include "support/wrongindex.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

// The locks another xBase program takes, as it takes them: a byte lock of its process
// (classic fcntl()) or a whole-file flock(), on its own open of the file.
enum class OtherLock { byte, openedShared, openedExclusively };

bool takeOtherLock(int fd, OtherLock lock, std::uint64_t offset) {
    if (lock == OtherLock::byte) {
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = static_cast<off_t>(offset);
        fl.l_len = 1;
        return fcntl(fd, F_SETLK, &fl) == 0;
    }
    return flock(fd, (lock == OtherLock::openedShared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0;
}

// Whether the other program, in a second process, gets the lock now (it tries once).
bool otherProgramGets(const std::string& path, OtherLock lock, std::uint64_t offset = 0) {
    pid_t child = fork();
    if (child == 0) {
        const int fd = open(path.c_str(), O_RDWR);
        _exit(fd >= 0 && takeOtherLock(fd, lock, offset) ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Users the tests run processes as, when they run as root: neither can look into the open
// files of the other, nor into those of root's processes.
constexpr uid_t kOtherUser = 65534, kAskingUser = 65533;

// This process from now on as `user` (its own group, no others), like a program that user
// started; false when that cannot be.
bool runAsUser(uid_t user) {
    return setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0 && prctl(PR_SET_DUMPABLE, 1) == 0;
}

// How the other program runs: by `user` when one is given; on the last processor the test may
// use, when `lastProcessor`. The system lists the machine's locks processor by processor, each
// lock under the one it was taken on: a lock taken on the last lies behind all the others.
struct OtherProgramRun {
    std::optional<uid_t> user;
    bool lastProcessor = false;
};

bool onTheLastProcessor() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
    int last = -1;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) last = cpu;
    if (last < 0) return false;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(last, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0;
}

// The other program in a second process, holding one lock until it is let go.
class OtherProgram {
public:
    OtherProgram(const std::string& path, OtherLock lock, std::uint64_t offset = 0, const OtherProgramRun& run = {}) {
        if (pipe(toChild_) != 0 || pipe(toParent_) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            if ((run.lastProcessor && !onTheLastProcessor()) || (run.user && !runAsUser(*run.user))) _exit(1);
            const int fd = open(path.c_str(), O_RDWR);
            const char report = fd >= 0 && takeOtherLock(fd, lock, offset) ? 'y' : 'n';
            char go = 0;
            (void)!write(toParent_[1], &report, 1);
            (void)!read(toChild_[0], &go, 1);
            _exit(0);
        }
        char report = 0;
        holds_ = child_ > 0 && read(toParent_[0], &report, 1) == 1 && report == 'y';
    }
    ~OtherProgram() { letGo(); }
    bool holds() const { return holds_; }
    void letGo() {
        if (child_ > 0) {
            const char go = 'g';
            (void)!write(toChild_[1], &go, 1);
            int status = 0;
            waitpid(child_, &status, 0);
            child_ = -1;
        }
        for (int* fd : {&toChild_[0], &toChild_[1], &toParent_[0], &toParent_[1]}) {
            if (*fd >= 0) close(*fd);
            *fd = -1;
        }
    }

private:
    pid_t child_ = -1;
    int toChild_[2] = {-1, -1};
    int toParent_[2] = {-1, -1};
    bool holds_ = false;
};

// Programs that lock and unlock without pause, so that the machine's list of all locks shifts
// all the while it is read: each holds thirty files of `folder` locked and locks and unlocks
// thirty more.
class BusyMachine {
public:
    explicit BusyMachine(const std::filesystem::path& folder, int programs = 8) {
        std::fflush(nullptr);
        for (int program = 0; program < programs; ++program) {
            const pid_t child = fork();
            if (child < 0) return;
            if (child == 0) {
                std::vector<int> fds;
                for (int f = 0; f < 60; ++f) {
                    const std::string name = (folder / ("busy" + std::to_string(program) + "_" + std::to_string(f))).string();
                    fds.push_back(open(name.c_str(), O_RDWR | O_CREAT, 0600));
                    if (f < 30) (void)flock(fds.back(), LOCK_SH);
                }
                for (;;) {
                    for (int f = 30; f < 60; ++f) (void)flock(fds[f], LOCK_EX);
                    for (int f = 30; f < 60; ++f) (void)flock(fds[f], LOCK_UN);
                }
            }
            busy_.push_back(child);
        }
    }
    ~BusyMachine() {
        for (const pid_t child : busy_) kill(child, SIGKILL);
        for (const pid_t child : busy_) waitpid(child, nullptr, 0);
    }

private:
    std::vector<pid_t> busy_;
};

// How /proc looks to a process of another user that a test runs: as it is mounted; mounted
// anew for that process alone with hidepid=2 (another user's processes are then not even
// listed); or with its list of locks (/proc/locks) laid down by the test, the list that
// `locks` makes in that process.
struct ProcView {
    bool hidepid = false;
    std::function<std::string()> locks;
};

// Whether each mount of /proc has its own options (Linux 5.8 on): before, a mount with
// hidepid=2 changed the machine's own /proc as well.
bool procMountsOfTheirOwn() {
    utsname name {};
    int major = 0, minor = 0;
    return uname(&name) == 0 && std::sscanf(name.release, "%d.%d", &major, &minor) == 2 &&
           (major > 5 || (major == 5 && minor >= 8));
}

// Sets up `view` in a mount namespace of this process's own; why not, or "".
std::string seeProcAs(const ProcView& view, const std::string& scratch) {
    if (!view.hidepid && !view.locks) return {};
    if (view.hidepid && !procMountsOfTheirOwn()) return "this system's /proc has one set of options for every mount";
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("no mount namespace of its own: ") + std::strerror(errno);
    if (view.hidepid && mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, "hidepid=2") != 0)
        return std::string("/proc not mounted with hidepid=2: ") + std::strerror(errno);
    if (view.locks) {
        writeFile(scratch, view.locks());
        if (mount(scratch.c_str(), "/proc/locks", nullptr, MS_BIND, nullptr) != 0)
            return std::string("no list of locks laid over /proc/locks: ") + std::strerror(errno);
    }
    return {};
}

// What `work` reports, run in a child process as `user`, which sees /proc as `view` (set up
// with the file `scratch`). A report that begins with "skip: " says why it could not run.
std::string reportOfAnotherUser(uid_t user, const ProcView& view, const std::string& scratch,
                                const std::function<std::string()>& work) {
    int report[2];
    if (pipe(report) != 0) return "pipe";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return "fork";
    if (child == 0) {
        close(report[0]);
        std::string told = seeProcAs(view, scratch);
        if (!told.empty()) told = "skip: " + told;
        else if (!runAsUser(user)) told = "skip: not run as user " + std::to_string(user);
        else told = work();
        (void)!write(report[1], told.data(), told.size());
        _exit(0);
    }
    close(report[1]);
    std::string told;
    char block[256];
    for (ssize_t got; (got = read(report[0], block, sizeof block)) > 0;) told.append(block, static_cast<std::size_t>(got));
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the asking process died";
    return told;
}

class Locks : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        Database maker;
        makeTable(maker, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    }
    // The table as one open of it, shared, at the level of its locks.
    std::unique_ptr<DbfFile> openTable(FileIo& io) {
        auto opened = DbfFile::open(io, file("show.dat"), OpenOptions{});
        EXPECT_TRUE(opened.ok()) << opened.status().message();
        return opened.ok() ? std::move(opened.value()) : nullptr;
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

// An exclusive open that becomes shared (the test of a gate that admits one workstation) lets
// shared opens in, of this program and of another, and still keeps exclusive ones out.
TEST_F(Locks, ExclusiveOpenSharedAfterwardsLetsSharedOpensIn) {
    Database one, two;
    ASSERT_TRUE(one.use(1, file("show.dat"), "", {.exclusive = true}).ok());
    EXPECT_FALSE(otherProgramGets(file("show.dat"), OtherLock::openedShared));
    ASSERT_TRUE(one.area(1).share().ok());
    EXPECT_TRUE(two.use(1, file("show.dat")).ok());
    EXPECT_TRUE(otherProgramGets(file("show.dat"), OtherLock::openedShared));
    EXPECT_FALSE(otherProgramGets(file("show.dat"), OtherLock::openedExclusively));
    ASSERT_TRUE(two.closeAll().ok());
    EXPECT_EQ(two.use(1, file("show.dat"), "", {.exclusive = true}).code(), TableErrc::inUse);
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

// A door that lets the test act at one moment of a workstation's work: just before its
// first write (or read) of `file` at `offset`.
class MomentIo : public PosixIo {
public:
    void at(std::string file, bool write, std::uint64_t offset, std::function<void()> act) {
        file_ = std::move(file);
        write_ = write;
        offset_ = offset;
        act_ = std::move(act);
    }
    Result<FileHandle> open(const std::string& path, bool writable, bool create) override {
        auto opened = PosixIo::open(path, writable, create);
        if (opened) paths_[opened.value()] = path;
        return opened;
    }
    Status write(FileHandle h, std::uint64_t offset, const void* buffer, std::size_t size) override {
        moment(h, true, offset);
        return PosixIo::write(h, offset, buffer, size);
    }
    Result<std::size_t> read(FileHandle h, std::uint64_t offset, void* buffer, std::size_t size) override {
        moment(h, false, offset);
        return PosixIo::read(h, offset, buffer, size);
    }

private:
    void moment(FileHandle h, bool write, std::uint64_t offset) {
        if (act_ && write == write_ && offset == offset_ && paths_[h].ends_with(file_)) std::exchange(act_, {})();
    }
    std::map<FileHandle, std::string> paths_;
    std::string file_;
    bool write_ = false;
    std::uint64_t offset_ = 0;
    std::function<void()> act_;
};

// A run (a form's save, under the file lock) puts the keys of its new record into the
// indexes first, and writes the record and then the header's count when it commits. An open
// of the table by another workstation in between, and its seek of the new code, used to take
// that append in flight for damage: "de kop telt 3 records, het bestand bevat er 4" (the
// Soak's booking clerk refused Inzenders while two clerks saved exhibitors), or "record 4
// bestaat niet". A record past the count whose lock another holds is on its way; one whose
// append ended just after the count was read is counted on a second look.
TEST_F(Locks, AnAppendInFlightIsNoDamageToAnOpenBesideIt) {
    const std::string header = readFile(file("show.dat"));
    const std::uint64_t record4 = get16(header, 8) + 3u * get16(header, 10);
    struct Case {
        const char* moment;
        bool openerWaits;       // the open is paused, the save goes on; else the save is
        std::uint64_t offset;   // where the paused one is about to write (the save) or read
        bool seenAtOnce;        // the new record is counted when the open is done
    };
    const Case cases[] = {
        {"the save's record still to be written", false, record4, false},
        {"its record written, its count not", false, 1, false},
        {"the save ended between the open's count and its index", true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        SetUp();
        MomentIo saverIo, openerIo;
        Database saver(saverIo), opener(openerIo);
        WorkArea& a = openShared(saver);
        auto run = std::make_unique<TableRun>(saver, dir.string(), "Bewaren");
        ASSERT_TRUE(run->began().ok());
        ASSERT_TRUE(a.lockFile().ok());
        ASSERT_TRUE(a.appendBlank().ok());
        ASSERT_TRUE(a.putText("CODE", "NIEUW").ok());
        // A move writes the record: its keys go into the indexes, the record and the count
        // wait for the commit.
        ASSERT_TRUE(a.goTo(1).ok());
        const auto save = [&] {
            Status s = a.commit();
            if (s) s = run->finish(s);
            if (s) s = a.unlock();
            ASSERT_TRUE(s.ok()) << s.message();
        };
        const auto open = [&] {
            ASSERT_TRUE(opener.use(1, file("show.dat"), "SHOW").ok());
            WorkArea& b = opener.area(1);
            const Status opened = b.setOrderList({codeIndex(dir), nameIndex(dir)});
            ASSERT_TRUE(opened.ok()) << opened.message();
            EXPECT_TRUE(opener.takeNotices().empty());
            EXPECT_EQ(b.lastRec(), c.seenAtOnce ? 4u : 3u);
            EXPECT_EQ(b.seek("NIEUW"), c.seenAtOnce);
            EXPECT_TRUE(b.lastError().ok()) << b.lastError().message();
            const KeyTaken taken = b.keyTaken(OrderName{"code"}, "NIEUW");
            EXPECT_FALSE(taken.unknown()) << taken.why().message();
            // The keys of the record on its way are no keys of a record the file lacks.
            const Status known = b.noKeysPastTheFile();
            EXPECT_TRUE(known.ok()) << known.message();
            EXPECT_EQ(countShown(b), c.seenAtOnce ? 4 : 3);
        };
        if (c.openerWaits) {
            openerIo.at("code.i", false, c.offset, save);
            open();
        } else {
            saverIo.at("show.dat", true, c.offset, open);
            save();
        }
        if (HasFailure()) return;
        WorkArea& b = opener.area(1);
        EXPECT_TRUE(b.seek("NIEUW"));
        EXPECT_EQ(b.recNo(), 4u);
        EXPECT_TRUE(b.keyTaken(OrderName{"code"}, "NIEUW").isTaken());
        ASSERT_TRUE(opener.closeAll().ok());
        ASSERT_TRUE(saver.closeAll().ok());
        expectEveryRecordOnceInEveryIndex(file("show.dat"), {codeIndex(dir), nameIndex(dir)});
    }
}

// Record 2's code as another program leaves it on the disk: the record written, its index
// entry ("2") not moved.
void writeCodeOfRecordTwo(const std::string& table, const std::string& code) {
    std::string bytes = readFile(table);
    bytes.replace(get16(bytes, 8) + get16(bytes, 10) + 1u, 6, PadR(code, 6));
    writeFile(table, bytes);
}

// An index entry that names another code's record: a look-up by code showed that record as the
// code's, and the check of a new code called the code taken by it. It is damage to both, and
// the save (noKeysPastTheFile) sees it once a look met it, until the index no longer holds it.
TEST_F(Locks, AnEntryOfAnotherCodesRecordIsDamageToALookUpByCodeUntilReindexed) {
    writeCodeOfRecordTwo(file("show.dat"), "9");
    Database one, two;
    WorkArea& a = openShared(one);
    EXPECT_TRUE(a.noKeysPastTheFile().ok()) << "nothing met yet";
    const Result<bool> sought = a.trySeekCode("2");
    ASSERT_FALSE(sought.ok());
    EXPECT_EQ(sought.status().code(), TableErrc::damaged);
    EXPECT_NE(sought.status().message().find("code.i"), std::string::npos) << sought.status().message();
    EXPECT_NE(sought.status().message().find("record 2"), std::string::npos) << sought.status().message();
    const KeyTaken taken = a.keyTaken(OrderName{"code"}, "2");
    ASSERT_TRUE(taken.unknown()) << "taken by record " << taken.recno();
    EXPECT_EQ(taken.why().code(), TableErrc::damaged);
    EXPECT_EQ(a.noKeysPastTheFile().code(), TableErrc::damaged);
    EXPECT_EQ(a.goBottomCode().code(), TableErrc::ok) << "the last entry, 3, is sound";

    // Another workstation re-indexes: the entry is gone, and with it the damage.
    WorkArea& b = openShared(two);
    ASSERT_TRUE(b.reindex().ok());
    EXPECT_TRUE(a.noKeysPastTheFile().ok());
    EXPECT_EQ(a.trySeekCode("2").valueOr(true), false);
    ASSERT_EQ(a.trySeekCode("9").valueOr(false), true);
    EXPECT_EQ(a.recNo(), 2u);
}

// The same entry met by a plain seek in an order whose key the record's own fields make, as
// every order of the show's tables is: the seek, a relation's child and a write after the seek
// never take record 2 as code 2's. A record another workstation is changing is passed over.
TEST_F(Locks, ASeekInAnOrderOfTheRecordsFieldsTakesNoRecordOfAnotherKey) {
    IndexDef byCode = codeIndex(dir);
    byCode.keyFields = {"CODE"};
    const auto open = [&](Database& db, int n, const char* alias) -> WorkArea& {
        EXPECT_TRUE(db.use(n, file("show.dat"), alias).ok());
        EXPECT_TRUE(db.area(n).setOrderList({byCode}).ok());
        return db.area(n);
    };
    writeCodeOfRecordTwo(file("show.dat"), "9");
    Database one;
    WorkArea& a = open(one, 1, "SHOW");
    EXPECT_FALSE(a.seek("2"));
    EXPECT_TRUE(a.eof());
    EXPECT_EQ(a.lastError().code(), TableErrc::damaged) << a.lastError().message();
    EXPECT_FALSE(a.trySeek("2").ok());
    // Nothing written: there is no record to write to.
    ASSERT_TRUE(a.lockFile().ok());
    EXPECT_FALSE(a.putText("NAAM", "overschreven").ok());
    ASSERT_TRUE(a.unlock().ok());
    EXPECT_TRUE(a.seek("3")) << "a sound entry is found as before";
    EXPECT_EQ(a.recNo(), 3u);

    // A relation into the table by code 2: its child stands at end of file, the damage in its
    // last error.
    WorkArea& child = open(one, 2, "KIND");
    ASSERT_TRUE(a.setOrder(OrderName{}).ok());
    ASSERT_TRUE(a.setRelation(2, [](const WorkArea&) { return std::string("2"); }, "\"2\"").ok());
    ASSERT_TRUE(a.goTo(1).ok());
    EXPECT_TRUE(child.eof());
    EXPECT_EQ(child.text("NAAM"), std::string(child.text("NAAM").size(), ' '));
    EXPECT_EQ(child.lastError().code(), TableErrc::damaged);
    ASSERT_TRUE(one.closeAll().ok());

    // Record 2 locked by the workstation that wrote its new code, its keys still to come: no
    // damage, the code is not found.
    Database changer, looker;
    WorkArea& b = open(changer, 1, "SHOW");
    ASSERT_TRUE(b.lockRecord(2).ok());
    WorkArea& c = open(looker, 1, "SHOW");
    EXPECT_FALSE(c.seek("2"));
    EXPECT_TRUE(c.lastError().ok()) << c.lastError().message();
    ASSERT_TRUE(changer.closeAll().ok());
    ASSERT_TRUE(looker.closeAll().ok());
}

// The same entry met by a walk in that order: the walk does not take record 2 under code 2, so
// that a run over the table meets no record twice (once under its own code's entry); it stops
// there with the damage, either way. A record another workstation is changing is passed over.
// So too in an order of a name in capitals, whose records hold it in small letters.
TEST_F(Locks, AWalkInAnOrderOfTheRecordsFieldsStopsAtAnEntryOfAnotherKey) {
    IndexDef byCode = codeIndex(dir);
    byCode.keyFields = {"CODE"};
    IndexDef byName = nameIndex(dir);
    byName.keyFields = {"NAAM"};
    const auto walk = [](WorkArea& a, int direction) {
        std::vector<std::uint32_t> met;
        Status s = direction > 0 ? a.goTop() : a.goBottom();
        for (; s.ok() && !a.eof() && !(direction < 0 && a.bof()); s = a.skip(direction)) met.push_back(a.recNo());
        return std::pair{met, s};
    };
    const std::string table = file("show.dat");
    const std::string sound = readFile(table);
    for (const IndexDef& order : {byCode, byName}) {
        SCOPED_TRACE(order.keyText);
        writeFile(table, sound);
        const auto open = [&](Database& db) -> WorkArea& {
            EXPECT_TRUE(db.use(1, table, "SHOW").ok());
            EXPECT_TRUE(db.area(1).setOrderList({order}).ok());
            return db.area(1);
        };
        {
            Database builder;  // the index, built from the records as they are
            open(builder);
        }
        std::string bytes = readFile(table);  // record 2 behind the index: code 9, name "z"
        bytes.replace(get16(bytes, 8) + get16(bytes, 10) + 1u, 36, PadR("9", 6) + PadR("z", 30));
        writeFile(table, bytes);

        Database one;
        WorkArea& a = open(one);
        for (int direction : {+1, -1}) {
            const auto [met, s] = walk(a, direction);
            EXPECT_EQ(met, (direction > 0 ? std::vector<std::uint32_t>{1} : std::vector<std::uint32_t>{3})) << direction;
            EXPECT_EQ(s.code(), TableErrc::damaged) << direction << ": " << s.message();
            EXPECT_TRUE(a.eof());
        }
        ASSERT_TRUE(one.closeAll().ok());

        Database changer, walker;
        ASSERT_TRUE(open(changer).lockRecord(2).ok());
        WorkArea& b = open(walker);
        const auto [met, s] = walk(b, +1);
        EXPECT_EQ(met, (std::vector<std::uint32_t>{1, 3}));
        EXPECT_TRUE(s.ok()) << s.message();
        ASSERT_TRUE(changer.closeAll().ok());
        ASSERT_TRUE(walker.closeAll().ok());
    }
}

// A look-up by code beside another workstation's change of that record's code: a change that
// ended between the look's index entry and its read of the record, and one written by another
// program whose keys are still to come under its lock. Neither is damage: the code is free.
TEST_F(Locks, ARecordChangedBesideALookUpByCodeIsNoDamage) {
    const std::string header = readFile(file("show.dat"));
    const std::uint64_t record2 = get16(header, 8) + get16(header, 10);
    struct Look {
        const char* name;
        std::function<Status(WorkArea&)> make;
    };
    const Look looks[] = {
        {"seek by code", [](WorkArea& a) {
             const Result<bool> sought = a.trySeekCode("2");
             return sought.ok() ? Status() : sought.status();
         }},
        {"key check", [](WorkArea& a) {
             const KeyTaken t = a.keyTaken(OrderName{"code"}, "2");
             return t.unknown() ? t.why() : Status();
         }},
    };
    for (const bool keysToCome : {false, true}) {
        for (const Look& look : looks) {
            SCOPED_TRACE(std::string(look.name) + (keysToCome ? ", its keys still to come" : ", ended meanwhile"));
            SetUp();
            MomentIo lookerIo;
            Database changer, looker(lookerIo);
            WorkArea& b = openShared(changer);
            if (keysToCome) {
                ASSERT_TRUE(b.lockRecord(2).ok());
                writeCodeOfRecordTwo(file("show.dat"), "9");
            }
            WorkArea& a = openShared(looker);
            if (!keysToCome) {
                // Another save meanwhile: the look reads the records from the disk.
                ASSERT_TRUE(b.lockRecord(1).ok());
                ASSERT_TRUE(b.goTo(1).ok());
                ASSERT_TRUE(b.putText("NAAM", "elders").ok());
                ASSERT_TRUE(b.unlock().ok());
                lookerIo.at("show.dat", false, record2, [&] {
                    ASSERT_TRUE(b.lockRecord(2).ok());
                    ASSERT_TRUE(b.goTo(2).ok());
                    ASSERT_TRUE(b.putText("CODE", "9").ok());
                    ASSERT_TRUE(b.unlock().ok());
                });
            }
            const Status looked = look.make(a);
            if (!keysToCome) {
                EXPECT_TRUE(b.seek("9")) << "changed before the look read the record";
            }
            EXPECT_TRUE(looked.ok()) << looked.message();
            EXPECT_TRUE(a.lastError().ok()) << a.lastError().message();
            const Result<bool> again = a.trySeekCode("2");
            EXPECT_FALSE(again.valueOr(true)) << (again.ok() ? std::string("found") : again.status().message().logText());
            const KeyTaken taken = a.keyTaken(OrderName{"code"}, "2");
            EXPECT_TRUE(taken.isFree()) << (taken.unknown() ? taken.why().message().logText() : std::to_string(taken.recno()));
            EXPECT_TRUE(a.noKeysPastTheFile().ok());
            ASSERT_TRUE(changer.closeAll().ok());
            ASSERT_TRUE(looker.closeAll().ok());
        }
    }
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

// Another xBase program holds each of its locks in turn: what this program tries against it is
// refused (without a change), and goes through once it has let go. The waits pass on a
// pretend clock.
TEST_F(Locks, AnotherProgramsLocksKeepThisOneOut) {
    const std::uint64_t other = 1'000'000'000;
    auto appendOne = [&](Database& db) {
        WorkArea& a = openShared(db);
        Status s = a.appendBlank();
        if (s) s = a.putText("CODE", "NIEUW");
        if (s) s = a.unlock();
        return s;
    };
    auto changeCode = [&](Database& db) {
        WorkArea& a = openShared(db);
        Status s = a.goTo(1);
        if (s) s = a.lockRecord(1);
        if (s) s = a.putText("CODE", "ANDERS");
        if (s) s = a.unlock();
        return s;
    };
    auto openExclusively = [&](Database& db) { return db.use(1, file("show.dat"), "", {.exclusive = true}); };
    auto openSharedOnly = [&](Database& db) { return db.use(1, file("show.dat")); };
    struct Case {
        const char* what;
        std::string file;
        OtherLock lock;
        std::function<Status(Database&)> ours;
        TableErrc refused;
    } cases[] = {
        {"an append against its append", "show.dat", OtherLock::byte, appendOne, TableErrc::locked},
        {"an index update against its update", "code.i", OtherLock::byte, changeCode, TableErrc::locked},
        {"an exclusive open against its shared open", "show.dat", OtherLock::openedShared, openExclusively,
         TableErrc::inUse},
        {"a shared open against its exclusive open", "show.dat", OtherLock::openedExclusively, openSharedOnly,
         TableErrc::inUse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        {
            Database maker;  // the indexes made first: making them is a change of its own
            openShared(maker);
            ASSERT_TRUE(maker.closeAll().ok());
        }
        const std::string before = readFile(file("show.dat"));
        {
            OtherProgram program(file(c.file), c.lock, other);
            ASSERT_TRUE(program.holds());
            FaultyIo clock;  // fails nothing: its pretend clock lets the wait pass at once
            Database db(clock);
            Status refused = c.ours(db);
            EXPECT_EQ(refused.code(), c.refused) << refused.message();
            EXPECT_NE(refused.message().find(c.file), std::string::npos) << refused.message();
            ASSERT_TRUE(db.closeAll().ok());
            EXPECT_EQ(readFile(file("show.dat")), before) << "changed while refused";
        }
        Database db;
        Status done = c.ours(db);
        EXPECT_TRUE(done.ok()) << done.message();
    }
}

// This program holds each of the other program's locks in turn: the other program, in a
// second process, is refused while it does and gets the lock afterwards.
TEST_F(Locks, ThisProgramsLocksKeepAnotherOut) {
    const std::uint64_t other = 1'000'000'000;
    struct Probe {
        std::string file;
        OtherLock lock;
        bool gets;
    };
    // Lets the other program try at the first write after `work` opened the table and armed
    // the try (the lock is held by then), and again once `work` is done.
    auto atFirstWrite = [&](const std::function<void(Database&, bool& armed)>& work, const Probe& probe) {
        FaultyIo io;
        Database db(io);
        bool armed = false, asked = false, got = true;
        io.onCall([&](std::string_view call, const std::string&) {
            if (call == "write" && armed && !asked) {
                asked = true;
                got = otherProgramGets(file(probe.file), probe.lock, other);
            }
        });
        work(db, armed);
        io.onCall({});
        EXPECT_TRUE(asked);
        EXPECT_EQ(got, probe.gets);
        EXPECT_TRUE(otherProgramGets(file(probe.file), probe.lock, other)) << "still held afterwards";
    };
    {
        SCOPED_TRACE("while this program appends");
        atFirstWrite([&](Database& db, bool& armed) {
            WorkArea& a = openShared(db);
            armed = true;
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.unlock().ok());
        }, {"show.dat", OtherLock::byte, false});
    }
    {
        SCOPED_TRACE("while this program updates an index");
        atFirstWrite([&](Database& db, bool& armed) {
            WorkArea& a = openShared(db);
            ASSERT_TRUE(a.goTo(2).ok());
            ASSERT_TRUE(a.lockRecord(2).ok());
            ASSERT_TRUE(a.putText("CODE", "ANDERS").ok());
            armed = true;
            ASSERT_TRUE(a.unlock().ok());
        }, {"code.i", OtherLock::byte, false});
    }
    struct Case {
        const char* what;
        bool exclusive;
        OtherLock lock;
        bool gets;
    } cases[] = {
        {"opened shared: its exclusive open", false, OtherLock::openedExclusively, false},
        {"opened shared: its shared open", false, OtherLock::openedShared, true},
        {"opened exclusively: its shared open", true, OtherLock::openedShared, false},
        {"opened exclusively: its exclusive open", true, OtherLock::openedExclusively, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Database db;
            ASSERT_TRUE(db.use(1, file("show.dat"), "", {.exclusive = c.exclusive}).ok());
            EXPECT_EQ(otherProgramGets(file("show.dat"), c.lock), c.gets);
        }
        EXPECT_TRUE(otherProgramGets(file("show.dat"), c.lock)) << "still held after closing";
    }
}

// Three programs on one table: this one, which has it open shared and asks again and again
// who else has it open and whether it may hold it alone; another xBase program opening and
// closing it shared all the while; and a third trying all the while to open it exclusively
// (to pack it). Asking turned the shared whole-file lock into an exclusive one, which on a
// refusal lets go of the shared lock before it is taken again: in that moment the third took
// the table while this one had it open. Now no ask changes that lock, so the third never gets
// in, and this one still holds it afterwards.
TEST_F(Locks, AskingWhoElseHasTheTableOpenNeverLetsAThirdProgramTakeIt) {
    {
        Database made;
        (void)makeTable(made, {{"A1", "Een"}});
    }
    const std::string path = file("show.dat");
    PosixIo io;
    const std::unique_ptr<DbfFile> opened = openTable(io);
    ASSERT_TRUE(opened);
    DbfFile& table = *opened;

    std::fflush(nullptr);
    const pid_t sharer = fork();
    ASSERT_GE(sharer, 0);
    if (sharer == 0) {  // another program: opened shared for a moment, closed, opened again
        const int fd = open(path.c_str(), O_RDWR);
        for (;;) {
            if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
                usleep(1000);
                (void)flock(fd, LOCK_UN);
            }
            usleep(1000);
        }
    }
    int took[2];
    ASSERT_EQ(pipe(took), 0);
    const pid_t packer = fork();
    ASSERT_GE(packer, 0);
    if (packer == 0) {  // the third: an exclusive open, tried again and again; one taken is told
        close(took[0]);
        const int fd = open(path.c_str(), O_RDWR);
        for (;;) {
            if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
                (void)write(took[1], "X", 1);
                (void)flock(fd, LOCK_UN);
            }
            sched_yield();
        }
    }
    close(took[1]);

    int others = 0;
    std::string failure;
    for (int i = 0; i < 600 && failure.empty(); ++i) {
        auto who = table.otherOpens();
        if (!who.ok()) failure = "ask " + std::to_string(i) + ": " + who.status().message().logText();
        else if (who.value() == DbfFile::OtherOpens::otherProgram) ++others;
        auto held = table.holdAlone();
        if (!held.ok()) {
            failure = "hold " + std::to_string(i) + ": " + held.status().message().logText();
        } else if (held.value()) {
            if (Status back = table.releaseAlone(); !back.ok()) failure = "release " + std::to_string(i) + ": " + back.message().logText();
        }
    }
    kill(packer, SIGKILL);
    kill(sharer, SIGKILL);
    waitpid(packer, nullptr, 0);
    waitpid(sharer, nullptr, 0);
    char got = 0;
    fcntl(took[0], F_SETFL, O_NONBLOCK);
    const bool taken = read(took[0], &got, 1) == 1;
    close(took[0]);
    EXPECT_EQ(failure, "");
    EXPECT_FALSE(taken) << "the third program took the table exclusively while this one had it open";
    EXPECT_GT(others, 0) << "the other program was never seen";
    EXPECT_FALSE(otherProgramGets(path, OtherLock::openedExclusively)) << "this program let go of the table";
}

// Who else has a table open is told right on a machine where other programs lock and unlock
// without pause. The machine's list of all locks, read a page at a time while it shifts,
// showed this table's locks missing or twice in about half the readings: a workstation then
// took another program to be there when it was not, and missed it when it was there.
TEST_F(Locks, WhoElseHasTheTableOpenIsToldRightWhileTheMachineLocksWithoutPause) {
    const std::string path = file("show.dat");
    PosixIo io;
    const std::unique_ptr<DbfFile> table = openTable(io);
    ASSERT_TRUE(table);

    const BusyMachine busy(dir);
    std::string wrong;
    for (const bool otherThere : {false, true}) {
        std::optional<OtherProgram> other;
        if (otherThere) other.emplace(path, OtherLock::openedShared);
        for (int ask = 0; ask < 60 && wrong.empty(); ++ask) {
            auto who = table->otherOpens();
            const auto want = otherThere ? DbfFile::OtherOpens::otherProgram : DbfFile::OtherOpens::nobody;
            if (!who.ok()) wrong = who.status().message().logText();
            else if (who.value() != want)
                wrong = std::string(otherThere ? "the other program missed" : "another program seen") + " at ask " + std::to_string(ask);
        }
    }
    EXPECT_EQ(wrong, "");
}

// Another xBase program run by another user, whose open files this program may not look into,
// beside programs that lock without pause: its whole-file lock is then seen only in the
// machine's list of all locks, which shifts while it is read. A misread list must never be
// taken for "nobody": the table is not held alone, and an index that disagrees with it is not
// rebuilt on opening under the other program. Where /proc hides the other user's processes
// altogether (hidepid=2), the list is all there is to go by.
TEST_F(Locks, AnotherUsersProgramIsNeverMissedWhileTheMachineLocksWithoutPause) {
    if (geteuid() != 0) GTEST_SKIP() << "runs the programs as other users, which needs root";
    const std::string path = file("show.dat"), index = file("code.i");
    testsupport::changeBehindIndex(path, 2, "CODE", "X", index);  // another program wrote the index last
    const std::string pages = readFile(index).substr(NtxIndex::kPageSize);
    for (const std::string& name : {path, index}) ASSERT_EQ(chmod(name.c_str(), 0666), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    const BusyMachine busy(dir);
    const OtherProgram other(path, OtherLock::openedShared, 0, {.user = kOtherUser, .lastProcessor = true});
    ASSERT_TRUE(other.holds());

    constexpr int kOpens = 3;
    const auto asks = [&](int times) -> std::string {
        int missed = 0, heldAlone = 0, rebuilt = 0;
        PosixIo io;
        auto opened = DbfFile::open(io, path, OpenOptions{});
        if (!opened.ok()) return "open: " + opened.status().message().logText();
        std::unique_ptr<DbfFile> table = std::move(opened.value());
        for (int ask = 0; ask < times; ++ask) {
            auto who = table->otherOpens();
            if (!who.ok()) return "ask: " + who.status().message().logText();
            missed += who.value() == DbfFile::OtherOpens::nobody;
            auto held = table->holdAlone();
            if (!held.ok()) return "hold: " + held.status().message().logText();
            if (held.value()) {
                ++heldAlone;
                if (Status back = table->releaseAlone(); !back.ok()) return "release: " + back.message().logText();
            }
        }
        table.reset();  // else the opens below see a workstation of this program
        for (int open = 0; open < kOpens; ++open) {
            Database db;
            if (Status s = db.use(1, path, "SHOW"); !s.ok()) return "use: " + s.message().logText();
            if (Status s = db.area(1).setOrderList({codeIndex(dir)}); !s.ok()) return "orders: " + s.message().logText();
            rebuilt += readFile(index).substr(NtxIndex::kPageSize) != pages;
        }
        if (missed + heldAlone + rebuilt == 0) return std::string();
        return "nobody else told at " + std::to_string(missed) + " of " + std::to_string(times) + " asks, held alone " +
               std::to_string(heldAlone) + " times, the index rebuilt at " + std::to_string(rebuilt) + " of " +
               std::to_string(kOpens) + " opens";
    };
    // Read a page at a time, the list misses the other program's lock now and then: asked
    // often. Where /proc hides the other program, a list not read at all would miss it always.
    struct Case {
        const char* what;
        bool hidepid;
        int asks;
    };
    for (const Case& c : {Case{"/proc as mounted", false, 20}, Case{"/proc with hidepid=2", true, 4}}) {
        SCOPED_TRACE(c.what);
        const std::string told = reportOfAnotherUser(kAskingUser, {.hidepid = c.hidepid}, file("locks"), [&] { return asks(c.asks); });
        if (told.rfind("skip: ", 0) == 0) std::printf("not tried: %s\n", told.c_str() + 6);
        else EXPECT_EQ(told, "");
    }
}

// An ordinary user, not the machine's administrator, alone on his table: the open files of
// root's processes are not his to look into, so the machine's list of all locks is read at
// every open. Beside programs that lock files of their own without pause, the whole list
// hardly ever read alike twice, so it was never believed: an index another program left
// wrong was never rebuilt at the open, and his searches missed the record. The lines of the
// table itself in the list, which those programs do not touch, settle: the index is rebuilt.
TEST_F(Locks, AnOrdinaryUsersIndexIsRebuiltAtTheOpenWhileOtherProgramsLockTheirOwnFiles) {
    if (geteuid() != 0) GTEST_SKIP() << "runs the program as another user, which needs root";
    const std::string path = file("show.dat"), index = file("code.i");
    for (const std::string& name : {path, index}) ASSERT_EQ(chmod(name.c_str(), 0666), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    const BusyMachine busy(dir);
    for (int open = 1; open <= 5; ++open) {
        SCOPED_TRACE("open " + std::to_string(open));
        const std::string code = "X" + std::to_string(open);
        testsupport::changeBehindIndex(path, 2, "CODE", code, index);  // another program wrote the index last
        const std::string told = reportOfAnotherUser(kOtherUser, {}, file("locks"), [&]() -> std::string {
            Database db;
            if (Status s = db.use(1, path, "SHOW"); !s.ok()) return "use: " + s.message().logText();
            if (Status s = db.area(1).setOrderList({codeIndex(dir)}); !s.ok()) return "orders: " + s.message().logText();
            if (!db.area(1).seek(code)) return "the record of code " + code + " not found: the index was not rebuilt";
            return db.area(1).recNo() == 2 ? std::string() : "found at record " + std::to_string(db.area(1).recNo());
        });
        if (told.rfind("skip: ", 0) == 0) GTEST_SKIP() << told.substr(6);
        EXPECT_EQ(told, "");
    }
}

// Where only the machine's list of locks shows the processes of other users, a list that
// reads alike twice in a row is believed: this program alone on the table holds it alone, and
// another user's whole-file lock on it is another program. Here the list is laid down as the
// system writes it, so that no other lock of the machine moves it.
TEST_F(Locks, WhatAListOfLocksThatReadsAlikeShowsIsBelieved) {
    if (geteuid() != 0) GTEST_SKIP() << "runs the program as another user, which needs root";
    const std::string path = file("show.dat");
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    struct stat table {};
    ASSERT_EQ(stat(path.c_str(), &table), 0);
    const auto lockLine = [&](int number, const std::string& lock, long long pid, unsigned long long inode,
                              const std::string& range) {
        char line[160];
        std::snprintf(line, sizeof line, "%d: %s %lld %02x:%02x:%llu %s\n", number, lock.c_str(), pid, major(table.st_dev),
                      minor(table.st_dev), inode, range.c_str());
        return std::string(line);
    };
    const pid_t root = getpid();  // a process of root's, which the asking user cannot look into
    struct Case {
        const char* what;
        bool otherUsersLock;
        DbfFile::OtherOpens told;
    };
    for (const Case& c : {Case{"this open alone, another user's lock on another file", false, DbfFile::OtherOpens::nobody},
                          Case{"another user's whole-file lock on the table", true, DbfFile::OtherOpens::otherProgram}}) {
        SCOPED_TRACE(c.what);
        const auto list = [&] {
            std::string text = lockLine(1, "FLOCK  ADVISORY  READ ", getpid(), table.st_ino, "0 EOF") +
                               lockLine(2, "OFDLCK ADVISORY  READ ", -1, table.st_ino, "2000000001 2000000001") +
                               lockLine(3, "FLOCK  ADVISORY  WRITE", root, table.st_ino + 1, "0 EOF");
            if (c.otherUsersLock) text += lockLine(4, "FLOCK  ADVISORY  READ ", root, table.st_ino, "0 EOF");
            return text;
        };
        const std::string told = reportOfAnotherUser(kAskingUser, {.locks = list}, file("locks"), [&]() -> std::string {
            PosixIo io;
            auto opened = DbfFile::open(io, path, OpenOptions{});
            if (!opened.ok()) return "open: " + opened.status().message().logText();
            auto who = opened.value()->otherOpens();
            if (!who.ok()) return "ask: " + who.status().message().logText();
            const char* const names[] = {"nobody", "workstations", "otherProgram", "cannotTell"};
            if (who.value() != c.told) return std::string("told ") + names[static_cast<int>(who.value())];
            auto held = opened.value()->holdAlone();
            if (!held.ok()) return "hold: " + held.status().message().logText();
            if (held.value() != (c.told == DbfFile::OtherOpens::nobody)) return std::string(held.value() ? "held alone" : "not held alone");
            return std::string();
        });
        if (told.rfind("skip: ", 0) == 0) GTEST_SKIP() << told.substr(6);
        EXPECT_EQ(told, "");
    }
}

// An index that disagrees with its table is rebuilt at the open only when nobody else surely
// has the table open. Left while another program has it, it is rebuilt at a later open; left
// because it cannot be told at all (the system does not show the file's locks, or its list of
// them does not settle), no later open can tell it either: the notice says which.
TEST_F(Locks, AnIndexLeftAtTheOpenIsToldWhyItWasLeft) {
    // The census as the system would answer it; everything else goes to the disk.
    struct CensusIo : PosixIo {
        LockCensus answer;
        Result<LockCensus> lockCensus(FileHandle, std::uint64_t) override { return answer; }
    };
    struct Case {
        const char* what;
        LockCensus census;
        bool rebuilt, othersUnknown;
    };
    const Case cases[] = {
        {"nobody else", {.ownShown = true}, true, false},
        {"another program's whole-file lock", {.ownShown = true, .fileLockOnly = 1}, false, false},
        {"a list of locks that does not settle", {.ownShown = true, .sure = false}, false, true},
        {"the file's locks not shown", {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        testsupport::changeBehindIndex(file("show.dat"), 2, "CODE", "X", file("code.i"));
        CensusIo io;
        io.answer = c.census;
        Database db(io);
        std::vector<TableNotice> notices;
        db.setIndexNoticeHandler([&](const TableNotice& n) { notices.push_back(n); });
        ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
        ASSERT_TRUE(db.area(1).setOrderList({codeIndex(dir)}).ok());
        ASSERT_EQ(notices.size(), 1u);
        ASSERT_EQ(notices[0].indexes.size(), 1u);
        EXPECT_EQ(notices[0].indexes[0].rebuilt, c.rebuilt);
        EXPECT_EQ(notices[0].indexes[0].othersUnknown, c.othersUnknown);
        EXPECT_EQ(db.area(1).seek("X"), c.rebuilt);
    }
}

// A shared open held alone (to cut the records a run appended) keeps the other programs from
// appending or locking a record meanwhile, and keeps the record locks it held when it lets go.
TEST_F(Locks, HeldAloneTheTableKeepsAnotherProgramsChangesOutAndItsRecordLocksAfterwards) {
    {
        Database made;
        (void)makeTable(made, {{"A1", "Een"}, {"A2", "Twee"}});
    }
    const std::string path = file("show.dat");
    PosixIo io;
    const std::unique_ptr<DbfFile> opened = openTable(io);
    ASSERT_TRUE(opened);
    DbfFile& table = *opened;
    ASSERT_TRUE(table.lockRecord(2, 0).ok());
    auto held = table.holdAlone();
    ASSERT_TRUE(held.ok() && held.value());
    const std::uint64_t appendByte = 1'000'000'000, record1 = appendByte + 1, record2 = appendByte + 2;
    EXPECT_FALSE(otherProgramGets(path, OtherLock::byte, appendByte)) << "another program appends";
    EXPECT_FALSE(otherProgramGets(path, OtherLock::byte, record1)) << "another program locks a record";
    EXPECT_FALSE(otherProgramGets(path, OtherLock::openedExclusively));
    ASSERT_TRUE(table.releaseAlone().ok());
    EXPECT_TRUE(otherProgramGets(path, OtherLock::byte, appendByte));
    EXPECT_TRUE(otherProgramGets(path, OtherLock::byte, record1));
    EXPECT_FALSE(otherProgramGets(path, OtherLock::byte, record2)) << "the record lock went with the file lock";
}

}  // namespace
}  // namespace zandor::testing
