/*
 * Builds RTF documents as plain strings: each function returns a fragment, and the caller joins
 * the fragments in the order RTF reads them. Data text in code page 850 goes through RTFCONVERT,
 * which escapes it and maps it to code page 1252, while style strings such as "24JNNN" go through
 * RTFOPMAAK to become character formatting. Page, section, paragraph, tab and table structs become
 * control words, and the width calculations use the same twips, so a heading can be fitted to a
 * column before it is written. Nothing is kept between calls, so balanced braces and a delimiter
 * after the last control word depend on how the fragments are joined.
 */
#include "platform/docs/rtf.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

// Code page 1252 byte of a code point; 0 where code page 1252 has none.
unsigned char unicodeToCp1252(char32_t u) {
    // ASCII and U+00A0 to U+00FF have the same value in both sets, so the low byte is the answer.
    // Only the range 0x80 to 0x9F of code page 1252 needs the table below.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    struct Pair { char32_t code; unsigned char byte; };
    static constexpr Pair kHigh[] = {
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
        {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
        {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
        {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
        {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
        {0x017E, 0x9E}, {0x0178, 0x9F},
    };
    for (const auto& p : kHigh) {
        if (p.code == u) return p.byte;
    }
    return 0;
}

// What a reader shows for \uN when it cannot use the code point, and what remains readable
// after the text was put in capitals (an unknown "\U" control word is skipped).
char standIn(char32_t u) {
    // The plain horizontal and vertical lines are tested before the range that contains them;
    // after it they would come out as '+' like the corners and crossings.
    if (u == 0x2500 || u == 0x2550) return '-';
    if (u == 0x2502 || u == 0x2551) return '|';
    if (u >= 0x2500 && u <= 0x257F) return '+';
    if (u >= 0x2580 && u <= 0x25A0) return '#';
    if (u == 0x0131) return 'i';
    if (u == 0x2017) return '_';
    return '?';
}

void appendHex(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\'";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

}  // namespace

const std::string& RtfSettings::fontPiece() const {
    return r_lettertype == "T" ? r_lettertype1 : r_lettertype2;
}

// Two digits are taken as a size only when both are there; otherwise reading starts at the first
// character as the bold flag. So "5" gives no size, and its '5' is merely a flag that is not on. A
// size of "00" is skipped over without writing "\fs".
std::string RTFOPMAAK(std::string_view style) {
    std::string out = "\\plain\\f0";
    std::size_t pos = 0;
    if (style.size() >= 2 && std::isdigit(static_cast<unsigned char>(style[0])) &&
        std::isdigit(static_cast<unsigned char>(style[1]))) {
        int size = (style[0] - '0') * 10 + (style[1] - '0');
        if (size > 0) out += "\\fs" + std::to_string(size);
        pos = 2;
    }
    static constexpr const char* kFlags[] = {"\\b", "\\i", "\\ul", "\\caps"};
    // A flag's place decides its meaning, so 'N' has to hold the place of a flag that is off.
    // Flags missing at the end count as off, and anything after the fourth is ignored.
    for (int flag = 0; flag < 4 && pos < style.size(); ++flag, ++pos) {
        char c = style[pos];
        if (c == 'J' || c == 'j') out += kFlags[flag];
    }
    // The blank ends the last control word and is swallowed by the reader; without it "\b"
    // followed by "al" would be read as another control word.
    return out + " ";
}

std::string RTFOPMAAK(const RtfSettings& settings) { return RTFOPMAAK(settings.r_tekst); }

std::string RTFCONVERT(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // These three characters are RTF syntax. A bare brace in a name would open or close a
        // group and unbalance the rest of the document.
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += ch;
        } else if (c < 0x80 && ch != kEuroByte) {
            out += ch;
        } else {
            char32_t u = cp850ToUnicode(c);
            if (unsigned char b = unicodeToCp1252(u); b != 0) {
                appendHex(out, b);
            } else {
                long n = static_cast<long>(u);
                if (n > 32767) n -= 65536;  // RTF reads \u as a signed 16-bit number
                out += "\\u" + std::to_string(n);
                out += standIn(u);
            }
        }
    }
    return out;
}

// Every '-' is replaced, whatever it belongs to. Pass converted data text only: a control word
// with a negative number, such as "\fi-1417", would be broken.
std::string RTFCONVERTKOPPELTEKEN(std::string_view converted) {
    std::string out;
    out.reserve(converted.size());
    for (char c : converted) {
        if (c == '-') {
            out += "\\_";
        } else {
            out += c;
        }
    }
    return out;
}

std::string characterScale(int percent) { return "\\charscalex" + std::to_string(percent) + " "; }

std::string RTFPLAIN() { return "\\plain\\f0 "; }

// Looks for each "\keepn\par}", walks back to the brace that opens its group and moves the control
// word there: "{\b Kop\keepn\par}" becomes "{\keepn \b Kop\par}".
std::string keepWithNextAtStart(std::string_view text) {
    static constexpr std::string_view kKeep = "\\keepn";
    static constexpr std::string_view kEnd = "\\keepn\\par}";
    std::string out(text);
    // A brace is a group's when it is not escaped: preceded by an even number of backslashes.
    const auto escaped = [&out](std::size_t at) {
        // An odd run of backslashes escapes the brace, an even run is made of escaped backslashes:
        // in "\\{" the brace opens a group, in "\{" it is text.
        std::size_t slashes = 0;
        while (at > slashes && out[at - slashes - 1] == '\\') ++slashes;
        return slashes % 2 == 1;
    };
    for (std::size_t end = out.find(kEnd); end != std::string::npos; end = out.find(kEnd, end + kEnd.size())) {
        // Counts the groups closed between here and the opening brace, so that inner groups are
        // stepped over. The brace sought is met at depth 0, and the decrement then leaves -1; a
        // depth of 0 or more after the loop means the start of the text was reached without
        // finding it.
        int depth = 0;
        std::size_t open = end;
        while (open > 0) {
            --open;
            const char c = out[open];
            if ((c != '{' && c != '}') || escaped(open)) continue;
            if (c == '}') ++depth;
            else if (depth-- == 0) break;
        }
        if (out[open] != '{' || depth >= 0 || escaped(open)) continue;  // opened in an earlier text
        // Erasing first leaves `open` valid, as it lies before `end`.
        out.erase(end, kKeep.size());
        out.insert(open + 1, std::string(kKeep) + " ");
        // Six characters were removed and seven inserted. With the 11 characters of kEnd added by
        // the loop, the search resumes 12 past the old position, directly behind the group's
        // closing brace.
        end += 1;  // the text moved on by the space
    }
    return out;
}

// The first line is pulled back by as much as the paragraph is indented, so it starts at the
// margin. The minus sign is written literally, so `twips` must not be negative.
std::string RTFINSPRINGEN(int twips) {
    return "\\pard\\fi-" + std::to_string(twips) + "\\li" + std::to_string(twips);
}

// Halves round away from zero: 2.5 cm is 1417.5 and gives 1418. The factor for millimetres is
// slightly smaller, so 25 mm gives 1417; use one unit throughout for edges that must meet.
int cmToTwips(double cm) { return static_cast<int>(std::lround(cm * 567.0)); }
int mmToTwips(double mm) { return static_cast<int>(std::lround(mm * 56.666)); }

Paper paperOf(std::string_view r_PapierFormaat) {
    return r_PapierFormaat == "5" ? Paper::A5 : Paper::A4;
}

// The sizes are in twips and appear again in pageSetupString; change both together, or columns and
// headings are reckoned for another paper than the one written.
int paperWidth(const PageSetup& page) {
    const int shortSide = page.paper == Paper::A4 ? 11907 : 8381;
    const int longSide = page.paper == Paper::A4 ? 16839 : 11907;
    return page.landscape ? longSide : shortSide;
}

namespace {

// A count of 0 or less is taken as one column, which also keeps columnWidth from dividing by zero.
int columnCount(const PageSetup& page) { return std::max(page.columns, 1); }

// The space after column `i` (from 0) of the page.
int spaceAfter(const PageSetup& page, int i) {
    // Columns beyond the end of columnWidths, or all of them when it is empty, use the common
    // columnSpace.
    const auto at = static_cast<std::size_t>(i);
    return at < page.columnWidths.size() ? page.columnWidths[at].spaceAfter : page.columnSpace;
}

}  // namespace

int columnWidth(const PageSetup& page) {
    int spaces = 0;
    // Only the spaces between columns count, not one after the last. A4 upright with margins of
    // 567 and two columns 283 apart gives (11907 - 1134 - 283) / 2 = 5245.
    for (int i = 0; i + 1 < columnCount(page); ++i) spaces += spaceAfter(page, i);
    return (paperWidth(page) - page.marginLeft - page.marginRight - spaces) / columnCount(page);
}

std::vector<int> columnLefts(const PageSetup& page) {
    std::vector<int> lefts;
    int left = page.marginLeft;
    for (int i = 0; i < columnCount(page); ++i) {
        lefts.push_back(left);
        // With those numbers the columns start at 567 and at 567 + 5245 + 283 = 6095.
        left += columnWidth(page) + spaceAfter(page, i);
    }
    return lefts;
}

namespace {

// "[\colsN[\linebetcol]\colsxN\endnhere[\colnoN\colwN\colsrN...]]": nothing for one column.
std::string columnsOf(const PageSetup& page) {
    auto n = [](int v) { return std::to_string(v); };
    std::string out;
    if (page.columns > 1) {
        out += "\\cols" + n(page.columns);
        if (page.lineBetweenColumns) out += "\\linebetcol";
        out += "\\colsx" + n(page.columnSpace) + "\\endnhere";
        int number = 0;
        // RTF numbers columns from 1, and "\colno" selects the column that the following "\colw"
        // and "\colsr" describe.
        for (const ColumnWidth& column : page.columnWidths) {
            out += "\\colno" + n(++number) + "\\colw" + n(column.width);
            if (column.spaceAfter > 0) out += "\\colsr" + n(column.spaceAfter);
        }
    }
    return out;
}

}  // namespace

std::string pageSetupString(const PageSetup& page) {
    int width = page.paper == Paper::A4 ? 11907 : 8381;
    int height = page.paper == Paper::A4 ? 16839 : 11907;
    if (page.landscape) std::swap(width, height);
    auto n = [](int v) { return std::to_string(v); };
    std::string out = "}\\paperw" + n(width) + "\\paperh" + n(height) + "\\margl" +
                      n(page.marginLeft) + "\\margr" + n(page.marginRight) + "\\margt" +
                      n(page.marginTop) + "\\margb" + n(page.marginBottom) +
                      "\\widowctrl\\hyphhotz" + n(page.hyphenationZone);
    if (page.footnotes) out += "\\ftnbj\\ftnrestart";
    if (page.landscape) out += "\\landscape";
    out += " \\sectd ";
    // Follows "\sectd", which resets the section's properties and would undo a header distance or
    // columns written before it.
    if (page.headerDistance > 0) out += "\\headery" + n(page.headerDistance) + " ";
    return out + columnsOf(page);
}

std::string columnsBelow(const PageSetup& page) {
    // "\sbknone" keeps the new section on the same page. "\sectd" drops the settings of the
    // section before, so the header distance is written again here.
    std::string out = "\\sect \\sectd \\sbknone";
    if (page.headerDistance > 0) out += "\\headery" + std::to_string(page.headerDistance);
    return out + columnsOf(page) + " ";
}

std::string sectionBreak(bool restartPageNumbers) {
    return restartPageNumbers ? "\\sect \\sectd \\pgnstarts1\\pgnrestart" : "\\sect \\sectd";
}

std::string newSection() { return "\\sect "; }

std::string sectionFormat(const SectionFormat& format) {
    std::string out;
    // Has to come first, because it resets the section properties that the other words set.
    if (format.fromDocument) out += "\\sectd";
    if (format.restartPageNumbers) out += "\\pgnstarts1\\pgnrestart";
    if (format.withoutLineNumbers) out += "\\ltrsect\\linex0";
    if (format.headerDistance > 0) out += "\\headery" + std::to_string(format.headerDistance);
    if (format.endnotesHere) out += "\\endnhere";
    return out + " ";
}

TabStop leftTab(int at, TabLeader leader) { return {at, TabAlign::left, leader}; }
TabStop rightTab(int at, TabLeader leader) { return {at, TabAlign::right, leader}; }
TabStop barTab(int at) { return {.at = at, .bar = true}; }

TabStops leftTabs(std::initializer_list<int> at) {
    TabStops stops;
    for (const int position : at) stops.push_back(leftTab(position));
    return stops;
}

// "\pard" resets the paragraph, so left alignment and zero indents need no word of their own. The
// result ends in a control word without a blank; what follows must start with a control word, a
// group or a blank, as a digit would join the last number.
std::string paragraphFormat(const ParagraphFormat& format) {
    auto n = [](int v) { return std::to_string(v); };
    std::string out = "\\pard";
    if (format.align == Align::centre) out += "\\qc";
    if (format.align == Align::right) out += "\\qr";
    if (format.firstLineIndent != 0) out += "\\fi" + n(format.firstLineIndent);
    if (format.leftIndent != 0) out += "\\li" + n(format.leftIndent);
    if (format.rightIndent != 0) out += "\\ri" + n(format.rightIndent);
    out += "\\sl" + n(format.lineSpacing);
    if (format.lineSpacingInLines) out += "\\slmult1";
    if (format.widowControl) out += "\\widctlpar";
    if (format.inTable) out += "\\intbl";
    return out + tabStops(format.tabs);
}

std::string tabStops(const TabStops& tabs) {
    auto n = [](int v) { return std::to_string(v); };
    std::string out;
    for (const TabStop& stop : tabs) {
        if (stop.bar) {
            out += "\\tb" + n(stop.at);
            continue;
        }
        // Both tables are indexed by the enum's value and must keep the order of TabLeader and
        // TabAlign. Leader and alignment apply to the next "\tx", so they precede it: a right stop
        // at 9000 with dots is "\tldot\tqr\tx9000".
        static constexpr const char* kLeaders[] = {"", "\\tldot", "\\tlhyph", "\\tlul"};
        static constexpr const char* kAligns[] = {"", "\\tqr", "\\tqc", "\\tqdec"};
        out += kLeaders[static_cast<int>(stop.leader)];
        out += kAligns[static_cast<int>(stop.align)];
        out += "\\tx" + n(stop.at);
    }
    return out;
}

std::string paragraphOf(const RtfPieces& pieces, std::string_view style, std::string_view text,
                        bool keepWithNext) {
    return pieces.rtf_begin + RTFOPMAAK(style) + RTFCONVERT(text) +
           (keepWithNext ? pieces.rtf_eindkp : pieces.rtf_eind);
}

namespace {

// One body for both kinds of list. An empty text still gets its tab, so later texts keep their
// columns: "a", "", "b" gives "a\tab \tab b".
template <typename Texts>
std::string joinedByTabs(const RtfPieces& pieces, const Texts& texts) {
    std::string out;
    bool first = true;
    for (const std::string_view text : texts) {
        if (!first) out += pieces.rtf_tab;
        first = false;
        out += RTFCONVERT(text);
    }
    return out;
}

}  // namespace

std::string tabbed(const RtfPieces& pieces, std::initializer_list<std::string_view> texts) {
    return joinedByTabs(pieces, texts);
}

std::string tabbed(const RtfPieces& pieces, const std::vector<std::string>& texts) {
    return joinedByTabs(pieces, texts);
}

std::string sizedText(int halfPoints, std::string_view text, bool bold) {
    // The size control word ends in a blank, so that a text that begins with a digit cannot
    // change the size.
    return "{\\fs" + std::to_string(halfPoints) + (bold ? "\\b " : " ") + RTFCONVERT(text) + "}";
}

std::string lineBreak() { return "\\line "; }

std::string spacerLine(int halfPoints) { return "{\\plain \\fs" + std::to_string(halfPoints) + " \\par}"; }

// "\plain" comes first because it would cancel the formatting written before it. `rtf` is inserted
// as it is, so data text belongs in styledText. A style that sets nothing adds no blank, since
// without a control word to end it would show as a space.
std::string inStyle(const CharStyle& style, std::string_view rtf) {
    std::string out = "{";
    if (style.plain) out += "\\plain";
    if (style.textFont) out += "\\f0";
    if (style.colour > 0) out += "\\cf" + std::to_string(style.colour);
    if (style.halfPoints > 0) out += "\\fs" + std::to_string(style.halfPoints);
    if (style.bold) out += "\\b";
    if (style.italic) out += "\\i";
    // The last control word ends in a blank, so that a text that begins with a digit or a
    // letter cannot change it.
    if (out.size() > 1) out += ' ';
    return out + std::string(rtf) + "}";
}

std::string styledText(const CharStyle& style, std::string_view text) { return inStyle(style, RTFCONVERT(text)); }

std::string underlinedToTab(std::string_view rtf) { return "\\ul " + std::string(rtf) + "\\tab\\ul0"; }

std::string tabStep() { return "\\tab "; }

std::string euroSign() { return "\\'80"; }

std::string paragraphEnd() { return "\\par "; }

std::string pageHeader(std::string_view paragraphs) { return "{\\header " + std::string(paragraphs) + "}"; }
std::string pageFooter(std::string_view paragraphs) { return "{\\footer " + std::string(paragraphs) + "}"; }
std::string firstPageHeader(std::string_view paragraphs) {
    // "\titlepg" is a property of the section and stands outside the header's group; without it
    // the first-page header is not used.
    return "\\titlepg {\\headerf " + std::string(paragraphs) + "}";
}

// Each field with a result: the word processor shows it in the type around it.
std::string pageNumberField() { return "{\\field{\\*\\fldinst PAGE \\\\* MERGEFORMAT}{\\fldrslt 1}}"; }
std::string pageCountField() {
    // "\flddirty" marks the stored result "1" as out of date, so that the word processor works out
    // the real count. The doubled backslash puts a literal "\*" in the field's instruction.
    return "{\\field\\flddirty{\\*\\fldinst NUMPAGES \\\\* MERGEFORMAT}{\\fldrslt 1}}";
}

std::string tableRowFormat(const TableRowFormat& format) {
    auto n = [](int v) { return std::to_string(v); };
    std::string out = "\\trowd \\irow" + n(format.row) + "\\irowband" + n(format.row);
    if (format.last) out += "\\lastrow";
    // A negative row height means exactly this high; a positive one would mean at least.
    if (format.exactHeight > 0) out += "\\trrh-" + n(format.exactHeight);
    out += "\\trleft" + n(format.leftEdge);
    if (format.keepTogether) out += "\\trkeep";
    if (format.cellPadding > 0) out += "\\trpaddl" + n(format.cellPadding) + "\\trpaddr" + n(format.cellPadding);
    int right = format.leftEdge;
    for (const TableCell& cell : format.cells) {
        // "\cellx" takes the cell's right edge, not its width, so widths are added up from the
        // left edge: cells of 2000 and 3000 from 0 end at 2000 and 5000. It also closes the cell's
        // definition, so the cell's other words go before it.
        right += cell.width;
        if (cell.centredVertically) out += "\\clvertalc";
        out += "\\clwWidth" + n(cell.width) + "\\clshdrawnil \\cellx" + n(right);
    }
    return out;
}

std::string cellEnd() { return "\\cell "; }

std::string emptyCell() { return " \\cell"; }

std::string rowEnd(const TableRowFormat& format) { return "{" + tableRowFormat(format) + "\\row }"; }

std::string documentHeader(const RtfPieces& pieces, const RtfSettings& settings,
                           const std::string& pageSetup, bool footer) {
    std::string out = pieces.rtf_header1 + RTFCONVERT(settings.fontPiece()) +
                      pieces.rtf_header2 + pageSetup;
    // Comes after the page set-up, whose first "}" closes the generator group; any earlier and the
    // footer would be inside that group.
    if (footer) out += pieces.rtf_voettekst;
    return out;
}

namespace {

// The width of a character in ems, reckoned generously: bold in the widest serif font a word
// processor may stand in for the one the document names.
double emsOf(unsigned char c) {
    // The widest letters are tested first, since the upper and lower case tests below would take
    // them too.
    if (c == 'M' || c == 'W') return 1.12;
    if (c == 'm' || c == 'w') return 1.0;
    if (std::isupper(c) || c >= 0x80) return 0.85;  // a letter with an accent as a capital
    if (std::islower(c)) return 0.66;
    if (std::isdigit(c)) return 0.7;
    return c == ' ' ? 0.35 : 0.5;
}

}  // namespace

// Measures the text in ems, compares it with `width` at the style's size, and only when it is too
// wide reduces the size and then the letter width.
std::string fittedStyle(std::string_view style, std::string_view shown, int width, HeadingFit fit) {
    const bool sized = style.size() >= 2 && std::isdigit(static_cast<unsigned char>(style[0])) &&
                       std::isdigit(static_cast<unsigned char>(style[1]));
    const std::string flags(sized ? style.substr(2) : style);
    const int size = sized ? (style[0] - '0') * 10 + (style[1] - '0') : 24;  // half points; 12 pt unless given
    // Capitals are wider, so text shown in capitals is measured that way.
    const std::string text = flags.size() >= 4 && flags[3] == 'J' ? Upper(shown) : std::string(shown);
    const double bold = !flags.empty() && flags[0] == 'J' ? 1.0 : 0.93;
    double widest = 0;  // ems of the widest word, or of the whole line
    double word = 0;
    // The added blank makes the last word count as well.
    for (const char c : text + " ") {
        if (c == ' ') {
            widest = std::max(widest, word);
            // For one line the sum runs on with the blank included, so the widest value is the
            // whole line; otherwise each word starts again at 0.
            word = fit == HeadingFit::oneLine ? word + emsOf(' ') * bold : 0;
        } else {
            word += emsOf(static_cast<unsigned char>(c)) * bold;
        }
    }
    // A point is 20 twips, so a half point is 10: 20 ems at size 32 take 20 * 32 * 10 = 6400
    // twips.
    const auto twips = [widest](int halfPoints) { return widest * halfPoints * 10; };
    if (twips(size) <= width) return RTFOPMAAK(style);
    // Smaller type down to 8 points, then narrower letters.
    const int fitted = std::max(std::min(size, 16), static_cast<int>(width / twips(1)));
    // For 20 ems at size 32, a width of 4000 allows size 20 at full letter width. A width of 2400
    // would need size 12, so the size stops at 16 and the letters go to 100 * 2400 / 3200 = 75
    // percent. A style already below 16 keeps its size. Below 20 percent nothing is narrowed
    // further, so an extremely long text can still be too wide.
    const int scale = std::clamp(static_cast<int>(100 * width / twips(fitted)), 20, 100);
    // RTFOPMAAK reads a size only from two digits, so 9 is passed as "09".
    return RTFOPMAAK((fitted < 10 ? "0" : "") + std::to_string(fitted) + flags) +
           (scale < 100 ? characterScale(scale) : std::string());
}


// `shown` is measured before conversion, because an escape such as "\'eb" would count as four
// characters. rtf_omlijningkop opens two groups; rtf_eindkp closes the inner one and rtf_enddoc
// the outer.
std::string framedHeading(const RtfPieces& rtf, std::string_view style, std::string_view shown, int width) {
    // No empty frame for a name not given yet (a show group without its name).
    if (shown.find_first_not_of(' ') == std::string_view::npos) return {};
    // The framed heading opens its own paragraph group, closed by rtf_eindkp and rtf_enddoc. Its
    // border and the space inside it take some 150 twips of the column on either side.
    return rtf.rtf_omlijningkop + fittedStyle(style, shown, width - 300, HeadingFit::oneLine) + RTFCONVERT(shown) +
           rtf.rtf_eindkp + rtf.rtf_enddoc;
}

}  // namespace zandor
