// The order list of a work area: opening, building and rebuilding index files, choosing the
// controlling order, and keeping every index in step with the records.
#include <algorithm>

#include "platform/tables/dbffile.hpp"
#include "platform/tables/ntxindex.hpp"
#include "platform/tables/order.hpp"

namespace zandor {

namespace {

IndexShape shapeOf(const IndexDef& def) {
    return IndexShape{def.keyText, def.keyLength, def.decimals, def.unique};
}

// Holds the append lock of a shared table for one scope (invariant 6).
class AppendLock {
public:
    explicit AppendLock(DbfFile& table) : table_(table), status_(table.lockAppend()) {}
    ~AppendLock() {
        if (status_.ok()) table_.unlockAppend();
    }
    const Status& status() const { return status_; }

private:
    DbfFile& table_;
    Status status_;
};

}  // namespace

std::string WorkArea::keyOf(const Order& order) const {
    // Cut or padded in place: the key function's string is the key.
    std::string key = order.def.key ? order.def.key(*this) : std::string();
    key.resize(static_cast<std::size_t>(order.def.keyLength), ' ');
    return key;
}

Status WorkArea::writeWithKeys(const std::function<Status()>& writeRecord, bool appending) {
    // The keys first: a key function may read other work areas.
    std::vector<std::string>& keys = keysAfter_;
    keys.resize(orders_.size());
    for (std::size_t i = 0; i < orders_.size(); ++i) keys[i] = keyOf(*orders_[i]);
    // Invariants 7 and 8: every index carries its mark before the record changes. Shared
    // indexes are locked in the order of their file names (lockOrder_), so that no two
    // workstations wait for each other.
    const std::vector<std::size_t>& sequence = lockOrder_;
    std::size_t begun = 0;  // the first `begun` of the sequence
    for (; begun < sequence.size(); ++begun) {
        if (Status s = orders_[sequence[begun]]->index->beginChanges(); !s) {
            for (std::size_t b = 0; b < begun; ++b) orders_[sequence[b]]->index->endChanges(true);  // nothing changed yet
            return s;
        }
    }
    Status outcome = writeRecord();
    // A record refused without touching the disk (a lock held by another) changes nothing.
    const TableErrc code = outcome.code();
    const bool untouched = code == TableErrc::locked || code == TableErrc::noRecord || code == TableErrc::notLocked;
    for (std::size_t i = 0; outcome && i < orders_.size(); ++i) {
        NtxIndex& index = *orders_[i]->index;
        const bool known = !appending && keysKnown_ && i < keysBefore_.size();
        if (known && keys[i] == keysBefore_[i]) continue;
        if (known) outcome = index.remove({keysBefore_[i], recno_});
        if (outcome) outcome = index.insert({keys[i], recno_});
    }
    for (std::size_t b = 0; b < begun; ++b) {
        Status ended = orders_[sequence[b]]->index->endChanges(outcome.ok() || untouched);
        if (outcome.ok() && !ended.ok()) outcome = ended;
    }
    if (!outcome) return outcome;
    if (controlling()) {
        posKey_ = keys[static_cast<std::size_t>(order_ - 1)];
        posKeyKnown_ = true;
    }
    keysBefore_.swap(keys);  // the old buffers serve the next change
    keysKnown_ = true;
    return {};
}

Result<IndexEntryBlock> WorkArea::entriesFor(const IndexDef& def) {
    // Every record, deleted ones too, is indexed; filters act on the walk, not on the index.
    const std::uint32_t savedRecno = recno_;
    const bool savedEof = eof_, savedBof = bof_;
    const bool follow = !relations_.empty();
    IndexEntryBlock entries(def.keyLength);
    entries.reserve(table_->count());
    Status outcome;
    for (std::uint32_t r = 1; r <= table_->count(); ++r) {
        if (follow) {
            outcome = moveTo(r);
        } else {
            outcome = table_->read(r, record_);
            recno_ = r;
            eof_ = false;
        }
        if (!outcome) break;
        entries.add(def.key ? def.key(*this) : std::string(), r);
    }
    if (savedEof) {
        positionAtEof();
    } else if (Status s = moveTo(savedRecno); outcome.ok()) {
        outcome = s;
    }
    bof_ = savedBof;
    posKeyKnown_ = false;
    if (!outcome) return outcome;
    return entries;
}

Status WorkArea::openOrder(const IndexDef& def, bool temporary) {
    if (!def.key || def.fileName.empty() || def.keyLength < 1 || def.keyLength > NtxIndex::kMaxKeyLength)
        return fail(tableError(TableErrc::badStructure, def.fileName, "indexdefinitie"));
    const IndexShape shape = shapeOf(def);
    const bool shared = !table_->exclusive() && !temporary;
    FileIo& io = db_.io();

    AppendLock appendLock(*table_);  // invariant 6: the count holds still while we check
    if (!appendLock.status()) return fail(appendLock.status());
    if (Status s = table_->refreshCount(); !s) return fail(s);

    std::unique_ptr<NtxIndex> index;
    bool rebuild = true;
    if (!temporary && io.exists(def.fileName)) {
        auto opened = NtxIndex::open(io, def.fileName, shared);
        if (opened) {
            index = std::move(opened.value());
            if (index->shape() == shape) {
                auto needed = index->needsRebuild(table_->count());
                if (!needed) return fail(needed.status());
                rebuild = needed.value();
            }
        } else if (opened.status().code() != TableErrc::damaged) {
            return fail(opened.status());
        }
    }
    if (rebuild) {
        auto entries = entriesFor(def);
        if (!entries) return fail(entries.status());
        if (index) {
            if (Status s = index->rebuild(shape, entries.value(), table_->count()); !s) return fail(s);
        } else {
            auto created = NtxIndex::create(io, def.fileName, shape, entries.value(), table_->count(), shared);
            if (!created) return fail(created.status());
            index = std::move(created.value());
        }
    }
    auto order = std::make_unique<Order>();
    order->def = def;
    order->index = std::move(index);
    order->temporary = temporary;
    orders_.push_back(std::move(order));
    lockOrder_.push_back(orders_.size() - 1);
    std::sort(lockOrder_.begin(), lockOrder_.end(), [&](std::size_t x, std::size_t y) {
        return orders_[x]->index->path() < orders_[y]->index->path();
    });
    return {};
}

Status WorkArea::closeOrders() {
    Status outcome;
    for (auto& order : orders_) {
        if (Status s = order->index->flush(false); outcome.ok() && !s.ok()) outcome = s;
        order->index.reset();
        if (order->temporary) {
            // The file may already be gone: a screen may remove it while it is in the list.
            if (Status s = db_.io().remove(order->def.fileName); outcome.ok() && !s.ok()) outcome = s;
        }
    }
    orders_.clear();
    lockOrder_.clear();
    order_ = 0;
    posKeyKnown_ = false;
    keysKnown_ = false;
    return outcome;
}

Status WorkArea::setOrderList(const std::vector<IndexDef>& indexes) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (Status s = flush(); !s) return s;
    if (Status s = closeOrders(); !s) return fail(s);
    for (const IndexDef& def : indexes) {
        if (Status s = openOrder(def, false); !s) return s;
        if (order_ == 0) order_ = 1;
    }
    return {};
}

