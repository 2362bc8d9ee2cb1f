// Moving through a work area: top, bottom, goto, skip, seek, locate and eval. Every move
// writes the pending changes first, repositions the related children, and skips the records
// the deleted switch and the filter hide (goto excepted).
#include <algorithm>
#include <cstring>

#include "platform/tables/dbffile.hpp"
#include "platform/tables/ntxindex.hpp"
#include "platform/tables/order.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

Result<std::uint32_t> WorkArea::recordsInFile() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    auto inFile = table_->recordsBySize();
    if (!inFile) return fail(inFile.status());
    return inFile;
}

std::uint32_t WorkArea::lastRec() const {
    if (!table_) return 0;
    if (Status s = table_->refreshCount(); !s) lastError_ = s;  // other workstations append
    std::uint32_t count = table_->count();
    if (appended_ && recno_ > count) count = recno_;
    return count;
}

std::uint32_t WorkArea::recNo() const {
    if (!table_) return 0;
    return eof_ ? lastRec() + 1 : recno_;
}

Status WorkArea::refreshCount() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    // Checked here first: every step of a walk passes this way.
    if (dirty_) {
        if (Status s = flush(); !s) return s;
    }
    if (!table_->exclusive()) {
        // Invariant 11: the header is read again before anything held in memory is used, at
        // once when a shared index leads the walk (its pages are held), else when a record
        // is; once in an engine call.
        if (checkedInCall_ != db_.outerCall()) {
            table_->recheck();
            checkedInCall_ = db_.outerCall();
        }
        const Order* order = controlling();
        if (order && !order->temporary) {
            if (Status s = table_->check(); !s) return fail(s);
        }
    }
    if (!lastError_.ok()) lastError_ = {};
    return {};
}

Result<bool> WorkArea::pastEnd(std::uint32_t recno) {
    if (recno >= 1 && recno <= table_->count()) return false;
    if (recno < 1) return true;
    // Beyond the count last read: another workstation may have appended since.
    if (Status s = table_->refreshCount(); !s) return s;
    return recno > table_->count();
}

Status WorkArea::moveTo(std::uint32_t recno) {
    // The record itself is read when a field of it is asked for.
    auto past = pastEnd(recno);
    if (!past || past.value()) {
        Status atEnd = positionAtEof();
        return past ? atEnd : fail(past.status());
    }
    return placeAt(recno);
}

Status WorkArea::placeAt(std::uint32_t recno) {
    recno_ = recno;
    eof_ = false;
    recordLoaded_ = false;
    posKeyKnown_ = false;
    if (Status s = followRelations(); !s) return fail(s);
    return {};
}

Status WorkArea::positionAtEof() {
    record_ = table_->blankRecord();
    recordLoaded_ = true;
    recno_ = table_->count() + 1;
    eof_ = true;
    posKeyKnown_ = false;
    if (Status s = followRelations(); !s) return fail(s);
    return {};
}

void WorkArea::endAfterFailure() {
    if (Status s = positionAtEof(); !s) return;  // the failure in hand is the one reported
}

Result<bool> WorkArea::deletedMark() const {
    // An exclusive table knows the marks without reading the record, for walks and seeks.
    if (!recordLoaded_ && table_->exclusive()) return table_->deletedMark(recno_);
    if (Status s = ensureRecord(); !s) return s;
    return record_[0] == '*';
}

Result<bool> WorkArea::visible() const {
    if (db_.deletedHidden()) {
        auto mark = deletedMark();
        if (!mark || mark.value()) return mark ? Result<bool>(false) : mark;
    }
    if (filter_.predicate) {
        if (Status s = ensureRecord(); !s) return s;
        if (!filter_.predicate(*this)) return false;
    }
    return true;
}

IndexEntry WorkArea::currentEntry() const {
    const Order* order = controlling();
    return IndexEntry{posKeyKnown_ ? posKey_ : keyOf(order->def), recno_};
}

