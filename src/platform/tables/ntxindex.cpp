#include "platform/tables/ntxindex.hpp"

#include <algorithm>
#include <cstring>

#include "platform/tables/bytes.hpp"
#include "platform/tables/heldfile.hpp"
#include "platform/tables/locks.hpp"

namespace zandor {

namespace {

constexpr int kSignature = 6;
// Other tools add flags to the signature; the one for an index with a FOR condition is read
// (the condition itself lies at kForAt), so that such an index is told as one of another
// definition instead of taken for a damaged file.
constexpr int kForFlag = 0x0001;
// The flag of an index whose equal keys stand in record-number order. Without it other tools
// put a new key after the equal keys they find, whatever its record number.
constexpr int kByRecordFlag = 0x0020;
constexpr int kKnownFlags = kForFlag | kByRecordFlag;
constexpr int kKeyTextSize = 256;
constexpr int kMaxDepth = 64;  // deeper than any real tree: a cycle of pages
// What a page of keys in another order is called (see NtxIndex::outOfOrder()).
constexpr std::string_view kOutOfOrder = "sleutels niet op volgorde";
// The header offsets this program writes (see the layout in ntxindex.hpp).
constexpr int kUniqueAt = 278;
constexpr int kDescendingAt = 280;
constexpr int kForAt = 282;
constexpr int kOwnMarkAt = 1012;
constexpr char kOwnMark[4] = {'Z', 'N', 'T', 'X'};
constexpr int kOwnCounterAt = 1016;
constexpr int kChangingAt = 1018;
constexpr int kFreeLayoutAt = 1019;
constexpr int kCoveredAt = 1020;

int maxKeysFor(int itemSize) {
    int m = (NtxIndex::kPageSize - 2) / (itemSize + 2) - 1;
    return m - (m % 2);
}

// The NUL-terminated text of a header field of kKeyTextSize bytes; false without its end.
bool headerText(const unsigned char* at, std::string& out) {
    const char* text = reinterpret_cast<const char*>(at);
    const void* nul = std::memchr(text, 0, kKeyTextSize);
    if (!nul) return false;
    out.assign(text, static_cast<const char*>(nul));
    return true;
}

}  // namespace

// ---- guards: invariant 7 for shared indexes ----

// A read of a shared index that the table's header vouches for (the table unchanged since the
// index header was last read) uses the cached pages without the latch. When it needs a page
// from the disk, it stops; the guard then takes the latch, reads the header again (dropping
// the cached pages when the counter moved) and the read starts over.
class NtxIndex::ReadGuard {
public:
    explicit ReadGuard(NtxIndex& index) : index_(index) {
        if (!index_.shared_ || index_.locked_) return;
        if (index_.checkedAt_ == index_.latch_->tableChanges()) {
            index_.lockFree_ = true;
            return;
        }
        latch();
    }
    ~ReadGuard() {
        index_.lockFree_ = false;
        index_.restart_ = false;
        if (held_) index_.latch_->release();
        // Back within the cache's memory. A private index carrying the "being changed" mark
        // writes the changed pages it lets go of (invariant 8); when such a write fails the
        // index refuses changes from then on, and the next change reports it.
        if (status_ && index_.cachedCount_ > index_.cachePages_) (void)index_.trimCache();
    }
    // After the read: whether it stopped for a page from the disk, and must start over now
    // that the latch is held (when status() allows).
    bool again() {
        if (!index_.restart_) return false;
        index_.restart_ = false;
        index_.lockFree_ = false;
        index_.cursorGeneration_ = ~std::uint64_t{0};  // the walk's path may be half built
        latch();
        return true;
    }
    const Status& status() const { return status_; }

private:
    void latch() {
        held_ = index_.latch_->acquire(LockKind::read);
        if (!held_) {
            status_ = tableError(TableErrc::ioFailed, index_.path_, "vergrendelen");
            return;
        }
        status_ = index_.refresh();
        if (status_) index_.checkedAt_ = index_.latch_->tableChanges();
    }