Status WorkArea::addOrder(const IndexDef& index, bool temporary) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (Status s = flush(); !s) return s;
    if (Status s = openOrder(index, temporary); !s) return s;
    if (orders_.size() == 1) order_ = 1;  // the first order of an empty list leads
    return {};
}

Status WorkArea::clearOrders() {
    if (!table_) return {};
    if (Status s = flush(); !s) return s;
    if (Status s = closeOrders(); !s) return fail(s);
    return {};
}

Status WorkArea::setOrder(int order) {
    if (order < 0 || order > static_cast<int>(orders_.size()))
        return fail(tableError(TableErrc::badStructure, fileName(), "volgorde " + std::to_string(order)));
    order_ = order;
    posKeyKnown_ = false;
    return {};
}

int WorkArea::orderCount() const { return static_cast<int>(orders_.size()); }

std::string WorkArea::indexKey(int order) const {
    if (order == 0) order = order_;
    if (order < 1 || order > static_cast<int>(orders_.size())) return {};
    return orders_[static_cast<std::size_t>(order - 1)]->def.keyText;
}

std::string WorkArea::currentKey() const {
    const Order* order = controlling();
    return order ? keyOf(*order) : std::string();
}

Status WorkArea::reindex() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (Status s = flush(); !s) return s;
    AppendLock appendLock(*table_);
    if (!appendLock.status()) return fail(appendLock.status());
    if (Status s = table_->refreshCount(); !s) return fail(s);
    for (auto& order : orders_) {
        auto entries = entriesFor(order->def);
        if (!entries) return fail(entries.status());
        if (Status s = order->index->rebuild(shapeOf(order->def), entries.value(), table_->count()); !s)
            return fail(s);
    }
    posKeyKnown_ = false;
    return {};
}

}  // namespace zandor