Status WorkArea::land(std::optional<IndexEntry>& entry, std::uint32_t recno, int direction, bool& landed, Landing walking) {
    landed = false;
    Order* order = controlling();
    for (;;) {
        // An entry of an append on its way, or of one a run broke off, is not yet a record of
        // the table: passed over.
        bool onItsWay = false;
        if (order) {
            if (!entry) return {};
            auto past = pastEnd(entry->recno);
            if (!past) return fail(past.status());
            if (past.value()) {
                // Past the header's count: an append on its way, or one just ended, or one of
                // a run broken off; or else a record the file holds all the same (the header
                // counts too few, countBehind) or does not hold.
                auto beyond = beyondCount(entry->recno, *order->index, &*entry);
                if (!beyond) return fail(beyond.status());
                if (beyond.value() == BeyondCount::notInFile)
                    return fail(misnamedEntry(*order, *entry));
                onItsWay = beyond.value() == BeyondCount::onItsWay || beyond.value() == BeyondCount::brokenOff;
            }
            if (!onItsWay) {
                if (Status s = placeAt(entry->recno); !s) return s;
            }
        } else {
            auto past = pastEnd(recno);
            if (!past) return fail(past.status());
            if (past.value()) return {};
            if (Status s = placeAt(recno); !s) return s;
        }
        auto shown = onItsWay ? Result<bool>(false) : visible();
        if (!shown) return fail(shown.status());
        if (shown.value() && order && walking == Landing::walk && order->keyFieldsKnown && !order->temporary) {
            shown = underItsOwnKey(*order, *entry);
            if (!shown) return fail(shown.status());
        }
        if (shown.value()) {
            if (order) {
                posKey_ = std::move(entry->key);
                posKeyKnown_ = true;
            }
            landed = true;
            return {};
        }
        if (order) {
            auto moved = order->index->step(*entry, direction);
            if (!moved) return fail(moved.status());
            if (!moved.value()) entry.reset();
        } else {
            recno = direction > 0 ? recno + 1 : recno - 1;
        }
    }
}

namespace {

// Whether the key fields of `record`, one after the other, spell `key` as an index holds it
// (cut or padded with spaces to its length): so for most keys, which are their fields as they
// stand or one field in capitals, without making the key. False says nothing; the key made
// says it.
bool fieldsSpell(std::string_view record, const std::vector<std::pair<std::size_t, std::size_t>>& spans,
                 bool inCapitals, std::string_view key) {
    std::size_t at = 0;
    for (const auto& [offset, length] : spans) {
        if (at == key.size()) break;
        const std::size_t n = std::min(length, key.size() - at);
        if (offset + n > record.size()) return false;
        const std::string_view field = record.substr(offset, n);
        if (inCapitals) {
            for (std::size_t i = 0; i < n; ++i)
                if (UpperChar(field[i]) != key[at + i]) return false;
        } else if (field != key.substr(at, n)) {
            return false;
        }
        at += n;
    }
    return key.find_first_not_of(' ', at) == std::string_view::npos;
}

}  // namespace

Result<bool> WorkArea::underItsOwnKey(Order& order, const IndexEntry& entry) {
    const auto holds = [&] { return keyOf(order.def) == entry.key; };
    if (Status s = ensureRecord(); !s) return s;
    if (fieldsSpell(record_, order.keySpans, order.keyInCapitals, entry.key) || holds()) return true;
    // Another program writes a changed record first and its keys after, under its lock: the
    // walk meets the record under its new key once the keys follow.
    if (table_->lockedByOther(recno_)) return false;
    // Read afresh, with the header: a change that ended since this walk read the page.
    table_->recheck();
    if (Status s = table_->check(); !s) return s;
    if (Status s = table_->read(recno_, record_, true); !s) {
        recordLoaded_ = false;
        return s;
    }
    if (holds()) return true;
    if (table_->lockedByOther(recno_)) return false;
    auto still = order.index->holds(entry);
    if (!still) return still.status();
    if (!still.value()) return false;  // taken away meanwhile: the record has its own entry
    // Nobody changes it, and the entry is still there: the index names it wrongly.
    return misnamedEntry(order, entry, keyOf(order.def));
}

