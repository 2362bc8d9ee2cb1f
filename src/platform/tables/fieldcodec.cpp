/*
 * Turns typed values into the fixed-width text of a record field and back. Each encoder first
 * checks the field's type letter, then builds the text; numbers that do not fit are refused, while
 * text is cut. encodeValue and decodeValue choose the routine, the first by what the variant holds
 * and the second by the field's type, so an amount encoded as Money comes back from decodeValue as
 * a double.
 */
#include "platform/tables/fieldcodec.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

Status wrongType(const FieldDef& field) {
    return Status(TableErrc::wrongType, "veld " + field.name);
}

Status tooWide(const FieldDef& field, const std::string& text) {
    return Status(TableErrc::tooWide, "veld " + field.name + " (" + std::to_string(field.length) + "." +
                                          std::to_string(field.decimals) + "): " + text);
}

}  // namespace

// Writes exactly `length` bytes and no terminating zero, so `out` needs that much room and
// `length` may not be negative. At width 4, "AB" gets two blanks and "ABCDE" becomes "ABCD".
void putFieldText(std::string_view value, int length, char* out) {
    const std::size_t width = static_cast<std::size_t>(length);
    const std::size_t taken = std::min(value.size(), width);
    std::copy_n(value.data(), taken, out);
    std::fill(out + taken, out + width, ' ');
}

Result<std::string> encodeText(const FieldDef& field, std::string_view value) {
    if (field.type != 'C') return wrongType(field);
    std::string text(static_cast<std::size_t>(field.length), ' ');
    putFieldText(value, field.length, text.data());
    return text;
}

// Infinity and NaN are refused before formatting. Str marks a number that does not fit with
// asterisks, which must not reach the record; the message then shows the number formatted at width
// 30 instead.
Result<std::string> encodeNumber(const FieldDef& field, double value) {
    if (field.type != 'N') return wrongType(field);
    if (!std::isfinite(value)) return tooWide(field, "geen getal");
    std::string text = Str(value, field.length, field.decimals);
    if (text.find('*') != std::string::npos || static_cast<int>(text.size()) != field.length)
        return tooWide(field, Str(value, 30, field.decimals));
    return text;
}

// Money has whole cents, so at most two decimals are asked of it and zeros fill the rest: 12.50 in
// a field of length 10 with 4 decimals becomes "12.5000" with three blanks in front.
Result<std::string> encodeMoney(const FieldDef& field, Money value) {
    if (field.type != 'N') return wrongType(field);
    std::string text = value.toString(field.decimals < 2 ? field.decimals : 2);
    if (field.decimals > 2) text += std::string(static_cast<std::size_t>(field.decimals - 2), '0');
    if (static_cast<int>(text.size()) > field.length) return tooWide(field, text);
    return std::string(static_cast<std::size_t>(field.length) - text.size(), ' ') + text;
}

Result<std::string> encodeRate(const FieldDef& field, Rate value) {
    if (field.type != 'N') return wrongType(field);
    const std::string text = value.toString(field.decimals);
    if (static_cast<int>(text.size()) > field.length) return tooWide(field, text);
    return std::string(static_cast<std::size_t>(field.length) - text.size(), ' ') + text;
}

Result<std::string> encodeDate(const FieldDef& field, Date value) {
    if (field.type != 'D') return wrongType(field);
    return DTOS(value);
}

Result<std::string> encodeLogical(const FieldDef& field, bool value) {
    if (field.type != 'L') return wrongType(field);
    return std::string(value ? "T" : "F");
}

// The last line takes for granted that only bool is left: a new alternative in Value needs its own
// test above it, or std::get throws.
Result<std::string> encodeValue(const FieldDef& field, const Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return encodeText(field, *s);
    if (const auto* n = std::get_if<double>(&value)) return encodeNumber(field, *n);
    if (const auto* d = std::get_if<Date>(&value)) return encodeDate(field, *d);
    if (const auto* m = std::get_if<Money>(&value)) return encodeMoney(field, *m);
    if (const auto* r = std::get_if<Rate>(&value)) return encodeRate(field, *r);
    return encodeLogical(field, std::get<bool>(value));
}

double decodeNumber(std::string_view text) { return Val(text); }

// The exact parse comes first, so that a double is used only for text it refuses. There the
// rounding matters: 0.29 * 100.0 is slightly below 29, and plain truncation would lose a cent.
Money decodeMoney(std::string_view text) {
    if (auto exact = Money::parse(text)) return *exact;
    return Money::cents(std::llround(Round(Val(text) * 100.0, 0)));
}

Date decodeDate(std::string_view text) { return STOD(text); }

// Only the first character counts, and a field that is not set reads as false.
bool decodeLogical(std::string_view text) {
    return !text.empty() && (text[0] == 'T' || text[0] == 't' || text[0] == 'Y' || text[0] == 'y');
}

// C and M text keeps its trailing blanks, as does any type not listed.
Value decodeValue(const FieldDef& field, std::string_view text) {
    switch (field.type) {
    case 'N': return decodeNumber(text);
    case 'D': return decodeDate(text);
    case 'L': return decodeLogical(text);
    default: return std::string(text);
    }
}

}  // namespace zandor
