// The order list of a work area: opening, building and rebuilding index files, choosing the
// controlling order, and keeping every index in step with the records.
#include <algorithm>

#include "platform/tables/dbffile.hpp"
#include "platform/tables/indexsorter.hpp"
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

std::string WorkArea::keyOf(const IndexDef& def) const {
    // Cut or padded in place: the key function's string is the key.
    std::string key = def.key ? def.key(*this) : std::string();
    key.resize(static_cast<std::size_t>(def.keyLength), ' ');
    return key;
}

Status WorkArea::writeWithKeys(const std::function<Status()>& writeRecord, bool appending) {
    // The keys first: a key function may read other work areas.
    std::vector<std::string>& keys = keysAfter_;
    keys.resize(orders_.size());
    for (std::size_t i = 0; i < orders_.size(); ++i) keys[i] = keyOf(orders_[i]->def);
    // Invariants 7 and 8: one hold of the table's index latch covers every index, and every
    // index whose key changes is ready for it before the record changes. A shared index
    // carries the "being changed" mark while a changed key of an existing record is written;
    // the keys of a new record need none (an index lacking them is noticed, invariant 6).
    // A held order is left out (invariant 11); a write that changes no index needs no latch.
    auto changes = [&](std::size_t i) {
        if (orders_[i]->held) return false;
        const bool known = !appending && keysKnown_ && i < keysBefore_.size();
        return !known || keys[i] != keysBefore_[i];
    };
    std::vector<std::size_t>& begun = changing_;
    begun.clear();
    for (std::size_t i = 0; i < orders_.size(); ++i) {
        if (changes(i)) begun.push_back(i);
    }
    LatchHold hold(begun.empty() ? nullptr : &table_->latch(), LockKind::write);
    if (!hold.held()) return tableError(TableErrc::ioFailed, table_->path(), "vergrendelen");
    for (std::size_t n = 0; n < begun.size(); ++n) {
        if (Status s = orders_[begun[n]]->index->beginChanges(!appending); !s) {
            for (std::size_t b = 0; b < n; ++b) (void)orders_[begun[b]]->index->endChanges(true);  // nothing changed yet
            return s;
        }
    }
    Status outcome = writeRecord();
    // A record refused without touching the disk (a lock held by another) changes nothing.
    const TableErrc code = outcome.code();
    const bool untouched = code == TableErrc::locked || code == TableErrc::noRecord || code == TableErrc::notLocked;
    for (std::size_t i : begun) {
        if (!outcome) break;
        NtxIndex& index = *orders_[i]->index;
        if (!appending && keysKnown_ && i < keysBefore_.size()) outcome = index.remove({keysBefore_[i], recno_});
        if (outcome) outcome = index.insert({keys[i], recno_});
    }
    for (std::size_t b : begun) {
        Status ended = orders_[b]->index->endChanges(outcome.ok() || untouched);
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

Status WorkArea::entriesFor(const IndexDef& def, IndexSorter& sorter) {
    // Every record, deleted ones too, is indexed; filters act on the walk, not on the index.
    const std::uint32_t savedRecno = recno_;
    const bool savedEof = eof_, savedBof = bof_;
    const bool follow = !relations_.empty();
    Status outcome;
    for (std::uint32_t r = 1; r <= table_->count(); ++r) {
        if (follow) {
            outcome = moveTo(r);
        } else {
            outcome = table_->read(r, record_);
            recno_ = r;
            eof_ = false;
        }
        if (outcome) outcome = sorter.add(def.key ? def.key(*this) : std::string(), r);
        if (!outcome) break;
    }
    if (savedEof) {
        positionAtEof();
    } else if (Status s = moveTo(savedRecno); outcome.ok()) {
        outcome = s;
    }
    bof_ = savedBof;
    posKeyKnown_ = false;
    return outcome;
}

Status WorkArea::buildOrder(const IndexDef& def, std::unique_ptr<NtxIndex>& index, bool shared) {
    // The entries are sorted in bounded memory, with a spill file beside the index.
    IndexSorter sorter(db_.io(), def.fileName + ".srt", def.keyLength);
    if (Status s = entriesFor(def, sorter); !s) return s;
    if (index) return index->rebuild(shapeOf(def), sorter, table_->count());
    auto created = NtxIndex::create(db_.io(), def.fileName, shapeOf(def), sorter, table_->count(),
                                    shared ? &table_->latch() : nullptr);
    if (!created) return created.status();
    index = std::move(created.value());
    return {};
}

void WorkArea::noticeRebuilt(const IndexDef& def) {
    db_.notice("De index " + def.fileName + " van tabel " + table_->path() +
               " had een andere sorteervolgorde en is opnieuw opgebouwd.");
}

Result<bool> WorkArea::orderUsable(const IndexDef& def, NtxIndex& index) {
    // Under the append lock (invariant 6). An index this program wrote last is trusted up to
    // the highest record it was told about; every record above it must be a new record of
    // another workstation, still locked, whose keys follow when it is written. An index
    // another tool wrote last is walked once to see that its keys are in this program's
    // order, must hold the last record (or see it locked), and is then taken over.
    auto health = index.health();
    if (!health) return health.status().code() == TableErrc::damaged ? Result<bool>(false) : health.status();
    // Marked: held by a run of the workstation that holds the file lock, to be rebuilt by it;
    // otherwise left so by a crash (invariants 8, 11).
    if (health.value().marked) return table_->fileLockedByOther();
    const bool ours = health.value().ours;
    const std::uint32_t count = table_->count();
    std::uint32_t covered = health.value().covered;
    if (!ours) {
        if (Status s = index.checkOrder(); !s) {
            if (s.code() != TableErrc::damaged) return s;
            noticeRebuilt(def);
            return false;
        }
        covered = count > 0 ? count - 1 : 0;
    }
    const std::uint32_t savedRecno = recno_;
    const bool savedEof = eof_;
    Result<bool> complete = true;
    for (std::uint32_t r = covered + 1; complete.valueOr(false) && r <= count; ++r) {
        if (table_->lockedByOther(r)) continue;
        if (ours) {
            complete = false;
        } else if (Status s = moveTo(r); !s) {
            complete = s;
        } else {
            complete = index.holds({keyOf(def), r});
            if (!complete && complete.status().code() == TableErrc::damaged) complete = false;
        }
    }
    if (covered < count) {
        if (savedEof) positionAtEof(); else (void)moveTo(savedRecno);  // complete tells of read trouble
        posKeyKnown_ = false;
    }
    if (!complete || !complete.value()) return complete;
    if (!ours) {
        if (Status s = index.adopt(count); !s) return s;
    }
    return true;
}

Status WorkArea::openOrder(const IndexDef& def, bool temporary) {
    if (!def.key || def.fileName.empty() || def.keyLength < 1 || def.keyLength > NtxIndex::kMaxKeyLength)
        return fail(tableError(TableErrc::badStructure, def.fileName, "indexdefinitie"));
    const bool shared = !table_->exclusive() && !temporary;
    FileIo& io = db_.io();

    AppendLock appendLock(*table_);  // invariant 6: the count holds still while we check
    if (!appendLock.status()) return fail(appendLock.status());
    if (Status s = table_->refreshCount(); !s) return fail(s);

    std::unique_ptr<NtxIndex> index;
    bool usable = false;
    if (!temporary && io.exists(def.fileName)) {
        auto opened = NtxIndex::open(io, def.fileName, shared ? &table_->latch() : nullptr);
        if (opened) {
            index = std::move(opened.value());
            // A header that does not match the definition (key, length, unique; a descending
            // order or a FOR condition of another tool) is rebuilt without further ado.
            if (index->shape() == shapeOf(def)) {
                auto checked = orderUsable(def, *index);
                if (!checked) return fail(checked.status());
                usable = checked.value();
            }
        } else if (opened.status().code() != TableErrc::damaged) {
            return fail(opened.status());
        }
    }
    if (!usable) {
        if (Status s = buildOrder(def, index, shared); !s) return fail(s);
    }
    auto order = std::make_unique<Order>();
    order->def = def;
    order->index = std::move(index);
    order->temporary = temporary;
    orders_.push_back(std::move(order));
    return {};
}

Status WorkArea::closeOrders() {
    Status outcome;
    for (auto& order : orders_) {
        // A held order keeps its mark: it was not rebuilt (invariant 11).
        if (!order->held) {
            if (Status s = order->index->flush(false); outcome.ok() && !s.ok()) outcome = s;
        }
        order->index.reset();
        if (order->temporary) {
            // The file may already be gone: a screen may remove it while it is in the list.
            if (Status s = db_.io().remove(order->def.fileName); outcome.ok() && !s.ok()) outcome = s;
        }
    }
    orders_.clear();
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
    return order ? keyOf(order->def) : std::string();
}

Status WorkArea::reindex() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (Status s = flush(); !s) return s;
    AppendLock appendLock(*table_);
    if (!appendLock.status()) return fail(appendLock.status());
    if (Status s = table_->refreshCount(); !s) return fail(s);
    for (auto& order : orders_) {
        if (Status s = buildOrder(order->def, order->index, !table_->exclusive() && !order->temporary); !s)
            return fail(s);
        order->held = false;
    }
    posKeyKnown_ = false;
    return {};
}

Status WorkArea::holdOrders(const std::vector<int>& orders) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (!table_->fileLocked()) return fail(tableError(TableErrc::notLocked, table_->path(), "hele bestand"));
    for (int n : orders) {
        if (n < 1 || n > static_cast<int>(orders_.size()) || n == order_)
            return fail(tableError(TableErrc::badStructure, table_->path(), "volgorde " + std::to_string(n)));
    }
    if (Status s = flush(); !s) return s;
    for (int n : orders) {
        Order& order = *orders_[static_cast<std::size_t>(n - 1)];
        if (order.held) continue;
        if (Status s = order.index->markForRebuild(); !s) return fail(s);
        order.held = true;
    }
    return {};
}

Status WorkArea::rebuildHeldOrders() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    Status outcome = flush();  // a failed write leaves the record as the disk has it
    AppendLock appendLock(*table_);
    if (!appendLock.status()) return fail(appendLock.status());
    if (Status s = table_->refreshCount(); !s) return fail(s);
    for (auto& order : orders_) {
        if (!order->held) continue;
        if (Status s = buildOrder(order->def, order->index, !table_->exclusive() && !order->temporary); !s)
            return fail(s);
        order->held = false;
    }
    keysKnown_ = false;
    posKeyKnown_ = false;
    return outcome;
}

}  // namespace zandor
