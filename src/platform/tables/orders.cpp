// The order list of a work area: opening, building and rebuilding index files, choosing the
// controlling order, and keeping every index in step with the records.
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/tables/dbffile.hpp"
#include "platform/tables/indexsorter.hpp"
#include "platform/tables/journal.hpp"
#include "platform/tables/ntxindex.hpp"
#include "platform/tables/order.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

IndexShape shapeOf(const IndexDef& def) {
    return IndexShape{def.keyText, def.keyLength, def.decimals, def.unique};
}

// What makes the definition in an index file's header differ from the program's own; "" when
// they are the same.
std::string definitionDifference(const IndexShape& file, const IndexShape& own) {
    std::string parts;
    auto add = [&](const std::string& part) { parts += (parts.empty() ? "" : ", ") + part; };
    if (file.descending) add("aflopend");
    if (!file.forCondition.empty()) add("met de FOR-voorwaarde \"" + file.forCondition + "\"");
    if (file.keyText != own.keyText || file.keyLength != own.keyLength || file.decimals != own.decimals)
        add("een andere sleutel");
    if (file.unique != own.unique) add(file.unique ? "uniek" : "niet uniek");
    return parts;
}

// Holds a lock of `holder` for one scope: `take` locks, `release` unlocks.
template <class Holder, Status (Holder::*take)(), void (Holder::*release)()>
class ScopedLock {
public:
    explicit ScopedLock(Holder& holder) : holder_(holder), status_((holder.*take)()) {}
    ~ScopedLock() {
        if (status_.ok()) (holder_.*release)();
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;
    const Status& status() const { return status_; }

private:
    Holder& holder_;
    Status status_;
};

// The append lock of a shared table (invariant 6).
using AppendLock = ScopedLock<DbfFile, &DbfFile::lockAppend, &DbfFile::unlockAppend>;
// Other xBase programs kept from changing a shared index (invariant 11).
using OtherProgramsOut = ScopedLock<NtxIndex, &NtxIndex::lockOtherUpdate, &NtxIndex::unlockOtherUpdate>;

}  // namespace

std::string WorkArea::keyOf(const IndexDef& def) const {
    // Cut or padded in place: the key function's string is the key.
    std::string key = def.key ? def.key(*this) : std::string();
    key.resize(static_cast<std::size_t>(def.keyLength), ' ');
    return key;
}

bool WorkArea::keyFieldsKept(const Order& order) const {
    if (!order.keyFieldsKnown || recordBefore_.size() != record_.size()) return false;
    for (const auto& [offset, length] : order.keySpans) {
        if (std::memcmp(record_.data() + offset, recordBefore_.data() + offset, length) != 0) return false;
    }
    return true;
}

std::string WorkArea::keyBeforeChange(const IndexDef& def) {
    // The key reads the record's own fields alone (IndexDef::keyFields): it is computed on
    // the record from before, put in place for the moment.
    record_.swap(recordBefore_);
    std::string key = keyOf(def);
    record_.swap(recordBefore_);
    return key;
}

