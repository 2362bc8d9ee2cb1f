/*
 * Turns the first sheet of an .xlsx archive, or a separated text file, into a sparse grid of typed
 * cells, with texts in code page 850. readWorkbook picks the reader by extension; both readers
 * fill a Sheet through set and hand it back whole, or return a status when something in the file
 * is refused. For .xlsx the shared texts and the cell styles are gathered before the rows, because
 * cells refer to both by position. For .csv the bytes are decoded first, then the separator is
 * guessed, then one pass splits the fields. The importers' side reads the result with Sheet::cell
 * or, for a block of cells, GETCELLDATAARRAY.
 */
#include "platform/docs/workbook.hpp"

#include <zip.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include <pugixml.hpp>

#include "platform/docs/file_names.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

// An .xlsx file is a zip archive. The parts read, and what is taken from them:
//
// | Part                        | Element / attribute                  | Use                       |
// |-----------------------------|--------------------------------------|---------------------------|
// | xl/workbook.xml             | workbookPr/@date1904                 | date base 1904 (else 1900)|
// |                             | sheets/sheet[1]/@r:id                | the first sheet's part    |
// | xl/_rels/workbook.xml.rels  | Relationship/@Id, @Target            | part name of that sheet   |
// | xl/sharedStrings.xml        | sst/si (t, or the t of each r)       | texts of cells t="s"      |
// | xl/styles.xml               | numFmts/numFmt/@numFmtId, @formatCode| custom number formats     |
// |                             | cellXfs/xf/@numFmtId                 | cell style -> date or not |
// | xl/worksheets/sheetN.xml    | sheetData/row/c/@r, @t, @s, v, is/t  | the cells                 |
//
// Cell types (@t): s shared text (v is the index), str formula text, inlineStr text in
// is/t, b logical (v 0/1), e error (read as its text), d ISO date, n or absent a number
// (a date when its style has a date format: v is days since the base).
//
// Everything read is checked: a part larger than kMaxPart, a text index outside the shared
// texts, a cell reference beyond XFD1048576 make the file "not a readable workbook".

namespace {

// The size the archive states for a part is held against this before a buffer is made for it, so a
// small archive stating a huge part does not cost that memory.
constexpr zip_uint64_t kMaxPart = 256ull * 1024 * 1024;
constexpr int kMaxRow = 1048576;
// Column XFD: 24*676 + 6*26 + 4 = 16384. columnNumber gives 0 beyond it, which parseReference then
// refuses.
constexpr int kMaxColumn = 16384;

// Sheet::cell returns a reference, so the value for an unfilled cell must outlive the call; this
// one object serves them all.
const CellValue kEmpty{};

// The reason `why` stands in brackets in the message the user reads, so callers pass it in Dutch.
DocStatus notWorkbook(const std::string& path, const std::string& why) {
    return {DocErrc::notWorkbook, "Het bestand " + shownFileName(path) + " is geen leesbaar werkboek (" + why + ").", path};
}

// zip_discard closes the archive without writing anything back and frees the handle; the
// unique_ptr in readXlsx runs it on every return path.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

// The unpacked bytes of one part. Absent, without a known size, too large and cut short all come
// back as nothing; the caller decides whether the part may be missing.
std::optional<std::string> readPart(zip_t* archive, const std::string& name) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archive, name.c_str(), 0, &st) != 0) return std::nullopt;
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxPart) return std::nullopt;
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (file == nullptr) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(st.size), '\0');
    zip_int64_t read = zip_fread(file, bytes.data(), st.size);
    zip_fclose(file);
    if (read < 0 || static_cast<zip_uint64_t>(read) != st.size) return std::nullopt;
    return bytes;
}

