/*
 * Collects cells, formats and widths in memory and turns them into an .xlsx file when save is
 * called. The setters store what they get under rows and columns counted from 1 and silently drop
 * what does not parse or is out of range. Nothing reaches the disk before save, which changes no
 * member, so one object can be extended and saved again. There bold, italic and alignment are
 * joined into one format per cell, and positions become counts from 0, as libxlsxwriter wants
 * them.
 */
#include "platform/docs/workbook_writer.hpp"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/docs/atomic_output.hpp"
#include "platform/docs/workbook.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {

namespace {

// Closes the book when an exception leaves save early; the normal path releases the pointer first,
// because it needs the result of workbook_close.
struct WriterBookCloser {
    void operator()(lxw_workbook* book) const { workbook_close(book); }
};

// "AB12" as row 12, column 28; false when it is not a cell.
bool parseCell(std::string_view text, int& row, int& column) {
    std::size_t letters = 0;
    while (letters < text.size() && std::isalpha(static_cast<unsigned char>(text[letters])) != 0) ++letters;
    if (letters == 0 || letters == text.size() || letters > 3) return false;
    int r = 0;
    for (std::size_t i = letters; i < text.size(); ++i) {
        // The bound is tested before the multiplication, so r is at most 1,000,000 there and the
        // new value at most 10,000,009, far from overflowing an int. Rows past the sheet's own
        // limit get through here and are refused by the library in save.
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0 || r > 1'000'000) return false;
        r = r * 10 + (text[i] - '0');
    }
    std::string upper(text.substr(0, letters));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    column = columnNumber(upper);
    row = r;
    return row >= 1 && column >= 1;
}

// Six significant digits, used for estimating a width: 14 gives "14", 1234567 gives "1.23457e+06".
// The cell itself gets the full double.
std::string numberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

// May leave range partly filled when it returns false, so callers use it on true alone. The
// corners may come in any order: "C5:A2" becomes rows 2 to 5 and columns 1 to 3, the order that
// Range::contains needs.
bool WorkbookWriter::parseRange(std::string_view text, Range& range) {
    const std::size_t colon = text.find(':');
    if (!parseCell(text.substr(0, colon), range.firstRow, range.firstColumn)) return false;
    if (colon == std::string_view::npos) {
        range.lastRow = range.firstRow;
        range.lastColumn = range.firstColumn;
        return true;
    }
    if (!parseCell(text.substr(colon + 1), range.lastRow, range.lastColumn)) return false;
    if (range.lastRow < range.firstRow) std::swap(range.firstRow, range.lastRow);
    if (range.lastColumn < range.firstColumn) std::swap(range.firstColumn, range.lastColumn);
    return true;
}

void WorkbookWriter::text(std::string_view address, std::string_view value) {
    int row = 0, column = 0;
    if (parseCell(address, row, column)) text(row, column, value);
}

void WorkbookWriter::number(std::string_view address, double value) {
    int row = 0, column = 0;
    if (parseCell(address, row, column)) number(row, column, value);
}

void WorkbookWriter::text(int row, int column, std::string_view value) {
    if (row >= 1 && column >= 1) cells_[{row, column}] = std::string(value);
}

void WorkbookWriter::number(int row, int column, double value) {
    if (row >= 1 && column >= 1) cells_[{row, column}] = value;
}

void WorkbookWriter::bold(std::string_view range) {
    Range r{};
    if (parseRange(range, r)) bold_.push_back(r);
}

void WorkbookWriter::italic(std::string_view range) {
    Range r{};
    if (parseRange(range, r)) italic_.push_back(r);
}

void WorkbookWriter::columnWidth(int column, double width) {
    if (column >= 1 && width > 0) widths_[column] = width;
}

void WorkbookWriter::fitColumn(int column) {
    if (column >= 1) fitted_.push_back(column);
}

void WorkbookWriter::alignLeft(int column) {
    if (column >= 1) leftAligned_.push_back(column);
}

