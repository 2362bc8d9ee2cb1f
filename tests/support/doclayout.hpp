#pragma once
// The layout of documents as they come out of the printer, checked by the positions of their
// words: LibreOffice prints each document to PDF (tests/support/libreoffice.hpp, one start for
// all of them), `pdftotext -bbox-layout` gives every word's box, and the checks below look at
// what a reader would see.
//
// A document is one row of a table (tests/layout/layout_fixture.hpp): its name, how it is made
// from the fixture show, its column headings and the checks that apply. A row of a table file
// in tests/layout/ reads
//
//   const DocumentRow kShowDocuments[] = {
//       {.name = "Adreslijst inzenders",                      // how a failure names it
//        .make = [](LayoutShow& show) {                       // keys typed, routine called:
//            show.con().keys({'4', '1', Key::PgDn, 'J', Key::Enter, '0', '0'});
//            Vp(show.app());
//            return show.document("Adreslijst");              // the file it made
//        },
//        .headings = {"Code", "Naam", "Adres", "Postcode", "Plaats"},  // left to right
//        .placements = {{"12345", "Code"}}},                  // texts under a given heading
//       {.name = "Adresetiketten", .make = ..., .checks = kLabelChecks,  // default kListChecks
//        .cards = {.first = "Code:", .across = 3, .down = 7, .topMm = 4, .bottomMm = 4}},
//   };
//   TEST(ShowDocuments, ReadRightAsPrinted) { checkDocumentRows(kShowDocuments); }
//
// The table files make one test program: give their tables and helpers names of their own.
//
// Outside the table files the checker is used directly:
//
//   const std::vector<std::string> faults =
//       checkLayouts({{DocumentLayout{.name = "Adreslijst", .headings = {"Code", "Naam"}}, path}});
//   EXPECT_TRUE(faults.empty()) << joinedFaults(faults);
//
// The checks (DocumentLayout::checks, a set of LayoutCheck bits):
// - kNoWrap: no row of a list (a paragraph holding a tab) runs onto a second line.
// - kUnderHeadings: a row holding `headings` in that order on one line is found; no two
//   headings run together; below each such row on its page, every piece of text of a row of several pieces stands
//   within one column: not before the end of the heading to its left, nor past the start of
//   the heading to its right. `placements` name texts that must stand under a given heading
//   (each printed as a piece of its own somewhere below the headings).
// - kMargins: no word and no picture comes nearer than 4 mm to the paper's edge.
// - kNoOverlap: no two words print over each other.
// - kCardsWhole: the page is a grid of `cards.across` x `cards.down` cards (between the top and
//   bottom offsets); each card, from a word `cards.first` to the next word `cards.last`, stays
//   in one grid place of one page; every picture (a logo) has card text below it in its place.
// - kNoEmptyLastPage: the last page holds more than the page headings it repeats.
// - kNoWrappedTitle: no paragraph of a page header (a title, the show's line, the column
//   headings) runs onto a second line.
// - kNothingLeftOut: no text stands around data of the show that is not there: no paragraph
//   or column piece begins with a comma before a date, ends in " te", or holds " te .",
//   " op .", "Beste ," or ", ," (a show without a place, a secretary or a bank prints without
//   them, an entry without a colour),
//   or two labels with nothing between ("Tel:  E-mail:"), or two years in a row (a show
//   named with its year, "De Kooi 2026 2026"); no frame holds nothing (a show group without
//   its name); no paragraph announces a value it does not give ("Ons emailadres is:") or is a postcode without its place; no address names the show's own country
//   ("(NL)": the shows of the layout tables are Dutch).
// - kOnePage: the document prints on one page (a small sheet one page wide).
// - kOnePageWide: every page shows the last of `headings` (a sheet printed one page wide
//   repeats its row of titles whole on every page; one printed across pages lacks the last
//   title on the pages of its left part).
// - kReadableType: no word printed smaller than about 8 points (a sheet shrunk to fit the
//   page's width prints its words too small to read).
// Always: the document prints every text of `printed` and none of `notPrinted`, in fonts of
// the widths of those it names (fonts-liberation2, fonts-crosextra-carlito). A workbook (.xlsx) is printed as its first sheet, without
// paragraphs: the checks of words on pages apply to it.
// A fault names the document, the page and the word out of place.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/libreoffice.hpp"
#include "support/scratch.hpp"

