#pragma once
// The one narrow door through which the table engine reaches the disk: opening, reading,
// writing, syncing, truncating, byte-range locks, removing and renaming files, and the clock
// the lock waits use. The engine never calls the system directly, so a test can replace the door: FaultyIo
// makes the Nth call fail (as a full disk or a broken share would) and lets waits pass
// without sleeping.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/tables/status.hpp"

namespace zandor {

using FileHandle = int;  // -1 is no file

enum class LockKind { read, write };
enum class LockOutcome { granted, busy, failed };

// Who holds the whole-file lock of one file, open by open (FileIo::lockCensus).
struct LockCensus {
    bool ownShown = false;  // the asking open's own flock() and byte lock were seen
    int fileLockOnly = 0;   // other opens holding the flock() but no lock on the byte asked about
    // Every whole-file lock on this machine was seen: false where some process's opens could
    // not be looked into and too few readings of the machine's list of locks, which shows
    // their locks too, showed this open's own (the list moves while it is read, and a reading
    // may leave a lock out).
    bool sure = true;
};

class FileIo {
public:
    virtual ~FileIo() = default;

    // Opens an existing file for reading and writing (or reading only); `create` makes a new,
    // empty file, replacing an existing one. Errors: notFound, ioFailed.
    virtual Result<FileHandle> open(const std::string& path, bool writable, bool create) = 0;
    virtual void close(FileHandle h) = 0;
    // Reads up to `size` bytes at `offset`; fewer at the end of the file. Errors: ioFailed.
    virtual Result<std::size_t> read(FileHandle h, std::uint64_t offset, void* buffer,
                                     std::size_t size) = 0;
    // Writes all `size` bytes at `offset`. Errors: ioFailed (disk full included).
    virtual Status write(FileHandle h, std::uint64_t offset, const void* buffer,
                         std::size_t size) = 0;
    virtual Status sync(FileHandle h) = 0;
    virtual Status truncate(FileHandle h, std::uint64_t size) = 0;
    virtual Result<std::uint64_t> size(FileHandle h) = 0;
    // An open-file-description byte-range lock (F_OFD_SETLK, or F_OFD_SETLKW when `block`).
    // Locks of one handle never conflict with each other; locks of two handles do, also
    // within one process.
    virtual LockOutcome lock(FileHandle h, std::uint64_t offset, std::uint64_t length,
                             LockKind kind, bool block) = 0;
    virtual void unlock(FileHandle h, std::uint64_t offset, std::uint64_t length) = 0;
    // A whole-file flock() lock: LOCK_SH (read) or LOCK_EX (write), waiting only when `block`.
    // It belongs to the open file description and goes when the file is closed.
    virtual LockOutcome lockWholeFile(FileHandle h, LockKind kind, bool block) = 0;
    // The opens of the file of `h` on this machine (of this process too) that hold its
    // whole-file lock without a lock on `byte`, seen without trying any lock; a whole-file
    // lock of a process whose opens cannot be looked into counts among them. A program on
    // another machine, or in another container, is not seen. Errors: ioFailed (the system
    // shows no opens).
    virtual Result<LockCensus> lockCensus(FileHandle h, std::uint64_t byte) = 0;
    // Removes a file; a missing file is not an error.
    virtual Status remove(const std::string& path) = 0;
    // remove() for a file nothing refers to any more (a work file, a copy or a list left
    // over): one that cannot be removed now does no harm and goes at a later look.
    void removeLeftOver(const std::string& path) {
        if (Status s = remove(path); !s.ok()) return;  // it stays until the next look
    }
    // Renames `from` over `to` in one step and syncs the folder, so that the new name survives
    // a crash. Errors: notFound, ioFailed.
    virtual Status rename(const std::string& from, const std::string& to) = 0;
    virtual bool exists(const std::string& path) = 0;
    // The names (without folder) of the files in `folder`. Errors: notFound, ioFailed.
    virtual Result<std::vector<std::string>> list(const std::string& folder) = 0;
    // Whether the open handle `h` is still the file that `path` names (not removed or renamed
    // over meanwhile). False when `path` does not exist.
    virtual bool sameFile(FileHandle h, const std::string& path) = 0;

    // The clock of lock waits: a wait of n seconds retries until now() has moved n seconds on.
    virtual std::chrono::steady_clock::time_point now() = 0;
    virtual void sleepFor(std::chrono::milliseconds pause) = 0;
};

// Invariant 9 of locks.hpp: makes `attempt` (a LockOutcome()) and, while it is refused,
// pauses through the door and tries again until `wait` has passed on the door's clock.
// Returns the last outcome.
template <class Attempt>
LockOutcome retryLock(FileIo& io, std::chrono::milliseconds wait, std::chrono::milliseconds pause,
                      Attempt attempt) {
    const auto deadline = io.now() + wait;
    for (;;) {
        const LockOutcome outcome = attempt();
        if (outcome != LockOutcome::busy || io.now() >= deadline) return outcome;
        io.sleepFor(pause);
    }
}

// The real disk, through POSIX calls.
class PosixIo : public FileIo {
public:
    Result<FileHandle> open(const std::string& path, bool writable, bool create) override;
    void close(FileHandle h) override;
    Result<std::size_t> read(FileHandle h, std::uint64_t offset, void* buffer,
                             std::size_t size) override;
    Status write(FileHandle h, std::uint64_t offset, const void* buffer,
                 std::size_t size) override;
    Status sync(FileHandle h) override;
    Status truncate(FileHandle h, std::uint64_t size) override;
    Result<std::uint64_t> size(FileHandle h) override;
    LockOutcome lock(FileHandle h, std::uint64_t offset, std::uint64_t length, LockKind kind,
                     bool block) override;
    void unlock(FileHandle h, std::uint64_t offset, std::uint64_t length) override;
    LockOutcome lockWholeFile(FileHandle h, LockKind kind, bool block) override;
    Result<LockCensus> lockCensus(FileHandle h, std::uint64_t byte) override;
    Status remove(const std::string& path) override;
    Status rename(const std::string& from, const std::string& to) override;
    bool exists(const std::string& path) override;
    Result<std::vector<std::string>> list(const std::string& folder) override;
    bool sameFile(FileHandle h, const std::string& path) override;
    std::chrono::steady_clock::time_point now() override;
    void sleepFor(std::chrono::milliseconds pause) override;

