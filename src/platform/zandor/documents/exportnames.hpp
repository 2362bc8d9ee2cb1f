#pragma once
// The field names of an export table made from texts such as column titles: names every
// xBase tool reads, and no two alike within one table.
//
//   std::vector<std::string> names = exportFieldNames({"A_Catalogus", "B_Kooi huur", ...}, 9);
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zandor {

// The longest field name a table takes.
inline constexpr std::size_t kExportFieldNameLength = 10;

// `text` made into a field name: its letters A to Z (either case), digits and "_" in their
// order, every other character left out, cut to `length` (at most kExportFieldNameLength).
// A name must start with a letter: "F" is put in front of one that would not (and is all of a
// text with nothing left).
std::string exportFieldName(std::string_view text, std::size_t length = kExportFieldNameLength);

// The names of one table's fields from their texts, each as exportFieldName; a name that
// equals one before it (case does not count) gets a number at its end ("2", "3", ...),
// shortened where it must to keep `length`.
std::vector<std::string> exportFieldNames(const std::vector<std::string>& texts,
                                          std::size_t length = kExportFieldNameLength);

}  // namespace zandor