namespace zandor::testsupport {

enum LayoutCheck : unsigned {
    kNoWrap = 1u << 0,
    kUnderHeadings = 1u << 1,
    kMargins = 1u << 2,
    kNoOverlap = 1u << 3,
    kCardsWhole = 1u << 4,
    kNoEmptyLastPage = 1u << 5,
    kNoWrappedTitle = 1u << 6,
    kNothingLeftOut = 1u << 7,
    kOnePage = 1u << 8,
    kOnePageWide = 1u << 9,
    kReadableType = 1u << 10,
};
// The smallest type a printed word may have, in points, and the height of its box that
// pdftotext gives at that size (the box of a word of Carlito or Liberation Sans stands 1.1 to
// 1.2 times its size).
inline constexpr double kSmallestReadablePoints = 8.0;
inline constexpr double kSmallestReadableBoxPoints = 8.9;
// Lists: rows, columns, margins, the last page.
inline constexpr unsigned kListChecks =
    kNoWrap | kUnderHeadings | kMargins | kNoOverlap | kNoEmptyLastPage | kNoWrappedTitle | kNothingLeftOut;
// Letters and reports of running text: margins, no text over text, no empty last page.
inline constexpr unsigned kLetterChecks = kMargins | kNoOverlap | kNoEmptyLastPage | kNoWrappedTitle | kNothingLeftOut;
// Cards and labels: each whole in its place, inside the printable margins.
inline constexpr unsigned kCardChecks =
    kMargins | kNoOverlap | kCardsWhole | kNoEmptyLastPage | kNoWrappedTitle | kNothingLeftOut;
inline constexpr unsigned kLabelChecks = kCardChecks;

// The nearest a printer prints to the paper's edge.
inline constexpr double kPrintableMarginMm = 4.0;

// The grid of cards (or labels) on each page.
struct CardShape {
    std::string first;  // the word each card begins with; empty: no word may run from one
                        // card's place into another's
    std::string last;   // the word each card ends with (the first one after `first`); empty:
                        // a card ends where the next begins, or with its page
    int across = 1;
    int down = 1;
    double topMm = 0;     // the grid starts so far below the paper's top edge
    double bottomMm = 0;  // and ends so far above its bottom edge
};

// A text that must stand under a heading wherever it is found below the headings.
struct Placement {
    std::string text;  // a piece of a row (a word, or words printed together)
    std::string heading;
};

// What a document must look like.
struct DocumentLayout {
    std::string name;
    std::vector<std::string> headings;
    unsigned checks = kListChecks;
    CardShape cards;
    std::vector<Placement> placements;
    // Texts the last page must not show: the header of the pages before above a summary or a
    // total that stands on a page of its own.
    std::vector<std::string> lastPageWithout;
    // Texts the document prints somewhere, and texts it prints nowhere but within one of
    // `printed` (capitals and small letters alike, words one blank apart): after the year-end
    // the show's name with its new year, and not with the year the name was typed with but
    // where a line names the holder of the show's bank account, as typed.
    std::vector<std::string> printed;
    std::vector<std::string> notPrinted;
};

// A word as printed, its box in millimetres from the page's top left corner.
struct LayoutWord {
    std::string text;  // UTF-8
    PageArea box;
};
struct LayoutLine {
    PageArea box;
    std::vector<LayoutWord> words;
};
struct LayoutBlock {
    PageArea box;
    std::vector<LayoutLine> lines;
};
struct LayoutPage {
    PageSize size;
    std::vector<LayoutBlock> blocks;  // as pdftotext -bbox-layout groups them
    std::vector<LayoutWord> words;    // every word in the order the text was written
    std::vector<PageArea> pictures;
};
struct LaidOutDocument {
    bool opened = false;
    std::string problem;
    std::vector<LayoutPage> pages;
    std::vector<std::string> paragraphs;  // the text of every paragraph, tabs kept (UTF-8)
    std::vector<std::string> headerParagraphs;  // those of the page headers (RTF documents)
    std::vector<std::string> boxedParagraphs;   // those in a border of the body: framed titles (RTF)
    std::size_t emptyBoxes = 0;                 // paragraphs in a border that hold nothing (RTF)
    std::vector<std::string> fonts;       // the fonts the PDF holds ("LiberationSerif-Bold")
};

namespace doclayout_detail {

inline double number(const std::string& element, const char* name) {
    const std::string v = libreoffice_detail::attribute(element, name);
    return v.empty() ? 0 : std::strtod(v.c_str(), nullptr);
}

constexpr double kMmPerPoint = 25.4 / 72;

inline PageArea boxOf(const std::string& element) {
    const double x0 = number(element, "xMin"), y0 = number(element, "yMin");
    const double x1 = number(element, "xMax"), y1 = number(element, "yMax");
    return {x0 * kMmPerPoint, y0 * kMmPerPoint, (x1 - x0) * kMmPerPoint, (y1 - y0) * kMmPerPoint};
}

// The elements `tag` between from and to, each as (its start tag, its content).
inline std::vector<std::pair<std::string, std::string>> elements(const std::string& xml, const std::string& tag,
                                                                 std::size_t from, std::size_t to) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string open = "<" + tag, close = "</" + tag + ">";
    for (std::size_t at = xml.find(open, from); at != std::string::npos && at < to; at = xml.find(open, at + 1)) {
        const char after = xml[at + open.size()];
        if (after != ' ' && after != '>') continue;
        const std::size_t head = xml.find('>', at);
        const std::size_t end = xml.find(close, head);
        if (head == std::string::npos || end == std::string::npos) break;
        out.emplace_back(xml.substr(at, head - at), xml.substr(head + 1, end - head - 1));
        at = end;
    }
    return out;
}

// pdftotext -bbox-layout: pages, blocks, lines, words.
inline std::vector<LayoutPage> pagesOf(const std::string& xml) {
    std::vector<LayoutPage> pages;
    for (const auto& [head, page] : elements(xml, "page", 0, xml.size())) {
        LayoutPage p;
        p.size = {number(head, "width") * kMmPerPoint, number(head, "height") * kMmPerPoint};
        for (const auto& [bhead, block] : elements(page, "block", 0, page.size())) {
            LayoutBlock b{boxOf(bhead), {}};
            for (const auto& [lhead, line] : elements(block, "line", 0, block.size())) {
                LayoutLine l{boxOf(lhead), {}};
                for (const auto& [whead, word] : elements(line, "word", 0, line.size()))
                    l.words.push_back({libreoffice_detail::plainXmlText(word), boxOf(whead)});
                b.lines.push_back(std::move(l));
            }
            p.blocks.push_back(std::move(b));
        }
        pages.push_back(std::move(p));
    }
    return pages;
}

// pdftotext -raw -bbox: the words of each page in the order they were written.
inline std::vector<std::vector<LayoutWord>> wordsInOrder(const std::string& xml) {
    std::vector<std::vector<LayoutWord>> pages;
    for (const auto& [head, page] : elements(xml, "page", 0, xml.size())) {
        (void)head;
        pages.emplace_back();
        for (const auto& [whead, word] : elements(page, "word", 0, page.size()))
            pages.back().push_back({libreoffice_detail::plainXmlText(word), boxOf(whead)});
    }
    return pages;
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

inline double centreY(const PageArea& a) { return a.top + a.height / 2; }
inline double centreX(const PageArea& a) { return a.left + a.width / 2; }

// A row of a page: the words printed on one line, left to right, cut into pieces where the
// space between two words is wider than a blank (a tab).
struct Piece {
    std::string text;
    PageArea box;
    std::vector<std::size_t> words;  // indexes into the row's words
};
struct Row {
    std::vector<LayoutWord> words;
    PageArea box;
    std::vector<Piece> pieces;
    std::string text() const {
        std::string t;
        for (const auto& w : words) t += (t.empty() ? "" : " ") + w.text;
        return t;
    }
};

inline PageArea united(const PageArea& a, const PageArea& b) {
    const double l = std::min(a.left, b.left), t = std::min(a.top, b.top);
    const double r = std::max(a.right(), b.right()), bo = std::max(a.bottom(), b.bottom());
    return {l, t, r - l, bo - t};
}

inline std::vector<Row> rowsOf(const LayoutPage& page) {
    std::vector<LayoutWord> words = page.words;
    std::stable_sort(words.begin(), words.end(),
                     [](const LayoutWord& a, const LayoutWord& b) { return centreY(a.box) < centreY(b.box); });
    std::vector<Row> rows;
    for (const LayoutWord& w : words) {
        // A word whose middle lies within the first word's height belongs to its row.
        if (!rows.empty() && std::fabs(centreY(w.box) - centreY(rows.back().words.front().box)) <
                                 0.35 * std::min(w.box.height, rows.back().words.front().box.height)) {
            rows.back().words.push_back(w);
            rows.back().box = united(rows.back().box, w.box);
        } else {
            rows.push_back({{w}, w.box, {}});
        }
    }
    for (Row& row : rows) {
        std::stable_sort(row.words.begin(), row.words.end(),
                         [](const LayoutWord& a, const LayoutWord& b) { return a.box.left < b.box.left; });
        for (std::size_t i = 0; i < row.words.size(); ++i) {
            const LayoutWord& w = row.words[i];
            // A blank is a quarter to a third of the font's size; a box is about 1.3 sizes high.
            const bool apart = i == 0 || w.box.left - row.pieces.back().box.right() > 0.45 * w.box.height;
            if (apart) {
                row.pieces.push_back({w.text, w.box, {i}});
            } else {
                Piece& p = row.pieces.back();
                p.text += " " + w.text;
                p.box = united(p.box, w.box);
                p.words.push_back(i);
            }
        }
    }
    return rows;
}

inline std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

inline std::string where(const DocumentLayout& doc, std::size_t page) {
    return doc.name + ", page " + std::to_string(page + 1) + ": ";
}

inline std::string mm(double value) {
    std::ostringstream out;
    out.precision(1);
    out << std::fixed << value << " mm";
    return out.str();
}

// ---- no row wraps ------------------------------------------------------------------------

inline bool blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A tab leader or a rule drawn with characters: printed, but not in the paragraph's text.
inline bool leader(char c) { return c == '.' || c == '_' || c == '-'; }

// Every printed character in writing order, with the page and word it belongs to.
struct PrintedText {
    struct At {
        std::size_t page, word;
    };
    std::string chars;
    std::vector<At> owner;
};

inline PrintedText printedText(const LaidOutDocument& laid) {
    PrintedText printed;
    for (std::size_t p = 0; p < laid.pages.size(); ++p) {
        for (std::size_t w = 0; w < laid.pages[p].words.size(); ++w) {
            for (char c : laid.pages[p].words[w].text) {
                printed.chars += c;
                printed.owner.push_back({p, w});
            }
        }
    }
    return printed;
}

// A paragraph's printed characters (blanks and tabs left out) and the number of its
// tab-separated parts.
inline std::string printedCharacters(const std::string& paragraph, int& parts) {
    std::string wanted;
    parts = 0;
    bool inPart = false;
    for (char c : paragraph) {
        if (c == '\t') inPart = false;
        if (blank(static_cast<unsigned char>(c))) continue;
        if (!inPart) ++parts;
        inPart = true;
        wanted += c;
    }
    return wanted;
}

// The first place from `from` on (within `window` characters) where `wanted` is printed in
// order, leaders between its characters allowed: [start, end), or start npos.
inline std::pair<std::size_t, std::size_t> findPrinted(const PrintedText& text, const std::string& wanted,
                                                       std::size_t from, std::size_t window) {
    const std::string& printed = text.chars;
    const auto& owner = text.owner;
    for (std::size_t start = printed.find(wanted[0], from); start != std::string::npos && start < from + window;
         start = printed.find(wanted[0], start + 1)) {
        std::size_t i = start, j = 0;
        while (j < wanted.size() && i < printed.size()) {
            if (printed[i] == wanted[j]) {
                ++i;
                ++j;
            } else if (j > 0 && leader(printed[i]) && owner[i].word != owner[i - 1].word) {
                // a whole word of leader characters
                const std::size_t word = owner[i].word;
                std::size_t k = i;
                while (k < printed.size() && owner[k].word == word && owner[k].page == owner[i].page &&
                       leader(printed[k]))
                    ++k;
                if (k < printed.size() && owner[k].word == word && owner[k].page == owner[i].page) break;
                i = k;
            } else {
                break;
            }
        }
        if (j == wanted.size()) return {start, i};
    }
    return {std::string::npos, 0};
}

// Where the characters [found, end) leave the line of the first: a fault naming the paragraph,
// or nothing.
inline std::string wrapFault(const DocumentLayout& doc, const LaidOutDocument& laid, const PrintedText& text,
                             const std::string& paragraph, std::size_t found, std::size_t end, const char* what) {
    const PrintedText::At first = text.owner[found];
    const PageArea& firstBox = laid.pages[first.page].words[first.word].box;
    for (std::size_t i = found + 1; i < end; ++i) {
        const PrintedText::At at = text.owner[i];
        const PageArea& box = laid.pages[at.page].words[at.word].box;
        const bool otherPage = at.page != first.page;
        if (otherPage || std::fabs(centreY(box) - centreY(firstBox)) > 0.5 * std::min(box.height, firstBox.height)) {
            std::string start = paragraph.substr(0, 40);
            for (char& c : start)
                if (c == '\t') c = ' ';
            return where(doc, first.page) + what + inQuotes(start) + " runs onto a second line: " +
                   inQuotes(laid.pages[at.page].words[at.word].text) +
                   (otherPage ? " on page " + std::to_string(at.page + 1) : " below it");
        }
    }
    return {};
}

inline void checkWraps(const DocumentLayout& doc, const LaidOutDocument& laid, std::vector<std::string>& faults) {
    const PrintedText text = printedText(laid);
    std::size_t cursor = 0;
    for (const std::string& paragraph : laid.paragraphs) {
        if (paragraph.find('\t') == std::string::npos) continue;  // a row of a list holds a tab
        int parts = 0;
        const std::string wanted = printedCharacters(paragraph, parts);
        if (parts < 2 || wanted.size() < 4) continue;
        // The text is printed in the order it was written, so it is sought near the cursor
        // only (headers and footers lie between).
        constexpr std::size_t kSearchWindow = 20000;
        const auto [found, end] = findPrinted(text, wanted, cursor, kSearchWindow);
        if (found == std::string::npos) continue;
        cursor = end;
        if (std::string fault = wrapFault(doc, laid, text, paragraph, found, end, "the row "); !fault.empty()) {
            faults.push_back(std::move(fault));
        }
    }
}

// Each paragraph of the page headers, and each title in a box, where it is first printed.
inline void checkTitles(const DocumentLayout& doc, const LaidOutDocument& laid, std::vector<std::string>& faults) {
    const PrintedText text = printedText(laid);
    const auto check = [&](const std::string& paragraph, const char* what) {
        int parts = 0;
        const std::string wanted = printedCharacters(paragraph, parts);
        if (wanted.size() < 4) return;
        const auto [found, end] = findPrinted(text, wanted, 0, text.chars.size());
        if (found == std::string::npos) return;  // a field printed otherwise (a page count)
        if (std::string fault = wrapFault(doc, laid, text, paragraph, found, end, what); !fault.empty()) {
            faults.push_back(std::move(fault));
        }
    };
    for (const std::string& paragraph : laid.headerParagraphs) check(paragraph, "the heading ");
    for (const std::string& paragraph : laid.boxedParagraphs) check(paragraph, "the boxed title ");
}

// ---- nothing left out ----------------------------------------------------------------------

inline std::string trimmedPiece(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The words around data of the show that is not there, in one piece of a paragraph, or
// nothing: a date after a missing place, a "te" or "op" before nothing, a greeting without a
// name.
inline std::string leftOutIn(const std::string& piece) {
    if (piece.size() > 2 && piece[0] == ',' && std::isdigit(static_cast<unsigned char>(piece[piece[1] == ' ' ? 2 : 1])))
        return "begins with \",\" before a date";
    for (const char* mark : {" te .", " te ,", " op .", "Beste ,", ", ,"}) {
        if (piece.find(mark) != std::string::npos) return "holds " + inQuotes(mark);
    }
    if (piece.size() >= 3 && piece.compare(piece.size() - 3, 3, " te") == 0) return "ends in \" te\"";
    // Two labels with nothing between them ("Tel:  E-mail:"; the word processor may read the
    // blanks as narrow spaces, U+2000 to U+200A, or a no-break space).
    std::string spaced;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(piece[k]); };
        if (i + 2 < piece.size() && at(i) == 0xE2 && at(i + 1) == 0x80 && at(i + 2) <= 0x8A) {
            spaced += ' ';
            i += 2;
        } else if (i + 1 < piece.size() && at(i) == 0xC2 && at(i + 1) == 0xA0) {
            spaced += ' ';
            ++i;
        } else {
            spaced += piece[i];
        }
    }
    std::istringstream words(spaced);
    std::string word, before;
    while (words >> word) {
        if (before.size() > 1 && before.back() == ':' && word.size() > 1 && word.back() == ':')
            return "holds the label " + inQuotes(before) + " with nothing after it";
        before = word;
    }
    // A year after a name that ends in one ("De Kooi 2026 2026", "De Kooi 2026 2027").
    std::istringstream again(spaced);
    const auto year = [](const std::string& w) {
        return w.size() == 4 && (w[0] == '1' || w[0] == '2') &&
               std::all_of(w.begin(), w.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    };
    for (before.clear(); again >> word; before = word) {
        if (year(before) && year(word)) return "names two years in a row, " + inQuotes(before + " " + word);
    }
    // The show's own country after an address at home: the shows of the layout tables are Dutch.
    if (piece.find("(NL)") != std::string::npos) return "names the show's own country \"(NL)\"";
    return {};
}

// A paragraph whose value is not there, or nothing: a sentence that announces a value and ends
// ("Ons emailadres is:"), a postcode without its place ("6711AA").
inline std::string emptyValueIn(const std::string& paragraph) {
    const std::string text = trimmedPiece(paragraph);
    if (text.size() > 4 && text.compare(text.size() - 4, 4, " is:") == 0) return "ends in \" is:\" with nothing after it";
    const std::string plain = [&text] {
        std::string p;
        for (char c : text)
            if (c != ' ') p += c;
        return p;
    }();
    const bool postcode = plain.size() == 6 && std::all_of(plain.begin(), plain.begin() + 4, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }) &&
                          std::all_of(plain.begin() + 4, plain.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; });
    if (postcode && text.size() <= 7) return "is a postcode without its place";
    return {};
}

