// Whole-table operations of a work area: pack, zap, copy to and append from another table.
#include "platform/tables/dbffile.hpp"
#include "platform/tables/fieldcodec.hpp"
#include "platform/tables/order.hpp"

namespace zandor {

// Packs in one pass with two counters: r reads every record, kept numbers the live ones. With
// records 1 live, 2 deleted, 3 live and 4 deleted, record 3 is written over 2, kept ends at 2 and
// the table is cut to two records. Moving records in place changes their numbers, hence the demand
// for exclusive use.
Status WorkArea::pack() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (!table_->exclusive()) return fail(tableError(TableErrc::notExclusive, table_->path()));
    // The loop below reads through the table and not through the area's own record, so a change
    // still pending in the area has to be in the table first.
    if (Status s = flush(); !s) return s;
    // Refused before a record moves when the cut at the end would take records another
    // program left past the count.
    if (Status s = table_->nothingPastCount(table_->count()); !s) return fail(s);
    // Live records move down over the deleted ones; every live record stays in the file at
    // every moment, and the count is lowered only at the end.
    std::uint32_t kept = 0;
    std::string record;
    for (std::uint32_t r = 1; r <= table_->count(); ++r) {
        if (Status s = table_->read(r, record); !s) return fail(s);
        if (record[0] == '*') continue;
        ++kept;
        // Up to the first deleted record kept equals r, and those records are not rewritten.
        if (kept != r) {
            if (Status s = table_->write(kept, record); !s) return fail(s);
        }
    }
    // Outside a run the records to be cut off (the deleted ones, those moved down) are
    // emptied and marked deleted first: a cut stopped between the count and the truncation
    // then leaves past the count nothing that a later pack or append takes for another
    // program's records (DbfFile::nothingPastCount). In a run its journal knows them (J8).
    if (!table_->journal()) {
        std::string emptied = table_->blankRecord();
        emptied[0] = '*';
        // Starts just past the last kept record: with kept 2 and a count of 4, records 3 and 4 are
        // overwritten. The count itself still stands at 4 here.
        for (std::uint32_t r = kept + 1; r <= table_->count(); ++r) {
            if (Status s = table_->write(r, emptied); !s) return fail(s);
        }
    }
    if (Status s = table_->truncateTo(kept); !s) return fail(s);
    // The moved records have new numbers, so the orders must be built again before goTop uses
    // them.
    if (Status s = reindex(); !s) return s;
    return goTop();
}

// Empties the table whatever the deletion marks say: no record is read, the cut goes straight to
// 0. The orders are rebuilt after it, so that none of them still names a record that is gone.
Status WorkArea::zap() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (!table_->exclusive()) return fail(tableError(TableErrc::notExclusive, table_->path()));
    if (Status s = flush(); !s) return s;
    if (Status s = table_->truncateTo(0); !s) return fail(s);
    if (Status s = reindex(); !s) return s;
    return goTop();
}

// Cuts off only the deleted records at the end, so no live record changes its number. With 5
// records of which 2, 4 and 5 are deleted, kept stops at 3 and record 2 stays where it is. An
// empty table gives true at once; one with nothing but deleted records goes to cutTo(0).
Result<bool> WorkArea::dropDeletedTail() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (Status s = flush(); !s) return s;
    // Exclusive use is not asked for here, so the count is read again: the walk must begin at the
    // real last record, not at one remembered from before another program appended.
    if (Status s = table_->refreshCount(); !s) return fail(s);
    std::uint32_t kept = table_->count();
    std::string record;
    for (; kept > 0; --kept) {
        if (Status s = table_->read(kept, record); !s) return fail(s);
        if (record[0] != '*') break;
    }
    if (kept == table_->count()) return true;
    return cutTo(kept);
}

Result<WorkArea::PastCount> WorkArea::pastCount() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (!table_->exclusive()) return fail(tableError(TableErrc::notExclusive, table_->path()));
    if (Status s = flush(); !s) return s;
    PastCount past;
    auto part = table_->pastRecords(past.records);
    if (!part) return fail(part.status());
    past.partBytes = part.value();
    return past;
}

// Counts the records past the count in, except those numbered in leftOut. The method does not
// reindex, so it refuses while orders are open; the caller opens them afterwards. The area ends at
// end of file, not on the first record.
Status WorkArea::takeInPastCount(const std::set<std::uint32_t>& leftOut) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (!table_->exclusive()) return fail(tableError(TableErrc::notExclusive, table_->path()));
    if (!orders_.empty()) return fail(tableError(TableErrc::badStructure, table_->path(), "indexen geopend"));
    if (Status s = flush(); !s) return s;
    if (Status s = table_->countPastRecords(leftOut); !s) return fail(s);
    return positionAtEof();
}

// The counterpart of takeInPastCount, under the same conditions: exclusive use, no open orders,
// and the area at end of file afterwards.
Status WorkArea::leaveOutPastCount() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (!table_->exclusive()) return fail(tableError(TableErrc::notExclusive, table_->path()));
    if (!orders_.empty()) return fail(tableError(TableErrc::badStructure, table_->path(), "indexen geopend"));
    if (Status s = flush(); !s) return s;
    if (Status s = table_->leaveOutPastRecords(); !s) return fail(s);
    return positionAtEof();
}

