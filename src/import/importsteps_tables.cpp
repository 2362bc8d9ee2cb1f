// Records of the delivered files and of the show's tables, read whole and written whole.
#include <algorithm>

#include "import/importsteps.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Moves whole records between table areas and memory, with field names as the link between
// delivered and show tables. readAllRecords turns each row into an ImportRecord, a list of fields
// kept sorted by name so that lookups can use binary search. writeRecord goes the other way, led
// by the structure of the target table, and replaceRecords repeats it for a full list. Memo fields
// take no part in either direction.
Value importFieldValue(const WorkArea& area, const FieldDef& f, int pos) {
    switch (f.type) {
        case 'N':
            // Numbers with at most two decimals are held as Money, others as double;
            // importKindFits accepts both for a numeric field.
            if (f.decimals <= 2) return area.money(pos);
            return area.number(pos);
        case 'D': return area.date(pos);
        case 'L': return area.logical(pos);
        default: return area.text(pos);
    }
}

Value blankOf(const FieldDef& f) {
    switch (f.type) {
        case 'N': return Money();
        case 'D': return Date();
        case 'L': return false;
        default: return std::string();
    }
}

// Whether `value` may go into a field of this kind, as an append matches fields.
bool importKindFits(const FieldDef& f, const Value& value) {
    switch (f.type) {
        case 'N': return std::holds_alternative<Money>(value) || std::holds_alternative<double>(value);
        case 'D': return std::holds_alternative<Date>(value);
        case 'L': return std::holds_alternative<bool>(value);
        case 'C': return std::holds_alternative<std::string>(value);
        default: return false;
    }
}

}  // namespace

// Gives text only: a missing field and one holding a number, date or logical both come back empty,
// so amounts must be fetched with find.
std::string recordText(const ImportRecord& record, std::string_view field) {
    const auto at = record.find(field);
    if (at == record.end()) return {};
    if (const auto* text = std::get_if<std::string>(&at->second)) return *text;
    return {};
}

ImportRecord::ImportRecord(std::vector<Field> fields) : fields_(std::move(fields)) {
    // The stable sort followed by unique keeps the first of several fields with the same name.
    std::stable_sort(fields_.begin(), fields_.end(), [](const Field& a, const Field& b) { return a.first < b.first; });
    fields_.erase(std::unique(fields_.begin(), fields_.end(), [](const Field& a, const Field& b) { return a.first == b.first; }),
                  fields_.end());
    fields_.shrink_to_fit();
}

ImportRecord::iterator ImportRecord::find(std::string_view name) {
    auto at = std::lower_bound(fields_.begin(), fields_.end(), name,
                               [](const Field& f, std::string_view n) { return std::string_view(f.first) < n; });
    return at != fields_.end() && at->first == name ? at : fields_.end();
}

ImportRecord::const_iterator ImportRecord::find(std::string_view name) const {
    // The cast is only to share the search; the other find changes nothing.
    return const_cast<ImportRecord&>(*this).find(name);
}

Value& ImportRecord::operator[](std::string_view name) {
    auto at = std::lower_bound(fields_.begin(), fields_.end(), name,
                               [](const Field& f, std::string_view n) { return std::string_view(f.first) < n; });
    // A new field goes in at its sorted place, otherwise find would miss it, and starts as an
    // empty text. The insertion can move the other fields, so earlier references and iterators no
    // longer hold.
    if (at == fields_.end() || at->first != name) at = fields_.insert(at, Field(std::string(name), std::string()));
    return at->second;
}

ImportRecord readRecord(const WorkArea& area) {
    std::vector<ImportRecord::Field> fields;
    fields.reserve(area.structure().size());
    int pos = 0;
    for (const FieldDef& f : area.structure()) {
        // Counts memo fields too, because positions follow the table's full structure.
        ++pos;
        if (f.type != 'M') fields.emplace_back(f.name, importFieldValue(area, f, pos));
    }
    return ImportRecord(std::move(fields));
}

Result<std::vector<ImportRecord>> readAllRecords(WorkArea& area) {
    std::vector<ImportRecord> records;
    Status st = area.setOrder(kRecordOrder);
    for (st = st.ok() ? area.goTop() : st; st.ok() && !area.eof(); st = area.skip(1)) {
        records.push_back(readRecord(area));
        // Reading a field returns a value and no status, so a read error has to be asked for after
        // each record.
        if (!area.lastError().ok()) return Result<std::vector<ImportRecord>>(area.lastError());
    }
    if (!st.ok()) return Result<std::vector<ImportRecord>>(st);
    return records;
}

// Fields of the record that the table lacks are ignored, and memo fields keep what they hold. An
// empty record therefore blanks all the rest.
Status writeRecord(WorkArea& area, const ImportRecord& record) {
    int pos = 0;
    for (const FieldDef& f : area.structure()) {
        ++pos;
        if (f.type == 'M') continue;
        const auto at = record.find(f.name);
        const bool fits = at != record.end() && importKindFits(f, at->second);
        // A missing value or one of the wrong kind is written as blank: a text meant for a numeric
        // field gives zero.
        if (Status st = area.put(pos, fits ? at->second : blankOf(f)); !st.ok()) return st;
    }
    return {};
}

Status replaceRecords(App& app, WorkArea& area, const std::vector<ImportRecord>& records) {
    return rewriteRecords(app, area, records.size(),
                          [&records](WorkArea& a, std::size_t i) { return writeRecord(a, records[i]); });
}

const std::vector<ImportRecord>& Delivery::of(Delivered which) const {
    // Static, so that a reference can be returned for a file that was not read.
    static const std::vector<ImportRecord> none;
    const auto at = files.find(which);
    return at == files.end() ? none : at->second;
}

}  // namespace zandor
