/*
 * Sorts index keys with their record numbers within a memory limit, by sorting pieces and merging
 * them. add() packs entries into one buffer; when it is full, spill() writes it sorted to the work
 * file as a run. start() sorts what is left in the buffer as one more run and builds a heap of
 * runs, from which next() takes the smallest entry each time. All add() calls must come before the
 * first start(), as the buffer is sorted only once there; start() may be called again for another
 * pass.
 */
#include "platform/tables/indexsorter.hpp"

#include <algorithm>
#include <cstring>

#include "platform/tables/bytes.hpp"
#include "platform/tables/heldfile.hpp"
#include "platform/tables/ntxindex.hpp"

namespace zandor {

namespace {

constexpr std::size_t kReadAhead = 64u << 10;  // bytes read or written at once at most
// Stands in for a file offset to mark the run that is still in the buffer.
constexpr std::uint64_t kInMemory = ~std::uint64_t{0};
// Per entry in the buffer while it is sorted: the sorting list's item and the position.
constexpr std::size_t kSortingBytes = 24 + 4;

int compareBytes(const char* x, const char* y, std::size_t length) { return std::memcmp(x, y, length); }

}  // namespace

// Each size is computed from the one before, so the class must declare keyLength_, entrySize_ and
// capacity_ in this order. A key of 10 makes entries of 14 bytes, 42 with the sorting cost, so 1
// MiB holds 24966 entries. The floor of 64 entries holds even if that exceeds `memory`.
IndexSorter::IndexSorter(FileIo& io, std::string spillPath, int keyLength, std::size_t memory)
    : io_(io),
      spillPath_(std::move(spillPath)),
      keyLength_(static_cast<std::size_t>(std::max(keyLength, 1))),
      entrySize_(keyLength_ + 4),
      memory_(memory),
      capacity_(std::max<std::size_t>(memory / (entrySize_ + kSortingBytes), 64)) {}

// A negative spill_ means no work file was made, so there is nothing to remove.
IndexSorter::~IndexSorter() {
    if (spill_ >= 0) {
        io_.close(spill_);
        io_.removeLeftOver(spillPath_);  // a work file in the temporary folder
    }
}

Status IndexSorter::add(std::string_view key, std::uint32_t recno) {
    if (buffer_.size() >= capacity_ * entrySize_) {
        if (Status s = spill(); !s) return s;
    }
    // Room for a full buffer, not more (growing by doubling would overshoot); only the part
    // written to takes memory.
    if (buffer_.capacity() < capacity_ * entrySize_) buffer_.reserve(capacity_ * entrySize_);
    // The entry written in place: the key cut or padded, then the record number.
    const std::size_t at = buffer_.size();
    buffer_.resize(at + entrySize_);
    char* entry = buffer_.data() + at;
    const std::size_t taken = std::min(key.size(), keyLength_);
    std::memcpy(entry, key.data(), taken);
    std::memset(entry + taken, ' ', keyLength_ - taken);
    putLe32(reinterpret_cast<unsigned char*>(entry + keyLength_), recno);
    ++added_;
    return {};
}

// Equal keys are ordered by record number, read as a number because its little-endian bytes would
// not compare in order. sortBuffer must keep the same order, or the merge would get runs it takes
// for unsorted.
bool IndexSorter::less(const char* x, const char* y) const {
    const int c = compareBytes(x, y, keyLength_);
    if (c != 0) return c < 0;
    return le32(reinterpret_cast<const unsigned char*>(x + keyLength_)) <
           le32(reinterpret_cast<const unsigned char*>(y + keyLength_));
}

std::vector<std::uint32_t> IndexSorter::sortBuffer() {
    // Sorted through a list of positions, each with the first sixteen key bytes as two
    // numbers that decide nearly every comparison without touching the keys.
    struct Sortable {
        std::uint64_t head;
        std::uint64_t next;
        std::uint32_t recno;
        std::uint32_t position;
    };
    const std::size_t count = buffer_.size() / entrySize_;
    const std::size_t headLength = std::min<std::size_t>(keyLength_, 16);
    std::vector<Sortable> sortables(count);
    for (std::size_t n = 0; n < count; ++n) {
        const char* entry = buffer_.data() + n * entrySize_;
        unsigned char bytes[16] = {};  // a shorter key is padded with zeros, all alike
        std::memcpy(bytes, entry, headLength);
        std::uint64_t head, next;
        std::memcpy(&head, bytes, 8);
        std::memcpy(&next, bytes + 8, 8);
        // The swap makes the first key byte the most significant on a little-endian machine, so
        // comparing numbers gives the same order as memcmp: "AB" becomes 0x4142000000000000.
        sortables[n] = Sortable{__builtin_bswap64(head), __builtin_bswap64(next),
                                le32(reinterpret_cast<const unsigned char*>(entry + keyLength_)),
                                static_cast<std::uint32_t>(n)};
    }
    // Key bytes beyond the sixteen in the two numbers: 4 for a key of 20, compared only when both
    // numbers are equal.
    const std::size_t tail = keyLength_ > 16 ? keyLength_ - 16 : 0;
    std::sort(sortables.begin(), sortables.end(), [&](const Sortable& x, const Sortable& y) {
        if (x.head != y.head) return x.head < y.head;
        if (x.next != y.next) return x.next < y.next;
        if (tail != 0) {
            const int c = compareBytes(buffer_.data() + x.position * entrySize_ + 16,
                                       buffer_.data() + y.position * entrySize_ + 16, tail);
            if (c != 0) return c < 0;
        }
        return x.recno < y.recno;
    });
    std::vector<std::uint32_t> order(count);
    for (std::size_t n = 0; n < count; ++n) order[n] = sortables[n].position;
    return order;
}

// All runs lie one after another in a single file, made at the first spill.
Status IndexSorter::spill() {
    const std::vector<std::uint32_t> order = sortBuffer();
    if (spill_ < 0) {
        auto handle = createHeldFile(io_, spillPath_);
        if (!handle) return handle.status();
        spill_ = handle.value();
    }
    // The entries in sorted order, a piece at a time.
    const std::uint64_t start = spillEnd_;
    std::string piece;
    piece.reserve(std::max(kReadAhead, entrySize_));
    // Runs one step past the last entry, to write the final piece.
    for (std::size_t n = 0; n <= order.size(); ++n) {
        if (n == order.size() || piece.size() + entrySize_ > piece.capacity()) {
            if (Status s = io_.write(spill_, spillEnd_, piece.data(), piece.size()); !s)
                return s.inFile(spillPath_);
            spillEnd_ += piece.size();
            piece.clear();
        }
        if (n < order.size()) piece.append(buffer_.data() + static_cast<std::size_t>(order[n]) * entrySize_, entrySize_);
    }
    // Recorded only once every piece is written; after a failed write the buffer keeps its entries
    // and no half run joins the merge.
    runs_.push_back(Run{start, order.size(), 0, {}, 0});
    buffer_.clear();
    return {};
}

// Reads the next piece only when the current one is used up, and leaves the run alone when nothing
// remains, which head() then reports as null. Reading overwrites the run's buffer, so pointers
// from head() do not survive it.
Status IndexSorter::fill(Run& run) {
    if (run.at < run.buffer.size() || run.offset == kInMemory || run.taken == run.count) return {};
    // Whole entries only, and at least one: 65536 bytes of read-ahead take 4681 entries of 14
    // bytes.
    const std::uint64_t entries = std::min<std::uint64_t>(run.count - run.taken, std::max<std::size_t>(readAhead_ / entrySize_, 1));
    run.buffer.resize(static_cast<std::size_t>(entries) * entrySize_);
    auto got = io_.read(spill_, run.offset + run.taken * entrySize_, run.buffer.data(), run.buffer.size());
    if (!got) return tableError(TableErrc::ioFailed, spillPath_, got.status().message().logText());
    if (got.value() != run.buffer.size()) return tableError(TableErrc::damaged, spillPath_, "afgebroken");
    run.taken += entries;
    run.at = 0;
    return {};
}

// run.at counts entries for the run in memory but bytes for a run on disk. Null means the run is
// exhausted.
const char* IndexSorter::head(const Run& run) const {
    if (run.offset == kInMemory)  // the last buffer, through its sorted positions
        return run.at < order_.size() ? buffer_.data() + static_cast<std::size_t>(order_[run.at]) * entrySize_ : nullptr;
    return run.at < run.buffer.size() ? run.buffer.data() + run.at : nullptr;
}

Status IndexSorter::start(bool unique) {
    if (!started_) {
        started_ = true;
        order_ = sortBuffer();
        runs_.push_back(Run{kInMemory, order_.size(), 0, {}, 0});
        // The runs on disk share half the memory for the pieces read back.
        const std::size_t onDisk = std::max<std::size_t>(runs_.size() - 1, 1);
        // With 8 MiB and 100 runs on disk each gets 41943 bytes; with one run the cap of 64 KiB
        // applies. The upper bound is raised to the entry size because clamp needs its bounds in
        // order.
        readAhead_ = std::clamp(memory_ / 2 / onDisk, entrySize_, std::max(kReadAhead, entrySize_));
    }
    unique_ = unique;
    haveLast_ = false;
    heap_.clear();
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        Run& run = runs_[r];
        // Every run is rewound, so a second start() gives the entries from the beginning again.
        run.at = 0;
        if (run.offset != kInMemory) {
            run.taken = 0;
            run.buffer.clear();
            if (Status s = fill(run); !s) return s;
        }
        if (head(run)) heap_.push_back(r);
    }
    // The standard heap keeps the largest in front, so the comparison is reversed to bring the
    // smallest there.
    auto greater = [&](std::size_t x, std::size_t y) { return less(head(runs_[y]), head(runs_[x])); };
    std::make_heap(heap_.begin(), heap_.end(), greater);
    return {};
}