// Gives 0 when no width was asked for. Fitting takes precedence over columnWidth and measures at
// save time, so cells added after fitColumn count too.
double WorkbookWriter::widthOf(int column) const {
    if (std::find(fitted_.begin(), fitted_.end(), column) != fitted_.end()) {
        std::size_t longest = 0;
        for (const auto& [at, value] : cells_) {
            if (at.second != column) continue;
            // Texts are still code page 850 here, one byte per character, so size() counts
            // characters; in UTF-8 an accented letter would count double.
            const std::size_t length = std::holds_alternative<std::string>(value)
                                           ? std::get<std::string>(value).size()
                                           : numberText(std::get<double>(value)).size();
            longest = std::max(longest, length);
        }
        // Ten percent and one character of margin: 20 characters give 23. Up to 6 characters the
        // sum stays below 8.43, which then applies.
        return std::max(8.43, static_cast<double>(longest) * 1.1 + 1);
    }
    const auto width = widths_.find(column);
    return width == widths_.end() ? 0 : width->second;
}

DocStatus WorkbookWriter::save(const std::string& path, FileIo& io) const {
    AtomicOutput out(path, io);
    if (auto s = out.begin(); !s) return s;
    std::unique_ptr<lxw_workbook, WriterBookCloser> book(workbook_new(out.tempPath().c_str()));
    if (!book) return DocStatus::ofStep(DocErrc::cannotCreate, path, "aanmaken", errno);
    lxw_worksheet* sheet = workbook_add_worksheet(book.get(), nullptr);
    // Printed, the sheet fits the page's width (as many pages down as its rows need).
    if (sheet != nullptr) worksheet_fit_to_pages(sheet, 1, 0);
    // One format per combination of bold, italic and left alignment.
    std::map<int, lxw_format*> formats;
    // Returns null for a plain cell, which the library takes as its default format. Otherwise the
    // key is a bit mask (bold 1, italic 2, left 4, so bold and left is 5) and the format is made
    // at first use. Formats belong to the book and are freed with it.
    const auto formatOf = [&](bool isBold, bool isItalic, bool left) -> lxw_format* {
        const int key = (isBold ? 1 : 0) | (isItalic ? 2 : 0) | (left ? 4 : 0);
        if (key == 0) return nullptr;
        lxw_format*& format = formats[key];
        if (format == nullptr) {
            format = workbook_add_format(book.get());
            if (isBold) format_set_bold(format);
            if (isItalic) format_set_italic(format);
            if (left) format_set_align(format, LXW_ALIGN_LEFT);
        }
        return format;
    };
    const auto inAny = [](const std::vector<Range>& ranges, int row, int column) {
        return std::any_of(ranges.begin(), ranges.end(), [&](const Range& r) { return r.contains(row, column); });
    };
    std::vector<int> columns;
    for (const auto& [at, value] : cells_) columns.push_back(at.second);
    for (const auto& [column, width] : widths_) columns.push_back(column);
    columns.insert(columns.end(), leftAligned_.begin(), leftAligned_.end());
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    for (const int column : columns) {
        const bool left = std::find(leftAligned_.begin(), leftAligned_.end(), column) != leftAligned_.end();
        const double width = widthOf(column);
        if (width > 0 || left) {
            const auto c = static_cast<lxw_col_t>(column - 1);
            worksheet_set_column(sheet, c, c, width > 0 ? width : LXW_DEF_COL_WIDTH, formatOf(false, false, left));
        }
    }
    lxw_error written = LXW_NO_ERROR;
    for (const auto& [at, value] : cells_) {
        const auto row = static_cast<lxw_row_t>(at.first - 1);
        const auto col = static_cast<lxw_col_t>(at.second - 1);
        // A cell's own format replaces that of its column, so left alignment has to be part of it
        // again.
        lxw_format* format = formatOf(inAny(bold_, at.first, at.second), inAny(italic_, at.first, at.second),
                                      std::find(leftAligned_.begin(), leftAligned_.end(), at.second) !=
                                          leftAligned_.end());
        const lxw_error e = std::holds_alternative<std::string>(value)
                                ? worksheet_write_string(sheet, row, col,
                                                         cp850ToUtf8(std::get<std::string>(value)).c_str(), format)
                                : worksheet_write_number(sheet, row, col, std::get<double>(value), format);
        if (written == LXW_NO_ERROR) written = e;
    }
    // The pointer is released because workbook_close frees the book; the deleter would otherwise
    // close it a second time. The file is put together here, so a full disk shows in this result
    // and not in the cell writes.
    const lxw_error closed = workbook_close(book.release());
    if (written != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
        return DocStatus::ofStep(DocErrc::writeFailed, path, "schrijven", 0,
                                 lxw_strerror(written != LXW_NO_ERROR ? written : closed));
    }
    return out.commit();
}

}  // namespace zandor