Status WorkArea::writeWithKeys(const std::function<Status()>& writeRecord, bool appending) {
    // The keys first: a key function may read other work areas. The index holds the record
    // under its key from before the change (known), unless the record is new; a held order is
    // left out (invariant 13), and so is an order whose key fields the change left alone.
    auto known = [&](std::size_t i) { return !appending && keysKnown_ && i < keysBefore_.size(); };
    auto kept = [&](std::size_t i) {
        return orders_[i]->held || (known(i) && keyFieldsKept(*orders_[i]));
    };
    // Invariants 7 and 8: one hold of the table's index latch covers every index, and every
    // index whose key changes is ready for it before the record changes. A shared index
    // carries the "being changed" mark while a changed key of an existing record is written;
    // the keys of a new record need none (an index lacking them is noticed, invariant 6).
    // A write that changes no index needs no latch.
    std::vector<std::string>& keys = keysAfter_;
    keys.resize(orders_.size());
    std::vector<std::size_t>& begun = changing_;
    begun.clear();
    for (std::size_t i = 0; i < orders_.size(); ++i) {
        if (kept(i)) continue;
        const Order& order = *orders_[i];
        keys[i] = keyOf(order.def);
        if (known(i) && order.keyFieldsKnown) keysBefore_[i] = keyBeforeChange(order.def);
        if (!known(i) || keys[i] != keysBefore_[i]) begun.push_back(i);
    }
    // The keys of a new record held in memory under a run's file lock reach a shared index
    // before the record reaches the file: the run's journal names the append first (J3).
    if (appending && !begun.empty()) {
        if (Status s = table_->beforeNewKeys(recno_); !s) return s;
    }
    std::optional<LatchHold> hold(std::in_place, begun.empty() ? nullptr : &table_->latch(), LockKind::write);
    if (!hold->held()) return tableError(TableErrc::ioFailed, table_->path(), "vergrendelen");
    for (std::size_t n = 0; n < begun.size(); ++n) {
        if (Status s = orders_[begun[n]]->index->beginChanges(!appending); !s) {
            for (std::size_t b = 0; b < n; ++b) (void)orders_[begun[b]]->index->endChanges(true);  // nothing changed yet
            return s;
        }
    }
    Status outcome = writeRecord();
    // A record refused without touching the disk (a lock held by another, an append over
    // records another program left past the count) changes nothing.
    const TableErrc code = outcome.code();
    const bool untouched = code == TableErrc::locked || code == TableErrc::noRecord || code == TableErrc::notLocked ||
                           code == TableErrc::countBehind;
    // Once the record is written, an index that fails to take its key is kept apart, with
    // the reason, and repaired below: the record is never left outside it.
    std::vector<std::pair<std::size_t, Status>> missed;
    auto missing = [&](std::size_t i) {
        return std::any_of(missed.begin(), missed.end(), [&](const auto& m) { return m.first == i; });
    };
    for (std::size_t i : begun) {
        if (!outcome) break;
        NtxIndex& index = *orders_[i]->index;
        // A new record, or one whose old entry has just gone, has no entry in the index.
        Status changed;
        if (known(i)) changed = index.remove({keysBefore_[i], recno_});
        if (changed) changed = (appending || known(i)) ? index.insertNew({keys[i], recno_}) : index.insert({keys[i], recno_});
        if (!changed) missed.emplace_back(i, changed);
    }
    for (std::size_t b : begun) {
        const bool keep = outcome.ok() ? !missing(b) : untouched;
        Status ended = orders_[b]->index->endChanges(keep);
        if (outcome.ok() && keep && !ended.ok()) missed.emplace_back(b, ended);
    }
    if (!untouched) {
        // Invariant 11: the record and its keys are written; the others learn of it.
        Status told = table_->announceChange();
        if (outcome.ok() && !told.ok()) outcome = told;
    }
    hold.reset();  // a repair takes the append lock before the latch, as every rebuild does
    for (const auto& [i, why] : missed) {
        if (!outcome) break;
        outcome = repairMissed(i, why);
    }
    if (!outcome) return outcome;
    // The controlling key as written; one the change left alone stays as it was known.
    if (controlling() && !kept(static_cast<std::size_t>(order_ - 1))) {
        posKey_ = keys[static_cast<std::size_t>(order_ - 1)];
        posKeyKnown_ = true;
    }
    keysBefore_.swap(keys);  // the old buffers serve the next change
    keysKnown_ = true;
    return {};
}

Status WorkArea::entriesFor(const std::vector<OrderBuild>& builds, std::vector<std::unique_ptr<IndexSorter>>& sorters) {
    // Every record, deleted ones too, is indexed; filters act on the walk, not on the index.
    // Each record is read once for the keys of every index.
    const std::uint32_t savedRecno = recno_;
    const bool savedEof = eof_, savedBof = bof_;
    const bool follow = !relations_.empty();
    Status outcome;
    for (std::uint32_t r = 1; outcome && r <= table_->count(); ++r) {
        outcome = loadForKeys(r, follow);
        for (std::size_t k = 0; outcome && k < builds.size(); ++k) {
            const IndexDef& def = *builds[k].def;
            outcome = sorters[k]->add(def.key ? def.key(*this) : std::string(), r);
        }
    }
    if (Status s = savedEof ? positionAtEof() : moveTo(savedRecno); outcome.ok()) outcome = s;
    bof_ = savedBof;
    posKeyKnown_ = false;
    return outcome;
}

