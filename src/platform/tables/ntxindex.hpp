#pragma once
// One NTX index file: a B-tree of (key, record number) entries in 1024-byte pages, ordered by
// the key bytes. Equal keys stand in record-number order only where the signature carries the
// flag for it: other xBase tools put a new key after the equal keys they find, so in a file
// without the flag equal keys may stand in any order of their records. Every entry occurs once
// in the tree; branch pages carry entries too.
//
// Header page (offset 0), little-endian:
//
//   offset size meaning
//   0      2    signature: 6; other tools add 1 for an index with a FOR condition and 0x20
//               for one whose equal keys stand in record-number order (kept as found)
//   2      2    update counter, raised on every change (invariant 7 of locks.hpp)
//   4      4    offset of the root page
//   8      4    offset of the first free page (0 = none); see "Free page" below
//   12     2    item size = key size + 8
//   14     2    key size
//   16     2    decimals of a numeric key
//   18     2    maximum number of keys in a page
//   20     2    half of that maximum
//   22     256  key expression text, NUL-terminated
//   278    1    1 = unique index
//   279    1    zero
//   280    1    1 = descending order (other xBase tools; this program builds ascending only)
//   281    1    zero
//   282    256  FOR condition, NUL-terminated (other xBase tools; this program writes none)
//   538    12   tag name (some tools; zeros here)
//   550    1    custom-index flag (some tools; zeros here)
//   551    461  unused, zeros
//
// Bytes 1012-1023 lie where the xBase tools neither read nor write; this program keeps its
// own checks there, valid only while the copy of the update counter matches bytes 2-3 (so
// a change by another tool makes them void, and the index is checked as a foreign one). A
// change this program makes on top of another tool's leaves them zero (the "being changed"
// mark apart) until the index has been checked against the table and taken over (adopt):
//
//   1012   4    "ZNTX"
//   1016   2    the update counter as this program last wrote it
//   1018   1    1 = "being changed" (invariants 7, 8); an index opened with the mark set is
//               rebuilt
//   1019   1    1 = every free page lies as the other tools lay it out (see "Free page");
//               written whether our other checks hold or not. Zero in files of earlier
//               versions of this program, whose free pages held the next one's offset in
//               their first 4 bytes and zeros after it: such a chain is rewritten (the next
//               offset kept) before anything is taken from it or put on it
//   1020   4    the highest record number the index has been told about, so that an index
//               that missed appends is noticed (invariant 6)
//
// Key page:
//
//   offset          size              meaning
//   0               2                 number of keys N
//   2               2 x (max + 1)     offsets of the item slots from the page start, in key order
//   2 + 2(max + 1)  (max + 1) x item  item slots
//
// An item slot: 4 bytes child page offset (keys below this one; 0 in a leaf), 4 bytes record
// number, then the key. Slot N carries only the child pointer of the keys above the last key.
// The maximum is the largest even number of keys for which the page fits in 1024 bytes.
//
// Free page, as the other xBase tools write and read it:
//
//   offset          size              meaning
//   0               2                 0 (no keys)
//   2               2 x (max + 1)     the offset table; the first entry points to the first item
//   first item      4                 offset of the next free page, 0 at the end of the chain
//
// The other tools leave the rest of a page they free as it lay (its items where they were,
// the offset table in the order it had); this program writes the offset table of a new page
// and zeros elsewhere.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/tables/fileio.hpp"
#include "platform/tables/indexsorter.hpp"
#include "platform/tables/status.hpp"
#include "platform/tables/updatelatch.hpp"

namespace zandor {

struct IndexEntry {
    std::string key;  // exactly the index's key size
    std::uint32_t recno = 0;
};

struct IndexShape {
    std::string keyText;
    int keyLength = 0;
    int decimals = 0;
    bool unique = false;
    bool descending = false;   // read from files of other tools; never built here
    std::string forCondition;  // idem
    bool operator==(const IndexShape&) const = default;
};

// What the header tells about the state of an index (see the header layout above).
struct IndexHealth {
    bool ours = false;          // this program wrote it last: `marked` and `covered` hold
    bool marked = false;        // left "being changed"
    std::uint32_t covered = 0;  // the highest record number it was told about
};

class NtxIndex {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxKeyLength = 250;
    // The memory for pages kept per open index; the least recently used pages leave first.
    static constexpr std::size_t kCacheBytes = 2u << 20;
    // What a shared index keeps after a change of its own. Its changes come a record at a
    // time, each down one path from the root, and any other workstation's change drops the
    // pages held, so a full cache would mostly hold pages gone by the next look; the top of
    // the tree, which every descent passes, stays (the clock keeps pages in use). Seeks and
    // walks without changes in between fill up to kCacheBytes.
    static constexpr std::size_t kSharedChangeCacheBytes = 64u << 10;