// The rows of a worksheet's XML in parts of a few hundred rows, each part a "sheetData"
// element of its own (with the sheet's namespace prefix), so that they are parsed one at a
// time: the tree of a whole sheet of thousands of rows takes many times the memory of its
// text. False when the sheet has no sheet data.
bool sheetRowParts(std::string_view xml, std::vector<std::string>& parts) {
    // Rows are counted by their end tags. A row written as one empty tag has none, so it travels
    // along with its neighbours and a part can hold more row elements than this.
    constexpr int kRowsPerPart = 400;
    std::size_t name = xml.find("sheetData");
    while (name != std::string_view::npos) {
        std::size_t open = xml.rfind('<', name);
        // A hit counts only as the name in an opening tag: between "<" and it there may be nothing
        // or a prefix. "<x:sheetData" gives the prefix "x:", while "</sheetData" is passed over
        // for its slash.
        if (open != std::string_view::npos && xml.substr(open + 1, name - open - 1).find_first_of(" >/\"") == std::string_view::npos)
            break;
        name = xml.find("sheetData", name + 1);
    }
    if (name == std::string_view::npos) return false;
    const std::size_t open = xml.rfind('<', name);
    const std::string prefix(xml.substr(open + 1, name - open - 1));
    const std::size_t openEnd = xml.find('>', name);
    if (openEnd == std::string_view::npos) return false;
    // True with no parts: a sheet without rows is a readable, empty workbook, unlike a sheet whose
    // data element is not found.
    if (xml[openEnd - 1] == '/') return true;  // an empty sheet
    const std::string closing = "</" + prefix + "sheetData>";
    const std::size_t close = xml.find(closing, openEnd);
    if (close == std::string_view::npos) return false;
    const std::string_view body = xml.substr(openEnd + 1, close - openEnd - 1);
    const std::string rowEnd = "</" + prefix + "row>";
    const std::string opening = "<" + prefix + "sheetData>";
    std::size_t from = 0;
    while (from < body.size()) {
        std::size_t to = from;
        for (int n = 0; n < kRowsPerPart; ++n) {
            const std::size_t end = body.find(rowEnd, to);
            // Fewer rows than a full part are left: the part takes the rest of the body, including
            // whatever follows the last end tag. This also ends the outer loop.
            if (end == std::string_view::npos) {
                to = body.size();
                break;
            }
            to = end + rowEnd.size();
        }
        // The prefix is repeated without its namespace declaration. That parses because pugixml
        // takes a prefix as part of the name, and localName strips it afterwards.
        parts.push_back(opening);
        parts.back().append(body.substr(from, to - from)).append(closing);
        from = to;
    }
    return true;
}

// The local name of an element or attribute ("x:sheet" -> "sheet").
std::string_view localName(const char* name) {
    std::string_view n(name);
    auto colon = n.find(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// The first child with this local name, or a null node. In pugixml a null node has no children and
// empty attributes, so calls can be nested, as in child(child(wb, "sheets"), "sheet"), without a
// check at each step.
pugi::xml_node child(pugi::xml_node node, std::string_view name) {
    for (auto c : node.children()) {
        if (localName(c.name()) == name) return c;
    }
    return {};
}

// The text of a shared or inline string: its t, or the t of every run (phonetic runs left out).
std::string stringItemText(pugi::xml_node item) {
    std::string text;
    for (auto c : item.children()) {
        auto name = localName(c.name());
        if (name == "t") {
            text += c.text().get();
        } else if (name == "r") {
            text += child(c, "t").text().get();
        }
    }
    return text;
}

// True when a d or y stands outside quoted text, square brackets and backslash escapes.
// "dd-mm-yyyy" is a date; "[Red]0.00" is not, since its d is in brackets. An m alone does not
// decide, because it also stands for minutes: "hh:mm" stays a number.
bool isDateFormatCode(std::string_view code) {
    bool inQuote = false;
    bool inBracket = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        if (inQuote) {
            inQuote = c != '"';
        } else if (inBracket) {
            inBracket = c != ']';
        } else if (c == '"') {
            inQuote = true;
        } else if (c == '[') {
            inBracket = true;
        } else if (c == '\\') {
            ++i;
        } else if (c == 'd' || c == 'D' || c == 'y' || c == 'Y') {
            return true;
        }
    }
    return false;
}

// The ids of number formats that are built in and so need no format code in the styles part.
// Time-only ids such as 18 to 21 are left out, in line with isDateFormatCode.
bool isBuiltinDateFormat(int id) {
    return (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) ||
           (id >= 50 && id <= 58);
}

// Days since the base of the workbook as a date. The 1900 system counts a 29 February 1900
// that never was: serials from 61 on are one day off from a plain count.
Date serialDate(double serial, bool date1904) {
    // The fraction is the time of day and is dropped: 44197.75 counts as 44197, which is 1 January
    // 2021. A serial below zero gives an empty date.
    long days = static_cast<long>(std::floor(serial));
    if (days < 0) return {};
    if (date1904) return Date::fromYmd(1904, 1, 1) + days;
    // Serial 59 is 28 February 1900 on this base. Serial 60, the day that never was, falls on 1
    // March, and 61 on the other base gives 1 March as well.
    if (days < 61) return Date::fromYmd(1899, 12, 31) + days;
    return Date::fromYmd(1899, 12, 30) + days;
}

// "B12" -> row 12, column 2.
bool parseReference(std::string_view ref, int& row, int& column) {
    std::size_t i = 0;
    while (i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i]))) ++i;
    // One to three letters with something after them. "$B$12" is refused because it does not start
    // with a letter.
    if (i == 0 || i > 3 || i == ref.size()) return false;
    // `column` is written before the row is checked, so after a false result it must not be used.
    column = columnNumber(ref.substr(0, i));
    long r = 0;
    for (std::size_t j = i; j < ref.size(); ++j) {
        if (!std::isdigit(static_cast<unsigned char>(ref[j]))) return false;
        r = r * 10 + (ref[j] - '0');
        // Checked at every digit, so a long row of digits is refused before `r` can overflow.
        if (r > kMaxRow) return false;
    }
    row = static_cast<int>(r);
    return row >= 1 && column >= 1 && column <= kMaxColumn;
}

