/*
 * Sits between the table engine and the real disk, so that a chosen call and the later ones fail
 * on demand. Each counted call first goes through nextCallFails; if that says yes, an error is
 * returned and PosixIo is not reached, so the disk stays as it was, otherwise the call passes on
 * unchanged. The call counter and the error settings are shared by all handles of one object. Time
 * is pretended: only sleepFor moves the clock that now() reads.
 */
#include "platform/tables/fileio.hpp"

namespace zandor {

// The hook runs before the count and the verdict, so a hook that arms or disarms the failure
// decides about this very call. With failAt(3), calls 1 and 2 pass, the third raises calls_ to 3
// and fails, and so do later ones.
bool FaultyIo::nextCallFails(std::string_view call, const std::string& path) {
    if (hook_) hook_(call, path);
    ++calls_;
    return failing();
}

namespace {
// What a failed call says.
Status injected() { return Status(TableErrc::ioFailed, "schrijven: geen ruimte meer op de schijf"); }
}  // namespace

// An errno set by failWritesWith wins over failAsFullDisk.
Status FaultyIo::writeRefused(const char* what) const {
    if (writeError_ != 0) return refusedStep(what, writeError_);
    return fullDisk_ ? fullDisk() : injected();
}

// Returns a reference, so the answer for an unknown handle must be a static string that outlives
// the call.
const std::string& FaultyIo::pathOf(FileHandle h) const {
    static const std::string none;
    auto at = paths_.find(h);
    return at == paths_.end() ? none : at->second;
}

Result<FileHandle> FaultyIo::open(const std::string& path, bool writable, bool create) {
    if (nextCallFails("open", path)) return openError_ != 0 ? refusedOpen(openError_, path) : injected();
    auto handle = PosixIo::open(path, writable, create);
    if (handle) paths_[handle.value()] = path;
    return handle;
}

// Not counted, so handles can still be closed while everything else fails.
void FaultyIo::close(FileHandle h) {
    paths_.erase(h);
    PosixIo::close(h);
}

Result<std::size_t> FaultyIo::read(FileHandle h, std::uint64_t offset, void* buffer,
                                   std::size_t size) {
    if (nextCallFails("read", pathOf(h))) return injected();
    return PosixIo::read(h, offset, buffer, size);
}

Status FaultyIo::write(FileHandle h, std::uint64_t offset, const void* buffer, std::size_t size) {
    if (nextCallFails("write", pathOf(h))) return writeRefused("schrijven");
    return PosixIo::write(h, offset, buffer, size);
}

Status FaultyIo::sync(FileHandle h) {
    // failAsFullDisk has no effect here; only an errno changes what a failed sync says.
    if (nextCallFails("sync", pathOf(h))) return writeError_ != 0 ? refusedStep("fsync", writeError_) : injected();
    return PosixIo::sync(h);
}

Status FaultyIo::truncate(FileHandle h, std::uint64_t size) {
    if (nextCallFails("truncate", pathOf(h))) return writeRefused("inkorten");
    return PosixIo::truncate(h, size);
}

Result<std::uint64_t> FaultyIo::size(FileHandle h) {
    if (nextCallFails("size", pathOf(h))) return injected();
    return PosixIo::size(h);
}

LockOutcome FaultyIo::lock(FileHandle h, std::uint64_t offset, std::uint64_t length,
                           LockKind kind, bool block) {
    if (nextCallFails("lock", pathOf(h))) return LockOutcome::failed;
    return PosixIo::lock(h, offset, length, kind, block);
}

LockOutcome FaultyIo::lockWholeFile(FileHandle h, LockKind kind, bool block) {
    if (nextCallFails("lock")) return LockOutcome::failed;
    return PosixIo::lockWholeFile(h, kind, block);
}

Result<LockCensus> FaultyIo::lockCensus(FileHandle h, std::uint64_t byte) {
    if (nextCallFails("census", pathOf(h))) return injected();
    return PosixIo::lockCensus(h, byte);
}

Status FaultyIo::remove(const std::string& path) {
    if (nextCallFails("remove", path)) return injected();
    return PosixIo::remove(path);
}

Status FaultyIo::rename(const std::string& from, const std::string& to) {
    if (nextCallFails("rename", to)) return renameError_ != 0 ? refusedCall(renameError_, to) : injected();
    return PosixIo::rename(from, to);
}

Result<std::vector<std::string>> FaultyIo::list(const std::string& folder) {
    if (nextCallFails("list", folder)) return injected();
    return PosixIo::list(folder);
}

// With retryLock, a wait of 1000 ms and pauses of 100 ms end after ten pauses, with no real time
// spent sleeping.
std::chrono::steady_clock::time_point FaultyIo::now() {
    return std::chrono::steady_clock::time_point{} + pretendTime_;
}

void FaultyIo::sleepFor(std::chrono::milliseconds pause) { pretendTime_ += pause; }

}  // namespace zandor
