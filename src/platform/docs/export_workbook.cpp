#include "platform/docs/export_workbook.hpp"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/docs/atomic_output.hpp"
#include "platform/docs/file_names.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

struct WorkbookCloser {
    void operator()(lxw_workbook* book) const { workbook_close(book); }
};

std::string numberFormat(int decimals) {
    return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

// The workbook as printed: A4 landscape with margins printers reach, the titles and the first
// column on every page, and the columns shrunk to the page's width, but never below about three
// quarters of their size, so that the words stay readable (8 points or more of the 11 the
// workbook is written in): a wider sheet first wraps its widest texts in narrower columns, and
// only then goes over as many pages across as it needs at that size, instead of shrinking
// further. Only the page set-up: the cells stay as other programs read them.
constexpr double kPrintedCharactersAcross = 190;  // widths in characters on one page at about three quarters size
// A sheet wider than that first narrows its widest text columns, their texts wrapping within
// their cells, to no fewer characters than this; only a sheet that is still too wide then goes
// over more pages across.
constexpr double kNarrowestWrappedColumn = 16;

// The widest a text column may be for the columns of `widths` (texts marked in `text`) to fit
// one page across: no cap (0) when they fit as they are, or when they do not fit even at
// kNarrowestWrappedColumn.
double wrapWidth(const std::vector<double>& widths, const std::vector<bool>& text) {
    const auto total = [&](double cap) {
        double sum = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) sum += text[c] && cap > 0 ? std::min(widths[c], cap) : widths[c];
        return sum;
    };
    if (total(0) <= kPrintedCharactersAcross || total(kNarrowestWrappedColumn) > kPrintedCharactersAcross) return 0;
    double cap = kNarrowestWrappedColumn;
    while (total(cap + 1) <= kPrintedCharactersAcross) ++cap;
    return cap;
}

void printSetUp(lxw_worksheet* sheet, double totalWidth) {
    worksheet_set_paper(sheet, 9);  // A4
    worksheet_set_landscape(sheet);
    worksheet_set_margins(sheet, 0.4, 0.4, 0.5, 0.5);  // inches: 10 mm at the sides, 13 mm above and below
    // Both only fail for rows or columns out of range; row 0 and column 0 never are.
    worksheet_repeat_rows(sheet, 0, 0);
    const auto across = static_cast<uint16_t>(std::max(1.0, std::ceil(totalWidth / kPrintedCharactersAcross)));
    if (across > 1) worksheet_repeat_columns(sheet, 0, 0);
    worksheet_fit_to_pages(sheet, across, 0);
}

// The lines a text takes wrapped at its words in a column `width` characters wide (less its
// indent), reckoned generously.
int wrappedLines(std::string_view text, double width) {
    const auto room = static_cast<std::size_t>(std::max(1.0, width - 3));
    int lines = 1;
    std::size_t used = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::size_t word = end - at;
        if (used > 0 && used + 1 + word > room) {
            ++lines;
            used = 0;
        }
        used += (used > 0 ? 1 : 0) + word;
        while (used > room) {  // a word longer than the column breaks inside it
            ++lines;
            used -= room;
        }
        at = end + 1;
    }
    return lines;
}

constexpr double kRowHeightPoints = 15;  // one line of the default font

}  // namespace

DocResult<std::string> PREPAIREXPORTBESTAND(std::string_view extension, const std::string& folder,
                                            std::string_view showLetter, std::string_view title,
                                            const OfferFileName& offer, std::string_view offered) {
    std::string name = offered.empty() ? documentFileName(showLetter, title, extension) : std::string(offered);
    if (offer) {
        std::optional<std::string> answer = offer(name);
        if (!answer) return DocStatus{DocErrc::cancelled, "Geen bestand aangemaakt."};
        name = typedDocumentName(*answer, extension);
        if (name.empty()) {
            return DocStatus{DocErrc::cancelled, "Geen geldige bestandsnaam opgegeven."};
        }
    }
    // The folder is there and may be written in, or the user is told why not.
    std::error_code ec;
    int refused = 0;
    if (!std::filesystem::is_directory(folder, ec)) refused = ec ? ec.value() : ENOENT;
    else if (::access(folder.c_str(), W_OK) != 0) refused = errno;
    if (refused != 0) return DocStatus::ofStep(DocErrc::cannotCreate, pathInFolder(folder, name), "openen map", refused);
    return pathInFolder(folder, name);
}