// The whole text must be the number: strtod has to stop at its very end. csvValue relies on this
// to refuse "1.234.56". Infinity and NaN are refused too.
std::optional<double> parseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string copy(text);
    char* end = nullptr;
    double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Takes the first ten characters, so "2026-12-19T10:15:00" loses its time. Text of another shape
// gives an empty date, which readXlsx turns into an empty cell.
Date isoDate(std::string_view text) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return {};
    return Date::fromYmd(std::atoi(std::string(text.substr(0, 4)).c_str()),
                         std::atoi(std::string(text.substr(5, 2)).c_str()),
                         std::atoi(std::string(text.substr(8, 2)).c_str()));
}

// ---- CSV ----

bool validUtf8(std::string_view s) {
    // The high bits of a lead byte tell how many bytes of the form 10xxxxxx must follow. An "é" is
    // C3 A9 in UTF-8 and passes; in code page 1252 it is E9, and a plain letter after it makes the
    // check fail, so readCsv takes the other decoding.
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        int follow = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2
                                  : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (follow < 0) return false;
        for (int k = 1; k <= follow; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += static_cast<std::size_t>(follow) + 1;
    }
    return true;
}

// Windows files from spreadsheet programs are mostly code page 1252.
std::string cp1252ToCp850(std::string_view s) {
    // Unicode values for bytes 80 to 9F, where 0 marks a byte without a character, written as "?".
    // From A0 on the byte equals its Unicode value and needs no table.
    static constexpr char32_t kHigh[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
        0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    std::string out;
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            char32_t u = c < 0xA0 ? kHigh[c - 0x80] : c;
            out += static_cast<char>(u == 0 ? '?' : unicodeToCp850(u));
        }
    }
    return out;
}

// Counts the candidates in the first line, outside quotes: `"a;b",c,d` has no semicolon and two
// commas, so the comma wins. Only a higher count replaces the best so far, so a tie goes to the
// earlier candidate, and a line with none gives the semicolon.
char guessSeparator(std::string_view text) {
    std::size_t counts[3] = {0, 0, 0};
    const char kCandidates[3] = {';', ',', '\t'};
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '\n' || c == '\r')) break;
        for (int k = 0; k < 3; ++k) {
            if (!quoted && c == kCandidates[k]) ++counts[k];
        }
    }
    int best = 0;
    for (int k = 1; k < 3; ++k) {
        if (counts[k] > counts[best]) best = k;
    }
    return kCandidates[best];
}

