// Whole-table operations of a work area: pack, zap, copy to and append from another table.
#include "platform/tables/dbffile.hpp"
#include "platform/tables/fieldcodec.hpp"
#include "platform/tables/order.hpp"

namespace zandor {

Status WorkArea::pack() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (!table_->exclusive()) return fail(tableError(TableErrc::notExclusive, table_->path()));
    if (Status s = flush(); !s) return s;
    // Live records move down over the deleted ones; every live record stays in the file at
    // every moment, and the count is lowered only at the end.
    std::uint32_t kept = 0;
    std::string record;
    for (std::uint32_t r = 1; r <= table_->count(); ++r) {
        if (Status s = table_->read(r, record); !s) return fail(s);
        if (record[0] == '*') continue;
        ++kept;
        if (kept != r) {
            if (Status s = table_->write(kept, record); !s) return fail(s);
        }
    }
    if (Status s = table_->truncateTo(kept); !s) return fail(s);
    if (Status s = reindex(); !s) return s;
    return goTop();
}

Status WorkArea::zap() {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (!table_->exclusive()) return fail(tableError(TableErrc::notExclusive, table_->path()));
    if (Status s = flush(); !s) return s;
    if (Status s = table_->truncateTo(0); !s) return fail(s);
    if (Status s = reindex(); !s) return s;
    return goTop();
}

Status WorkArea::copyTo(const std::string& path, CopyScope scope) {
    if (!table_) return fail(tableError(TableErrc::notOpen, {}));
    if (Status s = flush(); !s) return s;
    if (Status s = DbfFile::create(db_.io(), path, table_->fields()); !s) return fail(s);
    auto target = DbfFile::open(db_.io(), path, OpenOptions{.exclusive = true});
    if (!target) return fail(target.status());
    DbfFile& out = *target.value();

    if (scope == CopyScope::allRecords) {
        std::string record;
        for (std::uint32_t r = 1; r <= table_->count(); ++r) {
            if (Status s = table_->read(r, record); !s) return fail(s);
            if (auto appended = out.append(record); !appended) return fail(appended.status());
        }
        return {};
    }
    const std::uint32_t savedRecno = recno_;
    const bool savedEof = eof_;
    Status outcome = goTop();
    while (outcome && !eof_) {
        if (auto appended = out.append(record_); !appended) outcome = appended.status();
        if (outcome) outcome = skip(1);
    }
    if (savedEof) positionAtEof(); else moveTo(savedRecno);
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
        int match = -1;
        for (std::size_t i = 0; i < source.fields().size(); ++i)
            if (source.fields()[i].name == field.name) match = static_cast<int>(i);
        from.push_back(match);
    }
    std::string record;
    for (std::uint32_t r = 1; r <= source.count(); ++r) {
        if (Status s = source.read(r, record); !s) return fail(s);
        const bool sourceDeleted = record[0] == '*';
        if (sourceDeleted && db_.deletedHidden()) continue;
        if (Status s = appendBlank(); !s) return s;
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (from[i] < 0) continue;
            const FieldDef& sf = source.fields()[static_cast<std::size_t>(from[i])];
            const FieldDef& tf = table_->fields()[i];
            if (sf.type != tf.type || tf.type == 'M') continue;
            std::string_view raw = std::string_view(record).substr(static_cast<std::size_t>(source.fieldOffset(from[i])),
                                                                   static_cast<std::size_t>(sf.length));
            Result<std::string> encoded = tf.type == 'N' && (sf.length != tf.length || sf.decimals != tf.decimals)
                                              ? encodeNumber(tf, decodeNumber(raw))
                                              : Result<std::string>(std::string(raw));
            if (encoded && tf.type == 'C') encoded = encodeText(tf, encoded.value());
            if (Status s = putEncoded(static_cast<int>(i), encoded); !s) return s;
        }
        if (sourceDeleted) {
            if (Status s = deleteRecord(); !s) return s;
        }
        if (Status s = flush(); !s) return s;
    }
    return {};
}

}  // namespace zandor
