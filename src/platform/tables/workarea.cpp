// A work area: opening and closing, reading and writing fields of the current record,
// appending, committing and locking.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "platform/tables/dbffile.hpp"
#include "platform/tables/fieldcodec.hpp"
#include "platform/tables/ntxindex.hpp"
#include "platform/tables/order.hpp"
#include "platform/tables/runjournal.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

WorkArea::WorkArea(Database& db, int number) : db_(db), number_(number) {}

WorkArea::~WorkArea() { (void)close(); }  // a failed flush is in lastError(); a destructor has no one to tell

bool WorkArea::used() const { return table_ != nullptr; }
bool WorkArea::exclusive() const { return table_ && table_->exclusive(); }

const std::string& WorkArea::fileName() const {
    static const std::string none;
    return table_ ? table_->path() : none;
}

const std::string& WorkArea::caption() const { return caption_.empty() || !table_ ? fileName() : caption_; }

Status WorkArea::fail(Status status) const {
    // The failure names the table it came from, unless it named one already.
    lastError_ = table_ ? status.ofTable(table_->path(), caption_) : std::move(status);
    return lastError_;
}

namespace {
Status notOpenError(const std::string& alias) {
    return tableError(TableErrc::notOpen, {}, alias.empty() ? std::string() : "alias " + alias);
}
}  // namespace

// ---- opening and closing ----

Status WorkArea::open(const std::string& path, std::string alias, const OpenOptions& options) {
    if (Status s = close(); !s) return s;
    auto file = DbfFile::open(db_.io(), path, options, db_.clock());
    if (!file) return fail(file.status().ofTable(path, options.caption));
    table_ = std::move(file.value());
    static std::atomic<std::uint64_t> openings{0};
    opening_ = ++openings;
    if (RunJournal* run = db_.runJournal(); run && run->covers(path)) run->attach(*table_);
    alias_ = std::move(alias);
    caption_ = options.caption;
    lastError_ = {};
    (void)positionAtEof();  // a table just opened has no relations
    bof_ = true;
    return goTop();
}

Status WorkArea::close() {
    if (!table_) return {};
    Status outcome;
    if (RunJournal* run = table_->journal()) {
        // Closed during a run: what it changed on the disk before the commit (J6), with its
        // count (J10).
        outcome = flush();
        if (outcome.ok() && run->touched(*table_)) outcome = commit(true);
        if (outcome.ok()) outcome = table_->writeOwedCount();
        run->detach(*table_, outcome);
        table_->setJournal(nullptr);
    } else {
        outcome = flush();
        if (Status s = table_->flushWrites(); outcome.ok() && !s.ok()) outcome = s;
        if (outcome.ok()) adoptSoundOrders();
    }
    if (Status s = closeOrders(); outcome.ok() && !s.ok()) outcome = s;
    table_.reset();  // releases the table's locks (the file is closed)
    fieldSlots_ = {};  // the next table has fields of its own
    relations_.clear();
    filter_ = {};
    alias_.clear();
    record_.clear();
    recordLoaded_ = false;
    recno_ = 0;
    eof_ = bof_ = true;
    found_ = false;
    dirty_ = appended_ = keysPending_ = keysKnown_ = posKeyKnown_ = false;
    locateFor_ = {};
    locateWhile_ = {};
    return outcome;
}

// ---- structure ----

int WorkArea::fieldCount() const { return table_ ? static_cast<int>(table_->fields().size()) : 0; }

