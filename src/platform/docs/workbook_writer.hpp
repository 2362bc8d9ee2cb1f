#pragma once
// Writing a workbook of fixed cells: texts and numbers by cell address, bold and italic
// ranges, column widths (or a column fitted to its texts) and left-aligned columns. The
// workbook (.xlsx, one sheet) is written whole through AtomicOutput: it appears finished or
// not at all, and an older file of the name stays until then.
//
//   WorkbookWriter book;
//   book.text("A1", "Statistiek d.d. 16-12-26");
//   book.number(6, 2, 14);                    // row 6, column B
//   book.bold("A1");
//   book.italic("A5:Z5");
//   book.fitColumn(1);
//   if (auto s = book.save(path); !s) ... s says the file, the step and the system's error ...
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/docs/atomic_output.hpp"
#include "platform/docs/docstatus.hpp"

namespace zandor {

class WorkbookWriter {
public:
    // A cell by its address ("A1", "T34"), or by row and column counted from 1. Texts are
    // code page 850, as the program holds them. An address that is not a cell is ignored.
    void text(std::string_view address, std::string_view value);
    void number(std::string_view address, double value);
    void text(int row, int column, std::string_view value);
    void number(int row, int column, double value);
    // A cell ("A1") or a range of two cells joined by a colon ("A5:Z5") in bold or italic.
    void bold(std::string_view range);
    void italic(std::string_view range);
    // The width of a column in characters; fitColumn gives it the width of its longest text
    // or number.
    void columnWidth(int column, double width);
    void fitColumn(int column);
    void alignLeft(int column);

    // Writes the workbook at `path`. Errors: cannotCreate, writeFailed, syncFailed,
    // renameFailed (the message names the file and the step).
    DocStatus save(const std::string& path, FileIo& io = systemFileIo()) const;

private:
    struct Range {
        int firstRow, firstColumn, lastRow, lastColumn;
        bool contains(int row, int column) const {
            return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
        }
    };
    using Value = std::variant<std::string, double>;
    static bool parseRange(std::string_view text, Range& range);
    double widthOf(int column) const;

    std::map<std::pair<int, int>, Value> cells_;
    std::vector<Range> bold_;
    std::vector<Range> italic_;
    std::map<int, double> widths_;
    std::vector<int> fitted_;
    std::vector<int> leftAligned_;
};

}  // namespace zandor
