#pragma once
// Exports: the run fills a DBF export table and closes it; the table then becomes an .xlsx
// workbook beside it, one column per field under the Dutch titles of the run, numbers as
// numbers and dates as dates.
//
//   auto table = PREPAIREXPORTBESTAND(".dbf", folders.m_map_tekst, letter, cBestand, offer);
//   if (!table) return;                        // cancelled, or the file cannot be made
//   ... create, fill and close the export table at table.value() ...
//   auto book = EXCELBESTANDAANMAKEN(table.value(), 14, {"EPnummer", ...});
//   // book.value() is where the workbook went
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docs/docstatus.hpp"
#include "platform/docs/rtf_run.hpp"

namespace zandor {

// The full path of a run's export file: folder + letter + "_" + title + extension (".xlsx",
// ".dbf", or ".dat" for code files), or folder + `name` when one is given; the name first
// offered through `offer` when given (a typed name is reduced to a plain file name in the
// folder). Errors: cancelled, cannotCreate (the folder does not exist or cannot be written).
DocResult<std::string> PREPAIREXPORTBESTAND(std::string_view extension, const std::string& folder,
                                            std::string_view showLetter, std::string_view title,
                                            const OfferFileName& offer = {}, std::string_view name = {});

// A column title: a text, or a list of which the first element is the title (the callers
// pass {"Totaal", ""} and one-element lists as well as plain texts).
struct ExportTitle {
    std::string text;
    ExportTitle(std::string title) : text(std::move(title)) {}
    ExportTitle(const char* title) : text(title) {}
    ExportTitle(std::initializer_list<std::string> list)
        : text(list.size() > 0 ? *list.begin() : std::string()) {}
};

// Makes the workbook of the closed export table at `table`: at `target`, or (empty) under the
// table's name with ".xlsx"; first row the titles in bold (a column without a title gets its
// field name), then one row per record, the first `nColumns` fields. The workbook is written
// through a temporary file. Returns the workbook's path. Errors: notFound, readFailed (the
// table cannot be opened or read), cannotCreate, writeFailed, syncFailed, renameFailed.
DocResult<std::string> EXCELBESTANDAANMAKEN(const std::string& table, int nColumns,
                                            const std::vector<ExportTitle>& titles = {},
                                            const std::string& target = {});

// The field names of one export table made from texts the user typed (group abbreviations,
// group names): each keeps the letters, digits and "_" of its text, in capitals, begins with a
// letter ("F" put before it otherwise) and is cut to `length` characters (at most the ten of a
// field name); a name the table already has gets a number in its last places ("KIPPEN2").
//
//   ExportFieldNames names(9);
//   FieldDef field{names.take(abbreviation + "_" + groupName), 'N', 5};
class ExportFieldNames {
public:
    explicit ExportFieldNames(std::size_t length = 10);
    std::string take(std::string_view text);
    // A fixed name of the table (not made from a text), so that no made name takes it.
    void reserve(std::string_view name);

private:
    std::size_t length_;
    std::vector<std::string> taken_;
    bool isTaken(const std::string& name) const;
};

// The workbook's path for an export table: the extension replaced by ".xlsx".
std::string workbookPathOf(const std::string& table);

}  // namespace zandor