    // Opens an existing index file. With a latch that locks, the index is shared: changes go
    // under the latch; reads use the cached pages without it while the table is unchanged,
    // and read pages from the disk under it, checked against the update counter (invariant
    // 7). Without one the index is private and caches freely (invariant 8).
    // Errors: notFound, damaged (the header), ioFailed.
    static Result<std::unique_ptr<NtxIndex>> open(FileIo& io, const std::string& path, UpdateLatch* latch);
    // Creates (or replaces) the file, held while it is open (invariant 14), and fills it with
    // the sorted entries of `entries` (their key size must be the shape's).
    // Errors: badStructure, ioFailed.
    static Result<std::unique_ptr<NtxIndex>> create(FileIo& io, const std::string& path,
                                                    const IndexShape& shape, IndexSorter& entries,
                                                    std::uint32_t recordCount, UpdateLatch* latch);
    ~NtxIndex();

    const std::string& path() const { return path_; }
    const IndexShape& shape() const { return shape_; }
    // Sets the memory for cached pages (kCacheBytes unless set).
    void limitCache(std::size_t bytes);
    // The header's state, read again from the disk; shared, while the table is held whole
    // (invariant 18) and the header was read in this hold, as this index last read or wrote it.
    // Errors: damaged, ioFailed.
    Result<IndexHealth> health();
    // The header's state as this index last read or wrote it, without a look at the disk.
    const IndexHealth& knownHealth() const { return health_; }
    // Whether the entry is in the index (in a unique index: an entry with its key).
    Result<bool> holds(const IndexEntry& entry);
    // Walks the pages: every page of the tree reached once, where a page can lie (on a page
    // boundary, after the header, within the file), and the chain of free pages sound (each
    // an empty page of no tree, the chain ending in 0). Errors: damaged (naming the page and
    // what is wrong with it: outside the file, overlapping another, the chain broken), ioFailed.
    Status checkPages();
    // Checks the pages (checkPages), then walks every entry and checks that they follow the
    // file's order. Errors: damaged (naming the page or the first entry out of order), ioFailed.
    Status checkOrder();
    // Whether the damage a read reported is keys in another order than the file's (in one
    // page or between pages), as another tool that sorts otherwise writes them.
    static bool outOfOrder(const Status& status);
    // Whether equal keys stand in record-number order (the flag of the signature); without it
    // they may stand in any order of their records.
    bool equalKeysByRecord() const { return equalKeysByRecord_; }
    // Takes over an index another tool wrote last: writes this program's checks into the
    // header, with `covered` as the highest record number. Errors: locked (another program
    // is updating the index), ioFailed, handleFailed.
    Status adopt(std::uint32_t covered);
    // Shared: leaves this program's checks (and the "being changed" mark) out of the header,
    // so that every open checks the index against the table key by key, as one another tool
    // wrote last, until an open that may rebuild it does so (or takes it over when it is found
    // whole). Errors: locked (another program is updating the index), ioFailed, handleFailed.
    Status disown();
    // Whether this program's checks do not hold: another tool changed the index since they
    // were last written, or they were left out (disown).
    bool unchecked() const { return !vouched_; }
    // Replaces every entry, and the shape (a rebuild). Errors: badStructure, locked, ioFailed,
    // handleFailed.
    Status rebuild(const IndexShape& shape, IndexSorter& entries, std::uint32_t recordCount);

    // Changes happen between beginChanges() and endChanges() (invariants 7, 8, 11). Shared:
    // begin takes the latch for writing and the other programs' update byte of the file, reads
    // the latest header, and with `mark` puts the "being changed" mark on the disk (before the
    // caller changes its record); end writes the changed pages, then the header with the
    // raised counter and without the mark, and releases both locks. Private: the first begin
    // puts the mark on the disk; flush() writes the pages and clears it. endChanges(false),
    // after a failure, leaves the index refusing further changes (and marked, when it was). Errors: locked (begin: another program is
    // updating the index; nothing changed), ioFailed, handleFailed.
    Status beginChanges(bool mark);
    Status endChanges(bool keep);
    // Both tolerate repetition: inserting an entry already present, or removing one that is
    // absent, changes nothing. A unique index keeps only the first entry of a key. Among equal
    // keys in any order of their records, both look at every entry of the key when needed.
    // insertNew() is for the key of a record without an entry in the index (just appended, or
    // its old entry just removed): it does not look among the equal keys for one.
    // Errors: damaged, ioFailed, handleFailed.
    Status insert(const IndexEntry& entry);
    Status insertNew(const IndexEntry& entry);
    Status remove(const IndexEntry& entry);