inline void checkNothingLeftOut(const DocumentLayout& doc, const LaidOutDocument& laid,
                                std::vector<std::string>& faults) {
    if (laid.emptyBoxes > 0)
        faults.push_back(doc.name + ": prints " + std::to_string(laid.emptyBoxes) +
                         " empty framed title(s), a frame around a name the show has not given");
    std::vector<std::string> all = laid.headerParagraphs;
    all.insert(all.end(), laid.paragraphs.begin(), laid.paragraphs.end());
    const PrintedText text = printedText(laid);
    if (laid.paragraphs.empty()) {  // a workbook: the pieces of its printed rows
        for (std::size_t p = 0; p < laid.pages.size(); ++p) {
            for (const Row& row : rowsOf(laid.pages[p])) {
                for (const Piece& piece : row.pieces) {
                    if (const std::string what = leftOutIn(piece.text); !what.empty()) {
                        faults.push_back(where(doc, p) + "the text " + inQuotes(piece.text.substr(0, 60)) + " " + what +
                                         ", where data of the show is missing");
                        return;
                    }
                }
            }
        }
    }
    for (const std::string& paragraph : all) {
        if (const std::string what = emptyValueIn(paragraph); !what.empty()) {
            int parts = 0;
            const std::string wanted = printedCharacters(paragraph, parts);
            const std::size_t at = wanted.empty() ? std::string::npos : findPrinted(text, wanted, 0, text.chars.size()).first;
            const std::string place = at == std::string::npos ? doc.name + ": " : where(doc, text.owner[at].page);
            faults.push_back(place + "the text " + inQuotes(trimmedPiece(paragraph).substr(0, 60)) + " " + what +
                             ", where data of the show is missing");
            return;
        }
        std::size_t from = 0;
        while (from <= paragraph.size()) {
            const std::size_t tab = std::min(paragraph.find('\t', from), paragraph.size());
            const std::string piece = trimmedPiece(paragraph.substr(from, tab - from));
            if (const std::string what = leftOutIn(piece); !what.empty()) {
                int parts = 0;
                const std::string wanted = printedCharacters(piece, parts);
                const std::size_t at = findPrinted(text, wanted, 0, text.chars.size()).first;
                const std::string place = at == std::string::npos ? doc.name + ": " : where(doc, text.owner[at].page);
                faults.push_back(place + "the text " + inQuotes(trimmedPiece(paragraph).substr(0, 60)) + " " + what +
                                 ", where data of the show is missing");
                return;
            }
            from = tab + 1;
        }
    }
}