namespace {
// The slots where fieldIndex looks for a name: its own and the three after it.
constexpr std::size_t kFieldSlotProbes = 4;

// The characters of a name of at most sixteen as two numbers, its first and its last eight
// (four, two, one for a shorter name; overlapping where it has fewer than twice as many), so
// that two names of one length are alike exactly when their numbers are: a comparison without
// a call. False for a longer name.
bool nameWords(std::string_view name, std::uint64_t& first, std::uint64_t& last) {
    const char* at = name.data();
    const std::size_t size = name.size();
    auto load = [](const char* from, auto word) {
        std::memcpy(&word, from, sizeof word);
        return static_cast<std::uint64_t>(word);
    };
    if (size > 16) return false;
    if (size >= 8) {
        first = load(at, std::uint64_t{});
        last = load(at + size - 8, std::uint64_t{});
    } else if (size >= 4) {
        first = load(at, std::uint32_t{});
        last = load(at + size - 4, std::uint32_t{});
    } else if (size >= 2) {
        first = load(at, std::uint16_t{});
        last = load(at + size - 2, std::uint16_t{});
    } else {
        first = last = size == 1 ? static_cast<unsigned char>(at[0]) : 0;
    }
    return true;
}
}  // namespace

int WorkArea::fieldIndex(std::string_view name) const {
    if (!table_) return -1;
    // The name may lie in one of four neighbouring slots, so that two names whose characters
    // happen to share a slot do not push each other out at every record.
    const std::size_t home = (reinterpret_cast<std::uintptr_t>(name.data()) >> 3 ^ name.size()) % fieldSlots_.size();
    std::uint64_t first = 0, last = 0;
    const bool slotted = nameWords(name, first, last);  // a longer name is not kept in the slots
    for (std::size_t probe = 0; slotted && probe < kFieldSlotProbes; ++probe) {
        const FieldSlot& slot = fieldSlots_[(home + probe) % fieldSlots_.size()];
        if (slot.name == name.data() && slot.size == name.size() && slot.first == first && slot.last == last)
            return slot.index;
    }
    const int found = scanFields(name);
    if (found < 0 || !slotted) return found;
    // Kept in the first free slot of the four, else in the name's own.
    FieldSlot* kept = &fieldSlots_[home];
    for (std::size_t probe = 0; probe < kFieldSlotProbes; ++probe) {
        FieldSlot& slot = fieldSlots_[(home + probe) % fieldSlots_.size()];
        if (slot.name == nullptr) {
            kept = &slot;
            break;
        }
    }
    *kept = {name.data(), name.size(), found, first, last};
    return found;
}

int WorkArea::scanFields(std::string_view name) const {
    const auto& fields = table_->fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& f = fields[i].name;
        if (f.size() != name.size()) continue;
        if (std::memcmp(f.data(), name.data(), f.size()) == 0) return static_cast<int>(i);
        // Field names are ASCII in capitals.
        bool same = true;
        for (std::size_t k = 0; k < f.size() && same; ++k) {
            const char c = name[k];
            same = (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) == f[k];
        }
        if (same) return static_cast<int>(i);
    }
    return -1;
}

int WorkArea::fieldPos(std::string_view name) const { return fieldIndex(name) + 1; }

std::string WorkArea::fieldName(int pos) const {
    const FieldDef* f = fieldAt(pos);
    return f ? f->name : std::string();
}

const std::vector<FieldDef>& WorkArea::structure() const {
    static const std::vector<FieldDef> none;
    return table_ ? table_->fields() : none;
}

const FieldDef* WorkArea::fieldAt(int pos) const {
    if (!table_ || pos < 1 || pos > fieldCount()) return nullptr;
    return &table_->fields()[static_cast<std::size_t>(pos - 1)];
}

Status WorkArea::ensureRecord() const {
    if (recordLoaded_ || eof_ || !table_) return {};
    if (Status s = table_->read(recno_, record_); !s) {
        record_ = table_->blankRecord();
        lastError_ = s;
        return s;
    }
    recordLoaded_ = true;
    return {};
}

std::string_view WorkArea::rawField(int index) const {
    if (!recordLoaded_) (void)ensureRecord();  // a failed read leaves the fields empty, the error in lastError()
    const std::size_t offset = static_cast<std::size_t>(table_->fieldOffset(index));
    const std::size_t length = static_cast<std::size_t>(table_->fields()[static_cast<std::size_t>(index)].length);
    if (offset + length > record_.size()) return {};
    return std::string_view(record_.data() + offset, length);
}

// ---- reading ----

