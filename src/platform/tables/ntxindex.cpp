#include "platform/tables/ntxindex.hpp"

#include <algorithm>
#include <cstring>

#include "platform/tables/bytes.hpp"
#include "platform/tables/locks.hpp"

namespace zandor {

namespace {

constexpr int kSignature = 6;
constexpr int kKeyTextSize = 256;
constexpr int kMaxDepth = 64;  // deeper than any real tree: a cycle of pages

int maxKeysFor(int itemSize) {
    int m = (NtxIndex::kPageSize - 2) / (itemSize + 2) - 1;
    return m - (m % 2);
}

}  // namespace

// ---- guards: invariant 7 for shared indexes ----

class NtxIndex::ReadGuard {
public:
    explicit ReadGuard(NtxIndex& index) : index_(index) {
        if (!index_.shared_ || index_.locked_) return;  // changing: the write lock covers reading
        if (index_.io_.lock(index_.handle_, locks::kIndexUpdateByte, 1, LockKind::read, true) !=
            LockOutcome::granted) {
            status_ = tableError(TableErrc::ioFailed, index_.path_, "vergrendelen");
            return;
        }
        held_ = true;
        status_ = index_.refresh();
    }
    ~ReadGuard() {
        if (held_) index_.io_.unlock(index_.handle_, locks::kIndexUpdateByte, 1);
    }
    const Status& status() const { return status_; }

private:
    NtxIndex& index_;
    bool held_ = false;
    Status status_;
};

// ---- opening and creating ----

Result<std::unique_ptr<NtxIndex>> NtxIndex::open(FileIo& io, const std::string& path, bool shared) {
    std::unique_ptr<NtxIndex> index(new NtxIndex(io, path, shared));
    auto handle = io.open(path, true, false);
    if (!handle) return handle.status();
    index->handle_ = handle.value();
    ReadGuard guard(*index);
    if (!guard.status()) return guard.status();
    if (!shared) {
        if (Status s = index->refresh(); !s) return s;
    }
    return index;
}

Result<std::unique_ptr<NtxIndex>> NtxIndex::create(FileIo& io, const std::string& path,
                                                   const IndexShape& shape,
                                                   const IndexEntryBlock& entries,
                                                   std::uint32_t recordCount, bool shared) {
    std::unique_ptr<NtxIndex> index(new NtxIndex(io, path, shared));
    if (Status s = index->setShape(shape); !s) return s;
    auto handle = io.open(path, true, true);
    if (!handle) return handle.status();
    index->handle_ = handle.value();
    if (Status s = index->rebuild(shape, entries, recordCount); !s) return s;
    return index;
}

NtxIndex::~NtxIndex() {
    if (handle_ >= 0) {
        if (!shared_ && marked_ && !failed_) flush(false);
        io_.close(handle_);
    }
}

Status NtxIndex::setShape(const IndexShape& shape) {
    if (shape.keyLength < 1 || shape.keyLength > kMaxKeyLength || shape.keyText.size() >= kKeyTextSize)
        return tableError(TableErrc::badStructure, path_, "indexsleutel");
    shape_ = shape;
    itemSize_ = shape.keyLength + 8;
    maxKeys_ = maxKeysFor(itemSize_);
    halfKeys_ = maxKeys_ / 2;
    return {};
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

NtxIndex::Node* NtxIndex::cachedPage(std::uint32_t offset) {
    const std::size_t slot = offset / kPageSize;
    return slot < pages_.size() ? pages_[slot].get() : nullptr;
}

NtxIndex::Node& NtxIndex::store(std::uint32_t offset, Node node) {
    const std::size_t slot = offset / kPageSize;
    if (slot >= pages_.size()) {
        pages_.resize(slot + 1);
        dirtyFlags_.resize(slot + 1, 0);
    }
    pages_[slot] = std::make_unique<Node>(std::move(node));
    return *pages_[slot];
}

void NtxIndex::markDirty(std::uint32_t offset) {
    const std::size_t slot = offset / kPageSize;
    ++generation_;
    if (dirtyFlags_[slot]) return;
    dirtyFlags_[slot] = 1;
    dirtyList_.push_back(offset);
}

void NtxIndex::drop(std::uint32_t offset) {
    const std::size_t slot = offset / kPageSize;
    if (slot < pages_.size()) {
        pages_[slot].reset();
        dirtyFlags_[slot] = 0;
    }
    ++generation_;
}

void NtxIndex::dropAll() {
    pages_.clear();
    dirtyFlags_.clear();
    dirtyList_.clear();
    ++generation_;
}

// ---- the header page ----

Status NtxIndex::parseHeader(const unsigned char* h, std::uint64_t fileSize) {
    auto bad = [&](const std::string& what) { return tableError(TableErrc::damaged, path_, "kop: " + what); };
    if (le16(h + 0) != kSignature) return bad("byte 0, geen indexbestand");
    IndexShape shape;
    shape.keyLength = le16(h + 14);
    shape.decimals = le16(h + 16);
    const char* text = reinterpret_cast<const char*>(h + 22);
    const void* nul = std::memchr(text, 0, kKeyTextSize);
    if (!nul) return bad("byte 22, sleuteltekst zonder einde");
    shape.keyText.assign(text, static_cast<const char*>(nul));
    shape.unique = h[278] == 1;
    if (shape.keyLength < 1 || shape.keyLength > kMaxKeyLength) return bad("byte 14, sleutellengte");
    if (le16(h + 12) != shape.keyLength + 8) return bad("byte 12, itemgrootte");
    if (Status s = setShape(shape); !s) return s;
    if (le16(h + 18) != maxKeys_ || le16(h + 20) != halfKeys_) return bad("byte 18, sleutels per pagina");

    fileEnd_ = fileSize - fileSize % kPageSize;
    auto pageOk = [&](std::uint32_t offset) {
        return offset % kPageSize == 0 && offset >= kPageSize && offset + static_cast<std::uint64_t>(kPageSize) <= fileEnd_;
    };
    const std::uint32_t root = le32(h + 4);
    const std::uint32_t freeList = le32(h + 8);
    if (!pageOk(root)) return bad("byte 4, wortelpagina " + std::to_string(root));
    if (freeList != 0 && !pageOk(freeList)) return bad("byte 8, vrije pagina " + std::to_string(freeList));
    const std::uint16_t counter = le16(h + 2);
    if (counter != counter_ || root != root_) {
        dropAll();  // invariant 7: cached pages of an older state are stale
        freed_.clear();
    }
    counter_ = counter;
    root_ = root;
    freeList_ = freeList;
    covered_ = le32(h + 280);
    return {};
}

Status NtxIndex::refresh() {
    constexpr std::size_t kHeaderUsed = 284;
    unsigned char page[kPageSize] = {};
    auto got = io_.read(handle_, 0, page, kHeaderUsed);
    if (!got) return got.status();
    if (got.value() != kHeaderUsed) return tableError(TableErrc::damaged, path_, "kop te kort");
    diskMark_ = page[279] == 1;
    if (fileEnd_ != 0 && le16(page + 2) == counter_ && le32(page + 4) == root_ && le32(page + 8) == freeList_) {
        covered_ = le32(page + 280);  // nothing changed since our last look
        return {};
    }
    auto size = io_.size(handle_);
    if (!size) return size.status();
    if (size.value() < static_cast<std::uint64_t>(kPageSize)) return tableError(TableErrc::damaged, path_, "kop te kort");
    return parseHeader(page, size.value());
}

std::string NtxIndex::encodeHeader() const {
    std::string bytes(static_cast<std::size_t>(kPageSize), '\0');
    auto* h = reinterpret_cast<unsigned char*>(bytes.data());
    putLe16(h + 0, kSignature);
    putLe16(h + 2, counter_);
    putLe32(h + 4, root_);
    putLe32(h + 8, freeList_);
    putLe16(h + 12, static_cast<std::uint16_t>(itemSize_));
    putLe16(h + 14, static_cast<std::uint16_t>(shape_.keyLength));
    putLe16(h + 16, static_cast<std::uint16_t>(shape_.decimals));
    putLe16(h + 18, static_cast<std::uint16_t>(maxKeys_));
    putLe16(h + 20, static_cast<std::uint16_t>(halfKeys_));
    std::memcpy(h + 22, shape_.keyText.data(), shape_.keyText.size());
    h[278] = shape_.unique ? 1 : 0;
    h[279] = marked_ ? 1 : 0;
    putLe32(h + 280, covered_);
    return bytes;
}

Status NtxIndex::writeHeader() {
    std::string bytes = encodeHeader();
    if (Status s = io_.write(handle_, 0, bytes.data(), bytes.size()); !s)
        return failed(tableError(s.code(), path_, s.message()));
    return {};
}

Result<bool> NtxIndex::needsRebuild(std::uint32_t recordCount) {
    if (shared_ && io_.lock(handle_, locks::kIndexUpdateByte, 1, LockKind::write, true) != LockOutcome::granted)
        return tableError(TableErrc::ioFailed, path_, "vergrendelen");
    Status s = refresh();
    if (shared_) io_.unlock(handle_, locks::kIndexUpdateByte, 1);
    if (!s) {
        if (s.code() == TableErrc::damaged) return true;
        return s;
    }
    return diskMark_ || covered_ != recordCount;
}

// ---- pages ----

void NtxIndex::encodeNode(const Node& node, unsigned char* page) const {
    std::memset(page, 0, kPageSize);
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    putLe16(page, static_cast<std::uint16_t>(node.size()));
    const int slots = 2 + 2 * (maxKeys_ + 1);
    for (int i = 0; i <= maxKeys_; ++i)
        putLe16(page + 2 + 2 * i, static_cast<std::uint16_t>(slots + i * itemSize_));
    for (std::size_t i = 0; i <= node.size(); ++i) {
        unsigned char* slot = page + slots + static_cast<int>(i) * itemSize_;
        putLe32(slot, node.children[i]);
        if (i == node.size()) break;
        putLe32(slot + 4, node.recnos[i]);
        std::memcpy(slot + 8, node.keys.data() + i * length, length);
    }
}

Status NtxIndex::decodeNode(std::uint32_t offset, const unsigned char* page, Node& node) const {
    const int count = le16(page);
    if (count > maxKeys_) return damagedAt(offset, "aantal sleutels " + std::to_string(count));
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    const int slotsStart = 2 + 2 * (maxKeys_ + 1);
    node = Node();
    node.children.clear();
    node.keys.reserve(static_cast<std::size_t>(count) * length);
    bool leaf = true;
    for (int i = 0; i <= count; ++i) {
        const int at = le16(page + 2 + 2 * i);
        if (at < slotsStart || at + itemSize_ > kPageSize) return damagedAt(offset, "itemverwijzing " + std::to_string(i));
        const unsigned char* slot = page + at;
        const std::uint32_t child = le32(slot);
        if (child != 0 && (child % kPageSize != 0 || child < kPageSize || child + static_cast<std::uint64_t>(kPageSize) > fileEnd_))
            return damagedAt(offset, "onderliggende pagina " + std::to_string(child));
        if (i == 0) leaf = child == 0;
        if ((child == 0) != leaf) return damagedAt(offset, "blad en tak door elkaar");
        node.children.push_back(child);
        if (i == count) break;
        const std::uint32_t recno = le32(slot + 4);
        if (recno == 0) return damagedAt(offset, "recordnummer 0");
        const char* key = reinterpret_cast<const char*>(slot + 8);
        if (i > 0) {
            int c = std::memcmp(node.keys.data() + (static_cast<std::size_t>(i) - 1) * length, key, length);
            if (c > 0 || (c == 0 && node.recnos.back() >= recno)) return damagedAt(offset, "sleutels niet op volgorde");
        }
        node.keys.append(key, length);
        node.recnos.push_back(recno);
    }
    return {};
}

Result<NtxIndex::Node*> NtxIndex::load(std::uint32_t offset, int depth) {
    if (depth > kMaxDepth) return damagedAt(offset, "kringverwijzing");
    if (Node* cached = cachedPage(offset)) return cached;
    if (offset % kPageSize != 0 || offset < kPageSize || offset + static_cast<std::uint64_t>(kPageSize) > fileEnd_)
        return damagedAt(offset, "buiten het bestand");
    unsigned char page[kPageSize];
    auto got = io_.read(handle_, offset, page, kPageSize);
    if (!got) return got.status();
    if (got.value() != static_cast<std::size_t>(kPageSize)) return damagedAt(offset, "afgebroken");
    Node node;
    if (Status s = decodeNode(offset, page, node); !s) return s;
    return &store(offset, std::move(node));
}

Status NtxIndex::writeDirty() {
    // Pages in offset order, neighbours written together.
    std::vector<std::uint32_t> pages;
    for (std::uint32_t page : dirtyList_)
        if (dirtyFlags_[page / kPageSize]) pages.push_back(page);
    for (const auto& [page, next] : freed_) pages.push_back(page);
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    std::string run;
    std::uint32_t runStart = 0;
    auto writeRun = [&]() -> Status {
        if (run.empty()) return {};
        Status s = io_.write(handle_, runStart, run.data(), run.size());
        run.clear();
        if (!s) return failed(tableError(s.code(), path_, s.message()));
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
            putLe32(bytes, f->second);
        } else {
            encodeNode(*cachedPage(page), bytes);
        }
    }
    if (Status s = writeRun(); !s) return s;
    for (std::uint32_t page : dirtyList_) dirtyFlags_[page / kPageSize] = 0;
    dirtyList_.clear();
    freed_.clear();
    return {};
}

Result<std::uint32_t> NtxIndex::allocate() {
    if (freeList_ != 0) {
        const std::uint32_t page = freeList_;
        if (auto f = freed_.find(page); f != freed_.end()) {
            freeList_ = f->second;
            freed_.erase(f);
        } else {
            unsigned char next[4];
            auto got = io_.read(handle_, page, next, 4);
            if (!got) return got.status();
            const std::uint32_t n = got.value() == 4 ? le32(next) : 1;
            if (n != 0 && (n % kPageSize != 0 || n < kPageSize || n + static_cast<std::uint64_t>(kPageSize) > fileEnd_))
                return damagedAt(page, "vrije pagina");
            freeList_ = n;
        }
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

// ---- changes ----

Status NtxIndex::beginChanges() {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (shared_) {
        // Invariant 7: under the update lock, on the latest state, the mark goes first.
        if (io_.lock(handle_, locks::kIndexUpdateByte, 1, LockKind::write, true) != LockOutcome::granted)
            return tableError(TableErrc::ioFailed, path_, "vergrendelen");
        locked_ = true;
        Status s = refresh();
        if (s) {
            ++counter_;
            marked_ = true;
            s = writeHeader();
        }
        if (!s) {
            io_.unlock(handle_, locks::kIndexUpdateByte, 1);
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
        if (!failed_) failed(tableError(TableErrc::ioFailed, path_));
        s = tableError(TableErrc::handleFailed, path_);
    } else if (shared_ && locked_) {
        s = writeDirty();
        if (s) {
            marked_ = false;
            s = writeHeader();
        }
    }
    if (locked_) {
        io_.unlock(handle_, locks::kIndexUpdateByte, 1);
        locked_ = false;
    }
    return s;
}

Status NtxIndex::flush(bool sync) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (marked_) {
        if (Status s = writeDirty(); !s) return s;
        marked_ = false;
        if (Status s = writeHeader(); !s) return s;
    }
    if (sync) {
        if (Status s = io_.sync(handle_); !s) return failed(tableError(s.code(), path_, s.message()));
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
    upper.keys = node->keys.substr((mid + 1) * length);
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

Status NtxIndex::insert(const IndexEntry& given) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (given.key.size() != static_cast<std::size_t>(shape_.keyLength)) return insert(IndexEntry{fit(given.key), given.recno});
    const IndexEntry& entry = given;
    covered_ = std::max(covered_, entry.recno);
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
        top.keys = middle.key;
        top.recnos.push_back(middle.recno);
        top.children = {root_, middle.upperPage};
        auto page = allocate();
        if (!page) return page.status();
        store(page.value(), std::move(top));
        markDirty(page.value());
        root_ = page.value();
    }
    return {};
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

Result<bool> NtxIndex::removeFrom(std::uint32_t page, const IndexEntry& entry, int depth) {
    auto loaded = load(page, depth);
    if (!loaded) return loaded.status();
    Node* node = loaded.value();
    const std::size_t i = lowerIndex(*node, entry);
    const bool here = i < node->size() && compare(*node, i, entry) == 0;
    if (here && node->leaf()) {
        eraseAt(*node, i);
        markDirty(page);
        return true;
    }
    if (node->leaf()) return false;
    const std::uint32_t child = node->children[i];
    if (here) {  // take the largest entry below it in its place
        auto largest = removeLargest(child, depth + 1);
        if (!largest) return largest.status();
        setEntry(*node, i, largest.value().key, largest.value().recno);
        markDirty(page);
    } else {
        auto found = removeFrom(child, entry, depth + 1);
        if (!found) return found;
        if (!found.value()) return false;
    }
    if (Status s = fixChild(page, i, depth); !s) return s;
    return true;
}

Status NtxIndex::remove(const IndexEntry& given) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (given.key.size() != static_cast<std::size_t>(shape_.keyLength)) return remove(IndexEntry{fit(given.key), given.recno});
    const IndexEntry& entry = given;
    auto found = removeFrom(root_, entry, 0);
    if (!found) return found.status();
    auto rootNode = load(root_, 0);
    if (!rootNode) return rootNode.status();
    if (rootNode.value()->size() == 0 && !rootNode.value()->leaf()) {
        const std::uint32_t old = root_;
        root_ = rootNode.value()->children.front();
        release(old);
    }
    return {};
}

// ---- rebuilding ----

Status NtxIndex::rebuild(const IndexShape& shape, const IndexEntryBlock& entries, std::uint32_t recordCount) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (entries.keyLength() != static_cast<std::size_t>(shape.keyLength))
        return tableError(TableErrc::badStructure, path_, "indexsleutel");
    if (Status s = setShape(shape); !s) return s;
    const bool locking = shared_;
    if (locking && io_.lock(handle_, locks::kIndexUpdateByte, 1, LockKind::write, true) != LockOutcome::granted)
        return tableError(TableErrc::ioFailed, path_, "vergrendelen");
    unsigned char old[4];
    if (auto got = io_.read(handle_, 0, old, 4); got && got.value() == 4 && le16(old) == kSignature)
        counter_ = static_cast<std::uint16_t>(std::max(counter_, le16(old + 2)));
    Status s = bulkLoad(entries, recordCount);
    if (locking) io_.unlock(handle_, locks::kIndexUpdateByte, 1);
    return s;
}

Status NtxIndex::bulkLoad(const IndexEntryBlock& entries, std::uint32_t recordCount) {
    // Sorted through a list of positions, each with the first sixteen key bytes as two
    // numbers that decide nearly every comparison without touching the keys.
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    struct Sortable {
        std::uint64_t head;
        std::uint64_t next;
        std::uint32_t recno;
        std::uint32_t position;
    };
    const std::size_t headLength = std::min<std::size_t>(length, 16);
    std::vector<Sortable> sortables(entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n) {
        unsigned char bytes[16] = {};  // a shorter key is padded with zeros, all alike
        std::memcpy(bytes, entries.key(n), headLength);
        std::uint64_t head, next;
        std::memcpy(&head, bytes, 8);
        std::memcpy(&next, bytes + 8, 8);
        sortables[n] = Sortable{__builtin_bswap64(head), __builtin_bswap64(next), entries.recno(n), static_cast<std::uint32_t>(n)};
    }
    const std::size_t tail = length > 16 ? length - 16 : 0;
    auto compareSortables = [&](const Sortable& x, const Sortable& y) {
        if (x.head != y.head) return x.head < y.head ? -1 : 1;
        if (x.next != y.next) return x.next < y.next ? -1 : 1;
        return tail == 0 ? 0 : std::memcmp(entries.key(x.position) + 16, entries.key(y.position) + 16, tail);
    };
    std::sort(sortables.begin(), sortables.end(), [&](const Sortable& x, const Sortable& y) {
        const int c = compareSortables(x, y);
        return c != 0 ? c < 0 : x.recno < y.recno;
    });
    if (shape_.unique) {
        auto end = std::unique(sortables.begin(), sortables.end(),
                               [&](const Sortable& x, const Sortable& y) { return compareSortables(x, y) == 0; });
        sortables.erase(end, sortables.end());
    }
    std::vector<std::uint32_t> sorted(sortables.size());
    for (std::size_t n = 0; n < sorted.size(); ++n) sorted[n] = sortables[n].position;
    sortables = {};

    // Bottom-up: each level is split into pages of at most maxKeys_ entries, the entry
    // between two pages going up to the next level, until one page (the root) remains.
    std::vector<Node> pages;
    std::vector<std::uint32_t> level = std::move(sorted);  // entries, by their place in `entries`
    std::vector<std::uint32_t> children(level.size() + 1, 0);
    auto pageOffset = [](std::size_t n) { return static_cast<std::uint32_t>((n + 1) * kPageSize); };
    auto pageOf = [&](std::size_t from, std::size_t count) {
        Node node;
        node.keys.reserve(count * length);
        node.recnos.reserve(count);
        for (std::size_t j = from; j < from + count; ++j) {
            node.keys.append(entries.key(level[j]), length);
            node.recnos.push_back(entries.recno(level[j]));
        }
        node.children.assign(children.begin() + static_cast<long>(from), children.begin() + static_cast<long>(from + count + 1));
        return node;
    };
    for (;;) {
        const std::size_t k = level.size();
        if (static_cast<int>(k) <= maxKeys_) {
            pages.push_back(pageOf(0, k));
            break;
        }
        const std::size_t groups = (k + 1 + static_cast<std::size_t>(maxKeys_)) / static_cast<std::size_t>(maxKeys_ + 1);
        const std::size_t inGroups = k - (groups - 1);
        std::vector<std::uint32_t> upper;
        std::vector<std::uint32_t> upperChildren;
        std::size_t pos = 0;
        for (std::size_t g = 0; g < groups; ++g) {
            const std::size_t count = inGroups / groups + (g < inGroups % groups ? 1 : 0);
            upperChildren.push_back(pageOffset(pages.size()));
            pages.push_back(pageOf(pos, count));
            pos += count;
            if (g + 1 < groups) upper.push_back(level[pos++]);
        }
        level = std::move(upper);
        children = std::move(upperChildren);
    }

    dropAll();
    freed_.clear();
    root_ = pageOffset(pages.size() - 1);
    freeList_ = 0;
    covered_ = recordCount;
    fileEnd_ = static_cast<std::uint64_t>(pages.size() + 1) * kPageSize;
    ++counter_;
    marked_ = true;

    std::string bytes = encodeHeader();
    bytes.resize(static_cast<std::size_t>(fileEnd_), '\0');
    for (std::size_t n = 0; n < pages.size(); ++n)
        encodeNode(pages[n], reinterpret_cast<unsigned char*>(bytes.data()) + pageOffset(n));
    if (Status s = io_.truncate(handle_, 0); !s) return failed(tableError(s.code(), path_, s.message()));
    if (Status s = io_.write(handle_, 0, bytes.data(), bytes.size()); !s)
        return failed(tableError(s.code(), path_, s.message()));
    marked_ = false;
    if (Status s = writeHeader(); !s) return s;
    for (std::size_t n = 0; n < pages.size(); ++n) store(pageOffset(n), std::move(pages[n]));
    diskMark_ = false;
    return {};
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

bool NtxIndex::cursorAt(const IndexEntry& entry) const {
    if (cursorGeneration_ != generation_ || cursor_.empty()) return false;
    const auto& [page, slot] = cursor_.back();
    const Node* node = const_cast<NtxIndex*>(this)->cachedPage(page);
    // The record number first: it nearly always settles the question.
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    return node && slot < node->size() && node->recnos[slot] == entry.recno &&
           std::memcmp(node->keys.data() + slot * length, entry.key.data(), length) == 0;
}

Result<std::optional<IndexEntry>> NtxIndex::first() {
    ReadGuard guard(*this);
    if (!guard.status()) return guard.status();
    cursor_.clear();
    if (Status s = descendEdge(root_, true); !s) return s;
    IndexEntry out;
    return found(settleForward(out), out);
}

Result<std::optional<IndexEntry>> NtxIndex::last() {
    ReadGuard guard(*this);
    if (!guard.status()) return guard.status();
    cursor_.clear();
    if (Status s = descendEdge(root_, false); !s) return s;
    IndexEntry out;
    return found(settleBackward(out), out);
}

Result<bool> NtxIndex::step(IndexEntry& entry, int direction) {
    ReadGuard guard(*this);
    if (!guard.status()) return guard.status();
    if (entry.key.size() != static_cast<std::size_t>(shape_.keyLength)) entry.key = fit(entry.key);
    if (cursorAt(entry)) {
        auto& [page, slot] = cursor_.back();
        const Node& node = *cachedPage(page);
        if (direction > 0) ++slot;  // the gap after the current entry; before it is `slot`
        if (!node.leaf()) {
            if (Status s = descendEdge(node.children[slot], direction > 0); !s) return s;
        }
    } else {
        Status s = direction > 0 ? descendBy([&](const Node& n) { return upperIndex(n, entry); })
                                 : descendBy([&](const Node& n) { return lowerIndex(n, entry); });
        if (!s) return s;
    }
    // Settling overwrites `entry` only when it finds one.
    return direction > 0 ? settleForward(entry) : settleBackward(entry);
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
    ReadGuard guard(*this);
    if (!guard.status()) return guard.status();
    prefix = prefix.substr(0, static_cast<std::size_t>(shape_.keyLength));
    if (Status s = descendBy([&](const Node& n) { return prefixIndex(n, prefix); }); !s) return s;
    IndexEntry out;
    return found(settleForward(out), out);
}

}  // namespace zandor
