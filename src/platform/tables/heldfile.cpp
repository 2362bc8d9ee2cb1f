#include "platform/tables/heldfile.hpp"

#include "platform/tables/locks.hpp"

namespace zandor {

Result<FileHandle> createHeldFile(FileIo& io, const std::string& path) {
    // The clean-up holds the write lock only while it removes the name: a few rounds suffice.
    constexpr int kRounds = 5;
    for (int round = 1;; ++round) {
        auto handle = io.open(path, true, true);
        if (!handle) return handle.status();
        const FileHandle h = handle.value();
        if (io.lock(h, locks::kHeldByte, 1, LockKind::read, true) != LockOutcome::granted) {
            io.close(h);
            return tableError(TableErrc::ioFailed, path, "vergrendelen");
        }
        if (io.sameFile(h, path)) return h;
        io.close(h);  // removed by a clean-up before the hold: make it again
        if (round == kRounds) return tableError(TableErrc::ioFailed, path, "steeds verwijderd");
    }
}

bool removeUnlessHeld(FileIo& io, const std::string& path) {
    auto handle = io.open(path, true, false);
    if (!handle) return handle.status().code() == TableErrc::notFound;
    const FileHandle h = handle.value();
    // Under the write lock nobody can take the hold, so the file removed is one nobody uses.
    const bool free = io.lock(h, locks::kHeldByte, 1, LockKind::write, false) == LockOutcome::granted;
    const bool removed = free && io.remove(path).ok();
    io.close(h);  // releases the lock
    return removed;
}

}  // namespace zandor