Status WorkArea::toEnd(int direction) {
    Database::Call call(db_);
    if (Status s = refreshCount(); !s) return s;
    std::optional<IndexEntry> entry;
    if (const Order* order = controlling()) {
        auto end = direction > 0 ? order->index->first() : order->index->last();
        if (!end) return fail(end.status());
        entry = std::move(end.value());
    } else if (direction < 0) {
        if (Status s = table_->check(); !s) return fail(s);  // the last record: the latest count
    }
    bool landed = false;
    Status s = land(entry, direction > 0 ? 1 : table_->count(), direction, landed, Landing::walk);
    if (!landed) {
        if (Status atEnd = positionAtEof(); s.ok()) s = atEnd;
    }
    bof_ = eof_;
    return s;
}

Status WorkArea::goTop() { return toEnd(+1); }
Status WorkArea::goBottom() { return toEnd(-1); }

Status WorkArea::goTo(std::uint32_t recno) {
    Database::Call call(db_);
    if (Status s = refreshCount(); !s) return s;
    bof_ = false;
    return moveTo(recno);
}

void WorkArea::goToOrEnd(std::uint32_t recno) {
    if (Status s = goTo(recno); !s.ok()) return;  // end of file, and lastError() says why
}

Status WorkArea::step(int direction, bool& landed) {
    std::optional<IndexEntry> entry;
    if (const Order* order = controlling()) {
        // The current entry's key buffer travels to the next entry and comes back on landing.
        if (posKeyKnown_) {
            entry.emplace(IndexEntry{std::move(posKey_), recno_});
        } else {
            entry.emplace(currentEntry());
        }
        posKeyKnown_ = false;
        auto moved = order->index->step(*entry, direction);
        if (!moved) return fail(moved.status());
        if (!moved.value()) entry.reset();
    }
    return land(entry, direction > 0 ? recno_ + 1 : recno_ - 1, direction, landed, Landing::walk);
}

Status WorkArea::skip(long n) {
    Database::Call call(db_);
    const auto walk = [&]() -> Status {
        if (Status s = refreshCount(); !s) return s;
        if (n == 0) return refreshCurrent();
        bof_ = false;
        for (long done = 0; done < (n > 0 ? n : -n); ++done) {
            bool landed = false;
            if (n > 0) {
                if (eof_) break;
                if (Status s = step(+1, landed); !s) return s;
                if (!landed) {
                    if (Status s = positionAtEof(); !s) return s;
                    break;
                }
            } else {
                if (eof_) {
                    if (Status s = toEnd(-1); !s) return s;  // from the end: the last shown record
                    if (eof_) break;
                    continue;
                }
                if (Status s = step(-1, landed); !s) return s;
                if (!landed) {
                    // Before the first shown record: stay on it, with BOF set.
                    if (Status s = toEnd(+1); !s) return s;
                    bof_ = true;
                    break;
                }
            }
        }
        return {};
    };
    // A walk that cannot read on ends at end of file, so that a loop that stops there ends
    // even where it does not look at the result; lastError() keeps the cause.
    Status s = walk();
    if (!s && table_) {
        endAfterFailure();
        lastError_ = s;
    }
    return s;
}

bool WorkArea::seek(std::string_view key) {
    // A seek in an order whose key the record's own fields make takes the record it lands on
    // only where the record holds the key sought (reachOwnKey): an index entry naming another
    // key's record, or one past the file, is the index's damage, so that nothing shows or
    // writes one record as another's. A temporary order, whose key may read other tables, is
    // this workstation's own, built from the records a moment ago: its entry lands as it is.
    const Order* order = controlling();
    if (!order || !order->keyFieldsKnown || !refusedOrder_.ok()) return seekEntry(key);
    const std::string_view sought = key.substr(0, std::min(key.size(), static_cast<std::size_t>(order->def.keyLength)));
    const Result<bool> found = reachOwnKey(std::string(sought), +1, [&] { return trySeekEntry(key); });
    return found.ok() && found.value();
}

