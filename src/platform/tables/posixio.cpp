#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

Status systemError(const char* what) {
    const int error = errno;
    if (codeOf(error) == TableErrc::diskFull) return PosixIo::fullDisk();
    return Status(codeOf(error), std::string(what) + ": " + std::strerror(error));
}

}  // namespace

Status PosixIo::fullDisk() { return Status(TableErrc::diskFull, "schrijven: geen ruimte meer op de schijf"); }

Result<FileHandle> PosixIo::open(const std::string& path, bool writable, bool create) {
    int flags = O_CLOEXEC | (writable || create ? O_RDWR : O_RDONLY);
    if (create) flags |= O_CREAT | O_TRUNC;
    int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        if (errno == ENOENT) return tableError(TableErrc::notFound, path);
        return tableError(codeOf(errno), path, std::strerror(errno));
    }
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

Result<std::uint64_t> PosixIo::size(FileHandle h) {
    struct stat st {};
    if (::fstat(h, &st) != 0) return systemError("grootte");
    return static_cast<std::uint64_t>(st.st_size);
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

Result<LockCensus> PosixIo::lockCensus(FileHandle h, std::uint64_t byte) {
    struct stat st {};
    if (::fstat(h, &st) != 0) return systemError("grootte");
    // /proc/locks, a line a lock: "3: FLOCK  ADVISORY  READ 1234 fe:00:10953221 0 EOF", or
    // "OFDLCK ... 2000000001 2000000002" for a range; a lock awaited has "->" after the number.
    // The system hands the list out a page at a time and lets go of it in between: a lock
    // taken or let go meanwhile anywhere on the machine shifts the lines, and one of them is
    // skipped or shown twice. A list read twice alike, one reading right after the other,
    // was not changed while it was read; on a machine that locks without pause the last of a
    // few readings is counted, and the caller reads again until two counts agree.
    const auto readList = [](std::string& text) {
        text.clear();
        const int fd = ::open("/proc/locks", O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        char block[1 << 16];
        ssize_t got = 0;
        while ((got = ::read(fd, block, sizeof block)) > 0) text.append(block, static_cast<std::size_t>(got));
        ::close(fd);
        return got == 0;
    };
    std::string text, again;
    if (!readList(text)) return Status(TableErrc::ioFailed, "/proc/locks: niet te lezen");
    for (int reading = 1; reading < 5; ++reading) {
        if (!readList(again)) return Status(TableErrc::ioFailed, "/proc/locks: niet te lezen");
        const bool alike = again == text;
        text.swap(again);
        if (alike) break;
    }
    std::istringstream list(text);
    LockCensus census;
    for (std::string line; std::getline(list, line);) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, pid, file, from, to;
        fields >> number >> kind;
        if (kind == "->") continue;
        fields >> mode >> access >> pid >> file >> from >> to;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(file.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3) continue;
        if (major != ::major(st.st_dev) || minor != ::minor(st.st_dev) || inode != st.st_ino) continue;
        if (kind == "FLOCK") {
            ++census.wholeFile;
        } else if (kind == "OFDLCK") {
            const unsigned long long first = std::strtoull(from.c_str(), nullptr, 10);
            const unsigned long long last = to == "EOF" ? ~0ull : std::strtoull(to.c_str(), nullptr, 10);
            if (first <= byte && byte <= last) ++census.holdingByte;
        }
    }
    return census;
}

Status PosixIo::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return tableError(TableErrc::ioFailed, path, std::strerror(errno));
    return {};
}

Status PosixIo::rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        if (errno == ENOENT) return tableError(TableErrc::notFound, from);
        return tableError(TableErrc::ioFailed, to, std::strerror(errno));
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
        return tableError(TableErrc::ioFailed, folder, std::strerror(errno));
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
    if (failure != 0) return tableError(TableErrc::ioFailed, folder, std::strerror(failure));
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