    NtxIndex& index_;
    bool held_ = false;
    Status status_;
};

// A walk (first, last, step) as opposed to a seek: pages are read ahead.
class NtxIndex::Walking {
public:
    explicit Walking(NtxIndex& index) : index_(index) { index_.walking_ = true; }
    ~Walking() { index_.walking_ = false; }

private:
    NtxIndex& index_;
};

template <class Read>
auto NtxIndex::reading(Read read) -> decltype(read()) {
    ReadGuard guard(*this);
    if (!guard.status()) return guard.status();
    auto result = read();
    if (guard.again()) {
        if (!guard.status()) return guard.status();
        result = read();
    }
    return result;
}

// ---- opening and creating ----

NtxIndex::NtxIndex(FileIo& io, std::string path, UpdateLatch* latch)
    : io_(io), path_(std::move(path)), latch_(latch), shared_(latch != nullptr && latch->locking()) {}

Result<std::unique_ptr<NtxIndex>> NtxIndex::open(FileIo& io, const std::string& path, UpdateLatch* latch) {
    std::unique_ptr<NtxIndex> index(new NtxIndex(io, path, latch));
    auto handle = io.open(path, true, false);
    if (!handle) return handle.status();
    index->handle_ = handle.value();
    {
        LatchHold hold(index->shared_ ? latch : nullptr, LockKind::read);
        if (!hold.held()) return tableError(TableErrc::ioFailed, path, "vergrendelen");
        if (Status s = index->refresh(); !s) return s;
        if (index->shared_) index->checkedAt_ = latch->tableChanges();
    }
    // Free pages an earlier version of this program laid out its own way are rewritten now,
    // before another tool follows their chain.
    if (!index->freeLayoutKnown_) {
        if (Status s = index->shared_ ? index->settleOnOpen() : index->settleFreePages(); !s) return s;
    }
    return index;
}

Result<std::unique_ptr<NtxIndex>> NtxIndex::create(FileIo& io, const std::string& path, const IndexShape& shape,
                                                   IndexSorter& entries, std::uint32_t recordCount,
                                                   UpdateLatch* latch) {
    std::unique_ptr<NtxIndex> index(new NtxIndex(io, path, latch));
    if (Status s = index->setShape(shape); !s) return s;
    auto handle = createHeldFile(io, path);
    if (!handle) return handle.status();
    index->handle_ = handle.value();
    if (Status s = index->rebuild(shape, entries, recordCount); !s) return s;
    return index;
}

NtxIndex::~NtxIndex() {
    if (handle_ >= 0) {
        // A destructor has no one to tell.
        if (!shared_ && marked_ && !failed_) (void)flush(false);  // left marked, it is rebuilt at the next open
        io_.close(handle_);
    }
}

Status NtxIndex::setShape(const IndexShape& shape) {
    if (shape.keyLength < 1 || shape.keyLength > kMaxKeyLength || shape.keyText.size() >= kKeyTextSize ||
        shape.forCondition.size() >= kKeyTextSize)
        return tableError(TableErrc::badStructure, path_, "indexsleutel");
    shape_ = shape;
    itemSize_ = shape.keyLength + 8;
    maxKeys_ = maxKeysFor(itemSize_);
    halfKeys_ = maxKeys_ / 2;
    limitCache(cacheBytes_);
    return {};
}

void NtxIndex::limitCache(std::size_t bytes) {
    // A full page in memory: its keys, record numbers and children, and some bookkeeping.
    const std::size_t pageBytes = static_cast<std::size_t>(maxKeys_ + 2) * (static_cast<std::size_t>(shape_.keyLength) + 8) + 200;
    cacheBytes_ = bytes;
    cachePages_ = std::max<std::size_t>(bytes / pageBytes, 16);
    changePages_ = std::min(std::max<std::size_t>(kSharedChangeCacheBytes / pageBytes, 16), cachePages_);
}

void NtxIndex::reserveFull(Node& node) const {
    // Room for one entry above the maximum (a page about to split), so that a page in the
    // cache never grows and the cache's size is known.
    const auto entries = static_cast<std::size_t>(maxKeys_ + 1);
    node.keys.reserve(entries * static_cast<std::size_t>(shape_.keyLength));
    node.recnos.reserve(entries);
    node.children.reserve(entries + 1);
}

std::string NtxIndex::fit(std::string_view key) const {
    std::string out(key.substr(0, static_cast<std::size_t>(shape_.keyLength)));
    out.resize(static_cast<std::size_t>(shape_.keyLength), ' ');
    return out;
}

Status NtxIndex::damagedAt(std::uint32_t offset, const std::string& what) const {
    return tableError(TableErrc::damaged, path_, "indexpagina op positie " + std::to_string(offset) + ": " + what);
}

Status NtxIndex::failed(Status status) {
    failed_ = true;
    dropAll();
    freed_.clear();
    return status;
}

// ---- the page cache ----

std::size_t NtxIndex::Slots::indexOf(std::uint32_t offset) const {
    const std::size_t mask = entries_.size() - 1;
    std::size_t i = home(offset);
    while (entries_[i].offset != 0 && entries_[i].offset != offset) i = (i + 1) & mask;
    return i;
}

NtxIndex::Slot* NtxIndex::Slots::find(std::uint32_t offset) {
    Entry& entry = entries_[indexOf(offset)];
    return entry.offset != 0 ? &entry.slot : nullptr;
}

const NtxIndex::Slot* NtxIndex::Slots::find(std::uint32_t offset) const {
    const Entry& entry = entries_[indexOf(offset)];
    return entry.offset != 0 ? &entry.slot : nullptr;
}

NtxIndex::Slot& NtxIndex::Slots::add(std::uint32_t offset) {
    if (Slot* slot = find(offset)) return *slot;
    if (4 * (used_ + 1) > 3 * entries_.size()) grow();
    Entry& entry = entries_[indexOf(offset)];
    entry.offset = offset;
    ++used_;
    return entry.slot;
}

void NtxIndex::Slots::erase(std::uint32_t offset) {
    const std::size_t mask = entries_.size() - 1;
    std::size_t gap = indexOf(offset);
    if (entries_[gap].offset == 0) return;
    --used_;
    // The entries after it in its run move up into the gap where their home allows, so that
    // every entry stays reachable from its home without a step over a free entry.
    for (std::size_t next = (gap + 1) & mask; entries_[next].offset != 0; next = (next + 1) & mask) {
        const std::size_t want = home(entries_[next].offset);
        const bool canMove = gap <= next ? (want <= gap || want > next) : (want <= gap && want > next);
        if (canMove) {
            entries_[gap] = std::move(entries_[next]);
            gap = next;
        }
    }
    entries_[gap] = Entry{};
}

void NtxIndex::Slots::clear() {
    std::vector<Entry>(32).swap(entries_);
    shift_ = 32 - 5;
    used_ = 0;
}

void NtxIndex::Slots::grow() {
    std::vector<Entry> old(2 * entries_.size());
    old.swap(entries_);
    --shift_;
    for (Entry& entry : old) {
        if (entry.offset != 0) entries_[indexOf(entry.offset)] = std::move(entry);
    }
}

NtxIndex::Slot* NtxIndex::slotOf(std::uint32_t offset) { return slots_.find(offset); }

NtxIndex::Node* NtxIndex::held(std::uint32_t offset) {
    Slot* slot = slotOf(offset);
    return slot ? slot->node.get() : nullptr;
}

bool NtxIndex::dirty(std::uint32_t offset) const {
    const Slot* slot = slots_.find(offset);
    return slot && slot->dirty;
}

NtxIndex::Node* NtxIndex::cachedPage(std::uint32_t offset) {
    Node* node = held(offset);
    if (node) node->referenced = true;
    return node;
}

NtxIndex::Node& NtxIndex::store(std::uint32_t offset, Node node) {
    return store(offset, std::make_unique<Node>(std::move(node)));
}

NtxIndex::Node& NtxIndex::store(std::uint32_t offset, std::unique_ptr<Node> node) {
    if (!shared_ && offset / kPageSize >= verified_.size()) verified_.resize(offset / kPageSize + 1, 0);
    Slot& slot = slots_.add(offset);
    if (!slot.node) ++cachedCount_;
    slot.node = std::move(node);
    if (!slot.onClock) {
        slot.onClock = true;
        clock_.push_back(offset);
    }
    Node& stored = *slot.node;
    if (shared_ && stored.leaf()) leaves_.push_back(offset);
    // Places of pages that left the memory go when the clock's hand comes by; should it not
    // come for long, they go here, and so do leaves that left.
    if (clock_.size() > 2 * cachePages_ + 16) {
        std::erase_if(clock_, [&](std::uint32_t page) {
            if (slots_.find(page)->node) return false;
            slots_.erase(page);
            return true;
        });
        hand_ = 0;
    }
    if (leaves_.size() > 2 * cachePages_ + 16) {
        std::erase_if(leaves_, [&](std::uint32_t page) {
            const Node* node = held(page);
            return !node || !node->leaf();
        });
    }
    return stored;
}

void NtxIndex::passing(std::uint32_t page) {
    Node* node = cachedPage(page);
    if (!node || !node->walkRead || node->passed || !node->leaf()) return;
    node->passed = true;
    passed_.push_back(page);
}

void NtxIndex::markDirty(std::uint32_t offset) {
    ++generation_;
    Slot& slot = *slots_.find(offset);  // a page is changed in memory
    if (slot.dirty) return;
    slot.dirty = true;
    dirtyList_.push_back(offset);
}

void NtxIndex::drop(std::uint32_t offset) {
    if (Slot* slot = slots_.find(offset)) {
        if (slot->node) --cachedCount_;
        if (slot->onClock) {
            slot->node.reset();
            slot->dirty = false;
        } else {
            slots_.erase(offset);
        }
    }
    ++generation_;
}

void NtxIndex::dropAll() {
    slots_.clear();
    verified_.clear();
    passed_.clear();
    clock_.clear();
    leaves_.clear();
    hand_ = 0;
    cachedCount_ = 0;
    dirtyList_.clear();
    ++generation_;
}

Status NtxIndex::trimCache() { return trimCacheTo(cachePages_, false); }

Status NtxIndex::trimCacheTo(std::size_t pages, bool leavesFirst) {
    // Pages a walk went past leave first, then those the clock hand finds unused; never those
    // of the walk's cursor and, in a shared index, changed pages not yet written (a private
    // index writes them on leaving: it carries the "being changed" mark, invariant 8).
    if (cachedCount_ <= pages) return {};
    auto onCursor = [&](std::uint32_t page) {
        return std::any_of(cursor_.begin(), cursor_.end(), [&](const auto& step) { return step.first == page; });
    };
    auto kept = [&](std::uint32_t page) {
        return onCursor(page) || (dirty(page) && (shared_ || !marked_));
    };
    // The page leaves the memory; its slot stays while the page is on the clock.
    auto leave = [&](std::uint32_t page) -> Status {
        Slot& slot = *slots_.find(page);
        if (slot.dirty) {
            unsigned char bytes[kPageSize];
            encodeNode(*slot.node, bytes);
            if (Status s = io_.write(handle_, page, bytes, kPageSize); !s)
                return failed(s.inFile(path_));
            slot.dirty = false;
        }
        slot.node.reset();
        --cachedCount_;
        return {};
    };
    auto offClock = [&](std::uint32_t page) {  // off the clock, and forgotten when out of memory
        Slot* slot = slots_.find(page);
        if (!slot) return;
        if (slot->node) {
            slot->onClock = false;
        } else {
            slots_.erase(page);
        }
    };
    while (cachedCount_ > pages && !passed_.empty()) {
        const std::uint32_t page = passed_.back();
        passed_.pop_back();
        const Node* node = held(page);
        if (!node || !node->passed || kept(page)) continue;
        if (Status s = leave(page); !s) return s;  // its place on the clock goes when the hand comes
    }
    // After a change of a shared index: its leaves go before the pages above them, which the
    // descent of the next change passes again (a leaf it needs is one read, an inner page
    // missing costs one read for every change below it). The oldest leaves go first; the
    // list of leaves keeps those that stay.
    if (leavesFirst) {
        std::size_t staying = 0;
        for (const std::uint32_t page : leaves_) {
            Node* node = held(page);
            if (!node || !node->leaf()) continue;  // gone already
            if (cachedCount_ <= pages || kept(page)) {
                leaves_[staying++] = page;
                continue;
            }
            if (Status s = leave(page); !s) return s;
            // Off the clock: a leaf came on it lately, so it lies near the end.
            const auto at = std::find(clock_.rbegin(), clock_.rend(), page);
            if (at != clock_.rend()) {
                *at = clock_.back();
                clock_.pop_back();
            }
            offClock(page);
        }
        leaves_.resize(staying);
    }
    auto leaveClock = [&]() {  // the page under the hand steps off the clock
        offClock(clock_[hand_]);
        clock_[hand_] = clock_.back();
        clock_.pop_back();
    };
    for (std::size_t passes = 2 * clock_.size(); cachedCount_ > pages && passes > 0 && !clock_.empty(); --passes) {
        if (hand_ >= clock_.size()) hand_ = 0;
        const std::uint32_t page = clock_[hand_];
        Node* node = held(page);
        if (!node) {
            leaveClock();
            continue;
        }
        if (node->referenced || kept(page)) {
            node->referenced = false;
            ++hand_;
            continue;
        }
        if (Status s = leave(page); !s) return s;
        leaveClock();
    }
    // Pages written on leaving stay in the list of changed pages: keep it as small as the cache.
    if (dirtyList_.size() > 2 * pages)
        std::erase_if(dirtyList_, [&](std::uint32_t page) { return !dirty(page); });
    if (passed_.size() > pages) passed_.erase(passed_.begin(), passed_.begin() + static_cast<long>(passed_.size() / 2));
    return {};
}

// ---- the header page ----

Status NtxIndex::parseHeader(const unsigned char* h, std::uint64_t fileSize) {
    auto bad = [&](const std::string& what) { return tableError(TableErrc::damaged, path_, "kop: " + what); };
    const int signature = le16(h + 0);
    if ((signature & ~kKnownFlags) != kSignature) return bad("byte 0, geen indexbestand");
    equalKeysByRecord_ = (signature & kByRecordFlag) != 0;
    IndexShape shape;
    shape.keyLength = le16(h + 14);
    shape.decimals = le16(h + 16);
    if (!headerText(h + 22, shape.keyText)) return bad("byte 22, sleuteltekst zonder einde");
    shape.unique = h[kUniqueAt] == 1;
    shape.descending = h[kDescendingAt] == 1;
    if (!headerText(h + kForAt, shape.forCondition)) return bad("byte 282, FOR-voorwaarde zonder einde");
    if (shape.keyLength < 1 || shape.keyLength > kMaxKeyLength) return bad("byte 14, sleutellengte");
    if (le16(h + 12) != shape.keyLength + 8) return bad("byte 12, itemgrootte");
    if (Status s = setShape(shape); !s) return s;
    // Other tools round the maximum down to an even number, or not: either is read.
    const int maxKeys = le16(h + 18);
    if (maxKeys != maxKeys_ && maxKeys != maxKeys_ + 1) return bad("byte 18, sleutels per pagina");
    if (maxKeys != maxKeys_) {
        maxKeys_ = maxKeys;
        halfKeys_ = maxKeys_ / 2;
    }
    if (le16(h + 20) != halfKeys_) return bad("byte 20, halve pagina");

    fileEnd_ = fileSize - fileSize % kPageSize;
    const std::uint32_t root = le32(h + 4);
    // The free list is checked where a page is taken from it (allocate) and by checkPages():
    // reading does not need it.
    const std::uint32_t freeList = le32(h + 8);
    if (!fits(root)) return bad("byte 4, wortelpagina " + std::to_string(root) + " " + placeFault(root));
    const std::uint16_t counter = le16(h + 2);
    if (counter != counter_ || root != root_) {
        dropAll();  // invariant 7: cached pages of an older state are stale
        freed_.clear();
    }
    counter_ = counter;
    root_ = root;
    freeList_ = freeList;
    return {};
}

Status NtxIndex::refresh() {
    unsigned char page[kPageSize] = {};
    auto got = io_.read(handle_, 0, page, kPageSize);
    if (!got) return got.status();
    if (got.value() != static_cast<std::size_t>(kPageSize)) return tableError(TableErrc::damaged, path_, "kop te kort");
    const bool ours = std::memcmp(page + kOwnMarkAt, kOwnMark, 4) == 0;
    health_.ours = ours && le16(page + kOwnCounterAt) == le16(page + 2);
    health_.marked = ours && page[kChangingAt] == 1;  // even when another tool changed it since
    health_.covered = health_.ours ? le32(page + kCoveredAt) : 0;
    const bool layoutOnDisk = le32(page + 8) == 0 || page[kFreeLayoutAt] == 1;
    if (fileEnd_ != 0 && le16(page + 2) == counter_ && le32(page + 4) == root_ && le32(page + 8) == freeList_) {
        freeLayoutKnown_ = freeLayoutKnown_ || layoutOnDisk;
        return {};  // nothing changed since our last look
    }
    auto size = io_.size(handle_);
    if (!size) return size.status();
    freeLayoutKnown_ = layoutOnDisk;
    return parseHeader(page, size.value());
}

std::string NtxIndex::encodeHeader() const {
    std::string bytes(static_cast<std::size_t>(kPageSize), '\0');
    auto* h = reinterpret_cast<unsigned char*>(bytes.data());
    putLe16(h + 0, static_cast<std::uint16_t>(kSignature | (shape_.forCondition.empty() ? 0 : kForFlag) |
                                              (equalKeysByRecord_ ? kByRecordFlag : 0)));
    putLe16(h + 2, counter_);
    putLe32(h + 4, root_);
    putLe32(h + 8, freeList_);
    putLe16(h + 12, static_cast<std::uint16_t>(itemSize_));
    putLe16(h + 14, static_cast<std::uint16_t>(shape_.keyLength));
    putLe16(h + 16, static_cast<std::uint16_t>(shape_.decimals));
    putLe16(h + 18, static_cast<std::uint16_t>(maxKeys_));
    putLe16(h + 20, static_cast<std::uint16_t>(halfKeys_));
    std::memcpy(h + 22, shape_.keyText.data(), shape_.keyText.size());
    h[kUniqueAt] = shape_.unique ? 1 : 0;
    h[kDescendingAt] = shape_.descending ? 1 : 0;
    std::memcpy(h + kForAt, shape_.forCondition.data(), shape_.forCondition.size());
    h[kFreeLayoutAt] = freeLayoutKnown_ ? 1 : 0;
    // Left as another tool leaves them (zeros) when our checks do not hold; the "being
    // changed" mark and the free pages' layout are put there all the same.
    if (!vouched_ && !marked_) return bytes;
    std::memcpy(h + kOwnMarkAt, kOwnMark, 4);
    putLe16(h + kOwnCounterAt, counter_);
    h[kChangingAt] = marked_ ? 1 : 0;
    putLe32(h + kCoveredAt, health_.covered);
    return bytes;
}

Status NtxIndex::writeHeader() {
    std::string bytes = encodeHeader();
    if (Status s = io_.write(handle_, 0, bytes.data(), bytes.size()); !s)
        return failed(s.inFile(path_));
    health_.ours = vouched_ || marked_;
    health_.marked = marked_;
    return {};
}

Result<IndexHealth> NtxIndex::health() {
    // Invariant 18: nobody else writes the header while the table is held whole, and every
    // header this index writes keeps health_ in step (writeHeader); a failed write leaves the
    // disk unknown.
    const std::uint64_t hold = shared_ ? latch_->wholeHold() : 0;
    if (hold != 0 && hold == healthHold_ && !failed_) return health_;
    LatchHold latched(shared_ ? latch_ : nullptr, LockKind::read);
    if (!latched.held()) return tableError(TableErrc::ioFailed, path_, "vergrendelen");
    if (Status s = refresh(); !s) return s;
    if (shared_) checkedAt_ = latch_->tableChanges();
    healthHold_ = hold;
    return health_;
}

Status NtxIndex::adopt(std::uint32_t covered) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    LatchHold hold(shared_ ? latch_ : nullptr, LockKind::write);
    if (!hold.held()) return tableError(TableErrc::ioFailed, path_, "vergrendelen");
    if (Status s = lockOtherUpdate(); !s) return s;
    Status s = refresh();
    if (s && !freeLayoutKnown_) s = settleFreePages();
    if (s) {
        health_.covered = covered;
        vouched_ = true;
        s = writeHeader();  // the counter stays: no page changed
    }
    unlockOtherUpdate();
    return s;
}

