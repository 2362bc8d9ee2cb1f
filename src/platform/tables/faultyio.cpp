#include "platform/tables/fileio.hpp"

namespace zandor {

bool FaultyIo::nextCallFails() {
    ++calls_;
    return failing();
}

namespace {
Status injected() { return Status(TableErrc::ioFailed, "schrijven: geen ruimte meer op de schijf"); }
}  // namespace

Result<FileHandle> FaultyIo::open(const std::string& path, bool writable, bool create) {
    if (nextCallFails()) return injected();
    return PosixIo::open(path, writable, create);
}

Result<std::size_t> FaultyIo::read(FileHandle h, std::uint64_t offset, void* buffer,
                                   std::size_t size) {
    if (nextCallFails()) return injected();
    return PosixIo::read(h, offset, buffer, size);
}

Status FaultyIo::write(FileHandle h, std::uint64_t offset, const void* buffer, std::size_t size) {
    if (nextCallFails()) return injected();
    return PosixIo::write(h, offset, buffer, size);
}

Status FaultyIo::sync(FileHandle h) {
    if (nextCallFails()) return injected();
    return PosixIo::sync(h);
}

Status FaultyIo::truncate(FileHandle h, std::uint64_t size) {
    if (nextCallFails()) return injected();
    return PosixIo::truncate(h, size);
}

Result<std::uint64_t> FaultyIo::size(FileHandle h) {
    if (nextCallFails()) return injected();
    return PosixIo::size(h);
}

LockOutcome FaultyIo::lock(FileHandle h, std::uint64_t offset, std::uint64_t length,
                           LockKind kind, bool block) {
    if (nextCallFails()) return LockOutcome::failed;
    return PosixIo::lock(h, offset, length, kind, block);
}

Status FaultyIo::remove(const std::string& path) {
    if (nextCallFails()) return injected();
    return PosixIo::remove(path);
}

std::chrono::steady_clock::time_point FaultyIo::now() {
    return std::chrono::steady_clock::time_point{} + pretendTime_;
}

void FaultyIo::sleepFor(std::chrono::milliseconds pause) { pretendTime_ += pause; }

}  // namespace zandor