// A field of a separated file: a number when it reads as one (a decimal comma allowed when
// the separator is not a comma; codes with leading zeros stay texts), a date when it reads
// as dd-mm-yyyy, else the text.
CellValue csvValue(const std::string& field, char separator) {
    std::string text = AllTrim(field);
    if (text.empty()) return {};
    std::size_t digits = 0;
    bool numeric = true;
    std::string number;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
            number += c;
        } else if ((c == '-' || c == '+') && i == 0) {
            number += c;
        } else if (c == '.' || (c == ',' && separator != ',')) {
            // Point and comma both become a point. With a semicolon as separator "12,5" gives
            // 12.5, while "1.234,56" becomes "1.234.56", which parseNumber refuses, so it stays
            // text.
            number += '.';
        } else {
            numeric = false;
            break;
        }
    }
    std::size_t firstDigit = text.find_first_of("0123456789");
    // Looks at the first two digits, past any sign: "007" and "-0012" stay texts, while "0" and
    // "0,5" are numbers because no digit follows the zero.
    bool leadingZero = firstDigit != std::string::npos && text[firstDigit] == '0' &&
                       firstDigit + 1 < text.size() &&
                       std::isdigit(static_cast<unsigned char>(text[firstDigit + 1]));
    if (numeric && digits > 0 && !leadingZero) {
        if (auto value = parseNumber(number)) return *value;
    }
    // Comes after the number test, which "19.12.2026" enters as well: it consists of digits and
    // points, but parseNumber refuses it, so it gets here.
    if (text.size() == 10 && (text[2] == '-' || text[2] == '/' || text[2] == '.')) {
        if (Date d = CTOD(text); !d.empty()) return d;
    }
    // The field as it was read, with its blanks; only the tests above used the trimmed text.
    return field;
}

}  // namespace

// The reference points into the map or to kEmpty. Later calls of set for other cells leave it
// valid, since map entries do not move.
const CellValue& Sheet::cell(int row, int column) const {
    auto it = cells_.find({row, column});
    return it == cells_.end() ? kEmpty : it->second;
}

// An empty value changes nothing: it does not clear a cell filled earlier and does not extend
// lastRow_ or lastColumn_, which therefore mark the outermost filled cells.
void Sheet::set(int row, int column, CellValue value) {
    if (isEmptyCell(value)) return;
    cells_[{row, column}] = std::move(value);
    lastRow_ = std::max(lastRow_, row);
    lastColumn_ = std::max(lastColumn_, column);
}

// Base 26 with digits 1 to 26 and no zero: "AM" is 1*26 + 13 = 39. Lower case counts the same. Any
// other character, or a value beyond kMaxColumn, gives 0, and stopping there keeps `n` from
// overflowing.
int columnNumber(std::string_view letters) {
    int n = 0;
    for (char c : letters) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return 0;
        n = n * 26 + (std::toupper(static_cast<unsigned char>(c)) - 'A' + 1);
        if (n > kMaxColumn) return 0;
    }
    return n;
}

// Takes one off before each division because there is no zero digit: 39 gives rest 12, "M", then
// 38/26 = 1, "A", so "AM". Zero or less gives an empty text.
std::string columnLetters(int column) {
    std::string letters;
    while (column > 0) {
        int rest = (column - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + rest));
        column = (column - 1) / 26;
    }
    return letters;
}

DocResult<Sheet> readWorkbook(const std::string& path) {
    std::string lower = Lower(path);
    if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".csv") == 0) return readCsv(path);
    return readXlsx(path);
}

