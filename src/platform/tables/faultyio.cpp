#include "platform/tables/fileio.hpp"

namespace zandor {

bool FaultyIo::nextCallFails(std::string_view call, const std::string& path) {
    if (hook_) hook_(call, path);
    ++calls_;
    return failing();
}

namespace {
Status injected() { return Status(TableErrc::ioFailed, "schrijven: geen ruimte meer op de schijf"); }
}  // namespace

Result<FileHandle> FaultyIo::open(const std::string& path, bool writable, bool create) {
    if (nextCallFails("open", path)) return injected();
    return PosixIo::open(path, writable, create);
}

Result<std::size_t> FaultyIo::read(FileHandle h, std::uint64_t offset, void* buffer,
                                   std::size_t size) {
    if (nextCallFails("read")) return injected();
    return PosixIo::read(h, offset, buffer, size);
}

Status FaultyIo::write(FileHandle h, std::uint64_t offset, const void* buffer, std::size_t size) {
    if (nextCallFails("write")) return injected();
    return PosixIo::write(h, offset, buffer, size);
}

Status FaultyIo::sync(FileHandle h) {
    if (nextCallFails("sync")) return injected();
    return PosixIo::sync(h);
}

Status FaultyIo::truncate(FileHandle h, std::uint64_t size) {
    if (nextCallFails("truncate")) return injected();
    return PosixIo::truncate(h, size);
}

Result<std::uint64_t> FaultyIo::size(FileHandle h) {
    if (nextCallFails("size")) return injected();
    return PosixIo::size(h);
}

LockOutcome FaultyIo::lock(FileHandle h, std::uint64_t offset, std::uint64_t length,
                           LockKind kind, bool block) {
    if (nextCallFails("lock")) return LockOutcome::failed;
    return PosixIo::lock(h, offset, length, kind, block);
}

Status FaultyIo::remove(const std::string& path) {
    if (nextCallFails("remove", path)) return injected();
    return PosixIo::remove(path);
}

Status FaultyIo::rename(const std::string& from, const std::string& to) {
    if (nextCallFails("rename", to)) return injected();
    return PosixIo::rename(from, to);
}

Result<std::vector<std::string>> FaultyIo::list(const std::string& folder) {
    if (nextCallFails("list", folder)) return injected();
    return PosixIo::list(folder);
}

std::chrono::steady_clock::time_point FaultyIo::now() {
    return std::chrono::steady_clock::time_point{} + pretendTime_;
}

void FaultyIo::sleepFor(std::chrono::milliseconds pause) { pretendTime_ += pause; }

}  // namespace zandor