Status NtxIndex::disown() {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    LatchHold hold(shared_ ? latch_ : nullptr, LockKind::write);
    if (!hold.held()) return tableError(TableErrc::ioFailed, path_, "vergrendelen");
    if (Status s = lockOtherUpdate(); !s) return s;
    Status s = refresh();
    if (s) {
        vouched_ = false;
        marked_ = false;
        s = writeHeader();  // the counter stays: no page changed
    }
    unlockOtherUpdate();
    return s;
}

Status NtxIndex::lockOtherUpdate() {
    if (!shared_) return {};
    if (otherHolds_ > 0) {
        ++otherHolds_;
        return {};
    }
    // Invariant 12: only another program holds it when it is refused.
    switch (retryLock(io_, std::chrono::seconds(locks::kOtherProgramWaitSeconds), std::chrono::milliseconds(10),
                      [&] { return io_.lock(handle_, locks::kOtherIndexUpdateByte, 1, LockKind::write, false); })) {
    case LockOutcome::granted: otherHolds_ = 1; return {};
    case LockOutcome::busy: return tableError(TableErrc::locked, path_, "een ander programma werkt de index bij");
    case LockOutcome::failed: break;
    }
    return tableError(TableErrc::ioFailed, path_, "vergrendelen");
}

void NtxIndex::unlockOtherUpdate() {
    if (otherHolds_ > 0 && --otherHolds_ == 0) io_.unlock(handle_, locks::kOtherIndexUpdateByte, 1);
}

// ---- pages ----

namespace {

// A page without keys, its offset table as in a new page: the slots in order after it.
void emptyPage(unsigned char* page, int maxKeys, int itemSize) {
    std::memset(page, 0, NtxIndex::kPageSize);
    const int slots = 2 + 2 * (maxKeys + 1);
    for (int i = 0; i <= maxKeys; ++i) putLe16(page + 2 + 2 * i, static_cast<std::uint16_t>(slots + i * itemSize));
}

}  // namespace

