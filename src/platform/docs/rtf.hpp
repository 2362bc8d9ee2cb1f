#pragma once
// The pieces every RTF document of the program is built from: the personal layout settings
// (`r_`), the shared RTF texts (`rtf_`), the style prefixes, the conversion of data texts and
// the page set-up strings.
//
// A document is: rtf_header1 + font name + rtf_header2 (the header ends inside an open group)
// + a page set-up string, which closes that group with its first "}", [+ rtf_voettekst];
// then paragraphs rtf_begin + RTFOPMAAK(style) + text + rtf_eind / rtf_eindkp; then
// rtf_enddoc. Every text taken from the data passes through RTFCONVERT once.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zandor {

// The personal layout settings, edited by the settings dialog of the library. A style is an
// optional two-digit font size in half points followed by J/N flags: bold, italic,
// underline, capitals. The text sizes (r_tekst, r_TekstSmall, r_TekstVerrySmall) are sizes
// alone, because callers append their own flags to them.
struct RtfSettings {
    std::string r_lettertype = "T";  // "T" selects r_lettertype1, anything else r_lettertype2
    std::string r_lettertype1 = "Times New Roman";
    std::string r_lettertype2 = "Arial";
    std::string r_PapierFormaat = "4";  // "4" A4, "5" A5; set by the catalogue, not saved
    std::string r_TekstCatalogus = "18NNNN";
    std::string r_show = "32JNNJ";
    std::string r_diergroep = "28JNNJ";
    std::string r_ras = "24JNNN";
    std::string r_Kleur = "20JNNN";
    std::string r_klas = "20NJNN";
    std::string r_keurmeester = "20NJNJ";
    std::string r_kop = "32JNNN";
    std::string r_koplijsten = "28JNNN";
    std::string r_subkop = "24JNNN";
    std::string r_tekst = "20";
    std::string r_TekstSmall = "18";
    std::string r_TekstVerrySmall = "16";

    bool operator==(const RtfSettings&) const = default;

    // The font piece of the header: r_lettertype1 when r_lettertype is "T".
    const std::string& fontPiece() const;
};

// The shared RTF texts, written by the runs as they are.
struct RtfPieces {
    // Code page 1252 (byte 128 is the euro sign), font 0 for text, colours 1 black, 2 red,
    // 3 blue. The font name goes between header1 and header2; header2 ends inside an open
    // group that the page set-up string closes.
    std::string rtf_header1 = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\\deflang1043"
                              "{\\fonttbl{\\f0\\fnil\\fcharset0 ";
    std::string rtf_header2 = ";}}{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;"
                              "\\red0\\green0\\blue255;}{\\*\\generator zandor";
    std::string rtf_voettekst = "{\\footer\\pard\\qr\\plain\\f0\\fs16 "
                                "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}";
    std::string rtf_begin = "{";
    std::string rtf_eind = "\\par}";
    // A heading (or a line that belongs to the next) keeps with the next paragraph: no page or
    // column ends with it. The property holds for this paragraph only (its group).
    std::string rtf_eindkp = "\\keepn\\par}";
    std::string rtf_normal = "\\plain\\f0 ";
    std::string rtf_tab = "\\tab ";
    std::string rtf_regel = "{\\plain\\f0\\fs20 \\par}";
    std::string rtf_regelkp = "{\\plain\\f0\\fs20 \\par}";
    std::string rtf_hpg = "\\page ";
    std::string rtf_kolom = "\\column ";
    // A framed heading: closed by rtf_eindkp + rtf_enddoc.
    std::string rtf_omlijningkop = "{\\pard\\brdrt\\brdrs\\brdrw10\\brsp40\\brdrl\\brdrs"
                                   "\\brdrw10\\brsp80\\brdrb\\brdrs\\brdrw10\\brsp40\\brdrr"
                                   "\\brdrs\\brdrw10\\brsp80 {";
    std::string rtf_i = "\\i ";
    std::string rtf_b = "\\b ";
    std::string rtf_u = "\\ul ";
    std::string rtf_du = "\\uldb ";
    std::string rtf_pagina_secties = "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
    std::string rtf_enddoc = "}";  // closes exactly one group
};

// The prefix of a style: "24JNNN" -> "\plain\f0\fs24\b ". Two leading digits give the size
// in half points; then the flags bold, italic, underline, capitals ("J" on). Any other text
// ("NJNN", "5") gives what it holds: flags without a size, or plain text. The prefix changes
// character formatting only, never paragraph properties.
std::string RTFOPMAAK(std::string_view style);
// The default body style: RTFOPMAAK(r_tekst).
std::string RTFOPMAAK(const RtfSettings& settings);

