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
                                                   std::vector<IndexEntry> entries,
                                                   std::uint32_t recordCount, bool shared) {
    std::unique_ptr<NtxIndex> index(new NtxIndex(io, path, shared));
    if (Status s = index->setShape(shape); !s) return s;
    auto handle = io.open(path, true, true);
    if (!handle) return handle.status();
    index->handle_ = handle.value();
    if (Status s = index->rebuild(shape, std::move(entries), recordCount); !s) return s;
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
    putLe16(page, static_cast<std::uint16_t>(node.items.size()));
    const int slots = 2 + 2 * (maxKeys_ + 1);
    for (int i = 0; i <= maxKeys_; ++i)
        putLe16(page + 2 + 2 * i, static_cast<std::uint16_t>(slots + i * itemSize_));
    for (std::size_t i = 0; i <= node.items.size(); ++i) {
        unsigned char* slot = page + slots + static_cast<int>(i) * itemSize_;
        if (i == node.items.size()) {
            putLe32(slot, node.right);
            break;
        }
        const Item& item = node.items[i];
        putLe32(slot, item.child);
        putLe32(slot + 4, item.recno);
        std::memcpy(slot + 8, item.key.data(), static_cast<std::size_t>(shape_.keyLength));
    }
}

Status NtxIndex::decodeNode(std::uint32_t offset, const unsigned char* page, Node& node) const {
    const int count = le16(page);
    if (count > maxKeys_) return damagedAt(offset, "aantal sleutels " + std::to_string(count));
    const int slotsStart = 2 + 2 * (maxKeys_ + 1);
    node.items.clear();
    node.items.reserve(static_cast<std::size_t>(count));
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
        if (i == count) {
            node.right = child;
            break;
        }
        Item item;
        item.child = child;
        item.recno = le32(slot + 4);
        if (item.recno == 0) return damagedAt(offset, "recordnummer 0");
        item.key.assign(reinterpret_cast<const char*>(slot + 8), static_cast<std::size_t>(shape_.keyLength));
        if (!node.items.empty()) {
            const Item& prev = node.items.back();
            int c = std::memcmp(prev.key.data(), item.key.data(), item.key.size());
            if (c > 0 || (c == 0 && prev.recno >= item.recno)) return damagedAt(offset, "sleutels niet op volgorde");
        }
        node.items.push_back(std::move(item));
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

int NtxIndex::compare(const Item& item, const IndexEntry& entry) const {
    int c = std::memcmp(item.key.data(), entry.key.data(), static_cast<std::size_t>(shape_.keyLength));
    if (c != 0) return c;
    if (item.recno == entry.recno) return 0;
    return item.recno < entry.recno ? -1 : 1;
}

std::size_t NtxIndex::lowerIndex(const Node& node, const IndexEntry& entry) const {
    std::size_t lo = 0, hi = node.items.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (compare(node.items[mid], entry) < 0) lo = mid + 1; else hi = mid;
    }
    return lo;
}

std::size_t NtxIndex::upperIndex(const Node& node, const IndexEntry& entry) const {
    std::size_t lo = 0, hi = node.items.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (compare(node.items[mid], entry) <= 0) lo = mid + 1; else hi = mid;
    }
    return lo;
}

std::size_t NtxIndex::prefixIndex(const Node& node, std::string_view prefix) const {
    std::size_t lo = 0, hi = node.items.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (std::memcmp(node.items[mid].key.data(), prefix.data(), prefix.size()) < 0) lo = mid + 1; else hi = mid;
    }
    return lo;
}

Result<bool> NtxIndex::contains(const IndexEntry& entry) {
    std::uint32_t page = root_;
    for (int depth = 0;; ++depth) {
        auto node = load(page, depth);
        if (!node) return node.status();
        const Node& n = *node.value();
        const std::size_t i = lowerIndex(n, entry);
        if (i < n.items.size() && compare(n.items[i], entry) == 0) return true;
        if (n.leaf()) return false;
        page = i < n.items.size() ? n.items[i].child : n.right;
    }
}