bool WorkArea::seekEntry(std::string_view key) {
    Database::Call call(db_);
    found_ = false;
    if (table_ && !refusedOrder_.ok()) {
        // Not in the order it was asked for: a key found in the one it kept could be another
        // record's (a code taken that is free, or the other way round).
        endAfterFailure();
        lastError_ = refusedOrder_;
        return false;
    }
    if (!refreshCount()) return false;
    bof_ = false;
    const Order* order = controlling();
    if (!order) {
        const double recno = Val(key);
        if (!moveTo(recno >= 1 && recno <= 4e9 ? static_cast<std::uint32_t>(recno) : 0)) return false;
        found_ = !eof_;
        return found_;
    }
    // Soft seek is off; only the length of the key given is compared.
    const std::string_view prefix = key.substr(0, static_cast<std::size_t>(order->def.keyLength));
    auto entry = order->index->lowerBound(prefix);
    if (!entry) {
        endAfterFailure();
        lastError_ = entry.status();
        return false;
    }
    std::optional<IndexEntry> candidate = std::move(entry.value());
    auto matches = [&](const std::string& k) { return std::memcmp(k.data(), prefix.data(), prefix.size()) == 0; };
    bool landed = false;
    // The matching keys lie together: the first shown record from the first match decides.
    if (candidate && matches(candidate->key) && land(candidate, 0, +1, landed, Landing::seek))
        found_ = landed && matches(posKey_);
    if (!found_) {
        if (Status s = positionAtEof(); !s) lastError_ = s;
    }
    return found_;
}

Result<bool> WorkArea::trySeekEntry(std::string_view key) {
    // seekEntry() clears lastError() when it starts and sets it on every failure.
    if (seekEntry(key)) return true;
    if (!lastError_.ok()) return lastError_;
    return false;
}

Result<bool> WorkArea::trySeek(std::string_view key) {
    // seek() clears lastError() when it starts and sets it on every failure.
    if (seek(key)) return true;
    if (!lastError_.ok()) return lastError_;
    return false;
}

Result<bool> WorkArea::trySeekIn(OrderName order, std::string_view key) {
    if (Status s = setOrder(order); !s) return s;
    return trySeek(key);
}

Result<bool> WorkArea::trySeekCode(std::string_view key) {
    const Order* order = controlling();
    // A record number: the record is that number's. An order of the record's own fields: the
    // seek itself takes the record only where it holds the key.
    if (!order || order->keyFieldsKnown) return trySeek(key);
    const std::string sought(key.substr(0, std::min(key.size(), static_cast<std::size_t>(order->def.keyLength))));
    return reachOwnKey(sought, +1, [&] { return trySeekEntry(key); });
}

Result<bool> WorkArea::trySeekCodeIn(OrderName order, std::string_view key) {
    if (Status s = setOrder(order); !s) return s;
    return trySeekCode(key);
}

Status WorkArea::goBottomCode() {
    if (!controlling()) return goBottom();
    const Result<bool> last = reachOwnKey({}, -1, [&]() -> Result<bool> {
        if (Status s = goBottom(); !s) return s;
        return !eof_;
    });
    return last.ok() ? Status() : last.status();
}

Result<WorkArea::Holding> WorkArea::holdingHere(std::string_view key) {
    const Order& order = *controlling();
    auto holds = [&] { return keyOf(order.def).starts_with(key); };
    if (Status s = ensureRecord(); !s) return s;
    if (holds()) return Holding::itsKey;
    // Another program writes a changed record first and its keys after, under its lock.
    if (table_->lockedByOther(recno_)) return Holding::beingChanged;
    // A record held in memory may be older than another program's change, which moves no
    // change stamp (invariant 11): read afresh before it is called another key's.
    if (Status s = table_->read(recno_, record_, true); !s) {
        recordLoaded_ = false;
        return s;
    }
    if (!relations_.empty()) {
        if (Status s = followRelations(); !s) return s;
    }
    if (holds()) return Holding::itsKey;
    return table_->lockedByOther(recno_) ? Holding::beingChanged : Holding::anotherKey;
}