// ---- the page headers of an RTF document -------------------------------------------------------

inline void appendUtf8(std::string& out, unsigned long u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// An RTF control word at `i` (a backslash, letters, an optional number and an optional space):
// the word and its number; `i` moves past it.
struct RtfWord {
    std::string word;
    long parameter = 0;
};
inline RtfWord readRtfWord(const std::string& rtf, std::size_t& i) {
    std::size_t j = i + 1;
    while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
    RtfWord read{rtf.substr(i + 1, j - i - 1)};
    std::size_t k = j;
    if (k < rtf.size() && rtf[k] == '-') ++k;
    while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
    read.parameter = k > j ? std::strtol(rtf.c_str() + j, nullptr, 10) : 0;
    if (k < rtf.size() && rtf[k] == ' ') ++k;
    i = k;
    return read;
}

// An RTF control symbol at `i` (\'hh, \\, \{, \}, \~, \_ or another) added to `text` as printed;
// `i` moves past it.
inline void readRtfSymbol(const std::string& rtf, std::size_t& i, std::string& text) {
    const char n = rtf[i + 1];
    if (n == '\'' && i + 3 < rtf.size()) {
        const unsigned long b = std::strtoul(rtf.substr(i + 2, 2).c_str(), nullptr, 16);
        appendUtf8(text, b == 0x80 ? 0x20AC : b);  // Windows-1252; its letters are Latin-1's
        i += 4;
        return;
    }
    if (n == '\\' || n == '{' || n == '}') text += n;
    else if (n == '~') text += ' ';
    else if (n == '_') text += '-';
    i += 2;
}

// The paragraphs of every page header ({\header ...}) of an RTF text, as printed: UTF-8,
// tabs kept, field results in place of the fields.
inline std::vector<std::string> rtfHeaderParagraphs(const std::string& rtf) {
    std::vector<std::string> paragraphs;
    for (std::size_t at = rtf.find("{\\header"); at != std::string::npos; at = rtf.find("{\\header", at + 1)) {
        std::string current;
        int depth = 0;
        std::size_t i = at;
        const auto endParagraph = [&] {
            if (!trimmedPiece(current).empty() &&
                std::find(paragraphs.begin(), paragraphs.end(), current) == paragraphs.end())
                paragraphs.push_back(current);
            current.clear();
        };
        while (i < rtf.size()) {
            const char c = rtf[i];
            if (c == '{') {
                if (rtf.compare(i + 1, 2, "\\*") == 0) {  // a destination that prints nothing
                    int skip = 0;
                    for (; i < rtf.size(); ++i) {
                        if (rtf[i] == '\\') ++i;
                        else if (rtf[i] == '{') ++skip;
                        else if (rtf[i] == '}' && --skip == 0) break;
                    }
                    ++i;
                    continue;
                }
                ++depth;
                ++i;
            } else if (c == '}') {
                ++i;
                if (--depth == 0) break;
            } else if (c == '\\' && i + 1 < rtf.size()) {
                const char n = rtf[i + 1];
                if (std::isalpha(static_cast<unsigned char>(n))) {
                    const auto [word, parameter] = readRtfWord(rtf, i);
                    if (word == "par" || word == "line" || word == "sect" || word == "page") endParagraph();
                    else if (word == "tab") current += '\t';
                    else if (word == "u") {
                        appendUtf8(current, static_cast<unsigned long>(parameter < 0 ? parameter + 65536 : parameter));
                        if (i < rtf.size()) ++i;  // the stand-in for readers without Unicode
                    }
                } else {
                    readRtfSymbol(rtf, i, current);
                }
            } else {
                if (c != '\r' && c != '\n') current += c;
                ++i;
            }
        }
        endParagraph();
    }
    return paragraphs;
}

// The paragraphs of the body of an RTF text that stand in a border (\\box, \\brdrt ...): the
// framed titles, as printed (UTF-8, tabs kept); each text once. The page headers and footers,
// the tables of fonts, colours and styles, pictures and field instructions are skipped.
// `emptyBoxes` counts the bordered paragraphs that hold nothing: a frame around no title.
inline std::vector<std::string> rtfBoxedParagraphs(const std::string& rtf, std::size_t* emptyBoxes = nullptr) {
    std::vector<std::string> paragraphs;
    std::vector<bool> bordered{false};  // per open group: its paragraphs have a border
    std::string current;
    const auto skipGroup = [&rtf](std::size_t i) {  // i at '{': past its '}'
        int depth = 0;
        for (; i < rtf.size(); ++i) {
            if (rtf[i] == '\\') ++i;
            else if (rtf[i] == '{') ++depth;
            else if (rtf[i] == '}' && --depth == 0) return i + 1;
        }
        return i;
    };
    std::size_t i = 0;
    while (i < rtf.size()) {
        const char c = rtf[i];
        if (c == '{') {
            std::size_t j = i + 1;
            if (rtf.compare(j, 2, "\\*") == 0) {
                i = skipGroup(i);
                continue;
            }
            if (j < rtf.size() && rtf[j] == '\\') {
                std::size_t k = j + 1;
                while (k < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[k]))) ++k;
                const std::string word = rtf.substr(j + 1, k - j - 1);
                if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" || word == "pict" ||
                    word.starts_with("header") || word.starts_with("footer") || word == "fldinst") {
                    i = skipGroup(i);
                    continue;
                }
            }
            bordered.push_back(bordered.back());
            ++i;
        } else if (c == '}') {
            if (bordered.size() > 1) bordered.pop_back();
            ++i;
        } else if (c == '\\' && i + 1 < rtf.size()) {
            const char n = rtf[i + 1];
            if (std::isalpha(static_cast<unsigned char>(n))) {
                const auto [word, parameter] = readRtfWord(rtf, i);
                if (word == "pard") bordered.back() = false;
                else if (word == "box" || word == "brdrt" || word == "brdrb" || word == "brdrl" || word == "brdrr")
                    bordered.back() = true;
                else if (word == "par" || word == "sect" || word == "page" || word == "column" || word == "cell" ||
                         word == "row") {
                    if (emptyBoxes != nullptr && word == "par" && bordered.back() && trimmedPiece(current).empty())
                        ++*emptyBoxes;
                    if (bordered.back() && !trimmedPiece(current).empty() &&
                        std::find(paragraphs.begin(), paragraphs.end(), current) == paragraphs.end())
                        paragraphs.push_back(current);
                    current.clear();
                } else if (word == "tab") current += '\t';
                else if (word == "line") current += ' ';
                else if (word == "u") {
                    appendUtf8(current, static_cast<unsigned long>(parameter < 0 ? parameter + 65536 : parameter));
                    if (i < rtf.size()) ++i;
                }
            } else {
                readRtfSymbol(rtf, i, current);
            }
        } else {
            if (c != '\r' && c != '\n') current += c;
            ++i;
        }
    }
    return paragraphs;
}