Result<std::optional<NtxIndex::Item>> NtxIndex::insertInto(std::uint32_t page, const IndexEntry& entry, int depth,
                                                           bool& present) {
    auto loaded = load(page, depth);
    if (!loaded) return loaded.status();
    Node* node = loaded.value();
    const std::size_t i = lowerIndex(*node, entry);
    if (i < node->items.size() && compare(node->items[i], entry) == 0) {
        present = true;
        return std::optional<Item>();
    }
    if (node->leaf()) {
        node->items.insert(node->items.begin() + static_cast<long>(i), Item{0, entry.recno, KeyBytes(entry.key)});
    } else {
        const std::uint32_t child = i < node->items.size() ? node->items[i].child : node->right;
        auto split = insertInto(child, entry, depth + 1, present);
        if (!split) return split.status();
        if (!split.value()) return std::optional<Item>();
        // The child split: its upper half went to a new page, its middle entry comes here.
        Item middle = std::move(*split.value());
        const std::uint32_t upper = middle.child;
        middle.child = child;
        node->items.insert(node->items.begin() + static_cast<long>(i), std::move(middle));
        if (i + 1 < node->items.size())
            node->items[i + 1].child = upper;
        else
            node->right = upper;
    }
    markDirty(page);
    if (static_cast<int>(node->items.size()) <= maxKeys_) return std::optional<Item>();

    const std::size_t mid = node->items.size() / 2;
    Node upperNode;
    upperNode.items.assign(std::make_move_iterator(node->items.begin() + static_cast<long>(mid) + 1),
                           std::make_move_iterator(node->items.end()));
    upperNode.right = node->right;
    Item middle = std::move(node->items[mid]);
    node->right = middle.child;
    node->items.resize(mid);
    auto upperPage = allocate();
    if (!upperPage) return upperPage.status();
    store(upperPage.value(), std::move(upperNode));
    markDirty(upperPage.value());
    middle.child = upperPage.value();  // carried up: the page of the upper half
    return std::optional<Item>(std::move(middle));
}

Result<std::optional<IndexEntry>> NtxIndex::findKey(const std::string& key) {
    std::optional<IndexEntry> best;
    std::uint32_t page = root_;
    for (int depth = 0;; ++depth) {
        auto node = load(page, depth);
        if (!node) return node.status();
        const Node& n = *node.value();
        const std::size_t i = prefixIndex(n, key);
        if (i < n.items.size()) best = IndexEntry{n.items[i].key, n.items[i].recno};
        if (n.leaf()) break;
        page = i < n.items.size() ? n.items[i].child : n.right;
    }
    if (best && best->key == key) return best;
    return std::optional<IndexEntry>();
}

