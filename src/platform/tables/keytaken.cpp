// "Is this key taken?": the one look that keeps a code from being given twice. It asks the
// index where the index can be trusted, and reads the table where it cannot.
#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/tables/dbffile.hpp"
#include "platform/tables/ntxindex.hpp"
#include "platform/tables/order.hpp"

namespace zandor {

namespace {

bool keyStartsWith(const std::string& key, std::string_view prefix) {
    return key.size() >= prefix.size() && std::memcmp(key.data(), prefix.data(), prefix.size()) == 0;
}

}  // namespace

KeyTaken WorkArea::keyTaken(OrderName name, std::string_view key, std::uint32_t except) {
    if (!table_) return KeyTaken::notKnown(tableError(TableErrc::notOpen, {}, "alias " + alias_));
    KeyTaken answer = lookForKey(name, key, except);
    // Why it could not be told names this table, unless it named another.
    if (answer.unknown()) return KeyTaken::notKnown(answer.why().ofTable(table_->path(), caption_));
    return answer;
}

KeyTaken WorkArea::lookForKey(OrderName name, std::string_view key, std::uint32_t except) {
    // Record order has no key to look in: as much a fault of the program as an order the open
    // lacks.
    const int n = name.isRecordOrder() ? -1 : orderNumber(name);
    if (n < 1) {
        const std::string which = name.key.empty() ? "volgorde " + std::to_string(name.place)
                                                   : "volgorde op " + std::string(name.key);
        return KeyTaken::notKnown(tableError(TableErrc::noSuchOrder, fileName(), "geen " + which));
    }
    Database::Call call(db_);
    if (Status s = flush(); !s) return KeyTaken::notKnown(s);
    if (!table_->exclusive()) {
        // Invariant 11: what other workstations wrote is seen, the indexes told of it.
        if (checkedInCall_ != db_.outerCall()) {
            table_->recheck();
            checkedInCall_ = db_.outerCall();
        }
        if (Status s = table_->check(); !s) return KeyTaken::notKnown(s);
    }
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const Result<bool> asked = indexMayBeAsked(i);
    if (!asked) return KeyTaken::notKnown(asked.status());
    if (asked.value()) {
        IndexAnswer answer = IndexAnswer::sure;
        KeyTaken taken = keyInIndex(i, key, except, false, answer);
        if (answer == IndexAnswer::lookAgain) {
            // The entry may have been read before a change that has ended since: the header
            // read again tells the index of it.
            table_->recheck();
            if (Status s = table_->check(); !s) return KeyTaken::notKnown(s);
            taken = keyInIndex(i, key, except, true, answer);
        }
        if (answer == IndexAnswer::sure) return taken;
    }
    return keyInTable(i, key, except);
}

Result<bool> WorkArea::indexMayBeAsked(std::size_t i) {
    Order& order = *orders_[i];
    // Left out of the writes of this area's run: its keys are those from before the run.
    if (order.held) return false;
    // No other workstation or program writes a private index, and one known to be wrong is
    // rebuilt when it is opened.
    if (table_->exclusive() || order.temporary) return true;
    // Without this program's checks in its header the index may miss keys or hold old ones:
    // left as it was by a workstation that found it wrong while another program had the
    // table open (WorkArea::noticeLeft), or changed by another program since it was checked.
    // Marked, it is held by a run of another workstation or was left so by a crash.
    auto health = order.index->health();
    if (!health) return health.status().code() == TableErrc::damaged ? Result<bool>(false) : health.status();
    return health.value().ours && !health.value().marked;
}

KeyTaken WorkArea::keyInIndex(std::size_t i, std::string_view key, std::uint32_t except, bool again,
                              IndexAnswer& answer) {
    answer = IndexAnswer::sure;
    Order& order = *orders_[i];
    const std::string_view prefix = key.substr(0, std::min(key.size(), static_cast<std::size_t>(order.def.keyLength)));
    auto first = order.index->lowerBound(prefix);
    if (!first) return KeyTaken::notKnown(first.status());
    std::optional<IndexEntry> at = std::move(first.value());
    while (at && keyStartsWith(at->key, prefix)) {
        bool holds = at->recno != except;
        if (holds) {
            auto past = pastEnd(at->recno);
            if (!past) return KeyTaken::notKnown(past.status());
            if (past.value()) {
                auto beyond = beyondCount(at->recno, *order.index, &*at);
                if (!beyond) return KeyTaken::notKnown(beyond.status());
                if (beyond.value() == BeyondCount::notInFile) return KeyTaken::notKnown(misnamedEntry(order, *at));
                // An append on its way, or one a run broke off, holds no key of the table
                // yet, as the table read record by record would say; the save that stores one
                // looks again under its lock.
                holds = beyond.value() == BeyondCount::counted;
            }
            if (holds) {
                // The key is taken by the record only where the record holds it.
                auto record = keyOfRecord(order, at->recno, again);
                if (!record) return KeyTaken::notKnown(record.status());
                if (!keyStartsWith(record.value().key, prefix)) {
                    // Being changed by another workstation or program (its keys follow under
                    // its lock), it holds no key yet, as the table read record by record would
                    // say; otherwise looked at again before the entry is called damaged.
                    if (!table_->lockedByOther(at->recno)) {
                        if (again) return KeyTaken::notKnown(misnamedEntry(order, *at, record.value().key));
                        answer = IndexAnswer::lookAgain;
                        return KeyTaken::free();
                    }
                    holds = false;
                }
                if (holds && db_.deletedHidden()) holds = !record.value().deleted;
            }
            if (holds) return KeyTaken::by(at->recno);
        }
        // A unique index keeps one record of a key: another may hold it outside the index.
        if (order.def.unique) {
            answer = IndexAnswer::readTheTable;
            return KeyTaken::free();
        }
        auto moved = order.index->step(*at, +1);
        if (!moved) return KeyTaken::notKnown(moved.status());
        if (!moved.value()) break;
    }
    return KeyTaken::free();
}

Status WorkArea::loadForKeys(std::uint32_t recno, bool follow) {
    if (follow) {
        Status s = moveTo(recno);
        return s ? ensureRecord() : s;
    }
    Status s = table_->read(recno, record_);  // in record order: a block at a time
    recno_ = recno;
    eof_ = false;
    recordLoaded_ = s.ok();
    return s;
}

KeyTaken WorkArea::keyInTable(std::size_t i, std::string_view key, std::uint32_t except) {
    const IndexDef& def = orders_[i]->def;
    const std::string_view prefix = key.substr(0, std::min(key.size(), static_cast<std::size_t>(def.keyLength)));
    const std::uint32_t savedRecno = recno_;
    const bool savedEof = eof_, savedBof = bof_;
    // A key that reads related tables needs them on the record, as a rebuild does.
    const bool follow = !relations_.empty();
    // Another program's change moves no change stamp (invariant 11): the records as they
    // are on the disk.
    if (!table_->exclusive()) table_->dropHeldRecords();
    KeyTaken answer = KeyTaken::free();
    for (std::uint32_t r = 1; r <= table_->count(); ++r) {
        if (r == except) continue;
        if (Status read = loadForKeys(r, follow); !read) {
            answer = KeyTaken::notKnown(std::move(read));
            break;
        }
        if (db_.deletedHidden() && record_[0] == '*') continue;
        if (keyStartsWith(keyOf(def), prefix)) {
            answer = KeyTaken::by(r);
            break;
        }
    }
    // Back where the area was; its record is read again when a field of it is asked for.
    const Status back = savedEof ? positionAtEof() : moveTo(savedRecno);
    bof_ = savedBof;
    posKeyKnown_ = false;
    if (!answer.unknown() && !back.ok()) return KeyTaken::notKnown(back);
    return answer;
}

}  // namespace zandor