// The RTF form of a data text (code page 850), so that it shows as typed: "\", "{" and "}"
// escaped; every character outside ASCII as \'xx of code page 1252 with lower-case
// hexadecimal digits (byte 128, the euro sign, as \'80), or \uN followed by a plain stand-in
// where code page 1252 has no such character. Only ASCII comes out, so the result may be put
// in capitals: \'EB is read as \'eb.
std::string RTFCONVERT(std::string_view text);
// Hyphens in ring marks as non-breaking hyphens; applied after RTFCONVERT.
std::string RTFCONVERTKOPPELTEKEN(std::string_view converted);
// Letters narrowed to `percent` of their width, from here to the end of the group.
std::string characterScale(int percent);
// The character formatting of `style` (RTFOPMAAK) for a heading of `shown` (its text as it is
// shown, code page 850) in a column of `width` twips: at the style's own size where it fits,
// otherwise in smaller type (down to 8 points) and then in narrower letters. Fitted so that
// every word fits (the heading breaks between words only, never inside one), or the whole
// heading on one line (a title in a box). A width is reckoned generously (bold in the widest
// common fonts).
enum class HeadingFit { everyWord, oneLine };
std::string fittedStyle(std::string_view style, std::string_view shown, int width,
                        HeadingFit fit = HeadingFit::everyWord);
// A framed heading of `shown` (code page 850, converted here): one balanced group holding a
// paragraph in a border, in `style` at a size at which it stands on one line of a column of
// `width` twips. Nothing for a `shown` of blanks only: no empty frame.
std::string framedHeading(const RtfPieces& rtf, std::string_view style, std::string_view shown, int width);
// Back to plain formatting inside a paragraph.
std::string RTFPLAIN();
// The text with the keep-with-next of every paragraph group that ends with it ("\keepn\par}",
// rtf_eindkp) moved to the start of the group: LibreOffice reads a paragraph property only
// before the paragraph's text, word processors of the other kind anywhere in it. A group whose
// opening brace is not in the text stays as it is.
std::string keepWithNextAtStart(std::string_view text);
// A new paragraph with a hanging indent of `twips`: "\pard\fi-1417\li1417"; the caller
// appends its tab stops.
std::string RTFINSPRINGEN(int twips);

// ---- page set-up ----
int cmToTwips(double cm);   // cm x 567, rounded
int mmToTwips(double mm);   // mm x 56.666, rounded: 4 -> 227

enum class Paper { A4, A5 };

// A column of its own width, and the space after it (twips).
struct ColumnWidth {
    int width = 0;
    int spaceAfter = 0;
};

struct PageSetup {
    Paper paper = Paper::A4;
    bool landscape = false;      // sizes swapped, "\landscape"
    int marginLeft = 567;        // twips
    int marginRight = 567;
    int marginTop = 567;
    int marginBottom = 567;
    int hyphenationZone = 77;    // "\hyphhotz"
    bool footnotes = true;       // "\ftnbj\ftnrestart"
    int columns = 1;             // more than one: "\cols", "\colsx", "\endnhere"
    int columnSpace = 0;         // twips
    bool lineBetweenColumns = false;
    int headerDistance = 0;      // twips from the page's top edge to the header; 0: the default
    std::vector<ColumnWidth> columnWidths;  // when the columns differ from equal widths
};

// "}\paperw11907\paperh16839\margl..\margr..\margt..\margb..\widowctrl\hyphhotz77
//  [\ftnbj\ftnrestart][\landscape] \sectd [\headeryN ][\colsN[\linebetcol]\colsxN\endnhere
//  [\colnoN\colwN\colsrN...]]"
std::string pageSetupString(const PageSetup& page);
// The width of the page's paper as set up (landscape: the long side), and of the text of one
// of its columns, in twips. The word processor gives the columns equal widths that fill the
// page between the margins, and keeps the spaces between them (those of columnWidths where
// given).
int paperWidth(const PageSetup& page);
int columnWidth(const PageSetup& page);
// The left edge of each column, in twips from the paper's left edge.
std::vector<int> columnLefts(const PageSetup& page);
// A new section that starts on a new page, with the page numbers from 1 again when asked; it
// takes the page set-up of the document. A group or a control word follows it.
std::string sectionBreak(bool restartPageNumbers);
// The step into a new section; its format follows.
std::string newSection();
// The step, on the same page, into a section of the page's columns: what stands before it
// (a title) spans the width of the page, the text after it runs in the columns. The document's
// page set-up is that of `page` in one column:
//
//   documentHeader(p, r, pageSetupString(oneColumn)) + title + columnsBelow(page) + lines
std::string columnsBelow(const PageSetup& page);
// The properties of the section that follow.
struct SectionFormat {
    bool fromDocument = true;         // the document's page set-up first ("\sectd")
    bool restartPageNumbers = false;  // its pages numbered from 1 again
    bool withoutLineNumbers = false;  // left to right, no line numbers
    int headerDistance = 0;           // twips from the page's top edge to the header; 0: as it is
    bool endnotesHere = false;        // the section's endnotes at its end
};
// "[\sectd][\pgnstarts1\pgnrestart][\ltrsect\linex0][\headeryN][\endnhere] ".
std::string sectionFormat(const SectionFormat& format);

// ---- paragraphs ----
enum class TabAlign { left, right, centre, decimal };
enum class TabLeader { none, dots, hyphens, underline };

