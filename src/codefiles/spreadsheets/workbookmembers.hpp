#pragma once
// The twelve workbook layouts: what each importer reads per row, how each cell becomes its
// field, and the checks a row must pass before anything is written.
#include <string>
#include <utility>
#include <vector>

#include "codefiles/spreadsheets/spreadsheets.hpp"
#include "platform/docs/workbook.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/value.hpp"

namespace zandor {

// How one cell becomes the value of its field.
struct CellRule {
    enum Kind {
        ignored,        // read (the stop test) but not stored
        asItComes,      // text as text (cut to the field), a whole number as its digits
        code,           // a whole number in [low, high] in `width` positions (blanks or zeros in front)
        leftNumber,     // a whole number in [low, high] as its digits, left-aligned
        textCode,       // a text (or whole number) of at most `width` characters, not cut
        trimmed,        // as it comes, without leading and trailing blanks
        qualification,  // blank, A, B or C
        language,       // N, D or E
        amount,         // an amount of money for a number field
    };
    Kind kind = asItComes;
    int width = 0;
    long low = 0;
    long high = 0;
    bool zeros = false;
    std::string what;  // how a refusal names the cell ("code ras")
};

struct WorkbookMember {
    WorkbookFile which;
    std::string menuText;      // "Rassen"
    std::string title;         // the form's title ("Import rassen")
    std::string label;         // the prompt of the file name
    std::string workbook;      // the name first offered ("Rassen.xlsx")
    int table = 0;             // the show table whose code file is written; 0 for a number file
    std::string fileName;      // a number file's name in the DATA folder
    std::vector<FieldDef> numberFileFields;  // a number file's fields
    int lastColumn = 0;        // the row is read from A to this column
    // Breeds, varieties, colours, classes: B (animal group) and C (number) make field 1, in
    // `splitWidth` positions; the rules then start at column D for field 2.
    int splitWidth = 0;
    std::vector<CellRule> cells;  // from column A (or D), field by field
    bool stamped = true;          // every record gets the change stamp
    bool progressShowsNext = false;  // the progress line names the row to be read next
    std::string warning;          // shown on row 11 in the highlight colour
    std::string dataSubtitle;     // number files: the subtitle of the screen while writing
};

const WorkbookMember& workbookMember(WorkbookFile which);

// The field values of one row (position in the file, value), or the faults of the row, each
// "regel <row>, kolom <letter>: ...".
struct RowFields {
    std::vector<std::pair<int, Value>> values;
    std::vector<std::string> faults;
};
RowFields rowFields(const WorkbookMember& member, const std::vector<CellValue>& cells, int row,
                    const std::vector<FieldDef>& structure);

// The stop test of column A: no value, a blank text, the number 0 or false.
bool workbookCellEmpty(const CellValue& cell);

}  // namespace zandor