// ---- values under their headings ----------------------------------------------------------

struct HeadingRow {
    std::size_t row = 0;
    std::vector<PageArea> boxes;  // of each heading
};

// Where the headings stand in a row, in order: their boxes, or nothing. A heading that shares
// a printed word with another, or is only part of a word, ran together with its neighbour.
inline bool findHeadings(const Row& row, const std::vector<std::string>& headings, HeadingRow& found,
                         std::string& runTogether) {
    std::string joined;
    std::vector<int> wordAt;
    for (std::size_t w = 0; w < row.words.size(); ++w) {
        if (w > 0) {
            joined += ' ';
            wordAt.push_back(-1);
        }
        joined += row.words[w].text;
        wordAt.insert(wordAt.end(), row.words[w].text.size(), static_cast<int>(w));
    }
    std::size_t from = 0;
    int lastWord = -1;
    found.boxes.clear();
    runTogether.clear();
    for (const std::string& heading : headings) {
        const std::size_t at = joined.find(heading, from);
        if (at == std::string::npos) return false;
        const std::size_t end = at + heading.size();
        const int firstWord = wordAt[at], endWord = wordAt[end - 1];
        const bool partStart = at > 0 && wordAt[at - 1] == firstWord;
        const bool partEnd = end < joined.size() && wordAt[end] == endWord;
        if ((partStart || partEnd || firstWord == lastWord) && runTogether.empty()) {
            const auto& word = row.words[static_cast<std::size_t>(partStart || firstWord == lastWord ? firstWord : endWord)];
            runTogether = word.text;
        }
        PageArea box = row.words[static_cast<std::size_t>(firstWord)].box;
        for (int w = firstWord; w <= endWord; ++w) box = united(box, row.words[static_cast<std::size_t>(w)].box);
        found.boxes.push_back(box);
        lastWord = endWord;
        from = end;
    }
    return true;
}

// The column of a piece of a row: the heading whose space holds it whole (from the end of the
// heading to its left to the start of the heading to its right), the one it overlaps most
// when two do; -1 when none holds it.
inline int columnOf(const PageArea& piece, const std::vector<PageArea>& headings) {
    constexpr double kSlack = 0.3;
    int best = -1;
    double bestOverlap = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const double from = i == 0 ? -std::numeric_limits<double>::infinity() : headings[i - 1].right();
        const double to = i + 1 == headings.size() ? std::numeric_limits<double>::infinity() : headings[i + 1].left;
        if (piece.left < from - kSlack || piece.right() > to + kSlack) continue;
        const double overlap = std::min(piece.right(), headings[i].right()) - std::max(piece.left, headings[i].left);
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = static_cast<int>(i);
        }
    }
    return best;
}