Result<bool> WorkArea::reachOwnKey(const std::string& sought, int direction, const std::function<Result<bool>()>& reach) {
    // No more than two looks: the second, after the header was read again, sees a change that
    // ended since the first read the entry.
    for (int look = 1;; ++look) {
        Result<bool> at = reach();
        Holding holding = Holding::itsKey;
        while (at.ok() && at.value()) {
            const std::string key = sought.empty() ? posKey_ : sought;
            const Result<Holding> here = holdingHere(key);
            if (!here) {
                endAfterFailure();
                found_ = false;
                return fail(here.status());
            }
            holding = here.value();
            if (holding != Holding::beingChanged) break;
            at = passOver(sought, direction);
        }
        if (!at.ok() || !at.value() || holding == Holding::itsKey) return at;
        if (look == 2) {
            // Nobody changes it, and the entry is still there: the index names it wrongly.
            Order& order = *controlling();
            const IndexEntry entry{posKey_, recno_};
            const std::string held = keyOf(order.def);
            endAfterFailure();
            found_ = false;
            return fail(misnamedEntry(order, entry, held));
        }
        table_->recheck();  // the next look reads the header, and the index where it changed
    }
}

Result<bool> WorkArea::passOver(const std::string& sought, int direction) {
    Database::Call call(db_);
    bool landed = false;
    Status s = refreshCount();
    if (s) s = step(direction, landed);
    if (!s) {
        endAfterFailure();
        found_ = false;
        return fail(s);
    }
    found_ = landed && std::string_view(posKey_).starts_with(sought);
    if (!found_) {
        if (Status atEnd = positionAtEof(); !atEnd) return atEnd;
    }
    return found_;
}

Status WorkArea::search(bool fromNext) {
    found_ = false;
    if (fromNext) {
        if (Status s = skip(1); !s) return s;
    }
    while (!eof_) {
        if (Status s = ensureRecord(); !s) return s;  // the conditions read it
        if (locateWhile_ && !locateWhile_(*this)) return {};
        if (!locateFor_ || locateFor_(*this)) {
            found_ = true;
            return {};
        }
        if (Status s = skip(1); !s) return s;
    }
    return {};
}

bool WorkArea::locate(const std::function<bool(const WorkArea&)>& forCond,
                      const std::function<bool(const WorkArea&)>& whileCond) {
    locateFor_ = forCond;
    locateWhile_ = whileCond;
    if (!table_) return found_ = false;
    // With a while condition the search starts at the current record, else at the top.
    if (!whileCond) {
        if (!goTop()) return found_ = false;
    }
    if (Status s = search(false); !s) lastError_ = s;  // found() is false
    return found_;
}

bool WorkArea::continueLocate() {
    if (!table_) return found_ = false;
    if (Status s = search(true); !s) lastError_ = s;  // found() is false
    return found_;
}

Status WorkArea::eval(const std::function<Status(WorkArea&)>& action,
                      const std::function<bool(const WorkArea&)>& forCond,
                      const std::function<bool(const WorkArea&)>& whileCond, bool fromTop) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (fromTop) {
        if (Status s = goTop(); !s) return s;
    }
    while (!eof_) {
        if (Status s = ensureRecord(); !s) return s;  // the conditions and the action read it
        if (whileCond && !whileCond(*this)) break;
        if (!forCond || forCond(*this)) {
            if (Status s = action(*this); !s) return s;
        }
        if (Status s = skip(1); !s) return s;
    }
    return {};
}

}  // namespace zandor
