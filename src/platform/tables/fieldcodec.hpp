#pragma once
// Field values to and from the text a DBF record holds.
//
//   C  text, blank-padded on the right, cut to the width
//   N  the number right-justified with "." and the decimals; all blanks when empty
//   D  "yyyymmdd", eight blanks when empty
//   L  "T" or "F"; "Y"/"N" read as true/false, blank or "?" is not set
//   M  the memo's block number in the ".dbt" file, ten characters
#include <string>
#include <string_view>

#include "platform/tables/status.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

// Each returns the field text of exactly the field's length, or tooWide / wrongType with the
// field named in the message.
Result<std::string> encodeText(const FieldDef& field, std::string_view value);
Result<std::string> encodeNumber(const FieldDef& field, double value);
Result<std::string> encodeMoney(const FieldDef& field, Money value);
Result<std::string> encodeDate(const FieldDef& field, Date value);
Result<std::string> encodeLogical(const FieldDef& field, bool value);
Result<std::string> encodeValue(const FieldDef& field, const Value& value);
// The text of a C field of `length` characters, written at `out`: `value` cut to the width
// or filled with blanks on the right (what encodeText returns).
void putFieldText(std::string_view value, int length, char* out);

double decodeNumber(std::string_view text);
Money decodeMoney(std::string_view text);
Date decodeDate(std::string_view text);
bool decodeLogical(std::string_view text);
// By type: C and M text, N double, D Date, L bool.
Value decodeValue(const FieldDef& field, std::string_view text);

}  // namespace zandor