inline void checkColumns(const DocumentLayout& doc, const LaidOutDocument& laid, std::vector<std::string>& faults) {
    if (doc.headings.empty()) return;
    bool anywhere = false;
    std::vector<bool> placed(doc.placements.size(), false);
    for (std::size_t p = 0; p < laid.pages.size(); ++p) {
        const std::vector<Row> rows = rowsOf(laid.pages[p]);
        const HeadingRow* current = nullptr;
        HeadingRow found;
        std::string runTogether;
        std::vector<HeadingRow> headingRows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (findHeadings(rows[r], doc.headings, found, runTogether)) {
                if (!runTogether.empty()) {
                    faults.push_back(where(doc, p) + "the headings run together in " + inQuotes(runTogether));
                    return;
                }
                found.row = r;
                headingRows.push_back(found);
            }
        }
        if (!headingRows.empty()) anywhere = true;
        std::size_t next = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (next < headingRows.size() && headingRows[next].row == r) {
                current = &headingRows[next++];
                continue;
            }
            if (current == nullptr) continue;
            const Row& row = rows[r];
            for (std::size_t n = 0; n < doc.placements.size(); ++n) {
                const Placement& placement = doc.placements[n];
                for (const Piece& piece : row.pieces) {
                    if (piece.text != placement.text) continue;
                    placed[n] = true;
                    const int column = columnOf(piece.box, current->boxes);
                    const auto wanted = std::find(doc.headings.begin(), doc.headings.end(), placement.heading);
                    if (column < 0 || wanted == doc.headings.end() ||
                        doc.headings[static_cast<std::size_t>(column)] != placement.heading) {
                        faults.push_back(where(doc, p) + inQuotes(piece.text) + " in the row " + inQuotes(row.text()) +
                                         " does not stand under " + inQuotes(placement.heading));
                    }
                }
            }
            if (row.pieces.size() < 2) continue;  // a title or a remark of its own
            int previous = -1;
            for (const Piece& piece : row.pieces) {
                const int column = columnOf(piece.box, current->boxes);
                if (column < 0) {
                    std::string across;
                    for (std::size_t i = 0; i < current->boxes.size(); ++i) {
                        const PageArea& h = current->boxes[i];
                        if (piece.box.right() > h.left && piece.box.left < h.right())
                            across += (across.empty() ? "" : " and ") + inQuotes(doc.headings[i]);
                    }
                    faults.push_back(where(doc, p) + inQuotes(piece.text) + " in the row " + inQuotes(row.text()) +
                                     " runs out of its column" + (across.empty() ? "" : " (across " + across + ")"));
                    break;
                }
                if (column <= previous) {
                    faults.push_back(where(doc, p) + inQuotes(piece.text) + " in the row " + inQuotes(row.text()) +
                                     " shares the column " + inQuotes(doc.headings[static_cast<std::size_t>(column)]) +
                                     " with the text before it");
                    break;
                }
                previous = column;
            }
        }
    }
    for (std::size_t n = 0; n < doc.placements.size(); ++n) {
        if (anywhere && !placed[n])
            faults.push_back(doc.name + ": " + inQuotes(doc.placements[n].text) +
                             " is printed nowhere below the headings as a piece of its own");
    }
    if (!anywhere) {
        std::string all;
        for (const auto& h : doc.headings) all += (all.empty() ? "" : " | ") + h;
        faults.push_back(doc.name + ": no row holds the headings " + inQuotes(all) + " in that order on one line");
    }
}

// ---- margins, overlaps -------------------------------------------------------------------

inline void checkMargins(const DocumentLayout& doc, const LaidOutDocument& laid, std::vector<std::string>& faults) {
    constexpr double kSlack = 0.05;
    for (std::size_t p = 0; p < laid.pages.size(); ++p) {
        const LayoutPage& page = laid.pages[p];
        const auto outside = [&](const PageArea& a) {
            return a.left < kPrintableMarginMm - kSlack || a.top < kPrintableMarginMm - kSlack ||
                   a.right() > page.size.widthMm - kPrintableMarginMm + kSlack ||
                   a.bottom() > page.size.heightMm - kPrintableMarginMm + kSlack;
        };
        const auto distance = [&](const PageArea& a) {
            return std::min({a.left, a.top, page.size.widthMm - a.right(), page.size.heightMm - a.bottom()});
        };
        for (const LayoutWord& w : page.words) {
            if (!outside(w.box)) continue;
            faults.push_back(where(doc, p) + inQuotes(w.text) + " stands " + mm(distance(w.box)) +
                             " from the paper's edge, where a printer may not print");
            break;
        }
        for (const PageArea& picture : page.pictures) {
            if (!outside(picture)) continue;
            faults.push_back(where(doc, p) + "a picture stands " + mm(distance(picture)) +
                             " from the paper's edge, where a printer may not print");
            break;
        }
    }
}

// A rule or a tab leader drawn with characters ("......", "_____"): lines to write on, which
// the text beside them may touch.
inline bool drawnLine(const std::string& word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return leader(c); });
}

inline void checkOverlaps(const DocumentLayout& doc, const LaidOutDocument& laid, std::vector<std::string>& faults) {
    for (std::size_t p = 0; p < laid.pages.size(); ++p) {
        const std::vector<LayoutWord>& words = laid.pages[p].words;
        bool told = false;
        for (std::size_t i = 0; i < words.size() && !told; ++i) {
            if (drawnLine(words[i].text)) continue;
            for (std::size_t j = i + 1; j < words.size() && !told; ++j) {
                if (drawnLine(words[j].text)) continue;
                const PageArea& a = words[i].box;
                const PageArea& b = words[j].box;
                const double across = std::min(a.right(), b.right()) - std::max(a.left, b.left);
                const double down = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
                if (across > 0.3 && down > 0.5 * std::min(a.height, b.height)) {
                    faults.push_back(where(doc, p) + inQuotes(words[i].text) + " prints over " + inQuotes(words[j].text));
                    told = true;
                }
            }
        }
    }
}

// ---- cards and labels ----------------------------------------------------------------------

struct Place {
    int column = 0, row = 0;
    bool operator==(const Place&) const = default;
};

inline Place placeOf(const CardShape& shape, const LayoutPage& page, const PageArea& box) {
    const double width = page.size.widthMm / std::max(1, shape.across);
    const double height = (page.size.heightMm - shape.topMm - shape.bottomMm) / std::max(1, shape.down);
    const int column = std::clamp(static_cast<int>(centreX(box) / width), 0, std::max(1, shape.across) - 1);
    const int row = std::clamp(static_cast<int>((centreY(box) - shape.topMm) / height), 0, std::max(1, shape.down) - 1);
    return {column, row};
}

inline std::string placeName(const CardShape& shape, const Place& place) {
    std::string name;
    if (shape.across > 1) name += "column " + std::to_string(place.column + 1);
    if (shape.down > 1) name += std::string(name.empty() ? "" : ", ") + "row " + std::to_string(place.row + 1);
    return name.empty() ? "the page" : name;
}