Status NtxIndex::insert(const IndexEntry& given) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    IndexEntry entry{fit(given.key), given.recno};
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
        Node top;
        Item middle = std::move(*split.value());
        top.right = middle.child;
        middle.child = root_;
        top.items.push_back(std::move(middle));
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
    auto childAt = [&](std::size_t i) { return i < node->items.size() ? node->items[i].child : node->right; };
    auto setChildAt = [&](std::size_t i, std::uint32_t to) {
        if (i < node->items.size()) node->items[i].child = to; else node->right = to;
    };
    const std::uint32_t childPage = childAt(slot);
    auto childLoaded = load(childPage, depth + 1);
    if (!childLoaded) return childLoaded.status();
    Node* child = childLoaded.value();
    if (static_cast<int>(child->items.size()) >= halfKeys_) return {};

    Node* left = nullptr;
    Node* right = nullptr;
    std::uint32_t leftPage = 0, rightPage = 0;
    if (slot > 0) {
        leftPage = childAt(slot - 1);
        auto l = load(leftPage, depth + 1);
        if (!l) return l.status();
        left = l.value();
    }
    if (slot < node->items.size()) {
        rightPage = childAt(slot + 1);
        auto r = load(rightPage, depth + 1);
        if (!r) return r.status();
        right = r.value();
    }
    markDirty(page);
    markDirty(childPage);
    if (left && static_cast<int>(left->items.size()) > halfKeys_) {  // borrow from the left
        Item& separator = node->items[slot - 1];
        child->items.insert(child->items.begin(), Item{left->right, separator.recno, std::move(separator.key)});
        Item& largest = left->items.back();
        separator.recno = largest.recno;
        separator.key = std::move(largest.key);
        left->right = largest.child;
        left->items.pop_back();
        markDirty(leftPage);
        return {};
    }
    if (right && static_cast<int>(right->items.size()) > halfKeys_) {  // borrow from the right
        Item& separator = node->items[slot];
        child->items.push_back(Item{child->right, separator.recno, std::move(separator.key)});
        Item& smallest = right->items.front();
        separator.recno = smallest.recno;
        separator.key = std::move(smallest.key);
        child->right = smallest.child;
        right->items.erase(right->items.begin());
        markDirty(rightPage);
        return {};
    }
    if (left) {  // merge the child into its left neighbour
        Item separator = std::move(node->items[slot - 1]);
        left->items.push_back(Item{left->right, separator.recno, std::move(separator.key)});
        for (Item& item : child->items) left->items.push_back(std::move(item));
        left->right = child->right;
        node->items.erase(node->items.begin() + static_cast<long>(slot) - 1);
        setChildAt(slot - 1, leftPage);
        markDirty(leftPage);
        release(childPage);
        return {};
    }
    if (right) {  // merge the right neighbour into the child
        Item separator = std::move(node->items[slot]);
        child->items.push_back(Item{child->right, separator.recno, std::move(separator.key)});
        for (Item& item : right->items) child->items.push_back(std::move(item));
        child->right = right->right;
        node->items.erase(node->items.begin() + static_cast<long>(slot));
        setChildAt(slot, childPage);
        release(rightPage);
    }
    return {};
}

Result<NtxIndex::Item> NtxIndex::removeLargest(std::uint32_t page, int depth) {
    auto loaded = load(page, depth);
    if (!loaded) return loaded.status();
    Node* node = loaded.value();
    if (node->leaf()) {
        if (node->items.empty()) return damagedAt(page, "lege pagina");
        Item item = std::move(node->items.back());
        node->items.pop_back();
        markDirty(page);
        return item;
    }
    const std::size_t slot = node->items.size();
    auto item = removeLargest(node->right, depth + 1);
    if (!item) return item.status();
    if (Status s = fixChild(page, slot, depth); !s) return s;
    return item;
}

Result<bool> NtxIndex::removeFrom(std::uint32_t page, const IndexEntry& entry, int depth) {
    auto loaded = load(page, depth);
    if (!loaded) return loaded.status();
    Node* node = loaded.value();
    std::size_t i = 0;
    while (i < node->items.size() && compare(node->items[i], entry) < 0) ++i;
    const bool here = i < node->items.size() && compare(node->items[i], entry) == 0;
    if (here && node->leaf()) {
        node->items.erase(node->items.begin() + static_cast<long>(i));
        markDirty(page);
        return true;
    }
    if (node->leaf()) return false;
    const std::uint32_t child = i < node->items.size() ? node->items[i].child : node->right;
    if (here) {  // take the largest entry below it in its place
        auto largest = removeLargest(child, depth + 1);
        if (!largest) return largest.status();
        node->items[i].recno = largest.value().recno;
        node->items[i].key = std::move(largest.value().key);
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
    IndexEntry entry{fit(given.key), given.recno};
    auto present = contains(entry);
    if (!present) return present.status();
    if (!present.value()) return {};
    auto found = removeFrom(root_, entry, 0);
    if (!found) return found.status();
    auto rootNode = load(root_, 0);
    if (!rootNode) return rootNode.status();
    if (rootNode.value()->items.empty() && !rootNode.value()->leaf()) {
        const std::uint32_t old = root_;
        root_ = rootNode.value()->right;
        release(old);
    }
    return {};
}

// ---- rebuilding ----

Status NtxIndex::rebuild(const IndexShape& shape, std::vector<IndexEntry> entries, std::uint32_t recordCount) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (Status s = setShape(shape); !s) return s;
    const bool locking = shared_;
    if (locking && io_.lock(handle_, locks::kIndexUpdateByte, 1, LockKind::write, true) != LockOutcome::granted)
        return tableError(TableErrc::ioFailed, path_, "vergrendelen");
    unsigned char old[4];
    if (auto got = io_.read(handle_, 0, old, 4); got && got.value() == 4 && le16(old) == kSignature)
        counter_ = static_cast<std::uint16_t>(std::max(counter_, le16(old + 2)));
    Status s = bulkLoad(std::move(entries), recordCount);
    if (locking) io_.unlock(handle_, locks::kIndexUpdateByte, 1);
    return s;
}