    // Walking; nullopt past either end. Errors: damaged, ioFailed.
    Result<std::optional<IndexEntry>> first();
    Result<std::optional<IndexEntry>> last();
    Result<std::optional<IndexEntry>> after(const IndexEntry& entry);
    Result<std::optional<IndexEntry>> before(const IndexEntry& entry);
    // Moves `entry` to the next (direction > 0) or previous entry in place, its key buffer
    // reused; false past either end, `entry` then unchanged. Errors: damaged, ioFailed.
    Result<bool> step(IndexEntry& entry, int direction);
    // The first entry whose key, compared on the length of `prefix` only, is not below it.
    Result<std::optional<IndexEntry>> lowerBound(std::string_view prefix);

    // Whether the index refuses changes after a failed write (endChanges(false), or a write
    // of its own that failed). recover() takes changes again, every page read afresh: for a
    // rollback of a run (journal.hpp), which builds the index anew at once.
    bool refused() const { return failed_; }
    void recover();

    // Puts the "being changed" mark on the disk for a run that leaves this index out of its
    // writes; the next rebuild() clears it (invariant 13). Errors: ioFailed, handleFailed.
    Status markForRebuild();

    // Writes cached changes and clears the "being changed" mark (invariant 8); `sync` also
    // fsyncs. Errors: ioFailed, handleFailed.
    Status flush(bool sync);

    // Shared: takes (or nests into) other xBase programs' update byte of the file, which
    // changes take on their own (invariant 12), so that another program cannot change the
    // index between a check and what follows from it. Errors: locked (another program is
    // updating the index), ioFailed.
    Status lockOtherUpdate();
    void unlockOtherUpdate();

    // Cuts or pads a key to this index's key size.
    std::string fit(std::string_view key) const;

private:
    // A page in memory: its keys side by side, their record numbers, and the child pages
    // around them (children[i] holds the keys below entry i, the last one those above the
    // last entry; all 0 in a leaf).
    struct Node {
        std::string keys;
        std::vector<std::uint32_t> recnos;
        std::vector<std::uint32_t> children{0};
        bool referenced = true;  // used since the clock hand last passed it
        bool walkRead = false;   // read from the disk by a walk
        bool passed = false;     // a walk read it and has gone past it: it leaves the cache first
        std::size_t size() const { return recnos.size(); }
        bool leaf() const { return children.back() == 0; }
    };
    // An entry carried up out of a page that split, with the page of the upper half.
    struct Carried {
        std::string key;
        std::uint32_t recno = 0;
        std::uint32_t upperPage = 0;
    };
    class ReadGuard;
    class Walking;
    class PageWriter;
    static constexpr std::size_t kWalkAhead = 16;  // pages read at once by a walk
    // Runs `read` under a ReadGuard, once more under the latch when it stopped for a page.
    template <class Read>
    auto reading(Read read) -> decltype(read());

    NtxIndex(FileIo& io, std::string path, UpdateLatch* latch);
    Status parseHeader(const unsigned char* page, std::uint64_t fileSize);
    std::string encodeHeader() const;
    void encodeNode(const Node& node, unsigned char* page) const;
    // `ordered`: the keys' order is checked as well (every page of a shared index, and a page
    // of a private one the first time it is read; only this program writes a private one).
    Status decodeNode(std::uint32_t offset, const unsigned char* page, Node& node, bool ordered) const;
    Status setShape(const IndexShape& shape);
    void reserveFull(Node& node) const;
    Result<Node*> load(std::uint32_t offset, int depth);
    // A page in memory, or on the clock (see slots_).
    struct Slot {
        std::unique_ptr<Node> node;  // null: the page left the memory, its place on the clock not yet
        bool dirty = false;          // changed since it was written
        bool onClock = false;
    };
    // The slots by page offset: open addressing in a table of a power of two, at most three
    // quarters full, so that a look-up is a multiplication and a step or two. A slot's
    // address holds until the next add() or erase().
    class Slots {
    public:
        Slot* find(std::uint32_t offset);
        const Slot* find(std::uint32_t offset) const;
        Slot& add(std::uint32_t offset);  // the page's slot, made when it has none
        void erase(std::uint32_t offset);
        void clear();