inline void checkCards(const DocumentLayout& doc, const LaidOutDocument& laid, std::vector<std::string>& faults) {
    const CardShape& shape = doc.cards;
    int cards = 0;
    bool told = false;
    // Each card from its first word to its last, in writing order.
    for (std::size_t p = 0; p < laid.pages.size() && !told; ++p) {
        const std::vector<LayoutWord>& words = laid.pages[p].words;
        if (shape.first.empty()) {  // cards of no fixed first word: no word across two places
            for (const LayoutWord& word : words) {
                const PageArea& b = word.box;
                const Place from = placeOf(shape, laid.pages[p], {b.left, b.top, 0, 0});
                const Place to = placeOf(shape, laid.pages[p], {b.right(), b.bottom(), 0, 0});
                if (from == to) continue;
                faults.push_back(where(doc, p) + inQuotes(word.text) + " runs from " + placeName(shape, from) +
                                 " into " + placeName(shape, to));
                told = true;
                break;
            }
            ++cards;
        }
        for (std::size_t w = 0; w < words.size() && !told && !shape.first.empty(); ++w) {
            if (words[w].text != shape.first) continue;
            ++cards;
            const Place home = placeOf(shape, laid.pages[p], words[w].box);
            std::size_t page = p, at = w + 1;
            bool ended = false;
            while (!ended && !told && page < laid.pages.size()) {
                const std::vector<LayoutWord>& on = laid.pages[page].words;
                for (; at < on.size(); ++at) {
                    if (shape.last.empty() && on[at].text == shape.first) {  // where the next begins
                        ended = true;
                        break;
                    }
                    const Place place = placeOf(shape, laid.pages[page], on[at].box);
                    if (page != p || !(place == home)) {
                        faults.push_back(where(doc, p) + "the card that begins " + inQuotes(shape.first) + " in " +
                                         placeName(shape, home) + " goes on with " + inQuotes(on[at].text) +
                                         (page != p ? " on page " + std::to_string(page + 1)
                                                    : " in " + placeName(shape, place)));
                        told = true;
                        break;
                    }
                    if (on[at].text == shape.last) {
                        ended = true;
                        break;
                    }
                    if (on[at].text == shape.first) {
                        faults.push_back(where(doc, p) + "the card that begins " + inQuotes(shape.first) + " in " +
                                         placeName(shape, home) + " has no " + inQuotes(shape.last));
                        told = true;
                        break;
                    }
                }
                if (!ended && !told) {
                    if (shape.last.empty()) {  // the page ends the card
                        ended = true;
                        break;
                    }
                    ++page;
                    at = 0;
                }
            }
            if (!ended && !told) {
                faults.push_back(where(doc, p) + "the card that begins " + inQuotes(shape.first) + " in " +
                                 placeName(shape, home) + " has no " + inQuotes(shape.last));
                told = true;
            }
        }
        // A picture (a logo) heads card text in its own place.
        for (const PageArea& picture : laid.pages[p].pictures) {
            const Place place = placeOf(shape, laid.pages[p], picture);
            const bool under = std::any_of(words.begin(), words.end(), [&](const LayoutWord& w) {
                return w.box.top >= picture.top && placeOf(shape, laid.pages[p], w.box) == place;
            });
            if (!under) {
                faults.push_back(where(doc, p) + "a picture stands above an empty " + placeName(shape, place));
                break;
            }
        }
    }
    if (cards == 0 && !told) faults.push_back(doc.name + ": no card begins with " + inQuotes(shape.first));
}

// ---- the last page -----------------------------------------------------------------------

inline bool pageNumberOnly(const std::string& text) {
    std::string rest = text;
    for (const char* word : {"Pagina", "pagina", "Blad", "blad", "van"}) {
        for (std::size_t at; (at = rest.find(word)) != std::string::npos;) rest.erase(at, std::string(word).size());
    }
    return std::all_of(rest.begin(), rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == ' ' || c == ':' || c == '-' || c == '/'; });
}

inline void checkLastPage(const DocumentLayout& doc, const LaidOutDocument& laid, std::vector<std::string>& faults) {
    if (laid.pages.empty()) {
        faults.push_back(doc.name + ": the document has no page");
        return;
    }
    const std::size_t last = laid.pages.size() - 1;
    for (const std::string& text : doc.lastPageWithout) {
        for (const Row& row : rowsOf(laid.pages[last])) {
            if (row.text().find(text) == std::string::npos) continue;
            faults.push_back(where(doc, last) + "the last page shows " + inQuotes(text) + " in " + inQuotes(row.text()));
            break;
        }
    }
    const std::vector<Row> rows = rowsOf(laid.pages[last]);
    std::vector<std::string> before;
    if (last > 0)
        for (const Row& row : rowsOf(laid.pages[last - 1])) before.push_back(row.text());
    for (const Row& row : rows) {
        const std::string text = row.text();
        if (pageNumberOnly(text)) continue;
        if (std::find(before.begin(), before.end(), text) != before.end()) continue;
        return;  // something of its own
    }
    faults.push_back(where(doc, last) + (rows.empty() ? "the last page is empty"
                                                      : "the last page holds only the headings of the page before"));
}

// Prints every document to PDF and reads back its words and paragraphs: two converter starts
// for all of them (one to PDF, one to plain text for the paragraphs).
inline std::vector<LaidOutDocument> layOut(const std::vector<std::string>& paths) {
    namespace d = libreoffice_detail;
    std::vector<LaidOutDocument> docs(paths.size());
    if (paths.empty()) return docs;
    const std::string pdfs = uniqueFolder("doclayout");
    const d::Run printing = d::convert(paths, "pdf", pdfs);
    // The paragraphs of the text documents; a workbook has none.
    std::vector<std::string> textPaths;
    std::vector<std::size_t> textIndex(paths.size(), std::string::npos);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (std::filesystem::path(paths[i]).extension() == ".xlsx") continue;
        textIndex[i] = textPaths.size();
        textPaths.push_back(paths[i]);
    }
    const std::string texts = uniqueFolder("doclayout");
    const d::Run reading = textPaths.empty() ? d::Run{true, {}} : d::convert(textPaths, "txt:Text (encoded):UTF8", texts);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        LaidOutDocument& doc = docs[i];
        const std::string pdf = d::converted(pdfs, i, ".pdf");
        const std::string txt = textIndex[i] == std::string::npos ? std::string() : d::converted(texts, textIndex[i], ".txt");
        if (!std::filesystem::exists(pdf) || (!txt.empty() && !std::filesystem::exists(txt))) {
            doc.problem = "LibreOffice did not open " + paths[i] + ":\n" + printing.output + reading.output;
            continue;
        }
        const d::Run layout = d::run({"pdftotext", "-bbox-layout", "-enc", "UTF-8", pdf, pdf + ".layout"}, pdf + ".log1");
        const d::Run order = d::run({"pdftotext", "-raw", "-bbox", "-enc", "UTF-8", pdf, pdf + ".words"}, pdf + ".log2");
        const d::Run pictures = d::run({"pdftohtml", "-xml", "-stdout", "-q", pdf}, pdf + ".xml");
        const d::Run fonts = d::run({"pdffonts", pdf}, pdf + ".fonts");
        if (!layout.ok || !order.ok || !pictures.ok || !fonts.ok) {
            doc.problem = "poppler could not read " + pdf + ":\n" + layout.output + order.output + pictures.output +
                          fonts.output;
            continue;
        }
        // "BAAAAA+LiberationSerif   TrueType ...", after two lines of headings.
        const std::vector<std::string> fontLines = linesOf(fonts.output);
        for (std::size_t l = 2; l < fontLines.size(); ++l) {
            std::string name = fontLines[l].substr(0, fontLines[l].find(' '));
            if (const std::size_t plus = name.find('+'); plus != std::string::npos) name.erase(0, plus + 1);
            if (!name.empty()) doc.fonts.push_back(name);
        }
        doc.pages = pagesOf(readFile(pdf + ".layout"));
        const auto inOrder = wordsInOrder(readFile(pdf + ".words"));
        ReadDocument shown;
        for (const LayoutPage& page : doc.pages) shown.pageSizes.push_back(page.size);
        d::readLayout(pictures.output, shown);
        for (std::size_t p = 0; p < doc.pages.size(); ++p) {
            if (p < inOrder.size()) doc.pages[p].words = inOrder[p];
            if (p < shown.pictures.size()) doc.pages[p].pictures = shown.pictures[p];
        }
        if (!txt.empty()) doc.paragraphs = linesOf(readFile(txt));
        if (std::filesystem::path(paths[i]).extension() == ".rtf") {
            const std::string rtf = readFile(paths[i]);
            doc.headerParagraphs = rtfHeaderParagraphs(rtf);
            doc.boxedParagraphs = rtfBoxedParagraphs(rtf, &doc.emptyBoxes);
        }
        doc.opened = true;
    }
    return docs;
}