Status WorkArea::buildOrders(const std::vector<OrderBuild>& builds, std::size_t& built) {
    built = 0;
    // A shared index is rebuilt under its update locks, this program's and the other
    // programs' (invariants 7, 12), from the records counted once they are held: a key put
    // in meanwhile by another program, of a record it appended, would otherwise go with the
    // old entries.
    const bool shared = std::any_of(builds.begin(), builds.end(), [](const OrderBuild& b) { return b.shared; });
    const bool sharedFile = std::any_of(builds.begin(), builds.end(), [](const OrderBuild& b) { return b.shared && *b.index; });
    LatchHold update(sharedFile ? &table_->latch() : nullptr, LockKind::write);
    if (!update.held()) return tableError(TableErrc::ioFailed, table_->path(), "vergrendelen");
    struct OthersBackIn {
        std::vector<NtxIndex*> indexes;
        ~OthersBackIn() {
            for (NtxIndex* index : indexes) index->unlockOtherUpdate();
        }
    } othersBackIn;
    for (const OrderBuild& b : builds) {
        if (!b.shared || !*b.index) continue;
        if (Status s = (*b.index)->lockOtherUpdate(); !s) return s;
        othersBackIn.indexes.push_back(b.index->get());
    }
    if (shared) {
        if (Status s = table_->refreshCount(); !s) return s;
    }
    // The entries are sorted in bounded memory, with a spill file beside each index. The
    // orders built in one pass share the memory of one build: side by side, each with as much
    // as one alone, they would hold that much for every order.
    const std::size_t memory = IndexSorter::kDefaultMemory / std::max<std::size_t>(builds.size(), 1);
    std::vector<std::unique_ptr<IndexSorter>> sorters;
    for (const OrderBuild& b : builds)
        sorters.push_back(std::make_unique<IndexSorter>(db_.io(), b.def->fileName + std::string(kSortFileEnd),
                                                        b.def->keyLength, memory));
    if (Status s = entriesFor(builds, sorters); !s) return s;
    for (std::size_t k = 0; k < builds.size(); ++k) {
        const OrderBuild& b = builds[k];
        std::unique_ptr<NtxIndex>& index = *b.index;
        if (index) {
            if (Status s = index->rebuild(shapeOf(*b.def), *sorters[k], table_->count()); !s) return s;
        } else {
            auto created = NtxIndex::create(db_.io(), b.def->fileName, shapeOf(*b.def), *sorters[k], table_->count(),
                                            b.shared ? &table_->latch() : nullptr);
            if (!created) return created.status();
            index = std::move(created.value());
        }
        sorters[k].reset();  // its memory and spill file go before the next index is written
        ++built;
    }
    // Invariant 11: other workstations holding pages of the old index drop them.
    return shared ? table_->announceChange() : Status();
}

Status WorkArea::buildOrder(const IndexDef& def, std::unique_ptr<NtxIndex>& index, bool shared) {
    std::size_t built = 0;
    return buildOrders({{&def, &index, shared}}, built);
}

Status WorkArea::repairMissed(std::size_t i, const Status& why) {
    Order& order = *orders_[i];
    const std::string missedRecord = "record " + std::to_string(recno_) + " van tabel " + table_->path();
    // In a run the failed write goes back with the whole run, its records with it (journal.hpp).
    if (table_->journal())
        return tableError(why.code(), order.def.fileName, missedRecord + " niet opgenomen: " + why.message().logText());
    order.index->recover();
    const bool shared = !table_->exclusive() && !order.temporary;
    const std::string reason = "kon record " + std::to_string(recno_) + " niet opnemen (" + why.message().logText() + ")";
    Status rebuilt;
    {
        AppendLock appendLock(*table_);  // the count holds still while the entries are read
        rebuilt = appendLock.status();
        // Invariant 15: never rebuilt under another program's update, which would put the keys
        // of the record it is changing in again; left to be checked at the next open.
        Result<OtherUpdater> othersUpdate =
            shared && rebuilt ? anotherProgramMayUpdate(order.index->unchecked()) : OtherUpdater::none;
        if (!othersUpdate) rebuilt = othersUpdate.status();
        if (rebuilt && othersUpdate.value() != OtherUpdater::none) {
            rebuilt = order.index->disown();
            if (rebuilt) {
                noticeLeft(order.def, reason, othersUpdate.value());
                return {};
            }
        } else if (rebuilt) {
            rebuilt = buildOrder(order.def, order.index, shared);
        }
    }
    if (!rebuilt) {
        // Left marked, the next open rebuilds it (invariant 8); the user is told now.
        if (!order.index->refused()) (void)order.index->markForRebuild();
        return tableError(rebuilt.code(), order.def.fileName,
                          (missedRecord + " niet opgenomen (" + why.message() + "), herstel mislukt: " + rebuilt.message()).logText());
    }
    noticeRebuilt(order.def, reason);
    return {};
}

void WorkArea::noticeRebuilt(const IndexDef& def, const std::string& reason) {
    db_.notice(TableNotice{table_->path(), caption_, {{def.fileName, reason, true}}});
}

void WorkArea::noticeLeft(const IndexDef& def, const std::string& reason, OtherUpdater why) {
    db_.notice(TableNotice{table_->path(), caption_, {{def.fileName, reason, false, why == OtherUpdater::cannotTell}}});
}