std::string NtxIndex::placeFault(std::uint32_t offset) const {
    if (offset % kPageSize != 0) {
        const std::uint32_t below = offset - offset % kPageSize;
        return "overlapt de pagina's op " + std::to_string(below) + " en " + std::to_string(below + kPageSize);
    }
    if (offset < kPageSize) return "ligt op de kop";
    if (offset + static_cast<std::uint64_t>(kPageSize) > fileEnd_) return "ligt buiten het bestand";
    return {};
}

void NtxIndex::encodeFree(std::uint32_t next, unsigned char* page) const {
    emptyPage(page, maxKeys_, itemSize_);
    putLe32(page + 2 + 2 * (maxKeys_ + 1), next);
}

Result<NtxIndex::FreeLink> NtxIndex::decodeFree(std::uint32_t offset, const unsigned char* page) const {
    FreeLink link;
    // Bytes 4 on hold an offset table in the other tools' layout, zeros only in the earlier one.
    link.earlier = std::all_of(page + 4, page + kPageSize, [](unsigned char b) { return b == 0; });
    if (link.earlier) {
        link.next = le32(page);
    } else {
        if (const int count = le16(page); count != 0)
            return damagedAt(offset, "staat in de keten van vrije pagina's maar bevat " + std::to_string(count) + " sleutels");
        const int first = le16(page + 2);
        if (first < 2 + 2 * (maxKeys_ + 1) || first + itemSize_ > kPageSize)
            return damagedAt(offset, "vrije pagina zonder geldige itemverwijzing");
        link.next = le32(page + first);
    }
    if (link.next != 0 && !fits(link.next))
        return damagedAt(offset, "volgende vrije pagina " + std::to_string(link.next) + " " + placeFault(link.next));
    return link;
}

Result<NtxIndex::FreeLink> NtxIndex::readFree(std::uint32_t offset) {
    if (auto f = freed_.find(offset); f != freed_.end()) return FreeLink{f->second, false};
    if (offset == root_) return damagedAt(offset, "staat in de keten van vrije pagina's maar is de wortelpagina");
    unsigned char page[kPageSize];
    auto got = io_.read(handle_, offset, page, kPageSize);
    if (!got) return got.status();
    if (got.value() != static_cast<std::size_t>(kPageSize)) return damagedAt(offset, "vrije pagina afgebroken");
    return decodeFree(offset, page);
}

Status NtxIndex::settleFreePages() {
    const std::uint64_t pages = fileEnd_ / kPageSize;
    std::uint32_t page = freeList_;
    for (std::uint64_t steps = 0; page != 0 && fits(page) && steps < pages; ++steps) {
        auto link = readFree(page);
        if (!link) break;  // told where a page is taken from there, or by checkPages()
        if (link.value().earlier) {
            unsigned char bytes[kPageSize];
            encodeFree(link.value().next, bytes);
            if (Status s = io_.write(handle_, page, bytes, kPageSize); !s)
                return failed(s.inFile(path_));
        }
        page = link.value().next;
    }
    freeLayoutKnown_ = true;
    // The header says so (byte 1019), so that no later open walks the chain again; only that
    // byte is written, the rest of the header (whose checks may be another tool's) stays. A
    // chain broken off before its end is left unmarked.
    // (Only called while the header does not say so.)
    if (page == 0 && freeList_ != 0) {
        const unsigned char mark = 1;
        if (Status s = io_.write(handle_, kFreeLayoutAt, &mark, 1); !s)
            return failed(s.inFile(path_));
    }
    return {};
}

Status NtxIndex::settleOnOpen() {
    LatchHold hold(latch_, LockKind::write);
    if (!hold.held()) return tableError(TableErrc::ioFailed, path_, "vergrendelen");
    if (Status s = lockOtherUpdate(); !s) {
        // Another program is updating the index: this program's first change settles them.
        return s.code() == TableErrc::locked ? Status() : s;
    }
    Status s = refresh();
    if (s && !freeLayoutKnown_) s = settleFreePages();
    unlockOtherUpdate();
    return s;
}

void NtxIndex::encodeNode(const Node& node, unsigned char* page) const {
    emptyPage(page, maxKeys_, itemSize_);
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    putLe16(page, static_cast<std::uint16_t>(node.size()));
    const int slots = 2 + 2 * (maxKeys_ + 1);
    for (std::size_t i = 0; i <= node.size(); ++i) {
        unsigned char* slot = page + slots + static_cast<int>(i) * itemSize_;
        putLe32(slot, node.children[i]);
        if (i == node.size()) break;
        putLe32(slot + 4, node.recnos[i]);
        std::memcpy(slot + 8, node.keys.data() + i * length, length);
    }
}

Status NtxIndex::decodeNode(std::uint32_t offset, const unsigned char* page, Node& node, bool ordered) const {
    const int count = le16(page);
    if (count > maxKeys_) return damagedAt(offset, "aantal sleutels " + std::to_string(count));
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    const int slotsStart = 2 + 2 * (maxKeys_ + 1);
    node.keys.clear();
    node.recnos.clear();
    node.children.clear();
    node.referenced = true;
    node.walkRead = false;
    node.passed = false;
    reserveFull(node);
    // Every entry written in its place: a page read holds some hundred of them, and a shared
    // index reads pages at every change.
    const auto entries = static_cast<std::size_t>(count);
    node.children.resize(entries + 1);
    node.recnos.resize(entries);
    node.keys.resize(entries * length);
    bool leaf = true;
    for (std::size_t i = 0; i <= entries; ++i) {
        const int at = le16(page + 2 + 2 * i);
        if (at < slotsStart || at + itemSize_ > kPageSize) return damagedAt(offset, "itemverwijzing " + std::to_string(i));
        const unsigned char* slot = page + at;
        const std::uint32_t child = le32(slot);
        if (child != 0 && !fits(child))
            return damagedAt(offset, "onderliggende pagina " + std::to_string(child) + " " + placeFault(child));
        if (i == 0) leaf = child == 0;
        if ((child == 0) != leaf) return damagedAt(offset, "blad en tak door elkaar");
        node.children[i] = child;
        if (i == entries) break;
        const std::uint32_t recno = le32(slot + 4);
        if (recno == 0) return damagedAt(offset, "recordnummer 0");
        const char* key = reinterpret_cast<const char*>(slot + 8);
        char* place = node.keys.data() + i * length;
        if (ordered && i > 0) {
            int c = std::memcmp(place - length, key, length);
            if (c > 0 || (c == 0 && equalKeysByRecord_ && node.recnos[i - 1] >= recno))
                return damagedAt(offset, std::string(kOutOfOrder));
        }
        std::memcpy(place, key, length);
        node.recnos[i] = recno;
    }
    return {};
}

Result<NtxIndex::Node*> NtxIndex::load(std::uint32_t offset, int depth) {
    if (depth > kMaxDepth) return damagedAt(offset, "kringverwijzing");
    if (Node* cached = cachedPage(offset)) return cached;
    if (lockFree_) {  // invariant 7: the disk only under the latch; the read starts over
        restart_ = true;
        return tableError(TableErrc::ioFailed, path_, "pagina buiten het geheugen");
    }
    if (!fits(offset)) return damagedAt(offset, placeFault(offset));
    // A walk that reads the pages in file order (an index as built lies in key order, a page
    // of the level above between some of its leaves) reads the pages after this one with it.
    // Those that are not pages of the tree are left out: free ones hold no keys (the root of
    // an empty index, the one page of the tree without keys, is read when needed).
    std::size_t pages = 1;
    const bool inFileOrder = offset >= diskEnd_ && offset <= diskEnd_ + kPageSize;
    if (walking_ && inFileOrder && cachePages_ >= 4 * kWalkAhead)
        pages = static_cast<std::size_t>(std::min<std::uint64_t>(kWalkAhead, (fileEnd_ - offset) / kPageSize));
    readBuffer_.resize(pages * kPageSize);
    auto got = io_.read(handle_, offset, readBuffer_.data(), readBuffer_.size());
    if (!got) return got.status();
    if (got.value() < static_cast<std::size_t>(kPageSize)) return damagedAt(offset, "afgebroken");
    diskEnd_ = offset + got.value() - got.value() % kPageSize;
    const auto* bytes = reinterpret_cast<const unsigned char*>(readBuffer_.data());
    // Decodes the page at `at` and caches it; null when it is not a page.
    auto take = [&](std::uint32_t at, const unsigned char* from, Status& status) -> Node* {
        const std::size_t slot = at / kPageSize;
        const bool known = !shared_ && slot < verified_.size() && verified_[slot];
        auto node = std::make_unique<Node>();
        status = decodeNode(at, from, *node, !known);
        if (!status) return nullptr;
        node->walkRead = walking_;
        Node* kept = &store(at, std::move(node));
        if (!shared_) verified_[slot] = 1;
        return kept;
    };
    Status status;
    Node* wanted = take(offset, bytes, status);
    if (!wanted) return status;
    for (std::size_t i = 1; i < got.value() / kPageSize; ++i) {
        const auto next = static_cast<std::uint32_t>(offset + i * kPageSize);
        if (held(next) || le16(bytes + i * kPageSize) == 0) continue;
        Status ignored;
        (void)take(next, bytes + i * kPageSize, ignored);  // read ahead only: a page not taken is read when needed
    }
    return wanted;
}