DocResult<Sheet> readXlsx(const std::string& path) {
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        if (error == ZIP_ER_NOENT) {
            return DocStatus{DocErrc::notFound, "Het bestand " + shownFileName(path) + " bestaat niet.", path};
        }
        if (error == ZIP_ER_OPEN || error == ZIP_ER_READ) {
            return DocStatus::ofStep(DocErrc::readFailed, path, "lezen", errno);
        }
        return notWorkbook(path, "geen zip-archief");
    }
    // False both for an absent part and for one that is not well-formed XML. load_buffer copies
    // the text, so `bytes` may go when the lambda returns.
    auto parse = [&](const std::string& part, pugi::xml_document& doc) {
        std::optional<std::string> bytes = readPart(archive.get(), part);
        return bytes && doc.load_buffer(bytes->data(), bytes->size());
    };

    pugi::xml_document workbook;
    if (!parse("xl/workbook.xml", workbook)) return notWorkbook(path, "xl/workbook.xml ontbreekt");
    pugi::xml_node wb = child(workbook, "workbook");
    std::string date1904 = child(wb, "workbookPr").attribute("date1904").as_string();
    bool base1904 = date1904 == "1" || date1904 == "true";
    pugi::xml_node firstSheet = child(child(wb, "sheets"), "sheet");
    std::string relationId;
    for (auto a : firstSheet.attributes()) {
        // The relation id is an attribute with a namespace prefix that the file chooses, so it is
        // matched by its local name.
        if (localName(a.name()) == "id" && std::string_view(a.name()) != "sheetId") {
            relationId = a.value();
        }
    }
    // Used when the sheet has no relation id, or the relations part is absent or does not hold
    // that id.
    std::string sheetPart = "xl/worksheets/sheet1.xml";
    pugi::xml_document rels;
    if (!relationId.empty() && parse("xl/_rels/workbook.xml.rels", rels)) {
        for (auto r : child(rels, "Relationships").children()) {
            if (relationId == r.attribute("Id").as_string()) {
                std::string target = r.attribute("Target").as_string();
                // A target with a leading slash counts from the root of the archive, any other
                // from the folder xl: "worksheets/sheet2.xml" becomes "xl/worksheets/sheet2.xml".
                sheetPart = !target.empty() && target[0] == '/' ? target.substr(1) : "xl/" + target;
            }
        }
    }

    std::vector<std::string> shared;
    pugi::xml_document sst;
    if (parse("xl/sharedStrings.xml", sst)) {
        for (auto si : child(sst, "sst").children()) {
            // Empty texts are added too: cells refer to a text by its position, and leaving one
            // out would shift all that follow.
            if (localName(si.name()) == "si") shared.push_back(utf8ToCp850(stringItemText(si)));
        }
    }

    // One entry per xf element in file order, so that a cell's @s indexes it directly. Without a
    // styles part it stays empty and date cells come as plain numbers.
    std::vector<bool> dateStyle;
    pugi::xml_document styles;
    if (parse("xl/styles.xml", styles)) {
        pugi::xml_node ss = child(styles, "styleSheet");
        std::map<int, bool> customDate;
        for (auto f : child(ss, "numFmts").children()) {
            customDate[f.attribute("numFmtId").as_int()] =
                isDateFormatCode(f.attribute("formatCode").as_string());
        }
        for (auto xf : child(ss, "cellXfs").children()) {
            int id = xf.attribute("numFmtId").as_int();
            auto custom = customDate.find(id);
            // A format code given in the file goes before the built-in meaning of the same id.
            dateStyle.push_back(custom != customDate.end() ? custom->second
                                                           : isBuiltinDateFormat(id));
        }
    }

    std::optional<std::string> worksheet = readPart(archive.get(), sheetPart);
    if (!worksheet) return notWorkbook(path, "het eerste blad ontbreekt");
    std::vector<std::string> rowParts;
    if (!sheetRowParts(*worksheet, rowParts)) return notWorkbook(path, "het eerste blad ontbreekt");
    // The parts are copies, so the text of the whole sheet can go before parsing begins.
    worksheet.reset();
    Sheet sheet;
    int rowNumber = 0;
    pugi::xml_document rows;
    for (std::string& part : rowParts) {
        // Parses inside the string itself: the tree's names and values point into `part`, which
        // must stay untouched until rows.reset().
        if (!rows.load_buffer_inplace(part.data(), part.size())) return notWorkbook(path, "het eerste blad ontbreekt");
        for (auto row : child(rows, "sheetData").children()) {
            if (localName(row.name()) != "row") continue;
            // A row without a number follows the one before it. `rowNumber` lives outside the loop
            // over the parts, so the count runs on from one part to the next.
            rowNumber = row.attribute("r") ? row.attribute("r").as_int() : rowNumber + 1;
            if (rowNumber < 1 || rowNumber > kMaxRow) return notWorkbook(path, "onjuist rijnummer");
            int column = 0;
            for (auto c : row.children()) {
                if (localName(c.name()) != "c") continue;
                int r = rowNumber;
                if (const char* ref = c.attribute("r").as_string(); *ref != '\0') {
                    // Sets `column` as well, so a cell without a reference comes right after the
                    // last one that had it: C5 and then a bare cell gives column 4.
                    if (!parseReference(ref, r, column)) {
                        return notWorkbook(path, std::string("onjuiste celverwijzing ") + ref);
                    }
                } else if (++column > kMaxColumn) {
                    return notWorkbook(path, "te veel kolommen");
                }
                std::string type = c.attribute("t").as_string();
                std::string v = child(c, "v").text().get();
                CellValue value;
                if (type == "s") {
                    if (v.empty()) continue;
                    long index = std::strtol(v.c_str(), nullptr, 10);
                    if (index < 0 || static_cast<std::size_t>(index) >= shared.size()) {
                        return notWorkbook(path, "onjuiste tekstverwijzing");
                    }
                    value = shared[static_cast<std::size_t>(index)];
                } else if (type == "inlineStr") {
                    value = utf8ToCp850(stringItemText(child(c, "is")));
                } else if (type == "str" || type == "e") {
                    value = utf8ToCp850(v);
                } else if (type == "b") {
                    // Without a value the cell stays empty, and so does an ISO date that cannot be
                    // read; Sheet::set then passes it over.
                    if (!v.empty()) value = v == "1" || v == "true";
                } else if (type == "d") {
                    if (Date d = isoDate(v); !d.empty()) value = d;
                } else if (!v.empty()) {
                    std::optional<double> number = parseNumber(v);
                    if (!number) return notWorkbook(path, "onjuist getal " + v);
                    int style = c.attribute("s").as_int();
                    // A cell without @s gets style 0, the first entry. A style outside the list
                    // counts as no date.
                    bool isDate = style >= 0 && static_cast<std::size_t>(style) < dateStyle.size() &&
                                  dateStyle[static_cast<std::size_t>(style)];
                    if (isDate) {
                        value = serialDate(*number, base1904);
                    } else {
                        value = *number;
                    }
                }
                // An empty text, such as the result of a formula, is treated as no cell, so that
                // isEmptyCell holds for it and it does not extend the sheet.
                if (std::holds_alternative<std::string>(value) &&
                    std::get<std::string>(value).empty()) {
                    continue;
                }
                sheet.set(r, column, std::move(value));
            }
        }
        rows.reset();
        part = std::string();  // parsed: its memory goes
    }
    return sheet;
}