std::string workbookPathOf(const std::string& table) {
    std::filesystem::path path(table);
    path.replace_extension(".xlsx");
    return path.string();
}

DocResult<std::string> EXCELBESTANDAANMAKEN(const std::string& table, int nColumns,
                                            const std::vector<ExportTitle>& titles,
                                            const std::string& workbook) {
    Database db;
    if (Status s = db.use(1, table, "EXPORT", {.exclusive = false, .waitSeconds = 5,
                                              .readOnly = true});
        !s) {
        return DocStatus::ofTable(s);
    }
    WorkArea& area = db.area(1);
    int columns = std::clamp(nColumns, 0, area.fieldCount());
    const std::vector<FieldDef>& fields = area.structure();

    std::string target = workbook.empty() ? workbookPathOf(table) : workbook;
    AtomicOutput out(target);
    if (auto s = out.begin(); !s) return s;
    // Rows are written in order, so each is streamed out as soon as the next begins and its
    // texts go inline, instead of building the whole sheet and a shared-text table in memory.
    // The rows wait in a scratch file in the workbook's own folder, which is known writable.
    std::string scratchFolder = std::filesystem::path(target).parent_path().string();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = scratchFolder.empty() ? nullptr : scratchFolder.data();
    std::unique_ptr<lxw_workbook, WorkbookCloser> book(
        workbook_new_opt(out.tempPath().c_str(), &options));
    if (!book) return DocStatus::ofStep(DocErrc::cannotCreate, target, "openen", errno);
    lxw_worksheet* sheet = workbook_add_worksheet(book.get(), nullptr);
    lxw_format* bold = workbook_add_format(book.get());
    format_set_bold(bold);
    format_set_indent(bold, 1);  // in line with the texts below
    lxw_format* dateFormat = workbook_add_format(book.get());
    format_set_num_format(dateFormat, "dd-mm-yyyy");
    // A text stands a little in from its cell's left edge, apart from a number right-aligned in
    // the column before it ("10" and "Vlaamse Reus").
    lxw_format* textFormat = workbook_add_format(book.get());
    format_set_indent(textFormat, 1);
    lxw_format* wrappedFormat = workbook_add_format(book.get());
    format_set_indent(wrappedFormat, 1);
    format_set_text_wrap(wrappedFormat);
    format_set_align(wrappedFormat, LXW_ALIGN_VERTICAL_TOP);
    std::vector<lxw_format*> formats;
    std::vector<double> widths;
    std::vector<bool> texts;
    for (int c = 0; c < columns; ++c) {
        const FieldDef& field = fields[static_cast<std::size_t>(c)];
        lxw_format* format = nullptr;
        if (field.type == 'N') {
            format = workbook_add_format(book.get());
            format_set_num_format(format, numberFormat(field.decimals).c_str());
        } else if (field.type == 'D') {
            format = dateFormat;
        }
        formats.push_back(format);
        std::string title = static_cast<std::size_t>(c) < titles.size() &&
                                    !titles[static_cast<std::size_t>(c)].text.empty()
                                ? titles[static_cast<std::size_t>(c)].text
                                : field.name;
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), cp850ToUtf8(title).c_str(),
                               bold);
        widths.push_back(std::min(60, std::max(field.type == 'D' ? 11 : field.length, static_cast<int>(title.size())) + 2));
        texts.push_back(field.type != 'N' && field.type != 'D' && field.type != 'L');
    }
    const double cap = wrapWidth(widths, texts);
    std::vector<lxw_format*> textFormats(static_cast<std::size_t>(columns), textFormat);
    double totalWidth = 0;
    for (int c = 0; c < columns; ++c) {
        const auto at = static_cast<std::size_t>(c);
        if (cap > 0 && texts[at] && widths[at] > cap) {
            widths[at] = cap;
            textFormats[at] = wrappedFormat;
        }
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), widths[at], nullptr);
        totalWidth += widths[at];
    }
    printSetUp(sheet, totalWidth);

    lxw_row_t row = 1;
    Status walk = area.goTop();
    while (walk && !area.eof()) {
        // A row of wrapped texts gets the height of its longest: the streamed rows are not
        // measured again when the workbook is opened.
        if (cap > 0) {
            int lines = 1;
            for (int c = 0; c < columns; ++c) {
                if (textFormats[static_cast<std::size_t>(c)] != wrappedFormat) continue;
                lines = std::max(lines, wrappedLines(Trim(area.text(c + 1)), cap));
            }
            if (lines > 1) worksheet_set_row(sheet, row, kRowHeightPoints * lines, nullptr);
        }
        for (int c = 0; c < columns; ++c) {
            auto col = static_cast<lxw_col_t>(c);
            const int pos = c + 1;
            switch (fields[static_cast<std::size_t>(c)].type) {
                case 'N':
                    if (!Empty(area.text(pos))) {
                        worksheet_write_number(sheet, row, col, area.number(pos),
                                               formats[static_cast<std::size_t>(c)]);
                    }
                    break;
                case 'D':
                    if (const Date date = area.date(pos); !date.empty()) {
                        lxw_datetime when = {date.year(), date.month(), date.day(), 0, 0, 0};
                        worksheet_write_datetime(sheet, row, col, &when, dateFormat);
                    }
                    break;
                case 'L':
                    worksheet_write_boolean(sheet, row, col, area.logical(pos) ? 1 : 0, nullptr);
                    break;
                default: {  // texts and memos
                    const Value value = area.get(pos);
                    if (const auto* text = std::get_if<std::string>(&value)) {
                        if (std::string kept = Trim(*text); !kept.empty()) {
                            worksheet_write_string(sheet, row, col, cp850ToUtf8(kept).c_str(),
                                                   textFormats[static_cast<std::size_t>(c)]);
                        }
                    }
                    break;
                }
            }
        }
        ++row;
        walk = area.skip(1);
    }
    if (!walk) return DocStatus::ofTable(walk);
    db.closeAllQuietly();  // the table was only read

    lxw_error closed = workbook_close(book.release());
    if (closed != LXW_NO_ERROR) {
        return DocStatus::ofStep(DocErrc::writeFailed, target, "schrijven", 0, lxw_strerror(closed));
    }
    if (auto s = out.commit(); !s) return s;
    return target;
}

ExportFieldNames::ExportFieldNames(std::size_t length) : length_(std::clamp<std::size_t>(length, 2, 10)) {}

bool ExportFieldNames::isTaken(const std::string& name) const {
    return std::find(taken_.begin(), taken_.end(), name) != taken_.end();
}

void ExportFieldNames::reserve(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    taken_.push_back(upper);
}

std::string ExportFieldNames::take(std::string_view text) {
    std::string plain;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80 && (std::isalnum(u) != 0 || c == '_')) plain += static_cast<char>(std::toupper(u));
    }
    if (plain.empty() || std::isalpha(static_cast<unsigned char>(plain[0])) == 0) plain.insert(0, "F");
    std::string name = plain.substr(0, length_);
    for (int n = 2; isTaken(name); ++n) {
        const std::string number = std::to_string(n);
        name = plain.substr(0, length_ - std::min(number.size(), length_ - 1)) + number;
    }
    taken_.push_back(name);
    return name;
}

}  // namespace zandor
