#pragma once
// Reading workbooks for the imports: the first sheet of an .xlsx file (Office Open XML: a
// zip of XML parts) or a .csv file, as a grid of cells. Numbers come as numbers, texts as
// code page 850 texts, dates (cells with a date format) as dates, logicals as logicals and
// an empty cell as empty.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/docs/docstatus.hpp"
#include "platform/text/date.hpp"

namespace zandor {

using CellValue = std::variant<std::monostate, std::string, double, Date, bool>;

inline bool isEmptyCell(const CellValue& v) { return std::holds_alternative<std::monostate>(v); }

class Sheet {
public:
    // Row and column from 1 (column 1 is A); an empty value outside the filled cells.
    const CellValue& cell(int row, int column) const;
    void set(int row, int column, CellValue value);
    int lastRow() const { return lastRow_; }
    int lastColumn() const { return lastColumn_; }

private:
    std::map<std::pair<int, int>, CellValue> cells_;
    int lastRow_ = 0;
    int lastColumn_ = 0;
};

// Reads the first sheet of the workbook; ".csv" files (by extension) as separated text,
// anything else as .xlsx. Errors: notFound, readFailed, notWorkbook (with the Dutch message
// "Het bestand ... is geen leesbaar werkboek (...).").
DocResult<Sheet> readWorkbook(const std::string& path);
DocResult<Sheet> readXlsx(const std::string& path);
DocResult<Sheet> readCsv(const std::string& path);

// The values of a cell range such as "A2:J2" or "A5:AM5": one array per row of the range,
// each holding that row's cells in column order (first element column A of the range).
// An unreadable range gives no rows.
std::vector<std::vector<CellValue>> GETCELLDATAARRAY(const Sheet& sheet, std::string_view range);

// Ends the spreadsheet program the importers used to start. Workbooks are read here in
// process, so there is nothing to end.
inline void KILLEXCEL() {}

// Column letters to number and back: "A" 1, "AM" 39; 0 for no letters.
int columnNumber(std::string_view letters);
std::string columnLetters(int column);

}  // namespace zandor