    private:
        struct Entry {
            std::uint32_t offset = 0;  // 0: free (the header is never a page of the tree)
            Slot slot;
        };
        std::size_t home(std::uint32_t offset) const {  // the high bits of a Fibonacci hash
            return static_cast<std::size_t>(static_cast<std::uint32_t>((offset / kPageSize) * 2654435769u) >> shift_);
        }
        std::size_t indexOf(std::uint32_t offset) const;  // where it is, or the free entry ending its run
        void grow();
        std::vector<Entry> entries_ = std::vector<Entry>(32);
        int shift_ = 32 - 5;  // 32 minus the bits of the table's size
        std::size_t used_ = 0;
    };
    Slot* slotOf(std::uint32_t offset);
    Node* held(std::uint32_t offset);        // the page in memory, or null
    bool dirty(std::uint32_t offset) const;  // changed in memory since it was written
    Node* cachedPage(std::uint32_t offset);  // held(), marked as used
    Node& store(std::uint32_t offset, Node node);
    Node& store(std::uint32_t offset, std::unique_ptr<Node> node);
    void passing(std::uint32_t page);  // a walk goes past the page
    void markDirty(std::uint32_t offset);
    void drop(std::uint32_t offset);
    void dropAll();
    Status trimCache();
    Status trimCacheTo(std::size_t pages, bool leavesFirst);
    Status writeHeader();
    // Whether a page can lie at `offset`: on a page boundary, after the header, within the
    // file; placeFault() tells why not (empty when it can).
    bool fits(std::uint32_t offset) const {
        return offset % kPageSize == 0 && offset >= kPageSize && offset + static_cast<std::uint64_t>(kPageSize) <= fileEnd_;
    }
    std::string placeFault(std::uint32_t offset) const;
    // The free pages (see "Free page" above): `page` gets the layout with `next` after it; a
    // page's link is read from either layout (`earlier`: that of this program's earlier
    // versions). Errors of decodeFree: damaged (a page with keys in the chain, a next page
    // where no page can lie).
    struct FreeLink {
        std::uint32_t next = 0;
        bool earlier = false;
    };
    void encodeFree(std::uint32_t next, unsigned char* page) const;
    Result<FreeLink> decodeFree(std::uint32_t offset, const unsigned char* page) const;
    Result<FreeLink> readFree(std::uint32_t offset);
    // Rewrites a chain of free pages laid out by an earlier version of this program, as the
    // other tools lay them out: under both update locks (or private). A chain that breaks
    // is followed up to the break: the change that needs a page past it says so.
    Status settleFreePages();
    // Shared, at the open: settles the free pages under both update locks when they are free.
    Status settleOnOpen();
    Status writeDirty();
    std::size_t dirtyCount() const;
    Status refresh();           // shared: re-read the header, drop stale pages
    Result<std::uint32_t> allocate();
    void release(std::uint32_t offset);
    Status failed(Status status);
    Status damagedAt(std::uint32_t offset, const std::string& what) const;

    std::string_view keyAt(const Node& node, std::size_t i) const;
    void insertAt(Node& node, std::size_t i, std::string_view key, std::uint32_t recno, std::uint32_t leftChild) const;
    void eraseAt(Node& node, std::size_t i) const;
    void setEntry(Node& node, std::size_t i, std::string_view key, std::uint32_t recno) const;
    int compare(const Node& node, std::size_t i, const IndexEntry& entry) const;
    std::size_t lowerIndex(const Node& node, const IndexEntry& entry) const;  // first >= entry
    std::size_t upperIndex(const Node& node, const IndexEntry& entry) const;  // first > entry
    std::size_t boundIndex(const Node& node, const IndexEntry& entry, bool upper) const;
    std::size_t prefixIndex(const Node& node, std::string_view prefix) const;
    // Fill `out` with the entry at the cursor; false when the walk ran past the end.
    void current(IndexEntry& out);
    bool settleForward(IndexEntry& out);
    bool settleBackward(IndexEntry& out);
    static std::optional<IndexEntry> found(bool settled, IndexEntry& out);
    Status descendEdge(std::uint32_t page, bool leftmost);
    Result<std::optional<IndexEntry>> end(bool first);  // first() or last()
    template <class Bound>
    Status descendBy(Bound bound);
    Node* cursorNode(const IndexEntry& entry);  // the cursor's page when the cursor is on the entry
    // The entry goes into the subtree at `page`; returns the entry carried up when the page
    // split (its child the new upper page), and sets `present` when it was there already.
    Result<std::optional<Carried>> insertInto(std::uint32_t page, const IndexEntry& entry, int depth, bool& present);
    // Removes the entry at the end of `path` (a cursor: each step a page and the child slot
    // taken, the last one the entry's slot), from the step at `depth` down.
    Status removeAlong(const std::vector<std::pair<std::uint32_t, std::size_t>>& path, std::size_t depth);
    Result<IndexEntry> removeLargest(std::uint32_t page, int depth);
    // Puts the cursor on the entry; false when the index does not hold it.
    Result<bool> locate(const IndexEntry& entry);
    // Moves the cursor from its entry into the gap after (direction > 0) or before it, down
    // to a leaf; settleForward() or settleBackward() then finds the neighbour.
    Status leaveEntry(int direction);
    Status put(const IndexEntry& entry);
    Status fixChild(std::uint32_t page, std::size_t slot, int depth);
    Result<bool> contains(const IndexEntry& entry);
    Result<std::optional<IndexEntry>> findKey(const std::string& key);
    Status buildFrom(IndexSorter& entries, std::uint32_t recordCount);