Status WorkArea::nothingPastCount() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (Status s = flush(); !s) return s;
    if (Status s = table_->refreshCount(); !s) return fail(s);
    Status past = table_->nothingPastCount(table_->count());
    // Records of a save of this program broken off are no other program's: its journal takes
    // them away. Its rollback may end while the journals are looked at: it takes the records
    // away before it removes its journal, so that records no journal names are looked at once
    // more (the count read again, the file, the journals) before they are another program's.
    for (int look = 1; past.code() == TableErrc::countBehind; ++look) {
        // The records in question run from count + 1 to the number the file's size gives: with a
        // count of 10 and room for 12, the journals are asked about 11 and 12. When the size
        // cannot be had the answer is none, and the countBehind error stands.
        auto inFile = table_->recordsBySize();
        const LeftByRun left = inFile ? leftByBrokenOffRun(table_->count() + 1, inFile.value()) : LeftByRun::none;
        if (left != LeftByRun::none) {
            // The error code changes to runBrokenOff, so that a caller can tell this program's own
            // leftovers from another program's records; the place named by the first error is kept
            // in the text.
            past = tableError(TableErrc::runBrokenOff, table_->path(),
                              past.where() + (left == LeftByRun::toCount ? kRunToCount
                                                                         : ", toegevoegd door een afgebroken bewerking"));
            break;
        }
        // The second look ends the loop whatever it found. The loop also ends earlier when the
        // repeated test no longer answers countBehind; its outcome, good or another error, is then
        // what counts.
        if (look == 2) break;
        if (Status s = table_->refreshCount(); !s) return fail(s);
        past = table_->nothingPastCount(table_->count());
    }
    if (!past) return fail(past);
    return {};
}

Status WorkArea::copyTo(const std::string& path, CopyScope scope) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (Status s = flush(); !s) return s;
    if (Status s = DbfFile::create(db_.io(), path, table_->fields(), db_.clock()); !s) return fail(s);
    auto target = DbfFile::open(db_.io(), path, OpenOptions{.exclusive = true}, db_.clock());
    if (!target) return fail(target.status());
    DbfFile& out = *target.value();

    // This scope goes by record number straight through the table: deleted records are copied with
    // their marks, no order plays a part, and the area's position is not touched.
    if (scope == CopyScope::allRecords) {
        if (Status s = table_->refreshCount(); !s) return fail(s);  // the latest count and records
        std::string record;
        for (std::uint32_t r = 1; r <= table_->count(); ++r) {
            if (Status s = table_->read(r, record); !s) return fail(s);
            if (auto appended = out.append(record); !appended) return fail(appended.status());
        }
        if (Status s = out.flushWrites(); !s) return fail(s);
        return {};
    }
    // The other scope walks with the area's own goTop and skip and so moves it. End of file is
    // kept apart from the record number because it is restored by a call of its own.
    const std::uint32_t savedRecno = recno_;
    const bool savedEof = eof_;
    Status outcome = goTop();
    while (outcome && !eof_) {
        outcome = ensureRecord();
        if (!outcome) break;
        if (auto appended = out.append(record_); !appended) outcome = appended.status();
        if (outcome) outcome = skip(1);
    }
    // The position is put back after a failed copy too. An error in doing so is reported only when
    // the copy itself went well; otherwise the first error is the one returned.
    if (Status back = savedEof ? positionAtEof() : moveTo(savedRecno); outcome && !back) outcome = back;
    if (outcome) outcome = out.flushWrites();
    if (!outcome) return fail(outcome);
    return {};
}