DocResult<Sheet> readCsv(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno != ENOENT) return DocStatus::ofStep(DocErrc::readFailed, path, "lezen", errno);
        return DocStatus{DocErrc::notFound, "Het bestand " + shownFileName(path) + " bestaat niet.", path};
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return DocStatus::ofStep(DocErrc::readFailed, path, "lezen", errno);
    }
    // A zero byte marks a binary file or UTF-16 text, neither of which the decoding below can
    // read.
    if (bytes.find('\0') != std::string::npos) return notWorkbook(path, "geen tekstbestand");
    // The byte order mark goes first; otherwise it would become part of the first field.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
    std::string text = validUtf8(bytes) ? utf8ToCp850(bytes) : cp1252ToCp850(bytes);
    char separator = guessSeparator(text);

    Sheet sheet;
    int row = 1;
    int column = 1;
    std::string field;
    bool quoted = false;
    bool wasQuoted = false;
    auto endField = [&] {
        // A quoted field stays text whatever it looks like: "12" in quotes is not a number and a
        // date in quotes is not a date.
        sheet.set(row, column, wasQuoted ? (field.empty() ? CellValue{} : CellValue{field})
                                         : csvValue(field, separator));
        field.clear();
        wasQuoted = false;
        ++column;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            // Two quotes inside a quoted field stand for one. This must be tested before the
            // closing quote, which looks the same at its first character. Line ends and separators
            // in quotes belong to the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && AllTrim(field).empty()) {
            field.clear();
            quoted = wasQuoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == '\r' || c == '\n') {
            // CR LF is one line end; a lone CR or LF is one too. An empty line still raises `row`,
            // so the rows after it keep their place.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endField();
            ++row;
            column = 1;
        } else {
            field += c;
        }
    }
    // Stores the last field of a file that does not end in a line end. After a line end nothing is
    // pending and no field is added.
    if (!field.empty() || wasQuoted || column > 1) endField();
    return sheet;
}

std::vector<std::vector<CellValue>> GETCELLDATAARRAY(const Sheet& sheet, std::string_view range) {
    auto colon = range.find(':');
    std::string_view first = range.substr(0, colon);
    // Without a colon the range is a single cell: "B12" gives one row of one value.
    std::string_view last = colon == std::string_view::npos ? first : range.substr(colon + 1);
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    if (!parseReference(first, row1, col1) || !parseReference(last, row2, col2)) return {};
    // The corners must run from top left to bottom right; "J2:A2" gives no rows.
    if (row2 < row1 || col2 < col1) return {};
    std::vector<std::vector<CellValue>> rows;
    for (int r = row1; r <= row2; ++r) {
        std::vector<CellValue> values;
        // Cells outside the filled part come as empty values, so all rows have the same length:
        // "A2:J2" gives one row of ten, however few are filled.
        for (int c = col1; c <= col2; ++c) values.push_back(sheet.cell(r, c));
        rows.push_back(std::move(values));
    }
    return rows;
}

}  // namespace zandor