    FileIo& io_;
    std::string path_;
    UpdateLatch* latch_;  // null or not locking: private
    bool shared_;
    FileHandle handle_ = -1;
    bool failed_ = false;
    bool locked_ = false;  // holding the latch for writing between beginChanges and endChanges
    // Shared (invariant 7): the table's change count when the header was last read; a read
    // without the latch (lockFree_) stops at the first page it needs from the disk (restart_).
    std::uint64_t checkedAt_ = ~std::uint64_t{0};
    // Shared: the hold of the table whole in which health() last read the header; 0 for none.
    std::uint64_t healthHold_ = 0;
    bool lockFree_ = false;
    bool restart_ = false;
    bool walking_ = false;
    std::uint64_t diskEnd_ = 0;  // where the last page read from the disk ended
    std::string readBuffer_;
    int otherHolds_ = 0;   // nested holds of the other programs' update byte
    IndexShape shape_;
    bool equalKeysByRecord_ = false;  // the signature's flag (see the layout above)
    int itemSize_ = 0;
    int maxKeys_ = 0;
    int halfKeys_ = 0;
    std::size_t cacheBytes_ = kCacheBytes;
    std::size_t cachePages_ = 16;  // what cacheBytes_ holds of this index's pages
    std::size_t changePages_ = 16;  // shared: what kSharedChangeCacheBytes holds
    std::uint16_t counter_ = 0;
    std::uint32_t root_ = 0;
    std::uint32_t freeList_ = 0;
    // The chain of free pages holds none laid out by an earlier version of this program: the
    // header says so (byte 1019) or the chain is empty, or it has been rewritten since.
    bool freeLayoutKnown_ = false;
    IndexHealth health_;
    std::uint32_t coveredAtBegin_ = 0;
    bool marked_ = false;        // we have put the "being changed" mark on the disk
    // Our checks in the header hold: this program built the index, took it over (adopt), or
    // only it changed it since. A change on top of another tool's leaves them out.
    bool vouched_ = true;
    std::uint64_t fileEnd_ = 0;  // where a new page goes
    // The page cache, by offset, and the pages changed since they were written. The cached
    // pages also stand on a clock: its hand passes over them, a page used since the hand
    // last passed gets another round, an unused one leaves (the least recently used pages
    // leave first, near enough). Only the pages in memory or on the clock have a slot, so
    // the cache's memory follows what it holds, not the size of the file.
    Slots slots_;
    std::vector<std::uint32_t> clock_;  // offsets; some may have left the cache already
    std::vector<std::uint32_t> leaves_;  // shared: the leaves stored, oldest first; some may have left
    std::size_t hand_ = 0;
    std::size_t cachedCount_ = 0;
    std::vector<std::uint32_t> dirtyList_;
    std::vector<char> verified_;  // private: by offset / 1024, the keys of the page on the disk are in order
    // Pages a walk read from the disk and went past, the latest last: a walk over more pages
    // than the cache holds reads each page once, so these leave before any other (the pages
    // that stay are those the next walk finds without reading them).
    std::vector<std::uint32_t> passed_;
    std::uint64_t generation_ = 0;  // raised by every change of the cache: cursors go stale
    // Where the last walk ended: the path from the root, each step a page and a slot (the
    // child slot taken; for the last step the current entry).
    std::vector<std::pair<std::uint32_t, std::size_t>> cursor_;
    std::uint64_t cursorGeneration_ = ~std::uint64_t{0};
    std::unordered_map<std::uint32_t, std::uint32_t> freed_;  // freed page -> next free page
};

}  // namespace zandor