Status WorkArea::appendFrom(const std::string& path) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (Status s = flush(); !s) return s;
    auto opened = DbfFile::open(db_.io(), path, OpenOptions{.readOnly = true});
    if (!opened) return fail(opened.status());
    DbfFile& source = *opened.value();

    // Fields matched by name: for each field here, the source field or -1.
    std::vector<int> from;
    for (const FieldDef& field : table_->fields()) {
        // Stays -1 when the source has no field of this name; the field then keeps what
        // appendBlank gave it.
        int match = -1;
        for (std::size_t i = 0; i < source.fields().size(); ++i)
            if (source.fields()[i].name == field.name) match = static_cast<int>(i);
        from.push_back(match);
    }
    std::string record;
    for (std::uint32_t r = 1; r <= source.count(); ++r) {
        if (Status s = source.read(r, record); !s) return fail(s);
        const bool sourceDeleted = record[0] == '*';
        // When deleted records are not hidden they are appended as well, and marked deleted again
        // once their fields are filled.
        if (sourceDeleted && db_.deletedHidden()) continue;
        if (Status s = appendBlank(); !s) return s;
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (from[i] < 0) continue;
            const FieldDef& sf = source.fields()[static_cast<std::size_t>(from[i])];
            const FieldDef& tf = table_->fields()[i];
            // Fields of the same name but another type are left blank. So are memo fields, whose
            // content in the record is only a reference into the source's own memo file.
            if (sf.type != tf.type || tf.type == 'M') continue;
            std::string_view raw = std::string_view(record).substr(static_cast<std::size_t>(source.fieldOffset(from[i])),
                                                                   static_cast<std::size_t>(sf.length));
            // A number is converted only when its shape differs: from length 6 to length 8 it is
            // decoded and written anew, while equal length and decimals copy the characters as
            // they stand. Text is fitted to the target field below.
            Result<std::string> encoded = tf.type == 'N' && (sf.length != tf.length || sf.decimals != tf.decimals)
                                              ? encodeNumber(tf, decodeNumber(raw))
                                              : Result<std::string>(std::string(raw));
            if (encoded && tf.type == 'C') encoded = encodeText(tf, encoded.value());
            if (Status s = putEncoded(static_cast<int>(i), encoded); !s) return s;
        }
        if (sourceDeleted) {
            if (Status s = deleteRecord(); !s) return s;
        }
        // Each record is flushed before the next is begun. An error further on ends the import,
        // and nothing here takes back the records already appended.
        if (Status s = flush(); !s) return s;
    }
    return {};
}

namespace {

// The values of one delimited line.
std::vector<std::string> splitDelimited(std::string_view line, char separator) {
    // The line "Jansen, P",12, gives three values: Jansen, P without its quotes, then 12, then an
    // empty one.
    std::vector<std::string> values;
    std::size_t at = 0;
    // The test includes the position just past the end, so that a separator closing the line still
    // yields its empty last value.
    while (at <= line.size()) {
        std::string value;
        if (at < line.size() && line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            // Without a closing quote the value runs to the end of the line. After a closing
            // quote, whatever stands before the next separator is dropped.
            const std::size_t end = close == std::string_view::npos ? line.size() : close;
            value = std::string(line.substr(at + 1, end - at - 1));
            at = line.find(separator, end);
        } else {
            const std::size_t end = line.find(separator, at);
            value = std::string(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
            at = end;
        }
        values.push_back(std::move(value));
        if (at == std::string_view::npos) break;
        ++at;
    }
    return values;
}

}  // namespace

Status WorkArea::appendDelimited(const std::string& path, char separator) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (separator == 0) separator = ',';
    FileIo& io = db_.io();
    auto handle = io.open(path, false, false);
    if (!handle) return fail(handle.status());
    std::string text;
    Status outcome;
    for (std::uint64_t offset = 0;;) {
        char chunk[65536];
        auto got = io.read(handle.value(), offset, chunk, sizeof chunk);
        // Leaves the loop instead of returning, so that the handle is closed before the error is
        // reported.
        if (!got) { outcome = got.status(); break; }
        text.append(chunk, got.value());
        offset += got.value();
        // A short read marks the end. A file of exactly 65536 bytes takes a second read, which
        // gets 0.
        if (got.value() < sizeof chunk) break;
    }
    io.close(handle.value());
    if (!outcome) return fail(outcome);

    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        // Counted before empty lines are skipped, so that the number in an error message is the
        // line's place in the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A line holding only 1A is the old DOS end-of-file mark, not data.
        if (line.empty() || line == "\x1A") continue;
        const std::vector<std::string> values = splitDelimited(line, separator);
        // Every value is converted before the record is appended: a bad line adds nothing.
        std::vector<std::pair<int, std::string>> encodedValues;
        // Values go to fields by position. Surplus values are ignored, and fields without a value
        // stay blank.
        for (std::size_t i = 0; i < values.size() && i < table_->fields().size(); ++i) {
            const FieldDef& field = table_->fields()[i];
            const std::string& value = values[i];
            Result<std::string> encoded = std::string();
            switch (field.type) {
            case 'C': encoded = encodeText(field, value); break;
            case 'N':
                // This continue goes on with the next value, not the next case: an empty number
                // leaves the field blank instead of storing 0.
                if (value.find_first_not_of(' ') == std::string::npos) continue;
                encoded = encodeNumber(field, decodeNumber(value));
                break;
            case 'D': encoded = encodeDate(field, decodeDate(value)); break;
            case 'L': encoded = encodeLogical(field, decodeLogical(value)); break;
            default: continue;
            }
            if (!encoded)
                return fail(tableError(encoded.status().code(), path,
                                       "regel " + std::to_string(lineNumber) + ", " + encoded.status().message().logText()));
            // The field's index travels with the value, because skipped values leave gaps in the
            // list.
            encodedValues.push_back({static_cast<int>(i), std::move(encoded.value())});
        }
        if (Status s = appendBlank(); !s) return s;
        for (auto& [index, encoded] : encodedValues) {
            if (Status s = putEncoded(index, Result<std::string>(std::move(encoded))); !s) return s;
        }
        if (Status s = flush(); !s) return s;
    }
    return {};
}

}  // namespace zandor