std::string WorkArea::text(std::string_view field) const {
    const int index = fieldIndex(field);  // -1 without a table
    return index < 0 ? std::string() : std::string(rawField(index));
}
std::string WorkArea::text(int pos) const {
    if (!fieldAt(pos)) return {};
    return std::string(rawField(pos - 1));
}

double WorkArea::number(std::string_view field) const { return number(fieldIndex(field) + 1); }
double WorkArea::number(int pos) const {
    const FieldDef* f = fieldAt(pos);
    if (!f || f->type != 'N') return 0.0;
    return decodeNumber(rawField(pos - 1));
}

Money WorkArea::money(std::string_view field) const { return money(fieldIndex(field) + 1); }
Money WorkArea::money(int pos) const {
    const FieldDef* f = fieldAt(pos);
    if (!f || f->type != 'N') return Money();
    return decodeMoney(rawField(pos - 1));
}

Date WorkArea::date(std::string_view field) const { return date(fieldIndex(field) + 1); }
Date WorkArea::date(int pos) const {
    const FieldDef* f = fieldAt(pos);
    if (!f || f->type != 'D') return Date();
    return decodeDate(rawField(pos - 1));
}

bool WorkArea::logical(std::string_view field) const { return logical(fieldIndex(field) + 1); }
bool WorkArea::logical(int pos) const {
    const FieldDef* f = fieldAt(pos);
    if (!f || f->type != 'L') return false;
    return decodeLogical(rawField(pos - 1));
}

std::string WorkArea::memo(std::string_view field) const {
    const int index = fieldIndex(field);
    if (index < 0 || table_->fields()[static_cast<std::size_t>(index)].type != 'M' || eof_) return {};
    auto text = table_->memo(rawField(index));
    if (!text) {
        lastError_ = text.status();
        return {};
    }
    return text.value();
}

Value WorkArea::get(std::string_view field) const { return get(fieldIndex(field) + 1); }
Value WorkArea::get(int pos) const {
    const FieldDef* f = fieldAt(pos);
    if (!f) return std::string();
    if (f->type == 'M') return memo(f->name);
    return decodeValue(*f, rawField(pos - 1));
}

bool WorkArea::deleted() const {
    if (!table_ || eof_) return false;
    return ensureRecord().ok() && record_[0] == '*';
}

// ---- writing ----

Status WorkArea::beforeChange() {
    if (!table_) return fail(notOpenError(alias_));
    if (eof_) return fail(tableError(TableErrc::noRecord, table_->path()));
    if (!table_->isLocked(recno_))  // invariant 5
        return fail(tableError(TableErrc::notLocked, table_->path(), "record " + std::to_string(recno_)));
    if (Status s = ensureRecord(); !s) return fail(s);  // never a change to a record not read
    if (!dirty_ && !appended_ && !keysKnown_) {
        // A held order's key is not kept in step: it is built anew afterwards. The key of an
        // order whose key fields are known is computed from the record as it was, and only
        // when the change reaches those fields (writeWithKeys).
        recordBefore_ = record_;
        keysBefore_.resize(orders_.size());
        for (std::size_t i = 0; i < orders_.size(); ++i) {
            const Order& order = *orders_[i];
            if (order.held || order.keyFieldsKnown) {
                keysBefore_[i].clear();
            } else {
                keysBefore_[i] = keyOf(order.def);
            }
        }
        keysKnown_ = true;
    }
    return {};
}

Status WorkArea::putEncoded(int index, const Result<std::string>& encoded) {
    if (index < 0) return fail(tableError(TableErrc::noSuchField, fileName()));
    if (!encoded) {
        return fail(encoded.status().inFile(table_->path()));
    }
    if (Status s = beforeChange(); !s) return s;
    record_.replace(static_cast<std::size_t>(table_->fieldOffset(index)), encoded.value().size(), encoded.value());
    dirty_ = true;
    return {};
}

namespace {
// Encodes through `encode` when the field exists.
template <class Encode>
Result<std::string> encodeAt(const std::vector<FieldDef>& fields, int index, Encode encode) {
    if (index < 0) return Status(TableErrc::noSuchField, "");
    return encode(fields[static_cast<std::size_t>(index)]);
}
}  // namespace