Result<bool> IndexSorter::next(IndexEntry& out) {
    auto greater = [&](std::size_t x, std::size_t y) { return less(head(runs_[y]), head(runs_[x])); };
    for (;;) {
        if (heap_.empty()) return false;
        // The run must leave the heap before it advances, since the heap's order rests on the
        // current heads. pop_heap moves it to the back, where it is pushed in again or dropped.
        std::pop_heap(heap_.begin(), heap_.end(), greater);
        Run& run = runs_[heap_.back()];
        const char* entry = head(run);
        // Of equal keys only the first is given out, the one with the lowest record number: key
        // "A" with records 7 and 3 yields 3.
        const bool repeated = unique_ && haveLast_ && std::memcmp(lastKey_.data(), entry, keyLength_) == 0;
        if (!repeated) {
            // Copied before fill(), which may overwrite the bytes `entry` points to.
            out.key.assign(entry, keyLength_);
            out.recno = le32(reinterpret_cast<const unsigned char*>(entry + keyLength_));
            lastKey_.assign(entry, keyLength_);
            haveLast_ = true;
        }
        run.at += run.offset == kInMemory ? 1 : entrySize_;
        if (Status s = fill(run); !s) return s;
        if (head(run)) {
            std::push_heap(heap_.begin(), heap_.end(), greater);
        } else {
            heap_.pop_back();
        }
        if (!repeated) return true;
    }
}

}  // namespace zandor