// A tab stop at `at` twips from the left margin, or (bar) a vertical line there.
struct TabStop {
    int at = 0;
    TabAlign align = TabAlign::left;
    TabLeader leader = TabLeader::none;
    bool bar = false;
};
using TabStops = std::vector<TabStop>;

// Shorthands for the usual stops.
TabStop leftTab(int at, TabLeader leader = TabLeader::none);
TabStop rightTab(int at, TabLeader leader = TabLeader::none);
TabStop barTab(int at);
// Left stops at each position.
TabStops leftTabs(std::initializer_list<int> at);

enum class Align { left, centre, right };

// The properties of the paragraphs that follow, until the next format.
struct ParagraphFormat {
    Align align = Align::left;
    int firstLineIndent = 0;     // twips after the left indent; negative: a hanging indent
    int leftIndent = 0;          // twips
    int rightIndent = 0;
    int lineSpacing = 0;         // 0: single; > 0 at least, < 0 exactly so many twips
    bool lineSpacingInLines = false;  // lineSpacing counts 240ths of a line
    bool widowControl = false;
    bool inTable = false;        // the paragraphs of a table's cells
    TabStops tabs;
};

// "\pard[\qc|\qr][\fiN][\liN][\riN]\slN[\slmult1][\widctlpar][\intbl]" and the tab stops,
// each as "[\tldot|\tlhyph|\tlul][\tqr|\tqc|\tqdec]\txN" or "\tbN".
std::string paragraphFormat(const ParagraphFormat& format);
// The tab stops alone, as paragraphFormat writes them, for a paragraph begun otherwise.
std::string tabStops(const TabStops& tabs);

// A paragraph group of data text in a style: rtf_begin + RTFOPMAAK(style) + the escaped text
// + rtf_eind (or rtf_eindkp when it keeps with the next).
std::string paragraphOf(const RtfPieces& pieces, std::string_view style, std::string_view text,
                        bool keepWithNext = false);
// Data texts escaped and joined by tabs.
std::string tabbed(const RtfPieces& pieces, std::initializer_list<std::string_view> texts);
std::string tabbed(const RtfPieces& pieces, const std::vector<std::string>& texts);
// Data text escaped in a character style of its own, in a group: "{\fs22\b text}" for
// size "22", bold.
std::string sizedText(int halfPoints, std::string_view text, bool bold = false);
// A line break inside a paragraph.
std::string lineBreak();
// An empty line of its own, `halfPoints` high.
std::string spacerLine(int halfPoints);

// ---- characters ----
// The character formatting of a piece of text: `plain` first (the formatting around it
// dropped), the text font, a colour of the documents' colour table, its size in half points
// (0: the size around it), bold, italic.
struct CharStyle {
    int halfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool plain = false;
    bool textFont = false;
    int colour = 0;  // 1 black, 2 red, 3 blue; 0: as around it
};
// A group in that style around RTF made by these calls: "{\fs17\b " + rtf + "}".
std::string inStyle(const CharStyle& style, std::string_view rtf);
// Data text escaped in a group of that style: "{\fs15\i text}".
std::string styledText(const CharStyle& style, std::string_view text);
// RTF underlined up to the next tab stop, the space to it included: "\ul " + rtf + "\tab\ul0".
std::string underlinedToTab(std::string_view rtf);
// The step to the next tab stop.
std::string tabStep();
// The euro sign of the documents' code page.
std::string euroSign();
// The end of a paragraph inside a group (a header's or a footer's).
std::string paragraphEnd();

// ---- headers, footers and fields ----
// The page header or footer of the section: the paragraphs given (with their formats).
std::string pageHeader(std::string_view paragraphs);
std::string pageFooter(std::string_view paragraphs);
// A header of the section's first page, in place of its page header there (which then heads
// the second and later pages).
std::string firstPageHeader(std::string_view paragraphs);
// The number of the page, and the number of pages, as fields the word processor fills in.
std::string pageNumberField();
std::string pageCountField();

// ---- tables ----
struct TableCell {
    int width = 0;              // twips
    bool centredVertically = false;
};
// The format of a table row: "\trowd" with its cells, written before the row's first cell
// and again with the row's end.
struct TableRowFormat {
    int row = 0;                // its number in the table, from 0
    bool last = false;          // the table's last row
    int exactHeight = 0;        // twips; 0: as high as its text
    int leftEdge = 0;           // of the first cell, twips from the margin
    int cellPadding = 0;        // left and right in each cell
    bool keepTogether = false;  // not split over two pages
    std::vector<TableCell> cells;
};
std::string tableRowFormat(const TableRowFormat& format);
std::string cellEnd();
// A cell left empty, to fill a table's last row.
std::string emptyCell();
// The end of a row: the row's format again and "\row", in a group of its own.
std::string rowEnd(const TableRowFormat& format);
// The paper of r_PapierFormaat: "5" is A5, anything else A4.
Paper paperOf(std::string_view r_PapierFormaat);

// The document header in one text: header1, font, header2 and the page set-up string,
// with the footer when asked.
std::string documentHeader(const RtfPieces& pieces, const RtfSettings& settings,
                           const std::string& pageSetup, bool footer = false);

}  // namespace zandor