Status NtxIndex::writeDirty() {
    // Pages in offset order, neighbours written together.
    std::vector<std::uint32_t> pages;
    for (std::uint32_t page : dirtyList_)
        if (dirty(page)) pages.push_back(page);
    for (const auto& [page, next] : freed_) pages.push_back(page);
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    std::string run;
    std::uint32_t runStart = 0;
    auto writeRun = [&]() -> Status {
        if (run.empty()) return {};
        Status s = io_.write(handle_, runStart, run.data(), run.size());
        run.clear();
        if (!s) return failed(s.inFile(path_));
        return {};
    };
    for (std::uint32_t page : pages) {
        if (!run.empty() && runStart + run.size() != page) {
            if (Status s = writeRun(); !s) return s;
        }
        if (run.empty()) runStart = page;
        std::size_t at = run.size();
        run.resize(at + kPageSize, '\0');
        auto* bytes = reinterpret_cast<unsigned char*>(run.data() + at);
        if (auto f = freed_.find(page); f != freed_.end()) {
            encodeFree(f->second, bytes);
        } else {
            encodeNode(*cachedPage(page), bytes);
        }
    }
    if (Status s = writeRun(); !s) return s;
    for (std::uint32_t page : dirtyList_) {
        if (Slot* slot = slotOf(page)) slot->dirty = false;
    }
    dirtyList_.clear();
    freed_.clear();
    return {};
}

Result<std::uint32_t> NtxIndex::allocate() {
    if (freeList_ != 0) {
        const std::uint32_t page = freeList_;
        if (!fits(page))
            return tableError(TableErrc::damaged, path_, "kop: byte 8, eerste vrije pagina " + std::to_string(page) + " " + placeFault(page));
        auto link = readFree(page);
        if (!link) return link.status();
        freed_.erase(page);
        freeList_ = link.value().next;
        return page;
    }
    const auto page = static_cast<std::uint32_t>(fileEnd_);
    fileEnd_ += kPageSize;
    return page;
}

void NtxIndex::release(std::uint32_t offset) {
    drop(offset);
    freed_[offset] = freeList_;
    freeList_ = offset;
}

void NtxIndex::recover() {
    failed_ = false;
    healthHold_ = 0;
    dropAll();
    freed_.clear();
}

// ---- changes ----

std::size_t NtxIndex::dirtyCount() const {
    std::size_t n = freed_.size();
    for (std::uint32_t page : dirtyList_) n += dirty(page) ? 1 : 0;
    return n;
}

Status NtxIndex::beginChanges(bool mark) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (shared_) {
        // Invariant 7: under the latch and the other programs' update byte of this index
        // (invariant 12), on the latest state.
        if (!latch_->acquire(LockKind::write)) return tableError(TableErrc::ioFailed, path_, "vergrendelen");
        if (Status s = lockOtherUpdate(); !s) {
            latch_->release();
            return s;
        }
        locked_ = true;
        Status s = refresh();
        if (s && !freeLayoutKnown_) s = settleFreePages();
        // Changed by another tool since our checks were last written, the index may hold
        // keys of records above the highest we know of: our checks are left out of the
        // header until the index has been checked against the table again (adopt). Carrying
        // them unmarked, it was checked or built since by a workstation that opened it (or
        // changed since only by workstations that vouch for it): they stay in.
        if (!health_.ours) vouched_ = false;
        else if (!health_.marked) vouched_ = true;
        coveredAtBegin_ = health_.covered;
        if (s && mark) {
            marked_ = true;
            s = writeHeader();
        }
        if (!s) {
            unlockOtherUpdate();
            latch_->release();
            locked_ = false;
        }
        return s;
    }
    if (marked_) return {};  // invariant 8: marked until the next flush
    ++counter_;
    marked_ = true;
    return writeHeader();
}

Status NtxIndex::endChanges(bool keep) {
    Status s;
    if (!keep) {
        if (!failed_) (void)failed(tableError(TableErrc::ioFailed, path_));  // s below tells the caller
        s = tableError(TableErrc::handleFailed, path_);
    } else if (shared_ && locked_) {
        // Invariant 7: the pages, then the header with the raised counter. A change of more
        // than one page carries the "being changed" mark while its pages are written, unless
        // it puts in a record above those the header says the index was told about: until
        // the header is written that record shows the change unfinished (invariant 6).
        const std::size_t changed = dirtyCount();
        if (changed > 1 && !marked_ && health_.covered == coveredAtBegin_) {
            marked_ = true;
            s = writeHeader();
        }
        if (s && changed > 0) {
            s = writeDirty();
            ++counter_;
        }
        if (s && (changed > 0 || marked_)) {
            marked_ = false;
            s = writeHeader();
        }
    }
    if (locked_) {
        unlockOtherUpdate();
        latch_->release();
        locked_ = false;
    }
    if (s) s = shared_ ? trimCacheTo(changePages_, true) : trimCache();
    return s;
}

Status NtxIndex::markForRebuild() {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    LatchHold hold(shared_ ? latch_ : nullptr, LockKind::write);
    if (!hold.held()) return tableError(TableErrc::ioFailed, path_, "vergrendelen");
    if (shared_) {
        if (Status s = refresh(); !s) return s;  // the header as it is on the disk
    }
    marked_ = true;
    return writeHeader();
}

Status NtxIndex::flush(bool sync) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (marked_) {
        if (Status s = writeDirty(); !s) return s;
        marked_ = false;
        if (Status s = writeHeader(); !s) return s;
    }
    if (sync) {
        if (Status s = io_.sync(handle_); !s) return failed(s.inFile(path_));
    }
    return {};
}

std::string_view NtxIndex::keyAt(const Node& node, std::size_t i) const {
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    return std::string_view(node.keys.data() + i * length, length);
}

void NtxIndex::insertAt(Node& node, std::size_t i, std::string_view key, std::uint32_t recno, std::uint32_t leftChild) const {
    node.keys.insert(i * static_cast<std::size_t>(shape_.keyLength), key);
    node.recnos.insert(node.recnos.begin() + static_cast<long>(i), recno);
    node.children.insert(node.children.begin() + static_cast<long>(i), leftChild);
}

void NtxIndex::eraseAt(Node& node, std::size_t i) const {
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    node.keys.erase(i * length, length);
    node.recnos.erase(node.recnos.begin() + static_cast<long>(i));
    node.children.erase(node.children.begin() + static_cast<long>(i));
}

void NtxIndex::setEntry(Node& node, std::size_t i, std::string_view key, std::uint32_t recno) const {
    node.keys.replace(i * static_cast<std::size_t>(shape_.keyLength), key.size(), key);
    node.recnos[i] = recno;
}

namespace {

// Byte order comparison (as memcmp) of two keys of `length` bytes, in pieces of eight (or
// four) bytes read as big-endian numbers. The last piece ends at the end of the key and may
// overlap the one before: the overlapping bytes are equal by then.
inline int compareKeys(const char* a, const char* b, std::size_t length) {
    if (length >= 8) {
        for (std::size_t i = 0;; i += 8) {
            if (i + 8 > length) i = length - 8;
            std::uint64_t x, y;
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x != y) return __builtin_bswap64(x) < __builtin_bswap64(y) ? -1 : 1;
            if (i + 8 == length) return 0;
        }
    }
    if (length >= 4) {
        for (std::size_t i : {std::size_t{0}, length - 4}) {
            std::uint32_t x, y;
            std::memcpy(&x, a + i, 4);
            std::memcpy(&y, b + i, 4);
            if (x != y) return __builtin_bswap32(x) < __builtin_bswap32(y) ? -1 : 1;
        }
        return 0;
    }
    for (std::size_t i = 0; i < length; ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace

int NtxIndex::compare(const Node& node, std::size_t i, const IndexEntry& entry) const {
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    int c = compareKeys(node.keys.data() + i * length, entry.key.data(), length);
    if (c != 0) return c;
    if (node.recnos[i] == entry.recno) return 0;
    return node.recnos[i] < entry.recno ? -1 : 1;
}

// The first slot of the page whose entry is not below `entry` (upper: not at or below it).
std::size_t NtxIndex::boundIndex(const Node& node, const IndexEntry& entry, bool upper) const {
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    const char* keys = node.keys.data();
    std::size_t lo = 0, hi = node.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        const int c = compareKeys(keys + mid * length, entry.key.data(), length);
        const bool below = c < 0 || (c == 0 && (upper ? node.recnos[mid] <= entry.recno
                                                      : node.recnos[mid] < entry.recno));
        if (below) lo = mid + 1; else hi = mid;
    }
    return lo;
}

std::size_t NtxIndex::lowerIndex(const Node& node, const IndexEntry& entry) const {
    return boundIndex(node, entry, false);
}

std::size_t NtxIndex::upperIndex(const Node& node, const IndexEntry& entry) const {
    return boundIndex(node, entry, true);
}

std::size_t NtxIndex::prefixIndex(const Node& node, std::string_view prefix) const {
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    std::size_t lo = 0, hi = node.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (std::memcmp(node.keys.data() + mid * length, prefix.data(), prefix.size()) < 0) lo = mid + 1; else hi = mid;
    }
    return lo;
}