Status WorkArea::putText(std::string_view field, std::string_view value) {
    const int i = fieldIndex(field);
    if (!table_) return fail(notOpenError(alias_));
    const FieldDef* f = i < 0 ? nullptr : &table_->fields()[static_cast<std::size_t>(i)];
    if (f == nullptr || f->type != 'C')
        return putEncoded(i, encodeAt(table_->fields(), i, [&](const FieldDef& def) { return encodeText(def, value); }));
    // A text field takes the text in place, as encodeText gives it.
    if (Status s = beforeChange(); !s) return s;
    putFieldText(value, f->length, record_.data() + table_->fieldOffset(i));
    dirty_ = true;
    return {};
}

Status WorkArea::putNumber(std::string_view field, double value) {
    const int i = fieldIndex(field);
    if (!table_) return fail(notOpenError(alias_));
    return putEncoded(i, encodeAt(table_->fields(), i, [&](const FieldDef& f) { return encodeNumber(f, value); }));
}

Status WorkArea::putMoney(std::string_view field, Money value) {
    const int i = fieldIndex(field);
    if (!table_) return fail(notOpenError(alias_));
    return putEncoded(i, encodeAt(table_->fields(), i, [&](const FieldDef& f) { return encodeMoney(f, value); }));
}

Status WorkArea::putDate(std::string_view field, Date value) {
    const int i = fieldIndex(field);
    if (!table_) return fail(notOpenError(alias_));
    return putEncoded(i, encodeAt(table_->fields(), i, [&](const FieldDef& f) { return encodeDate(f, value); }));
}

Status WorkArea::putLogical(std::string_view field, bool value) {
    const int i = fieldIndex(field);
    if (!table_) return fail(notOpenError(alias_));
    return putEncoded(i, encodeAt(table_->fields(), i, [&](const FieldDef& f) { return encodeLogical(f, value); }));
}

Status WorkArea::put(std::string_view field, const Value& value) { return put(fieldIndex(field) + 1, value); }

Status WorkArea::put(int pos, const Value& value) {
    if (!table_) return fail(notOpenError(alias_));
    const int i = fieldAt(pos) ? pos - 1 : -1;
    return putEncoded(i, encodeAt(table_->fields(), i, [&](const FieldDef& f) { return encodeValue(f, value); }));
}

Status WorkArea::deleteRecord() {
    if (Status s = beforeChange(); !s) return s;
    record_[0] = '*';
    dirty_ = true;
    return {};
}

Status WorkArea::recall() {
    if (Status s = beforeChange(); !s) return s;
    record_[0] = ' ';
    dirty_ = true;
    return {};
}

// ---- appending and committing ----

Status WorkArea::appendBlank() {
    if (!table_) return fail(notOpenError(alias_));
    if (Status s = flush(); !s) return s;
    record_.assign(static_cast<std::size_t>(table_->recordLength()), ' ');  // a blank record
    recordLoaded_ = true;
    if (table_->exclusive()) {
        // Invariant 8: the record reaches the disk when it is flushed, header count with it.
        recno_ = table_->count() + 1;
        appended_ = dirty_ = true;
        keysKnown_ = false;
    } else {
        // Invariant 6: the record and the header count under the append lock, the new
        // record locked; its keys go into the indexes once, when the record is written.
        if (Status s = table_->lockAppend(); !s) return fail(s);
        auto recno = table_->append(record_);
        table_->unlockAppend();
        if (!recno) {
            endAfterFailure();
            return fail(recno.status());
        }
        recno_ = recno.value();
        dirty_ = keysPending_ = true;
        keysKnown_ = false;
    }
    eof_ = bof_ = false;
    posKeyKnown_ = false;
    if (Status s = followRelations(); !s) return fail(s);
    return {};
}

