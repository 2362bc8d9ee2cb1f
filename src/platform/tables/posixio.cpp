#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <vector>
#include <sstream>
#include <thread>

#include "platform/tables/fileio.hpp"

namespace zandor {

namespace {

// The code of a failed call by its errno: a full disk and a folder that cannot be written
// have their own, so that the user is told the cause in his words.
TableErrc codeOf(int error) {
    switch (error) {
        case ENOSPC: case EDQUOT: return TableErrc::diskFull;
        case EROFS: case EACCES: case EPERM: return TableErrc::readOnly;
        default: return TableErrc::ioFailed;
    }
}

Status systemError(const char* what) { return PosixIo::refusedStep(what, errno); }

}  // namespace

Status PosixIo::fullDisk() {
    return tableFault(TableErrc::diskFull, {.systemError = ENOSPC}, "schrijven: geen ruimte meer op de schijf");
}

Status PosixIo::refusedStep(const char* what, int error) {
    if (error == ENOSPC) return fullDisk();
    // A spent quota keeps its number: the disk has room, the user's share of it is used up.
    return tableFault(codeOf(error), {.systemError = error}, std::string(what) + ": " + std::strerror(error));
}

Status PosixIo::refusedOpen(int error, const std::string& path) {
    if (error == ENOENT) return tableError(TableErrc::notFound, path);
    return refusedCall(error, path);
}

Status PosixIo::refusedCall(int error, const std::string& path) {
    return tableFault(codeOf(error), {.file = path, .where = std::strerror(error), .systemError = error});
}

Result<FileHandle> PosixIo::open(const std::string& path, bool writable, bool create) {
    int flags = O_CLOEXEC | (writable || create ? O_RDWR : O_RDONLY);
    if (create) flags |= O_CREAT | O_TRUNC;
    int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) return refusedOpen(errno, path);
    return fd;
}

void PosixIo::close(FileHandle h) {
    if (h >= 0) ::close(h);
}