// Each page's words one blank apart, in capitals (ASCII letters).
inline std::vector<std::string> pageTexts(const LaidOutDocument& laid) {
    std::vector<std::string> pages;
    for (const LayoutPage& page : laid.pages) {
        std::string text;
        for (const LayoutWord& w : page.words) text += (text.empty() ? "" : " ") + w.text;
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        pages.push_back(" " + text + " ");
    }
    return pages;
}

inline void checkPrintedTexts(const DocumentLayout& doc, const LaidOutDocument& laid, std::vector<std::string>& faults) {
    const std::vector<std::string> pages = pageTexts(laid);
    const auto wanted = [](const std::string& text) {
        std::string upper = " ";
        std::istringstream words(text);
        for (std::string w; words >> w;) upper += w + " ";
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper;
    };
    for (const std::string& text : doc.printed) {
        const std::string w = wanted(text);
        if (std::none_of(pages.begin(), pages.end(), [&](const std::string& p) { return p.find(w) != std::string::npos; }))
            faults.push_back(doc.name + ": prints nowhere " + inQuotes(text));
    }
    // The pages without the texts of `printed`, which may hold one of `notPrinted`.
    std::vector<std::string> rest = pages;
    for (std::string& page : rest) {
        for (const std::string& text : doc.printed) {
            const std::string w = wanted(text);
            if (w.size() <= 2) continue;
            for (std::size_t at = page.find(w); at != std::string::npos; at = page.find(w, at + 1))
                page.replace(at + 1, w.size() - 2, w.size() - 2, '_');
        }
    }
    for (const std::string& text : doc.notPrinted) {
        const std::string w = wanted(text);
        for (std::size_t p = 0; p < rest.size(); ++p) {
            if (rest[p].find(w) == std::string::npos) continue;
            faults.push_back(where(doc, p) + "prints " + inQuotes(text));
            break;
        }
    }
}

}  // namespace doclayout_detail

// The fonts of the widths of those the documents name (Times New Roman, Arial, Courier New;
// Calibri in the workbooks), and the one LibreOffice draws symbols with.
inline bool sameWidthsAsNamed(const std::string& font) {
    for (const char* family : {"Liberation", "Times", "Arial", "Courier", "Carlito", "OpenSymbol"})
        if (font.find(family) != std::string::npos) return true;
    return false;
}

// The faults of one document laid out (empty: it reads right).
inline std::vector<std::string> layoutFaults(const DocumentLayout& doc, const LaidOutDocument& laid) {
    namespace d = doclayout_detail;
    std::vector<std::string> faults;
    if (!laid.opened) return {doc.name + ": " + laid.problem};
    for (const std::string& font : laid.fonts) {
        if (!sameWidthsAsNamed(font))
            faults.push_back(doc.name + ": printed in " + font +
                             ", not in a font of the widths the document names (tools/ensure-packages installs "
                             "fonts-liberation2 and fonts-crosextra-carlito)");
    }
    if (doc.checks & kNoWrap) d::checkWraps(doc, laid, faults);
    if (doc.checks & kUnderHeadings) d::checkColumns(doc, laid, faults);
    if (doc.checks & kMargins) d::checkMargins(doc, laid, faults);
    if (doc.checks & kNoOverlap) d::checkOverlaps(doc, laid, faults);
    if (doc.checks & kCardsWhole) d::checkCards(doc, laid, faults);
    if (doc.checks & kNoEmptyLastPage) d::checkLastPage(doc, laid, faults);
    if (doc.checks & kNoWrappedTitle) d::checkTitles(doc, laid, faults);
    if (doc.checks & kNothingLeftOut) d::checkNothingLeftOut(doc, laid, faults);
    d::checkPrintedTexts(doc, laid, faults);
    if ((doc.checks & kOnePageWide) && !doc.headings.empty()) {
        for (std::size_t p = 0; p < laid.pages.size(); ++p) {
            const std::vector<d::Row> rows = d::rowsOf(laid.pages[p]);
            const bool shown = std::any_of(rows.begin(), rows.end(), [&](const d::Row& row) {
                return (" " + row.text() + " ").find(" " + doc.headings.back() + " ") != std::string::npos;
            });
            if (shown) continue;
            faults.push_back(d::where(doc, p) + "the page lacks the title " + d::inQuotes(doc.headings.back()) +
                             ": the sheet prints more than one page wide");
            break;
        }
    }
    if (doc.checks & kReadableType) {
        for (std::size_t p = 0; p < laid.pages.size(); ++p) {
            const auto small = std::find_if(laid.pages[p].words.begin(), laid.pages[p].words.end(), [](const LayoutWord& w) {
                return w.box.height / d::kMmPerPoint < kSmallestReadableBoxPoints;
            });
            if (small == laid.pages[p].words.end()) continue;
            std::ostringstream size;
            size.precision(1);
            size << std::fixed << small->box.height / d::kMmPerPoint * kSmallestReadablePoints / kSmallestReadableBoxPoints;
            faults.push_back(d::where(doc, p) + "the word " + d::inQuotes(small->text) + " prints at about " + size.str() +
                             " points, smaller than 8: too small to read");
            break;
        }
    }
    if ((doc.checks & kOnePage) && laid.pages.size() != 1)
        faults.push_back(doc.name + ": prints on " + std::to_string(laid.pages.size()) + " pages, not on one");
    return faults;
}

// Every document printed (in one converter start) and checked: the faults of all of them.
inline std::vector<std::string> checkLayouts(const std::vector<std::pair<DocumentLayout, std::string>>& documents) {
    std::vector<std::string> paths;
    for (const auto& [layout, path] : documents) paths.push_back(path);
    const std::vector<LaidOutDocument> laid = doclayout_detail::layOut(paths);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < documents.size(); ++i) {
        for (std::string& fault : layoutFaults(documents[i].first, laid[i])) faults.push_back(std::move(fault));
    }
    return faults;
}

// The documents as printed, to look at their words in a test of one's own.
inline std::vector<LaidOutDocument> layOutDocuments(const std::vector<std::string>& paths) {
    return doclayout_detail::layOut(paths);
}

inline std::string joinedFaults(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& f : faults) out += f + "\n";
    return out;
}

}  // namespace zandor::testsupport