std::string noticeText(const TableNotice& table, const IndexNotice& index) {
    const std::string said = "De index " + index.index + " van tabel " + table.table + " " + index.reason;
    if (index.rebuilt) return said + " en is opnieuw opgebouwd.";
    if (index.othersUnknown)
        return said + ". Het programma kan niet nagaan of een ander programma in de tabel werkt: de index is niet "
                      "opnieuw opgebouwd en kan records missen of verkeerd ordenen. Herindexeren bouwt hem opnieuw op.";
    return said + ". Mogelijk werkt een ander programma in de tabel: de index is niet opnieuw opgebouwd en kan records "
                  "missen of verkeerd ordenen. Hij wordt opnieuw opgebouwd bij het eerste openen waarbij de tabel nergens "
                  "anders open is, of met Herindexeren.";
}

Result<WorkArea::OtherUpdater> WorkArea::anotherProgramMayUpdate(bool otherWrote) {
    auto others = table_->otherOpens();
    if (!others) return others.status();
    switch (others.value()) {
    case DbfFile::OtherOpens::nobody: return OtherUpdater::none;
    case DbfFile::OtherOpens::otherProgram: return OtherUpdater::mayBe;
    case DbfFile::OtherOpens::cannotTell: return OtherUpdater::cannotTell;
    case DbfFile::OtherOpens::workstations: break;
    }
    return otherWrote ? OtherUpdater::mayBe : OtherUpdater::none;
}

Result<WorkArea::BeyondCount> WorkArea::beyondCount(std::uint32_t recno, NtxIndex& index, const IndexEntry* entry) {
    if (recno <= table_->count()) return BeyondCount::counted;
    // Invariant 6: an appender holds the new record's lock, or the file lock, from before its
    // keys reach an index until its count is written.
    if (table_->lockedByOther(recno)) return BeyondCount::onItsWay;
    // Nobody holds it: an append may have ended since the count was read, and the rollback of
    // a run broken off may end while its journal is looked for. The count read after each
    // look takes in every append that had ended; a rollback takes its run's records away and
    // builds the table's indexes anew before it removes its journal, so that what no journal
    // names is looked at once more after the journals were listed.
    for (int look = 1;; ++look) {
        if (Status s = table_->refreshCount(); !s) return s;
        if (recno <= table_->count()) return BeyondCount::counted;
        auto inFile = table_->recordsBySize();
        if (!inFile) return inFile.status();
        const bool written = recno <= inFile.value();
        if (look == 2 && !written) return BeyondCount::brokenOff;  // taken away by its rollback meanwhile
        // A run puts the keys of the records it holds under its file lock in before it writes
        // them, its journal naming the first of them (DbfFile::beforeNewKeys): one it appended
        // between the count and this record stopped between its keys and its records.
        if (leftByBrokenOffRun(written ? recno : table_->count() + 1, recno) != LeftByRun::none)
            return BeyondCount::brokenOff;
        if (!written) {
            // An entry the index no longer holds went with a rollback's rebuild meanwhile.
            if (entry) {
                auto still = index.holds(*entry);
                if (!still) return still.status();
                if (!still.value()) return BeyondCount::brokenOff;
            }
            return BeyondCount::notInFile;
        }
        if (look == 2)
            return tableError(TableErrc::countBehind, table_->path(),
                              "de kop telt " + std::to_string(table_->count()) + " records, het bestand bevat er " +
                                  std::to_string(inFile.value()) + " en de index " + index.path() + " kent record " +
                                  std::to_string(recno));
    }
}

Status WorkArea::misnamedEntry(Order& order, const IndexEntry& entry, std::string_view held) {
    // One of them refuses the save as well as many: a few are kept, each once.
    constexpr std::size_t kKept = 8;
    auto& met = order.misnamed;
    const bool known = std::any_of(met.begin(), met.end(), [&](const IndexEntry& e) {
        return e.recno == entry.recno && e.key == entry.key;
    });
    if (!known && met.size() < kKept) met.push_back(entry);
    const std::string record = "record " + std::to_string(entry.recno);
    Status damage = tableError(TableErrc::damaged, order.index->path(),
                               held.empty() ? record + " bestaat niet"
                                            : record + " staat onder \"" + entry.key + "\" maar heeft \"" + std::string(held) + "\"")
                        .ofTable(table_->path(), caption_);
    db_.noteDamage({number_, opening_, damage});
    return damage;
}