Result<std::optional<NtxIndex::Carried>> NtxIndex::insertInto(std::uint32_t page, const IndexEntry& entry, int depth,
                                                              bool& present) {
    auto loaded = load(page, depth);
    if (!loaded) return loaded.status();
    Node* node = loaded.value();
    const std::size_t i = lowerIndex(*node, entry);
    if (i < node->size() && compare(*node, i, entry) == 0) {
        present = true;
        return std::optional<Carried>();
    }
    if (node->leaf()) {
        insertAt(*node, i, entry.key, entry.recno, 0);
    } else {
        const std::uint32_t child = node->children[i];
        auto split = insertInto(child, entry, depth + 1, present);
        if (!split) return split.status();
        if (!split.value()) return std::optional<Carried>();
        // The child split: its upper half went to a new page, its middle entry comes here.
        const Carried& middle = *split.value();
        insertAt(*node, i, middle.key, middle.recno, child);
        node->children[i + 1] = middle.upperPage;
    }
    markDirty(page);
    if (static_cast<int>(node->size()) <= maxKeys_) return std::optional<Carried>();

    const std::size_t mid = node->size() / 2;
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    Node upper;
    reserveFull(upper);
    upper.keys.assign(node->keys, (mid + 1) * length);  // in the room reserved (a new string would not keep it)
    upper.recnos.assign(node->recnos.begin() + static_cast<long>(mid) + 1, node->recnos.end());
    upper.children.assign(node->children.begin() + static_cast<long>(mid) + 1, node->children.end());
    Carried middle{std::string(keyAt(*node, mid)), node->recnos[mid], 0};
    node->keys.resize(mid * length);
    node->recnos.resize(mid);
    node->children.resize(mid + 1);  // the middle entry's lower child stays as the last one
    auto upperPage = allocate();
    if (!upperPage) return upperPage.status();
    store(upperPage.value(), std::move(upper));
    markDirty(upperPage.value());
    middle.upperPage = upperPage.value();
    return std::optional<Carried>(std::move(middle));
}

Result<bool> NtxIndex::contains(const IndexEntry& entry) {
    if (!equalKeysByRecord_) return locate(entry);
    std::uint32_t page = root_;
    for (int depth = 0;; ++depth) {
        auto node = load(page, depth);
        if (!node) return node.status();
        const Node& n = *node.value();
        const std::size_t i = lowerIndex(n, entry);
        if (i < n.size() && compare(n, i, entry) == 0) return true;
        if (n.leaf()) return false;
        page = n.children[i];
    }
}

Result<bool> NtxIndex::locate(const IndexEntry& entry) {
    // One descent as if equal keys stood in record-number order finds the entry where they
    // do, and mostly where they need not (other tools put a new key after its equal keys, and
    // new records come last). Where it does not, every entry of the key is looked at.
    IndexEntry at;
    if (Status s = descendBy([&](const Node& n) { return lowerIndex(n, entry); }); !s) return s;
    if (settleForward(at) && at.recno == entry.recno && at.key == entry.key) return true;
    if (equalKeysByRecord_) return false;
    if (Status s = descendBy([&](const Node& n) { return prefixIndex(n, entry.key); }); !s) return s;
    for (bool more = settleForward(at); more && at.key == entry.key;) {
        if (at.recno == entry.recno) return true;
        if (Status s = leaveEntry(+1); !s) return s;
        more = settleForward(at);
    }
    return false;
}

Status NtxIndex::leaveEntry(int direction) {
    auto& [page, slot] = cursor_.back();
    const Node& node = *cachedPage(page);
    if (direction > 0) ++slot;  // the gap after the current entry; before it is `slot`
    if (node.leaf()) return {};
    return descendEdge(node.children[slot], direction > 0);
}

Result<std::optional<IndexEntry>> NtxIndex::findKey(const std::string& key) {
    std::optional<IndexEntry> best;
    std::uint32_t page = root_;
    for (int depth = 0;; ++depth) {
        auto node = load(page, depth);
        if (!node) return node.status();
        const Node& n = *node.value();
        const std::size_t i = prefixIndex(n, key);
        if (i < n.size()) best = IndexEntry{std::string(keyAt(n, i)), n.recnos[i]};
        if (n.leaf()) break;
        page = n.children[i];
    }
    if (best && best->key == key) return best;
    return std::optional<IndexEntry>();
}

Result<bool> NtxIndex::holds(const IndexEntry& given) {
    const IndexEntry entry{fit(given.key), given.recno};
    return reading([&]() -> Result<bool> {
        auto there = contains(entry);
        if (!there || there.value() || !shape_.unique) return there;
        auto same = findKey(entry.key);
        if (!same) return same.status();
        return same.value().has_value();
    });
}

bool NtxIndex::outOfOrder(const Status& status) {
    return status.code() == TableErrc::damaged && status.message().find(kOutOfOrder) != std::string::npos;
}

Status NtxIndex::checkPages() {
    return reading([&]() -> Status {
        // The tree, depth first; the pages met, by offset / 1024.
        std::vector<char> inTree(fileEnd_ / kPageSize, 0);
        std::vector<std::pair<std::uint32_t, int>> todo{{root_, 0}};
        while (!todo.empty()) {
            const auto [page, depth] = todo.back();
            todo.pop_back();
            auto node = load(page, depth);
            if (!node) return node.status();
            if (inTree[page / kPageSize]) return damagedAt(page, "staat twee keer in de boom");
            inTree[page / kPageSize] = 1;
            if (!node.value()->leaf()) {
                for (std::uint32_t child : node.value()->children) todo.push_back({child, depth + 1});
            }
            if (cachedCount_ > cachePages_) {
                if (Status s = trimCache(); !s) return s;
            }
        }
        if (lockFree_ && freeList_ != 0) {  // the free pages are read from the disk
            restart_ = true;
            return tableError(TableErrc::ioFailed, path_, "pagina buiten het geheugen");
        }
        // The free pages: each where a page can lie, none of the tree, none twice.
        std::vector<char> isFree(inTree.size(), 0);
        if (freeList_ != 0 && !fits(freeList_))
            return tableError(TableErrc::damaged, path_, "kop: byte 8, eerste vrije pagina " + std::to_string(freeList_) + " " + placeFault(freeList_));
        for (std::uint32_t page = freeList_; page != 0;) {
            if (inTree[page / kPageSize]) return damagedAt(page, "staat in de keten van vrije pagina's en in de boom");
            if (isFree[page / kPageSize]) return damagedAt(page, "staat twee keer in de keten van vrije pagina's");
            isFree[page / kPageSize] = 1;
            auto link = readFree(page);
            if (!link) return link.status();
            page = link.value().next;
        }
        return Status();
    });
}

Status NtxIndex::checkOrder() {
    if (Status s = checkPages(); !s) return s;
    auto entry = first();
    if (!entry) return entry.status();
    if (!entry.value()) return {};
    IndexEntry previous = *entry.value();
    IndexEntry at = previous;
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    for (;;) {
        auto moved = step(at, +1);
        if (!moved) return moved.status();
        if (!moved.value()) return {};
        const int c = std::memcmp(previous.key.data(), at.key.data(), length);
        if (c > 0 || (c == 0 && equalKeysByRecord_ && previous.recno >= at.recno))
            return tableError(TableErrc::damaged, path_, std::string(kOutOfOrder) + " bij record " + std::to_string(at.recno));
        previous.key.assign(at.key);
        previous.recno = at.recno;
    }
}

Status NtxIndex::insert(const IndexEntry& given) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (given.key.size() != static_cast<std::size_t>(shape_.keyLength)) return insert(IndexEntry{fit(given.key), given.recno});
    if (!equalKeysByRecord_) {
        // The entry may stand anywhere among its equal keys; insertInto() looks at one place.
        auto there = locate(given);
        if (!there) return there.status();
        if (there.value()) return {};
    }
    return put(given);
}

Status NtxIndex::insertNew(const IndexEntry& given) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (given.key.size() != static_cast<std::size_t>(shape_.keyLength)) return put(IndexEntry{fit(given.key), given.recno});
    return put(given);
}