Status WorkArea::flush() {
    if (!table_ || !dirty_) return {};
    Status outcome;
    if (appended_) {
        outcome = writeWithKeys([&]() -> Status {
            auto recno = table_->append(record_);
            if (!recno) return recno.status();
            if (recno.value() != recno_) return tableError(TableErrc::damaged, table_->path(), "recordnummer bij toevoegen");
            return {};
        }, true);
    } else {
        outcome = writeWithKeys([&] { return table_->write(recno_, record_); }, keysPending_);
    }
    const bool lostAppend = appended_ && !outcome;
    dirty_ = appended_ = keysPending_ = keysKnown_ = false;
    if (!outcome) {
        if (lostAppend) endAfterFailure();  // the new record is not part of the table
        return fail(outcome);
    }
    return {};
}

Status WorkArea::commit(bool sync) {
    if (!table_) return fail(notOpenError(alias_));
    if (Status s = flush(); !s) return s;
    // The records reach the disk before the indexes lose their "being changed" mark.
    if (Status s = sync ? table_->sync() : table_->flushWrites(); !s) return fail(s);
    for (auto& order : orders_) {
        if (order->held) continue;  // marked until it is rebuilt (invariant 13)
        if (Status s = order->index->flush(sync); !s) return fail(s);
    }
    return {};
}

Status WorkArea::share() {
    if (!table_) return fail(notOpenError(alias_));
    if (!orders_.empty()) return fail(tableError(TableErrc::badStructure, table_->path(), "volgorden geopend"));
    if (Status s = commit(); !s) return s;
    if (Status s = table_->share(); !s) return fail(s);
    return {};
}

// ---- locks ----

Status WorkArea::refreshCurrent() {
    // Invariant 11: from the disk, as the last holder of the lock wrote it.
    if (eof_ || dirty_) return {};
    if (Status s = table_->read(recno_, record_, !table_->exclusive()); !s) {
        endAfterFailure();
        return fail(s);
    }
    recordLoaded_ = true;
    posKeyKnown_ = false;
    if (Status s = followRelations(); !s) return fail(s);
    return {};
}

Status WorkArea::lockRecord(std::uint32_t recno, int waitSeconds) {
    if (!table_) return fail(notOpenError(alias_));
    const bool heldBefore = table_->isLocked(recno);
    if (Status s = table_->lockRecord(recno, waitSeconds); !s) return fail(s);
    if (recno != recno_) return {};
    // Read what the last holder wrote; a lock whose record cannot be read is let go of again.
    Status read = refreshCurrent();
    if (!read.ok() && !heldBefore) table_->unlockRecord(recno);
    return read;
}

Status WorkArea::lockFile(int waitSeconds) {
    if (!table_) return fail(notOpenError(alias_));
    const bool heldBefore = table_->fileLocked();
    if (Status s = table_->lockFile(waitSeconds); !s) return fail(s);
    // A lock whose current record cannot be read is let go of again, and the record locks it
    // covered with it: the caller, told the lock failed, lets go of nothing. What letting go
    // still owed the disk (appends held, the table's stamp) failing is told before the read.
    Status read = refreshCurrent();
    if (read.ok() || heldBefore) return read;
    if (Status released = table_->unlockAll(); !released) return fail(released);
    return read;
}

bool WorkArea::isLocked(std::uint32_t recno) const { return table_ && table_->isLocked(recno); }
bool WorkArea::fileLocked() const { return table_ && table_->fileLocked(); }

std::string WorkArea::locksHeld() const {
    if (!table_) return {};
    const std::string held = table_->locksHeld();
    return held.empty() ? held : alias_ + " (" + held + ")";
}

Status WorkArea::unlock() {
    if (!table_) return {};
    Status outcome = flush();
    Status unlocked = table_->unlockAll();
    return outcome ? unlocked : outcome;
}

Status WorkArea::reserve(std::uint32_t number) {
    if (!table_) return fail(notOpenError(alias_));
    if (Status s = table_->reserveNumber(number); !s) return fail(s);
    return {};
}

void WorkArea::releaseReservation(std::uint32_t number) {
    if (table_) table_->releaseNumber(number);
}

void WorkArea::release() {
    if (Status s = unlock(); !s.ok()) return;  // nothing was pending; a lock the system kept goes with the close
}

}  // namespace zandor
