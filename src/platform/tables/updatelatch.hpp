#pragma once
// The update lock of a shared table's indexes (invariant 7 of locks.hpp): one byte-range lock
// on the table file that covers every index of the table, taken for reading around a walk
// step and for writing around a change. It counts nested holds, so a work area that changes
// three indexes, or an index that is walked while it is being changed, asks the system once.
// A latch without a file (exclusive or private use) never locks. It also counts the changes of
// the table that its checks of the header have seen (invariant 7): an index uses its cached
// pages without the latch only while that count stands where it stood at its last check. And it
// tells the indexes whether this open holds the table whole (invariant 18), so that what an
// index read of its header in that hold stands until the hold goes.
#include <cstdint>

#include "platform/tables/fileio.hpp"
#include "platform/tables/locks.hpp"

namespace zandor {

class UpdateLatch {
public:
    UpdateLatch() = default;
    UpdateLatch(FileIo& io, FileHandle handle) : io_(&io), handle_(handle) {}

    bool locking() const { return io_ != nullptr && handle_ >= 0; }
    bool writing() const { return depth_ > 0 && kind_ == LockKind::write; }

    // Takes (or nests into) the lock. A write hold inside a read hold is not allowed: the
    // caller takes the write lock first. Errors: false when the system refused the lock.
    bool acquire(LockKind kind) {
        if (!locking()) return true;
        if (depth_ > 0) {
            if (kind == LockKind::write && kind_ == LockKind::read) return false;
            ++depth_;
            return true;
        }
        if (io_->lock(handle_, locks::kIndexUpdateByte, 1, kind, true) != LockOutcome::granted) return false;
        kind_ = kind;
        depth_ = 1;
        return true;
    }
    void release() {
        if (!locking() || depth_ == 0) return;
        if (--depth_ == 0) io_->unlock(handle_, locks::kIndexUpdateByte, 1);
    }

    std::uint64_t tableChanges() const { return tableChanges_; }
    void tableChanged() { ++tableChanges_; }

    // Invariant 18: the table's open says whether it holds the table whole now (its file lock),
    // each hold counted from the one before it. wholeHold() is the number of the hold under way,
    // 0 while there is none: a look taken in a hold is known to stand while this stays the same.
    void setHeldWhole(bool whole) {
        if (whole && !whole_) ++holds_;
        whole_ = whole;
    }
    std::uint64_t wholeHold() const { return whole_ ? holds_ : 0; }

private:
    FileIo* io_ = nullptr;
    FileHandle handle_ = -1;
    LockKind kind_ = LockKind::read;
    int depth_ = 0;
    std::uint64_t tableChanges_ = 0;
    bool whole_ = false;
    std::uint64_t holds_ = 0;
};

// Holds a latch for one scope.
class LatchHold {
public:
    LatchHold(UpdateLatch* latch, LockKind kind) : latch_(latch), held_(!latch || latch->acquire(kind)) {}
    ~LatchHold() {
        if (latch_ && held_) latch_->release();
    }
    LatchHold(const LatchHold&) = delete;
    LatchHold& operator=(const LatchHold&) = delete;
    bool held() const { return held_; }

private:
    UpdateLatch* latch_;
    bool held_;
};

}  // namespace zandor