    // For tests on a disk whose durability they model themselves (the crash tests): the sync
    // calls and the folder sync of a rename succeed without asking the system.
    void skipSyncs() { syncs_ = false; }

    // What a write says when the disk is full (ENOSPC).
    static Status fullDisk();
    // What a read, write, sync or truncate (`what`: "schrijven") says when the system refuses
    // it with errno `error`: diskFull for a full disk and for a spent quota (EDQUOT, its number
    // kept: the disk has room, the user's share of it is used up), readOnly, ioFailed.
    static Status refusedStep(const char* what, int error);
    // What open says of `path` when the system refuses it with errno `error`: notFound,
    // readOnly (EACCES, EPERM: no right to it; EROFS: a read-only file system), ...
    static Status refusedOpen(int error, const std::string& path);
    // What any other call on `path` (a rename, a removal, a folder's list) says when the system
    // refuses it with errno `error`: diskFull, readOnly or ioFailed, with the error number, so
    // that the user is told its cause (a folder where the file should be, a file protected
    // against change).
    static Status refusedCall(int error, const std::string& path);

private:
    bool syncs_ = true;
};

// For tests: passes every call to the real disk, counts the calls that touch it (open, read,
// write, sync, truncate, size, lock (flock() and the count of locks too), remove, rename, list), and fails call
// number `failAt` (1-based) and every later one until disarmed, as a full disk, a lost share
// or a crash would. Waits advance a pretend clock instead of sleeping. A hook, when set, runs
// before each counted call with the call's name ("open", "rename", ...) and the path where
// the call has one, so a test can let another workstation act at that very moment.
class FaultyIo : public PosixIo {
public:
    using Hook = std::function<void(std::string_view call, const std::string& path)>;
    void failAt(std::uint64_t n) { failAt_ = n; }
    void onCall(Hook hook) { hook_ = std::move(hook); }
    void disarm() { failAt_ = 0; }
    // The writes and truncates that fail say so as on a full disk (diskFull), not as a share
    // that drops out for a moment.
    void failAsFullDisk() { fullDisk_ = true; }
    // The writes, syncs and truncates that fail say what the system says when it refuses them
    // with errno `error` (EDQUOT: the user's quota on the disk spent).
    void failWritesWith(int error) { writeError_ = error; }
    // The opens that fail say what the system says when it refuses with errno `error`
    // (EACCES: a file without the right to read it, as chmod 000 makes it for anyone but root).
    void failOpensWith(int error) { openError_ = error; }
    // The renames that fail say what the system says when it refuses them with errno `error`
    // (EPERM: a target protected against change, as chattr +i makes it; EISDIR: a folder under
    // the target's name).
    void failRenamesWith(int error) { renameError_ = error; }
    std::uint64_t calls() const { return calls_; }
    bool failing() const { return failAt_ != 0 && calls_ >= failAt_; }

    Result<FileHandle> open(const std::string& path, bool writable, bool create) override;
    void close(FileHandle h) override;
    Result<std::size_t> read(FileHandle h, std::uint64_t offset, void* buffer,
                             std::size_t size) override;
    Status write(FileHandle h, std::uint64_t offset, const void* buffer,
                 std::size_t size) override;
    Status sync(FileHandle h) override;
    Status truncate(FileHandle h, std::uint64_t size) override;
    Result<std::uint64_t> size(FileHandle h) override;
    LockOutcome lock(FileHandle h, std::uint64_t offset, std::uint64_t length, LockKind kind,
                     bool block) override;
    LockOutcome lockWholeFile(FileHandle h, LockKind kind, bool block) override;
    Result<LockCensus> lockCensus(FileHandle h, std::uint64_t byte) override;
    Status remove(const std::string& path) override;
    Status rename(const std::string& from, const std::string& to) override;
    Result<std::vector<std::string>> list(const std::string& folder) override;
    std::chrono::steady_clock::time_point now() override;
    void sleepFor(std::chrono::milliseconds pause) override;

private:
    bool nextCallFails(std::string_view call, const std::string& path = {});
    // What a write or truncate that fails says.
    Status writeRefused(const char* what) const;
    const std::string& pathOf(FileHandle h) const;
    std::unordered_map<FileHandle, std::string> paths_;  // of the open handles
    Hook hook_;
    std::uint64_t calls_ = 0;
    std::uint64_t failAt_ = 0;
    bool fullDisk_ = false;
    int writeError_ = 0;
    int openError_ = 0;
    int renameError_ = 0;
    std::chrono::steady_clock::duration pretendTime_{};
};

}  // namespace zandor