Status WorkArea::misnamedStill(Order& order) {
    auto& met = order.misnamed;
    for (std::size_t k = 0; k < met.size();) {
        const IndexEntry entry = met[k];
        auto held = order.index->holds(entry);
        if (!held) return held.status();
        if (held.value()) {
            if (entry.recno > table_->count()) {
                auto beyond = beyondCount(entry.recno, *order.index, &entry);
                if (!beyond) return beyond.status();
                if (beyond.value() == BeyondCount::notInFile) return misnamedEntry(order, entry);
                // An append under way writes it, or a run broken off left it for its rollback:
                // its key is looked at once it is counted.
                if (beyond.value() == BeyondCount::onItsWay || beyond.value() == BeyondCount::brokenOff) {
                    ++k;
                    continue;
                }
            }
            auto record = keyOfRecord(order, entry.recno, true);
            if (!record) return record.status();
            if (record.value().key != entry.key) return misnamedEntry(order, entry, record.value().key);
        }
        // Rebuilt since, or its record holds that key now.
        met.erase(met.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return {};
}

Result<WorkArea::HeldKey> WorkArea::keyOfRecord(const Order& order, std::uint32_t recno, bool fresh) {
    HeldKey held;
    if (order.keyFieldsKnown) {
        // The key reads the record's own fields alone: it is made from the record read aside,
        // put in place for the moment, so that the area stays on its own record.
        std::string aside;
        if (Status s = table_->read(recno, aside, fresh); !s) return s;
        record_.swap(aside);
        const bool loaded = std::exchange(recordLoaded_, true);
        held.key = keyOf(order.def);
        record_.swap(aside);
        recordLoaded_ = loaded;
        held.deleted = aside[0] == '*';
        return held;
    }
    // A key that reads related tables needs them on the record, as a rebuild does.
    const std::uint32_t savedRecno = recno_;
    const bool savedEof = eof_, savedBof = bof_;
    Status read = loadForKeys(recno, !relations_.empty());
    if (read && fresh) {
        read = table_->read(recno, record_, true);
        recordLoaded_ = read.ok();
    }
    if (read) {
        held.key = keyOf(order.def);
        held.deleted = record_[0] == '*';
    }
    // Back where the area was; its record is read again when a field of it is asked for.
    const Status back = savedEof ? positionAtEof() : moveTo(savedRecno);
    bof_ = savedBof;
    posKeyKnown_ = false;
    if (!read) return read;
    if (!back) return back;
    return held;
}

Status WorkArea::unwrittenAppend(std::uint32_t recno, const std::string& indexPath) {
    auto inFile = table_->recordsBySize();
    if (!inFile) return inFile.status();
    if (recno <= inFile.value()) return {};  // the append refuses to write over it (nothingPastCount)
    return tableError(TableErrc::runBrokenOff, table_->path(),
                      "de index " + indexPath + " kent record " + std::to_string(recno) +
                          ", dat een afgebroken bewerking nog niet had geschreven");
}

LeftByRun WorkArea::leftByBrokenOffRun(std::uint32_t from, std::uint32_t to) {
    return runJournalNames(db_.io(), table_->path(), from, to);
}

Status WorkArea::noKeysPastTheFile() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    Database::Call call(db_);
    if (Status s = flush(); !s) return s;
    if (Status s = table_->refreshCount(); !s) return fail(s);
    for (const auto& order : orders_) {
        // A temporary index is built here over the records counted.
        if (order->temporary) continue;
        if (Status s = misnamedStill(*order); !s) return fail(s);
        NtxIndex& index = *order->index;
        auto health = index.health();
        if (!health) return fail(health.status());
        // Told of no record past the count: it holds none. Another tool's index is checked
        // key by key when it is opened.
        if (!health.value().ours || health.value().covered <= table_->count()) continue;
        auto first = index.first();
        if (!first) return fail(first.status());
        std::optional<IndexEntry> entry = std::move(first.value());
        while (entry) {
            if (entry->recno > table_->count()) {
                auto beyond = beyondCount(entry->recno, index, &*entry);
                if (!beyond) return fail(beyond.status());
                if (beyond.value() == BeyondCount::notInFile)
                    return fail(misnamedEntry(*order, *entry));
                // The keys of a save broken off before its record: a record appended now
                // would take that number before the rollback takes the entry away.
                if (beyond.value() == BeyondCount::brokenOff) {
                    if (Status s = unwrittenAppend(entry->recno, index.path()); !s) return fail(s);
                }
            }
            auto moved = index.step(*entry, +1);
            if (!moved) return fail(moved.status());
            if (!moved.value()) entry.reset();
        }
    }
    return {};
}

Result<bool> WorkArea::orderUsable(const IndexDef& def, std::unique_ptr<NtxIndex>& index) {
    // Under the append lock (invariant 6).
    auto health = index->health();
    if (!health) return health.status().code() == TableErrc::damaged ? Result<bool>(false) : health.status();
    const bool ours = health.value().ours, marked = health.value().marked;
    // Marked: held by a run of the workstation that holds the file lock, to be rebuilt by it;
    // otherwise left so by a crash (invariants 8, 13).
    if (marked && table_->fileLockedByOther()) return true;
    if (ours || marked) {
        // Told of records the header does not count, which the file holds, that no append is
        // writing: a rebuild would drop them. Those on their way are counted when it ends.
        if (ours) {
            if (auto beyond = beyondCount(health.value().covered, *index); !beyond) return beyond.status();
        }
        const std::uint32_t count = table_->count();
        // Trusted up to the highest record it was told about; every record above it must be a
        // new record of another workstation, still locked, whose keys follow when it is
        // written.
        bool trusted = ours && !marked;
        for (std::uint32_t r = health.value().covered + 1; trusted && r <= count; ++r)
            trusted = table_->lockedByOther(r);
        if (trusted) return true;
        // Not to be trusted as it is: rebuilt, unless another program may be updating it
        // (invariant 15); it is then checked key by key, as an index another program wrote last.
        auto othersUpdate = anotherProgramMayUpdate(!ours);
        if (!othersUpdate) return othersUpdate.status();
        if (othersUpdate.value() == OtherUpdater::none) return false;
    }
    // Another program wrote it last: checked against the table key by key, once, and then
    // taken over (it carries this program's checks from then on), or rebuilt and told when
    // anything differs. Neither a workstation of this program (invariant 7) nor another
    // program (invariant 11) changes it meanwhile.
    LatchHold update(&table_->latch(), LockKind::write);
    if (!update.held()) return tableError(TableErrc::ioFailed, table_->path(), "vergrendelen");
    OtherProgramsOut othersOut(*index);
    if (!othersOut.status()) return othersOut.status();
    // A key in the index belongs to a record the header counts, or to an append on its way
    // (a run puts the keys in before its records and count).
    if (Status s = table_->refreshCount(); !s) return s;
    const std::uint32_t savedRecno = recno_;
    const bool savedEof = eof_;
    std::uint32_t covered = table_->count();
    auto difference = foreignDifference(def, *index, covered);
    (void)(savedEof ? positionAtEof() : moveTo(savedRecno));  // difference tells of read trouble
    posKeyKnown_ = false;
    if (!difference) return difference.status();
    if (difference.value().empty()) {
        if (Status s = index->adopt(covered); !s) return s;
        return true;
    }
    // A real difference: rebuilt, unless another program may be updating the index (invariant
    // 15). Left as it is then (without this program's checks, so that the next open checks it
    // again), and told.
    auto othersUpdate = anotherProgramMayUpdate(true);
    if (!othersUpdate) return othersUpdate.status();
    if (othersUpdate.value() != OtherUpdater::none) {
        if (ours || marked) {
            if (Status s = index->disown(); !s) return s;
        }
        noticeLeft(def, difference.value(), othersUpdate.value());
        return true;
    }
    if (Status s = buildOrder(def, index, !table_->exclusive()); !s) return s;
    noticeRebuilt(def, difference.value());
    return true;
}

void WorkArea::adoptSoundOrders() {
    if (table_->exclusive() || table_->readOnly() || table_->refused()) return;
    auto unchecked = [](const IndexHealth& health) { return !health.ours && !health.marked; };
    // As the index last saw its header (a key check or a change reads it): a close reads no
    // header of an index that showed nothing to take over.
    std::vector<Order*> candidates;
    for (auto& order : orders_) {
        if (order->temporary || order->held || order->index->refused()) continue;
        if (unchecked(order->index->knownHealth())) candidates.push_back(order.get());
    }
    if (candidates.empty()) return;
    Database::Call call(db_);  // related tables read once for all the keys compared
    // Invariant 17: no other workstation has the table open, nor another program, and the
    // file lock keeps every change out while the keys are compared (invariant 18).
    auto alone = table_->holdAlone();
    if (!alone || !alone.value()) return;
    // Another program's change moves no change stamp (invariant 11): the records as they are
    // on the disk, and each index's header read again in the hold, so that pages it holds
    // from before another program's change go.
    table_->dropHeldRecords();
    if (table_->refreshCount()) {
        for (Order* order : candidates) {
            auto health = order->index->health();
            if (!health || !unchecked(health.value())) continue;
            std::uint32_t covered = table_->count();
            auto difference = foreignDifference(order->def, *order->index, covered);
            if (difference && difference.value().empty()) (void)order->index->adopt(covered);
        }
    }
    (void)table_->releaseAlone();  // the close lets go of every lock
}

Result<std::string> WorkArea::foreignDifference(const IndexDef& def, NtxIndex& index, std::uint32_t& covered) {
    const std::string otherOrder = "had een andere sorteervolgorde";
    const std::string otherKeys = "bevatte sleutels die niet met de tabel overeenkwamen";
    // Keys in another order inside a page are another order too; other damage is told as
    // what was found (a page outside the file or overlapping another, a broken chain of
    // free pages).
    auto walkFailed = [&](const Status& s) {
        if (s.code() != TableErrc::damaged) return Result<std::string>(s);
        return Result<std::string>(NtxIndex::outOfOrder(s) ? otherOrder : "was beschadigd (" + s.message().logText() + ")");
    };
    if (Status s = index.checkPages(); !s) return walkFailed(s);
    const std::uint32_t count = table_->count();
    const std::size_t length = static_cast<std::size_t>(def.keyLength);
    // Every entry, in the index's order: after the one before it in this program's order, a
    // record of the table met only once, whose key is the entry's key. A record another
    // program or workstation holds locked may be on its way: written, its keys still to come
    // (the other xBase programs write a changed record first, then its keys, under its lock).
    std::vector<bool> met(std::size_t{count} + 1, false);
    // A record held in memory may be older than another program's change, which moves no
    // change stamp (invariant 11): before a key is called wrong, its record is read afresh.
    auto readAfresh = [&](std::uint32_t recno) {
        Status s = table_->read(recno, record_, true);
        recordLoaded_ = s.ok();
        return s;
    };
    auto head = index.first();
    if (!head) return walkFailed(head.status());
    IndexEntry at, previous;
    bool more = head.value().has_value();
    if (more) at = std::move(*head.value());
    for (bool first = true; more; first = false) {
        if (!first) {
            const int c = std::memcmp(previous.key.data(), at.key.data(), length);
            if (c > 0 || (c == 0 && index.equalKeysByRecord() && previous.recno >= at.recno)) return otherOrder;
            if (c == 0 && def.unique) return otherKeys;
        }
        if (at.recno > count) {
            // A record the file holds past the header's count that no append is writing is
            // the table's fault, not the index's: a rebuild would drop it. One on its way, or
            // counted since the walk began, is left for a later open (`covered` stays below).
            auto beyond = beyondCount(at.recno, index, &at);
            if (!beyond) return beyond.status();
            if (beyond.value() == BeyondCount::notInFile) return otherKeys;
        } else {
            if (met[at.recno]) return otherKeys;
            met[at.recno] = true;
            if (Status s = moveTo(at.recno); !s) return s;
            if (Status s = ensureRecord(); !s) return s;
            if (keyOf(def) != at.key && !table_->lockedByOther(at.recno)) {
                if (Status s = readAfresh(at.recno); !s) return s;
                if (keyOf(def) != at.key) return otherKeys;
            }
        }
        previous.key.assign(at.key);
        previous.recno = at.recno;
        auto moved = index.step(at, +1);
        if (!moved) return walkFailed(moved.status());
        more = moved.value();
    }
    // Every record is in it; a unique index may hold its key under another record, and a
    // record another workstation holds locked may be its append whose keys are still to come
    // (invariant 6: the index is then told of the records below it only), or a change whose
    // new keys are still to come.
    for (std::uint32_t r = 1; r <= count; ++r) {
        if (met[r]) continue;
        if (table_->lockedByOther(r)) {
            covered = std::min(covered, r - 1);
            continue;
        }
        if (!def.unique) return otherKeys;
        if (Status s = moveTo(r); !s) return s;
        if (Status s = readAfresh(r); !s) return s;
        auto held = index.holds({keyOf(def), r});
        if (!held) return walkFailed(held.status());
        if (!held.value()) return otherKeys;
    }
    return std::string();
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
    std::string otherDefinition;
    if (!temporary && io.exists(def.fileName)) {
        auto opened = NtxIndex::open(io, def.fileName, shared ? &table_->latch() : nullptr);
        if (opened) {
            index = std::move(opened.value());
            // A header that does not match the definition (key, length, unique; a descending
            // order or a FOR condition of another tool) is rebuilt to the definition, and told.
            otherDefinition = definitionDifference(index->shape(), shapeOf(def));
            if (otherDefinition.empty()) {
                auto checked = orderUsable(def, index);
                if (!checked) return fail(checked.status());
                usable = checked.value();
            }
        } else if (opened.status().code() != TableErrc::damaged) {
            return fail(opened.status());
        }
    }
    if (!usable) {
        if (Status s = buildOrder(def, index, shared); !s) return fail(s);
        if (!otherDefinition.empty())
            noticeRebuilt(def, "had een andere definitie (" + otherDefinition + ")");
    }
    auto order = std::make_unique<Order>();
    order->def = def;
    order->index = std::move(index);
    order->temporary = temporary;
    order->name = lastingKey(def.keyText);
    // The key fields as places in the record; a name the table lacks leaves them unknown.
    order->keyFieldsKnown = !def.keyFields.empty();
    for (const std::string& field : def.keyFields) {
        const int at = scanFields(field);
        if (at < 0) {
            order->keyFieldsKnown = false;
            order->keySpans.clear();
            break;
        }
        order->keySpans.emplace_back(static_cast<std::size_t>(table_->fieldOffset(at)),
                                     static_cast<std::size_t>(table_->fields()[static_cast<std::size_t>(at)].length));
    }
    order->keyInCapitals = order->keyFieldsKnown && def.keyFields.size() == 1 &&
                           Upper(def.keyText) == "UPPER(" + Upper(def.keyFields.front()) + ")";
    orders_.push_back(std::move(order));
    return {};
}

Status WorkArea::closeOrders() {
    Status outcome;
    for (auto& order : orders_) {
        // A held order keeps its mark: it was not rebuilt (invariant 13).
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
    refusedOrder_ = {};
    posKeyKnown_ = false;
    keysKnown_ = false;
    return outcome;
}

Status WorkArea::setOrderList(const std::vector<IndexDef>& indexes) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    Database::Call call(db_);
    if (Status s = flush(); !s) return s;
    if (Status s = closeOrders(); !s) return fail(s);
    for (const IndexDef& def : indexes) {
        if (Status s = openOrder(def, false); !s) return s;
        if (order_ == 0) order_ = 1;
    }
    return {};
}

Result<OrderName> WorkArea::addOrder(const IndexDef& index, bool temporary) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    Database::Call call(db_);
    if (Status s = flush(); !s) return s;
    if (Status s = openOrder(index, temporary); !s) return s;
    if (orders_.size() == 1) order_ = 1;  // the first order of an empty list leads
    return OrderName{orders_.back()->name, orderCount()};
}