Result<std::size_t> PosixIo::read(FileHandle h, std::uint64_t offset, void* buffer,
                                  std::size_t size) {
    std::size_t done = 0;
    auto* out = static_cast<char*>(buffer);
    while (done < size) {
        ssize_t n = ::pread(h, out + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return systemError("lezen");
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

Status PosixIo::write(FileHandle h, std::uint64_t offset, const void* buffer, std::size_t size) {
    std::size_t done = 0;
    const auto* in = static_cast<const char*>(buffer);
    while (done < size) {
        ssize_t n = ::pwrite(h, in + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return systemError("schrijven");
        }
        done += static_cast<std::size_t>(n);
    }
    return {};
}

Status PosixIo::sync(FileHandle h) {
    if (!syncs_) return {};
    if (::fsync(h) != 0) return systemError("fsync");
    return {};
}

Status PosixIo::truncate(FileHandle h, std::uint64_t size) {
    if (::ftruncate(h, static_cast<off_t>(size)) != 0) return systemError("inkorten");
    return {};
}

// The end of the file, by a seek, not a look at its status: on kernels that keep a file's
// times as fine as they are asked for, a look at its status (fstat) marks its times as asked,
// and the next write then dates the file anew, to the nanosecond, and writes its inode through
// the file system's journal, which made every append a fifth slower. The reads and writes go by
// their own offsets, so where the seek leaves the file's position matters to none of them.
Result<std::uint64_t> PosixIo::size(FileHandle h) {
    const off_t end = ::lseek(h, 0, SEEK_END);
    if (end < 0) return systemError("grootte");
    return static_cast<std::uint64_t>(end);
}

LockOutcome PosixIo::lock(FileHandle h, std::uint64_t offset, std::uint64_t length,
                          LockKind kind, bool block) {
    struct flock fl {};
    fl.l_type = kind == LockKind::read ? F_RDLCK : F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(offset);
    fl.l_len = static_cast<off_t>(length);
    for (;;) {
        if (::fcntl(h, block ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return LockOutcome::granted;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EACCES) return LockOutcome::busy;
        return LockOutcome::failed;
    }
}

void PosixIo::unlock(FileHandle h, std::uint64_t offset, std::uint64_t length) {
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(offset);
    fl.l_len = static_cast<off_t>(length);
    ::fcntl(h, F_OFD_SETLK, &fl);
}

LockOutcome PosixIo::lockWholeFile(FileHandle h, LockKind kind, bool block) {
    const int operation = (kind == LockKind::read ? LOCK_SH : LOCK_EX) | (block ? 0 : LOCK_NB);
    for (;;) {
        if (::flock(h, operation) == 0) return LockOutcome::granted;
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return LockOutcome::busy;
        return LockOutcome::failed;
    }
}

namespace {

// One line of a list of locks: "1: FLOCK  ADVISORY  READ 1234 fe:00:10953221 0 EOF", or
// "2: OFDLCK ADVISORY  READ -1 fe:00:10953221 2000000001 2000000001" for a range.
struct LockLine {
    std::string kind;  // FLOCK, OFDLCK, POSIX; "->" for a lock still awaited
    long long pid = 0;
    unsigned major = 0, minor = 0;
    unsigned long long inode = 0;
    unsigned long long first = 0, last = 0;

    bool of(const struct stat& st) const {
        return major == ::major(st.st_dev) && minor == ::minor(st.st_dev) && inode == st.st_ino;
    }
    bool covers(std::uint64_t byte) const { return first <= byte && byte <= last; }
};

std::optional<LockLine> parseLockLine(const std::string& text) {
    std::istringstream fields(text);
    std::string number, mode, access, file, from, to;
    LockLine line;
    fields >> number >> line.kind;
    if (line.kind == "->") return line;
    fields >> mode >> access >> line.pid >> file >> from >> to;
    if (std::sscanf(file.c_str(), "%x:%x:%llu", &line.major, &line.minor, &line.inode) != 3) return std::nullopt;
    line.first = std::strtoull(from.c_str(), nullptr, 10);
    line.last = to == "EOF" ? ~0ull : std::strtoull(to.c_str(), nullptr, 10);
    return line;
}

// The whole of a small file of the system's (one open's fdinfo, the list of locks).
bool readWhole(int folder, const char* name, std::string& text) {
    text.clear();
    const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char block[1 << 16];
    ssize_t got = 0;
    while ((got = ::read(fd, block, sizeof block)) > 0) text.append(block, static_cast<std::size_t>(got));
    ::close(fd);
    return got == 0;
}

// A line of a list of locks without its number in the list, which every lock taken or let go
// before it moves, its fields a blank apart: "FLOCK ADVISORY READ 1234 fe:00:10953221 0 EOF".
std::string withoutNumber(const std::string& text) {
    std::istringstream fields(text);
    std::string field, line;
    fields >> field;  // "1:"
    while (fields >> field) line += (line.empty() ? "" : " ") + field;
    return line;
}

// What one open holds, from the "lock:" lines of its fdinfo: its whole-file lock as the list of
// all locks shows it too.
struct OpenLocks {
    bool fileLock = false, byteLock = false;
    std::string fileLockLine;
};

OpenLocks locksOfOpen(const std::string& fdinfo, const struct stat& st, std::uint64_t byte) {
    OpenLocks held;
    std::istringstream lines(fdinfo);
    for (std::string text; std::getline(lines, text);) {
        if (text.rfind("lock:", 0) != 0) continue;
        const std::optional<LockLine> line = parseLockLine(text.substr(5));
        if (!line || !line->of(st)) continue;
        if (line->kind == "FLOCK") {
            held.fileLock = true;
            held.fileLockLine = withoutNumber(text.substr(5));
        }
        if (line->kind == "OFDLCK" && line->covers(byte)) held.byteLock = true;
    }
    return held;
}

// One open of a file, in the process that has it.
struct OpenOfFile {
    long long pid = 0;
    int fd = -1;
    OpenLocks held;
};

// The opens of the file `st` among the open files of every process (/proc/<pid>/fd), each
// with its locks from its own fdinfo; the processes whose open files were looked into, and
// whether that was every process /proc lists (the open files of another user's are not
// shown).
struct OpensSeen {
    std::vector<OpenOfFile> opens;
    std::vector<long long> lookedInto;  // in ascending order
    bool everyListed = true;
};

Result<OpensSeen> opensOfFile(const struct stat& st, std::uint64_t byte) {
    const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (proc < 0) return Status(TableErrc::ioFailed, "/proc: niet te lezen");
    DIR* processes = ::fdopendir(proc);
    if (!processes) {
        ::close(proc);
        return Status(TableErrc::ioFailed, "/proc: niet te lezen");
    }
    OpensSeen seen;
    std::string fdinfo;
    while (const dirent* process = ::readdir(processes)) {
        char* end = nullptr;
        const long long pid = std::strtoll(process->d_name, &end, 10);
        if (end == process->d_name || *end != '\0') continue;
        const std::string folder = process->d_name;
        const int fds = ::openat(proc, (folder + "/fd").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fds < 0) {
            if (errno == EACCES || errno == EPERM) seen.everyListed = false;
            continue;  // otherwise gone meanwhile
        }
        DIR* entries = ::fdopendir(fds);
        if (!entries) {
            ::close(fds);
            continue;
        }
        seen.lookedInto.push_back(pid);
        int infos = -1;  // opened at the process's first open of the file
        while (const dirent* entry = ::readdir(entries)) {
            if (entry->d_name[0] == '.') continue;
            // Looked at without reaching the file's server: the numbers of the file and of its
            // file system are known without.
            struct statx target {};
            if (::statx(fds, entry->d_name, AT_STATX_DONT_SYNC, STATX_INO, &target) != 0) continue;
            if (target.stx_ino != st.st_ino || target.stx_dev_major != ::major(st.st_dev) ||
                target.stx_dev_minor != ::minor(st.st_dev))
                continue;
            if (infos < 0) infos = ::openat(proc, (folder + "/fdinfo").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (infos < 0 || !readWhole(infos, entry->d_name, fdinfo)) continue;  // closed meanwhile
            seen.opens.push_back({pid, std::atoi(entry->d_name), locksOfOpen(fdinfo, st, byte)});
        }
        ::closedir(entries);
        if (infos >= 0) ::close(infos);
    }
    ::closedir(processes);
    std::sort(seen.lookedInto.begin(), seen.lookedInto.end());
    return seen;
}

// Whether /proc may leave out processes of other users altogether: a mount of it with hidepid
// (1, 2, or their names noaccess, invisible, ptraceable) among this process's mounts. True also
// where the mounts cannot be read.
bool procMayHideProcesses() {
    std::string mounts;
    if (!readWhole(AT_FDCWD, "/proc/self/mountinfo", mounts)) return true;
    std::istringstream lines(mounts);
    for (std::string text; std::getline(lines, text);) {
        // "26 32 0:24 / /proc rw,relatime - proc proc rw,hidepid=invisible"
        std::istringstream fields(text);
        std::string id, parent, device, root, point;
        fields >> id >> parent >> device >> root >> point;
        const std::size_t dash = text.find(" - ");
        if (point != "/proc" || dash == std::string::npos) continue;
        std::istringstream rest(text.substr(dash + 3));
        std::string type, source, options;
        rest >> type >> source >> options;
        if (type != "proc") continue;
        std::istringstream each(options);
        for (std::string option; std::getline(each, option, ',');)
            if (option.rfind("hidepid=", 0) == 0 && option != "hidepid=0" && option != "hidepid=off") return true;
    }
    return false;
}

// How many readings of the machine's list of locks that show this open's own lock on a file
// are gathered, and how many readings are made at most to find them.
constexpr int kCountedReadings = 5;
constexpr int kLockListReadings = 16;

// The locks of the file `st` in a machine's list of locks, by their lines without their
// numbers. A lock still awaited holds nothing and is left out.
using LocksOfFile = std::map<std::string, LockLine>;

LocksOfFile locksOf(const std::string& list, const struct stat& st) {
    LocksOfFile of;
    std::istringstream lines(list);
    for (std::string text; std::getline(lines, text);) {
        const std::optional<LockLine> line = parseLockLine(text);
        if (line && line->kind != "->" && line->of(st)) of.emplace(withoutNumber(text), *line);
    }
    return of;
}

// The lines of the file `st` in the machine's list of all locks (/proc/locks), gathered so that
// none of them is left out. The system hands the list out a page at a time, and every lock
// taken or let go anywhere between two pages shifts the rest of it: the lines at the start of
// the next page are then left out of the reading, or shown twice. On a machine where other
// programs lock files of their own all the while, the whole list hardly ever reads alike
// twice, and two readings that show the same lines of one file may both have left out the
// same line. But a line is left out only when such a shift meets it at the start of a page,
// which readings a moment apart do not repeat: beside eight programs that lock without pause,
// a line was left out of one reading in eleven, of two in a row about as often as that squared
// (one in 140), and of four in a row never in 3,000 readings. A reading counts when it shows
// this open's own whole-file lock on the file, which it holds all the while (a reading without
// it has left a line out); the locks are those that any of kCountedReadings counted readings
// shows. False when that many are not found within kLockListReadings, or the list cannot be
// read. `ownLine` is the own lock's line, as the open's own fdinfo shows it.
bool gatherLocksOf(const struct stat& st, const std::string& ownLine, LocksOfFile& locks) {
    int counted = 0;
    std::string list;
    for (int reading = 1; reading <= kLockListReadings && counted < kCountedReadings; ++reading) {
        if (!readWhole(AT_FDCWD, "/proc/locks", list)) return false;
        const LocksOfFile now = locksOf(list, st);
        if (!now.contains(ownLine)) continue;
        ++counted;
        locks.insert(now.begin(), now.end());
    }
    return counted == kCountedReadings;
}

}  // namespace

Result<LockCensus> PosixIo::lockCensus(FileHandle h, std::uint64_t byte) {
    struct stat st {};
    if (::fstat(h, &st) != 0) return systemError("grootte");
    // Each open of the file is looked at by itself, in its own fdinfo, which the system hands
    // out whole. The list of all the machine's locks (/proc/locks) is handed out a page at a
    // time, and every lock taken or let go anywhere meanwhile shifts it: on a busy machine a
    // lock is missing or shown several times in most readings.
    const Result<OpensSeen> seen = opensOfFile(st, byte);
    if (!seen) return seen.status();
    LockCensus census;
    const long long self = ::getpid();
    std::string ownLine;
    for (const OpenOfFile& open : seen.value().opens) {
        if (open.pid == self && open.fd == h) {
            census.ownShown = open.held.fileLock && open.held.byteLock;
            ownLine = open.held.fileLockLine;
        } else if (open.held.fileLock && !open.held.byteLock) {
            ++census.fileLockOnly;
        }
    }
    // The list is read only where some process's open files were not looked into: those of
    // another user's, or a process /proc does not list at all. A whole-file lock on this file
    // there of a process not looked into counts as another program's; where too few readings
    // of the list show this open's own lock, one may have been left out, and then it cannot be
    // told. (The processes of another container are not shown, nor are their locks in the
    // list.)
    if (!census.ownShown || (seen.value().everyListed && !procMayHideProcesses())) return census;
    LocksOfFile locks;
    if (!gatherLocksOf(st, ownLine, locks)) {
        census.sure = false;
        return census;
    }
    const std::vector<long long>& lookedInto = seen.value().lookedInto;
    for (const auto& [text, line] : locks)
        if (line.kind == "FLOCK" && !std::binary_search(lookedInto.begin(), lookedInto.end(), line.pid))
            ++census.fileLockOnly;
    return census;
}

Status PosixIo::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return refusedCall(errno, path);
    return {};
}

Status PosixIo::rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        if (errno == ENOENT) return tableError(TableErrc::notFound, from);
        return refusedCall(errno, to);
    }
    if (!syncs_) return {};
    const auto slash = to.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : to.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return {};
}

bool PosixIo::exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

Result<std::vector<std::string>> PosixIo::list(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        if (errno == ENOENT) return tableError(TableErrc::notFound, folder);
        return refusedCall(errno, folder);
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
        errno = 0;
    }
    const int failure = errno;
    ::closedir(dir);
    if (failure != 0) return refusedCall(failure, folder);
    return names;
}

bool PosixIo::sameFile(FileHandle h, const std::string& path) {
    struct stat open {}, named {};
    if (::fstat(h, &open) != 0 || ::stat(path.c_str(), &named) != 0) return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

std::chrono::steady_clock::time_point PosixIo::now() { return std::chrono::steady_clock::now(); }

void PosixIo::sleepFor(std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); }

}  // namespace zandor