Status NtxIndex::put(const IndexEntry& entry) {
    // Among equal keys the entry goes where a search by record number leads: in record order
    // when they stand so, and somewhere among them (which the file then allows) when not.
    health_.covered = std::max(health_.covered, entry.recno);
    if (shape_.unique) {
        auto same = findKey(entry.key);
        if (!same) return same.status();
        if (same.value()) return {};
    }
    bool present = false;
    auto split = insertInto(root_, entry, 0, present);
    if (!split) return split.status();
    if (split.value()) {
        const Carried& middle = *split.value();
        Node top;
        reserveFull(top);
        top.keys = middle.key;
        top.recnos.push_back(middle.recno);
        top.children = {root_, middle.upperPage};
        auto page = allocate();
        if (!page) return page.status();
        store(page.value(), std::move(top));
        markDirty(page.value());
        root_ = page.value();
    }
    return shared_ ? Status() : trimCache();
}

Status NtxIndex::fixChild(std::uint32_t page, std::size_t slot, int depth) {
    auto loaded = load(page, depth);
    if (!loaded) return loaded.status();
    Node* node = loaded.value();
    const std::uint32_t childPage = node->children[slot];
    auto childLoaded = load(childPage, depth + 1);
    if (!childLoaded) return childLoaded.status();
    Node* child = childLoaded.value();
    if (static_cast<int>(child->size()) >= halfKeys_) return {};

    Node* left = nullptr;
    Node* right = nullptr;
    std::uint32_t leftPage = 0, rightPage = 0;
    if (slot > 0) {
        leftPage = node->children[slot - 1];
        auto l = load(leftPage, depth + 1);
        if (!l) return l.status();
        left = l.value();
    }
    if (slot < node->size()) {
        rightPage = node->children[slot + 1];
        auto r = load(rightPage, depth + 1);
        if (!r) return r.status();
        right = r.value();
    }
    markDirty(page);
    markDirty(childPage);
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    if (left && static_cast<int>(left->size()) > halfKeys_) {  // borrow from the left
        const std::size_t last = left->size() - 1;
        insertAt(*child, 0, keyAt(*node, slot - 1), node->recnos[slot - 1], left->children.back());
        setEntry(*node, slot - 1, keyAt(*left, last), left->recnos[last]);
        left->keys.resize(last * length);
        left->recnos.pop_back();
        left->children.pop_back();  // the last entry's lower child is the right edge now
        markDirty(leftPage);
        return {};
    }
    if (right && static_cast<int>(right->size()) > halfKeys_) {  // borrow from the right
        child->keys.append(keyAt(*node, slot));
        child->recnos.push_back(node->recnos[slot]);
        child->children.push_back(right->children.front());
        setEntry(*node, slot, keyAt(*right, 0), right->recnos.front());
        eraseAt(*right, 0);
        markDirty(rightPage);
        return {};
    }
    if (left) {  // merge the child into its left neighbour
        left->keys.append(keyAt(*node, slot - 1));
        left->keys.append(child->keys);
        left->recnos.push_back(node->recnos[slot - 1]);
        left->recnos.insert(left->recnos.end(), child->recnos.begin(), child->recnos.end());
        left->children.insert(left->children.end(), child->children.begin(), child->children.end());
        eraseAt(*node, slot - 1);
        node->children[slot - 1] = leftPage;
        markDirty(leftPage);
        release(childPage);
        return {};
    }
    if (right) {  // merge the right neighbour into the child
        child->keys.append(keyAt(*node, slot));
        child->keys.append(right->keys);
        child->recnos.push_back(node->recnos[slot]);
        child->recnos.insert(child->recnos.end(), right->recnos.begin(), right->recnos.end());
        child->children.insert(child->children.end(), right->children.begin(), right->children.end());
        eraseAt(*node, slot);
        node->children[slot] = childPage;
        release(rightPage);
    }
    return {};
}

Result<IndexEntry> NtxIndex::removeLargest(std::uint32_t page, int depth) {
    auto loaded = load(page, depth);
    if (!loaded) return loaded.status();
    Node* node = loaded.value();
    if (node->leaf()) {
        if (node->size() == 0) return damagedAt(page, "lege pagina");
        const std::size_t last = node->size() - 1;
        IndexEntry entry{std::string(keyAt(*node, last)), node->recnos[last]};
        node->keys.resize(last * static_cast<std::size_t>(shape_.keyLength));
        node->recnos.pop_back();
        node->children.pop_back();
        markDirty(page);
        return entry;
    }
    const std::size_t slot = node->size();
    auto entry = removeLargest(node->children.back(), depth + 1);
    if (!entry) return entry.status();
    if (Status s = fixChild(page, slot, depth); !s) return s;
    return entry;
}

Status NtxIndex::removeAlong(const std::vector<std::pair<std::uint32_t, std::size_t>>& path, std::size_t depth) {
    const auto [page, i] = path[depth];
    const int level = static_cast<int>(depth);
    auto loaded = load(page, level);
    if (!loaded) return loaded.status();
    Node* node = loaded.value();
    const bool here = depth + 1 == path.size();
    if (here && node->leaf()) {
        eraseAt(*node, i);
        markDirty(page);
        return {};
    }
    const std::uint32_t child = node->children[i];
    if (here) {  // take the largest entry below it in its place
        auto largest = removeLargest(child, level + 1);
        if (!largest) return largest.status();
        setEntry(*node, i, largest.value().key, largest.value().recno);
        markDirty(page);
    } else if (Status s = removeAlong(path, depth + 1); !s) {
        return s;
    }
    return fixChild(page, i, level);
}

Status NtxIndex::remove(const IndexEntry& given) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (given.key.size() != static_cast<std::size_t>(shape_.keyLength)) return remove(IndexEntry{fit(given.key), given.recno});
    auto found = locate(given);
    if (!found) return found.status();
    if (!found.value()) return shared_ ? Status() : trimCache();
    const auto path = cursor_;
    if (Status s = removeAlong(path, 0); !s) return s;
    auto rootNode = load(root_, 0);
    if (!rootNode) return rootNode.status();
    if (rootNode.value()->size() == 0 && !rootNode.value()->leaf()) {
        const std::uint32_t old = root_;
        root_ = rootNode.value()->children.front();
        release(old);
    }
    return shared_ ? Status() : trimCache();
}

// ---- rebuilding ----

Status NtxIndex::rebuild(const IndexShape& shape, IndexSorter& entries, std::uint32_t recordCount) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (entries.keyLength() != static_cast<std::size_t>(shape.keyLength))
        return tableError(TableErrc::badStructure, path_, "indexsleutel");
    if (Status s = setShape(shape); !s) return s;
    LatchHold hold(shared_ ? latch_ : nullptr, LockKind::write);
    if (!hold.held()) return tableError(TableErrc::ioFailed, path_, "vergrendelen");
    if (Status s = lockOtherUpdate(); !s) return s;
    // The counter goes on from the one on the disk, so that every reader sees a change,
    // also across the wrap from 65535 to 0.
    unsigned char old[4];
    if (auto got = io_.read(handle_, 0, old, 4); got && got.value() == 4 && (le16(old) & ~kKnownFlags) == kSignature)
        counter_ = le16(old + 2);
    ++counter_;
    Status built = buildFrom(entries, recordCount);
    unlockOtherUpdate();
    return built;
}

// Writes finished pages to the file in order, a few at a time.
class NtxIndex::PageWriter {
public:
    explicit PageWriter(NtxIndex& index) : index_(index) {}
    std::uint32_t next() const { return next_; }
    Status add(const Node& node) {
        const std::size_t at = buffer_.size();
        buffer_.resize(at + kPageSize);
        index_.encodeNode(node, reinterpret_cast<unsigned char*>(buffer_.data() + at));
        next_ += kPageSize;
        return buffer_.size() >= kBuffer ? write() : Status();
    }
    Status write() {
        if (buffer_.empty()) return {};
        Status s = index_.io_.write(index_.handle_, start_, buffer_.data(), buffer_.size());
        start_ += static_cast<std::uint32_t>(buffer_.size());
        buffer_.clear();
        return s;
    }

private:
    static constexpr std::size_t kBuffer = 64 * kPageSize;
    NtxIndex& index_;
    std::string buffer_;
    std::uint32_t start_ = kPageSize;
    std::uint32_t next_ = kPageSize;
};