Status NtxIndex::bulkLoad(std::vector<IndexEntry> entries, std::uint32_t recordCount) {
    // The keys side by side in one block, sorted through a list of positions.
    const std::size_t length = static_cast<std::size_t>(shape_.keyLength);
    std::string keys(entries.size() * length, ' ');
    for (std::size_t n = 0; n < entries.size(); ++n)
        std::memcpy(keys.data() + n * length, entries[n].key.data(), std::min(length, entries[n].key.size()));
    std::vector<std::uint32_t> sorted(entries.size());
    for (std::size_t n = 0; n < sorted.size(); ++n) sorted[n] = static_cast<std::uint32_t>(n);
    const char* base = keys.data();
    std::sort(sorted.begin(), sorted.end(), [&](std::uint32_t x, std::uint32_t y) {
        int c = std::memcmp(base + x * length, base + y * length, length);
        return c != 0 ? c < 0 : entries[x].recno < entries[y].recno;
    });
    if (shape_.unique) {
        auto end = std::unique(sorted.begin(), sorted.end(), [&](std::uint32_t x, std::uint32_t y) {
            return std::memcmp(base + x * length, base + y * length, length) == 0;
        });
        sorted.erase(end, sorted.end());
    }

    // Bottom-up: each level is split into pages of at most maxKeys_ entries, the entry
    // between two pages going up to the next level, until one page (the root) remains.
    std::vector<Node> pages;
    std::vector<Item> level;
    level.reserve(sorted.size());
    for (std::uint32_t n : sorted)
        level.push_back(Item{0, entries[n].recno, KeyBytes(std::string_view(base + n * length, length))});
    std::vector<std::uint32_t> children(level.size() + 1, 0);
    auto pageOffset = [](std::size_t n) { return static_cast<std::uint32_t>((n + 1) * kPageSize); };
    for (;;) {
        const std::size_t k = level.size();
        if (static_cast<int>(k) <= maxKeys_) {
            Node top;
            for (std::size_t j = 0; j < k; ++j) {
                level[j].child = children[j];
                top.items.push_back(std::move(level[j]));
            }
            top.right = children[k];
            pages.push_back(std::move(top));
            break;
        }
        const std::size_t groups = (k + 1 + static_cast<std::size_t>(maxKeys_)) / static_cast<std::size_t>(maxKeys_ + 1);
        const std::size_t inGroups = k - (groups - 1);
        std::vector<Item> upper;
        std::vector<std::uint32_t> upperChildren;
        std::size_t pos = 0;
        for (std::size_t g = 0; g < groups; ++g) {
            const std::size_t count = inGroups / groups + (g < inGroups % groups ? 1 : 0);
            Node node;
            for (std::size_t j = 0; j < count; ++j, ++pos) {
                level[pos].child = children[pos];
                node.items.push_back(std::move(level[pos]));
            }
            node.right = children[pos];
            upperChildren.push_back(pageOffset(pages.size()));
            pages.push_back(std::move(node));
            if (g + 1 < groups) upper.push_back(std::move(level[pos++]));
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

std::optional<IndexEntry> NtxIndex::current() {
    const auto& [page, slot] = cursor_.back();
    const Item& item = cachedPage(page)->items[slot];
    cursorGeneration_ = generation_;
    return IndexEntry{item.key, item.recno};
}

Result<std::optional<IndexEntry>> NtxIndex::settleForward() {
    // The top step's slot is a gap: the entry after it, or up to the first ancestor with one.
    while (!cursor_.empty()) {
        const auto& [page, slot] = cursor_.back();
        if (slot < cachedPage(page)->items.size()) return current();
        cursor_.pop_back();
    }
    cursorGeneration_ = ~std::uint64_t{0};
    return std::optional<IndexEntry>();
}

Result<std::optional<IndexEntry>> NtxIndex::settleBackward() {
    // The top step's slot is a gap: the entry before it, or up to the first ancestor with one.
    while (!cursor_.empty()) {
        auto& [page, slot] = cursor_.back();
        if (slot > 0) {
            --slot;
            return current();
        }
        cursor_.pop_back();
    }
    cursorGeneration_ = ~std::uint64_t{0};
    return std::optional<IndexEntry>();
}

Status NtxIndex::descendEdge(std::uint32_t page, bool leftmost) {
    for (int depth = static_cast<int>(cursor_.size());; ++depth) {
        auto node = load(page, depth);
        if (!node) return node.status();
        const Node& n = *node.value();
        cursor_.push_back({page, leftmost ? 0 : n.items.size()});
        if (n.leaf()) return {};
        page = leftmost ? (n.items.empty() ? n.right : n.items.front().child) : n.right;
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
        page = i < n.items.size() ? n.items[i].child : n.right;
    }
}

bool NtxIndex::cursorAt(const IndexEntry& entry) const {
    if (cursorGeneration_ != generation_ || cursor_.empty()) return false;
    const auto& [page, slot] = cursor_.back();
    const Node* node = const_cast<NtxIndex*>(this)->cachedPage(page);
    return node && slot < node->items.size() && compare(node->items[slot], entry) == 0;
}

Result<std::optional<IndexEntry>> NtxIndex::first() {
    ReadGuard guard(*this);
    if (!guard.status()) return guard.status();
    cursor_.clear();
    if (Status s = descendEdge(root_, true); !s) return s;
    return settleForward();
}

Result<std::optional<IndexEntry>> NtxIndex::last() {
    ReadGuard guard(*this);
    if (!guard.status()) return guard.status();
    cursor_.clear();
    if (Status s = descendEdge(root_, false); !s) return s;
    return settleBackward();
}

Result<std::optional<IndexEntry>> NtxIndex::after(const IndexEntry& given) {
    ReadGuard guard(*this);
    if (!guard.status()) return guard.status();
    if (given.key.size() != static_cast<std::size_t>(shape_.keyLength)) return after(IndexEntry{fit(given.key), given.recno});
    const IndexEntry& entry = given;
    if (cursorAt(entry)) {
        auto& [page, slot] = cursor_.back();
        const Node& node = *cachedPage(page);
        ++slot;  // the gap after the current entry
        if (!node.leaf()) {
            const std::uint32_t child = slot < node.items.size() ? node.items[slot].child : node.right;
            if (Status s = descendEdge(child, true); !s) return s;
        }
        return settleForward();
    }
    if (Status s = descendBy([&](const Node& n) { return upperIndex(n, entry); }); !s) return s;
    return settleForward();
}

Result<std::optional<IndexEntry>> NtxIndex::before(const IndexEntry& given) {
    ReadGuard guard(*this);
    if (!guard.status()) return guard.status();
    if (given.key.size() != static_cast<std::size_t>(shape_.keyLength)) return before(IndexEntry{fit(given.key), given.recno});
    const IndexEntry& entry = given;
    if (cursorAt(entry)) {
        auto& [page, slot] = cursor_.back();
        const Node& node = *cachedPage(page);
        if (!node.leaf()) {
            const std::uint32_t child = node.items[slot].child;  // the gap before the current entry
            if (Status s = descendEdge(child, false); !s) return s;
        }
        return settleBackward();
    }
    if (Status s = descendBy([&](const Node& n) { return lowerIndex(n, entry); }); !s) return s;
    return settleBackward();
}

Result<std::optional<IndexEntry>> NtxIndex::lowerBound(std::string_view prefix) {
    ReadGuard guard(*this);
    if (!guard.status()) return guard.status();
    prefix = prefix.substr(0, static_cast<std::size_t>(shape_.keyLength));
    if (Status s = descendBy([&](const Node& n) { return prefixIndex(n, prefix); }); !s) return s;
    return settleForward();
}

}  // namespace zandor