Status WorkArea::clearOrders() {
    if (!table_) return {};
    if (Status s = flush(); !s) return s;
    if (Status s = closeOrders(); !s) return fail(s);
    return {};
}

Status WorkArea::setOrderAt(int place) {
    if (place < 0 || place > static_cast<int>(orders_.size()))
        return fail(tableError(TableErrc::noSuchOrder, caption(), "volgorde " + std::to_string(place)));
    order_ = place;
    posKeyKnown_ = false;
    refusedOrder_ = {};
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
    Database::Call call(db_);
    if (Status s = flush(); !s) return s;
    AppendLock appendLock(*table_);
    if (!appendLock.status()) return fail(appendLock.status());
    if (Status s = table_->refreshCount(); !s) return fail(s);
    std::vector<OrderBuild> builds;
    for (auto& order : orders_) builds.push_back({&order->def, &order->index, !table_->exclusive() && !order->temporary});
    std::size_t built = 0;
    const Status s = builds.empty() ? Status() : buildOrders(builds, built);
    for (std::size_t k = 0; k < built; ++k) orders_[k]->held = false;
    posKeyKnown_ = false;
    return s ? s : fail(s);
}

Status WorkArea::holdOrdersAt(const std::vector<int>& orders) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (!table_->fileLocked()) return fail(tableError(TableErrc::notLocked, table_->path(), "hele bestand"));
    for (int n : orders) {
        if (n < 1 || n > static_cast<int>(orders_.size()))
            return fail(tableError(TableErrc::noSuchOrder, caption(), "volgorde " + std::to_string(n)));
        if (n == order_)
            return fail(tableError(TableErrc::badStructure, table_->path(),
                                   "volgorde " + std::to_string(n) + " bepaalt de volgorde"));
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
    // Every held order in one pass over the records.
    std::vector<Order*> held;
    std::vector<OrderBuild> builds;
    for (auto& order : orders_) {
        if (!order->held) continue;
        held.push_back(order.get());
        builds.push_back({&order->def, &order->index, !table_->exclusive() && !order->temporary});
    }
    std::size_t built = 0;
    const Status s = builds.empty() ? Status() : buildOrders(builds, built);
    for (std::size_t k = 0; k < built; ++k) held[k]->held = false;
    if (!s) return fail(s);
    keysKnown_ = false;
    posKeyKnown_ = false;
    return outcome;
}

}  // namespace zandor