Status NtxIndex::buildFrom(IndexSorter& entries, std::uint32_t recordCount) {
    // The number of entries decides the shape of the tree: each level is split into groups
    // (pages) of at most maxKeys_ entries, the entry between two groups going up to the next
    // level, until one group (the root) remains. The sorted entries then stream through it:
    // an entry goes to the lowest level whose current group still has room, and a page is
    // written as soon as it is complete. One page per level is in memory.
    std::uint64_t total = 0;
    IndexEntry entry;
    if (Status s = entries.start(shape_.unique); !s) return failed(s);
    if (shape_.unique) {
        for (;;) {
            auto more = entries.next(entry);
            if (!more) return failed(more.status());
            if (!more.value()) break;
            ++total;
        }
        if (Status s = entries.start(true); !s) return failed(s);
    } else {
        total = entries.added();
    }
    struct Level {
        std::uint64_t groups = 1, inGroups = 0;  // pages, and the entries in them
        std::uint64_t group = 0, filled = 0;     // the current page and its entries so far
        Node node;
        std::uint64_t groupSize() const { return inGroups / groups + (group < inGroups % groups ? 1 : 0); }
    };
    std::vector<Level> levels;
    for (std::uint64_t k = total;;) {
        Level level;
        if (k <= static_cast<std::uint64_t>(maxKeys_)) {
            level.inGroups = k;
            levels.push_back(std::move(level));
            break;
        }
        level.groups = (k + 1 + static_cast<std::uint64_t>(maxKeys_)) / static_cast<std::uint64_t>(maxKeys_ + 1);
        level.inGroups = k - (level.groups - 1);
        levels.push_back(std::move(level));
        k = levels.back().groups - 1;
    }
    for (Level& level : levels) level.node.children.clear();

    dropAll();
    freed_.clear();
    cursor_.clear();
    freeList_ = 0;
    freeLayoutKnown_ = true;
    health_.covered = recordCount;
    vouched_ = true;
    marked_ = true;
    fileEnd_ = kPageSize;
    if (Status s = io_.truncate(handle_, 0); !s) return failed(s.inFile(path_));
    if (Status s = writeHeader(); !s) return s;

    PageWriter writer(*this);
    // Finishes the page of level `l` and hangs it below the page of the level above.
    auto finish = [&](std::size_t l) -> Status {
        Level& level = levels[l];
        if (l == 0) level.node.children.assign(level.node.size() + 1, 0);
        const std::uint32_t offset = writer.next();
        if (Status s = writer.add(level.node); !s) return s;
        if (l + 1 < levels.size()) levels[l + 1].node.children.push_back(offset);
        level.node.keys.clear();
        level.node.recnos.clear();
        level.node.children.clear();
        level.filled = 0;
        ++level.group;
        return {};
    };
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    for (std::uint64_t n = 0; n < total; ++n) {
        auto more = entries.next(entry);
        if (!more) return failed(more.status());
        if (!more.value()) return failed(tableError(TableErrc::damaged, path_, "sorteerbestand afgebroken"));
        std::size_t l = 0;
        while (l + 1 < levels.size() && levels[l].filled == levels[l].groupSize()) ++l;
        for (std::size_t below = 0; below < l; ++below) {
            if (Status s = finish(below); !s) return failed(s.inFile(path_));
        }
        levels[l].node.keys.append(entry.key.data(), length);
        levels[l].node.recnos.push_back(entry.recno);
        ++levels[l].filled;
    }
    for (std::size_t l = 0; l < levels.size(); ++l) {
        if (Status s = finish(l); !s) return failed(s.inFile(path_));
    }
    if (Status s = writer.write(); !s) return failed(s.inFile(path_));
    root_ = writer.next() - kPageSize;
    fileEnd_ = writer.next();
    marked_ = false;
    return writeHeader();
}

// ---- walking ----
//
// The cursor remembers the path to the last entry handed out, so that stepping to the next
// or previous entry costs a page or two instead of a descent from the root. Any change of
// the cached pages makes it stale.

void NtxIndex::current(IndexEntry& out) {
    const auto& [page, slot] = cursor_.back();
    const Node& node = *cachedPage(page);
    cursorGeneration_ = generation_;
    const std::string_view key = keyAt(node, slot);
    if (out.key.size() == key.size()) {
        std::memcpy(out.key.data(), key.data(), key.size());  // the walk's key buffer, reused
    } else {
        out.key.assign(key);
    }
    out.recno = node.recnos[slot];
}

bool NtxIndex::settleForward(IndexEntry& out) {
    // The top step's slot is a gap: the entry after it, or up to the first ancestor with one.
    while (!cursor_.empty()) {
        const auto& [page, slot] = cursor_.back();
        if (slot < cachedPage(page)->size()) {
            current(out);
            return true;
        }
        passing(page);
        cursor_.pop_back();
    }
    cursorGeneration_ = ~std::uint64_t{0};
    return false;
}

bool NtxIndex::settleBackward(IndexEntry& out) {
    // The top step's slot is a gap: the entry before it, or up to the first ancestor with one.
    while (!cursor_.empty()) {
        auto& [page, slot] = cursor_.back();
        if (slot > 0) {
            --slot;
            current(out);
            return true;
        }
        passing(page);
        cursor_.pop_back();
    }
    cursorGeneration_ = ~std::uint64_t{0};
    return false;
}

std::optional<IndexEntry> NtxIndex::found(bool settled, IndexEntry& out) {
    return settled ? std::optional<IndexEntry>(std::move(out)) : std::nullopt;
}

Status NtxIndex::descendEdge(std::uint32_t page, bool leftmost) {
    for (int depth = static_cast<int>(cursor_.size());; ++depth) {
        auto node = load(page, depth);
        if (!node) return node.status();
        const Node& n = *node.value();
        cursor_.push_back({page, leftmost ? 0 : n.size()});
        if (n.leaf()) return {};
        page = leftmost ? n.children.front() : n.children.back();
    }
}

template <class Bound>
Status NtxIndex::descendBy(Bound bound) {
    cursor_.clear();
    std::uint32_t page = root_;
    for (int depth = 0;; ++depth) {
        auto node = load(page, depth);
        if (!node) return node.status();
        const Node& n = *node.value();
        const std::size_t i = bound(n);
        cursor_.push_back({page, i});
        if (n.leaf()) return {};
        page = n.children[i];
    }
}

NtxIndex::Node* NtxIndex::cursorNode(const IndexEntry& entry) {
    if (cursorGeneration_ != generation_ || cursor_.empty()) return nullptr;
    const auto& [page, slot] = cursor_.back();
    Node* node = cachedPage(page);
    // The record number first: it nearly always settles the question.
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    const bool at = node && slot < node->size() && node->recnos[slot] == entry.recno &&
                    std::memcmp(node->keys.data() + slot * length, entry.key.data(), length) == 0;
    return at ? node : nullptr;
}

Result<std::optional<IndexEntry>> NtxIndex::first() { return end(true); }
Result<std::optional<IndexEntry>> NtxIndex::last() { return end(false); }

Result<std::optional<IndexEntry>> NtxIndex::end(bool first) {
    Walking walking(*this);
    return reading([&]() -> Result<std::optional<IndexEntry>> {
        cursor_.clear();
        if (Status s = descendEdge(root_, first); !s) return s;
        IndexEntry out;
        return found(first ? settleForward(out) : settleBackward(out), out);
    });
}

Result<bool> NtxIndex::step(IndexEntry& entry, int direction) {
    if (entry.key.size() != static_cast<std::size_t>(shape_.keyLength)) entry.key = fit(entry.key);
    // Most steps of a walk of a private index go to a neighbour in the same leaf, which is in
    // memory: no page to read, no lock to take.
    if (const Node* at = shared_ ? nullptr : cursorNode(entry)) {
        const Node& node = *at;
        auto& slot = cursor_.back().second;
        if (node.leaf() && (direction > 0 ? slot + 1 < node.size() : slot > 0)) {
            slot = direction > 0 ? slot + 1 : slot - 1;
            current(entry);
            return true;
        }
    }
    Walking walking(*this);
    return reading([&]() -> Result<bool> {
        bool atEntry = cursorNode(entry) != nullptr;
        if (!atEntry && !equalKeysByRecord_) {
            // Among equal keys in any order the bounds below do not say where the entry is.
            auto located = locate(entry);
            if (!located) return located.status();
            atEntry = located.value();
        }
        if (atEntry) {
            if (Status s = leaveEntry(direction); !s) return s;
        } else {
            Status s = direction > 0 ? descendBy([&](const Node& n) { return upperIndex(n, entry); })
                                     : descendBy([&](const Node& n) { return lowerIndex(n, entry); });
            if (!s) return s;
        }
        // Settling overwrites `entry` only when it finds one.
        return direction > 0 ? settleForward(entry) : settleBackward(entry);
    });
}

Result<std::optional<IndexEntry>> NtxIndex::after(const IndexEntry& given) {
    IndexEntry entry = given;
    auto moved = step(entry, +1);
    if (!moved) return moved.status();
    return found(moved.value(), entry);
}

Result<std::optional<IndexEntry>> NtxIndex::before(const IndexEntry& given) {
    IndexEntry entry = given;
    auto moved = step(entry, -1);
    if (!moved) return moved.status();
    return found(moved.value(), entry);
}

Result<std::optional<IndexEntry>> NtxIndex::lowerBound(std::string_view prefix) {
    prefix = prefix.substr(0, static_cast<std::size_t>(shape_.keyLength));
    return reading([&]() -> Result<std::optional<IndexEntry>> {
        if (Status s = descendBy([&](const Node& n) { return prefixIndex(n, prefix); }); !s) return s;
        IndexEntry out;
        return found(settleForward(out), out);
    });
}

}  // namespace zandor
