// RTF pieces, conversion, styles and page set-up strings.
#include <gtest/gtest.h>

#include <string>

#include "docs/rtf_decode.hpp"
#include "docs/scratch.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_picture.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {
namespace {

using testing::decodeRtfText;

TEST(RtfConvert, EscapesSpecialsAndLettersOfCodePage850) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"a{b}c\\d", "a\\{b\\}c\\\\d"},
        {"Financi\xc3\xable"_cp, "Financi\\'eble"},
        {std::string(1, '\x80'), "\\'c7"},          // byte 128 is the capital C with cedilla
        {std::string(1, kEuroByte), "\\'80"},       // the euro sign of the program's texts
        {"\xc3\x9f\xc3\x89"_cp, "\\'df\\'c9"},      // sharp s, E acute
        {std::string(1, '\xff'), "\\'a0"},          // the no-break space of the marks
        {std::string(1, '\xc4'), "\\u9472-"},       // box line: no code page 1252 byte
        {std::string(1, '\xd5'), "\\u305i"},        // dotless i
        {"plain text 123", "plain text 123"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RTFCONVERT(c.in), c.out) << "input: " << cp850ToUtf8(c.in);
    }
}

// Every byte of code page 850 reads back as the character it stands for, and the converted
// text still reads the same after it was put in capitals (the judge line does that).
TEST(RtfConvert, ReadsBackAsTypedAlsoInCapitals) {
    for (int b = 32; b < 256; ++b) {
        std::string in(1, static_cast<char>(b));
        std::string rtf = RTFCONVERT(in);
        for (char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "byte " << b;
        bool ok = false;
        std::u32string plain = decodeRtfText(rtf, ok);
        ASSERT_TRUE(ok) << "byte " << b;
        EXPECT_EQ(plain, std::u32string(1, cp850ToUnicode(static_cast<unsigned char>(b))))
            << "byte " << b;
        if (b >= 128 && rtf.rfind("\\'", 0) == 0) {
            std::u32string capitals = decodeRtfText(Upper(rtf), ok);
            ASSERT_TRUE(ok) << "byte " << b;
            EXPECT_EQ(capitals, plain) << "byte " << b;
        }
    }
}

TEST(RtfConvert, PairSignBecomesNonBreakingHyphen) {
    EXPECT_EQ(RTFCONVERTKOPPELTEKEN(RTFCONVERT("NL-23-{x}")), "NL\\_23\\_\\{x\\}");
}

TEST(RtfOpmaak, StyleStringsGiveCharacterFormattingOnly) {
    struct Case {
        const char* style;
        const char* prefix;
    };
    const Case cases[] = {
        {"24JNNN", "\\plain\\f0\\fs24\\b "},   {"20NJNN", "\\plain\\f0\\fs20\\i "},
        {"24JJJJ", "\\plain\\f0\\fs24\\b\\i\\ul\\caps "},
        {"NJNN", "\\plain\\f0\\i "},            {"18NJNNN", "\\plain\\f0\\fs18\\i "},
        {"04", "\\plain\\f0\\fs4 "},            {"5", "\\plain\\f0 "},
        {"", "\\plain\\f0 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RTFOPMAAK(c.style), c.prefix) << "style " << c.style;
        EXPECT_EQ(RTFOPMAAK(c.style).find("\\pard"), std::string::npos) << c.style;
    }
    RtfSettings settings;
    EXPECT_EQ(RTFOPMAAK(settings), RTFOPMAAK(settings.r_tekst));
    EXPECT_EQ(RTFOPMAAK(settings.r_tekst + "NJNN"), "\\plain\\f0\\fs20\\i ");
}

// Group depth through a text; -1 when a "}" closes a group that is not open.
int depthAfter(std::string_view rtf, int depth = 0) {
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;  // an escaped character or the first letter of a control word
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}' && --depth < 0) {
            return -1;
        }
    }
    return depth;
}

TEST(RtfPageSetup, StringsByteForByte) {
    struct Case {
        const char* name;
        PageSetup page;
        const char* expected;
    };
    PageSetup catalogue{.marginLeft = 1015, .marginRight = 1015, .marginTop = 1416,
                        .marginBottom = 1416, .hyphenationZone = 1, .columns = 2,
                        .columnSpace = 225, .lineBetweenColumns = true};
    PageSetup addresses{.landscape = true, .footnotes = false};
    PageSetup selection{.footnotes = false};
    PageSetup letter{.marginLeft = 1416, .marginRight = 1416, .marginTop = 1416,
                     .marginBottom = 850};
    PageSetup saleCards{.columns = 2, .columnSpace = 850};
    PageSetup a5{.paper = Paper::A5, .footnotes = false};
    PageSetup a5Landscape{.paper = Paper::A5, .landscape = true, .footnotes = false};
    const Case cases[] = {
        {"catalogue", catalogue,
         "}\\paperw11907\\paperh16839\\margl1015\\margr1015\\margt1416\\margb1416\\widowctrl"
         "\\hyphhotz1\\ftnbj\\ftnrestart \\sectd \\cols2\\linebetcol\\colsx225\\endnhere"},
        {"address list", addresses,
         "}\\paperw16839\\paperh11907\\margl567\\margr567\\margt567\\margb567\\widowctrl"
         "\\hyphhotz77\\landscape \\sectd "},
        {"selection list", selection,
         "}\\paperw11907\\paperh16839\\margl567\\margr567\\margt567\\margb567\\widowctrl"
         "\\hyphhotz77 \\sectd "},
        {"letter", letter,
         "}\\paperw11907\\paperh16839\\margl1416\\margr1416\\margt1416\\margb850\\widowctrl"
         "\\hyphhotz77\\ftnbj\\ftnrestart \\sectd "},
        {"sale cards", saleCards,
         "}\\paperw11907\\paperh16839\\margl567\\margr567\\margt567\\margb567\\widowctrl"
         "\\hyphhotz77\\ftnbj\\ftnrestart \\sectd \\cols2\\colsx850\\endnhere"},
        {"A5", a5,
         "}\\paperw8381\\paperh11907\\margl567\\margr567\\margt567\\margb567\\widowctrl"
         "\\hyphhotz77 \\sectd "},
        {"A5 landscape", a5Landscape,
         "}\\paperw11907\\paperh8381\\margl567\\margr567\\margt567\\margb567\\widowctrl"
         "\\hyphhotz77\\landscape \\sectd "},
    };
    for (const auto& c : cases) EXPECT_EQ(pageSetupString(c.page), c.expected) << c.name;
}

// Columns of their own widths, the header's distance and a section that numbers its pages
// from 1 again.
TEST(RtfPageSetup, ColumnWidthsHeaderDistanceAndSections) {
    PageSetup cards{.landscape = true, .marginLeft = 280, .marginRight = 280, .marginBottom = 495,
                    .hyphenationZone = 673, .footnotes = false, .columns = 3, .columnSpace = 425,
                    .headerDistance = 140, .columnWidths = {{4655, 800}, {4655, 700}, {4655, 0}}};
    EXPECT_EQ(pageSetupString(cards),
              "}\\paperw16839\\paperh11907\\margl280\\margr280\\margt567\\margb495\\widowctrl\\hyphhotz673"
              "\\landscape \\sectd \\headery140 \\cols3\\colsx425\\endnhere\\colno1\\colw4655\\colsr800"
              "\\colno2\\colw4655\\colsr700\\colno3\\colw4655");
    // The text of one column: the paper between the margins, less the spaces between columns;
    // columns of their own widths are widened alike to fill it.
    const int widened = (16839 - 280 - 280 - 800 - 700) / 3;
    EXPECT_EQ(columnWidth(cards), widened);
    EXPECT_EQ(columnLefts(cards), (std::vector<int>{280, 280 + widened + 800, 280 + 2 * widened + 1500}));
    cards.columnWidths.clear();
    EXPECT_EQ(columnWidth(cards), (16839 - 280 - 280 - 2 * 425) / 3);
    EXPECT_EQ(columnWidth({.paper = Paper::A5, .marginLeft = 850, .marginRight = 850}), 8381 - 1700);
    EXPECT_EQ(columnWidth({.columns = 2, .columnSpace = 225}), (11907 - 1134 - 225) / 2);
    EXPECT_EQ(columnLefts({}), std::vector<int>{567});
    EXPECT_EQ(depthAfter(sectionBreak(true)), 0);
    EXPECT_NE(sectionBreak(true).find("\\pgnrestart"), std::string::npos);
    EXPECT_EQ(sectionBreak(false).find("\\pgnrestart"), std::string::npos);
}

TEST(RtfParagraph, FormatsByteForByte) {
    struct Case {
        ParagraphFormat format;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "\\pard\\sl0"},
        {{.tabs = {leftTab(708), rightTab(8500), leftTab(8642)}}, "\\pard\\sl0\\tx708\\tqr\\tx8500\\tx8642"},
        {{.tabs = {rightTab(13742, TabLeader::hyphens)}}, "\\pard\\sl0\\tlhyph\\tqr\\tx13742"},
        {{.align = Align::centre, .leftIndent = 1134, .widowControl = true, .tabs = {leftTab(0), leftTab(850)}},
         "\\pard\\qc\\li1134\\sl0\\widctlpar\\tx0\\tx850"},
        {{.lineSpacing = 270, .lineSpacingInLines = true, .widowControl = true,
          .tabs = {leftTab(0), leftTab(5100, TabLeader::dots)}},
         "\\pard\\sl270\\slmult1\\widctlpar\\tx0\\tldot\\tx5100"},
        {{.tabs = {leftTab(0), barTab(850), leftTab(5100, TabLeader::underline)}},
         "\\pard\\sl0\\tx0\\tb850\\tlul\\tx5100"},
        {{.firstLineIndent = -3687, .leftIndent = 3687, .rightIndent = 258, .lineSpacing = -1304, .inTable = true,
          .tabs = {{.at = 20, .align = TabAlign::centre}, {.at = 40, .align = TabAlign::decimal}}},
         "\\pard\\fi-3687\\li3687\\ri258\\sl-1304\\intbl\\tqc\\tx20\\tqdec\\tx40"},
        {{.align = Align::right}, "\\pard\\qr\\sl0"},
    };
    for (const auto& c : cases) EXPECT_EQ(paragraphFormat(c.format), c.expected);
    EXPECT_EQ(leftTabs({567, 1275}).size(), 2u);
    EXPECT_EQ(paragraphFormat({.tabs = leftTabs({567, 1275})}), "\\pard\\sl0\\tx567\\tx1275");
}

// Every way a data text goes into a document escapes it: braces and backslashes of a code or
// name show as typed and never open, close or end a group.
TEST(RtfParagraph, DataTextsAreEscapedByTheWriter) {
    const RtfPieces p;
    const std::string typed = "K{1}\\2";
    const std::string pieces[] = {
        paragraphOf(p, "20", typed),
        paragraphOf(p, "20", typed, true),
        p.rtf_begin + tabbed(p, {typed, typed}) + p.rtf_eind,
        sizedText(22, typed, true),
        styledText({.halfPoints = 15, .italic = true}, typed),
        underlinedToTab(styledText({.bold = true}, typed)),
    };
    for (const std::string& piece : pieces) {
        EXPECT_EQ(depthAfter(piece), 0) << piece;
        EXPECT_NE(piece.find("K\\{1\\}\\\\2"), std::string::npos) << piece;
    }
    EXPECT_EQ(paragraphOf(p, "20", "a"), "{\\plain\\f0\\fs20 a\\par}");
    EXPECT_EQ(tabbed(p, {"a", "", "b"}), "a\\tab \\tab b");
    EXPECT_EQ(sizedText(14, "12"), "{\\fs14 12}");
}

// The character styles, sections and small pieces the labels and cards are made of: a style
// always ends its control words with a blank, so that a text beginning with a digit or a
// letter cannot change it.
TEST(RtfCharacters, StylesSectionsAndPiecesByteForByte) {
    struct Case {
        std::string made;
        const char* expected;
    };
    const Case cases[] = {
        {styledText({}, "1 a"), "{1 a}"},
        {styledText({.halfPoints = 15}, "12"), "{\\fs15 12}"},
        {styledText({.bold = true}, "b"), "{\\b b}"},
        {styledText({.halfPoints = 15, .bold = true, .italic = true}, "Show"), "{\\fs15\\b\\i Show}"},
        {inStyle({.halfPoints = 18, .bold = true, .plain = true}, pageNumberField()),
         "{\\plain\\fs18\\b {\\field{\\*\\fldinst PAGE \\\\* MERGEFORMAT}{\\fldrslt 1}}}"},
        {styledText({.halfPoints = 15, .bold = true, .textFont = true, .colour = 2}, "Te betalen"),
         "{\\f0\\cf2\\fs15\\b Te betalen}"},
        {underlinedToTab("x") + lineBreak(), "\\ul x\\tab\\ul0\\line "},
        {tabStep() + euroSign() + " 5" + cellEnd() + emptyCell(), "\\tab \\'80 5\\cell  \\cell"},
        {spacerLine(10), "{\\plain \\fs10 \\par}"},
        {tabStops({leftTab(992), rightTab(5000, TabLeader::dots)}), "\\tx992\\tldot\\tqr\\tx5000"},
        {newSection() + sectionFormat({}), "\\sect \\sectd "},
        {sectionFormat({.restartPageNumbers = true}), "\\sectd\\pgnstarts1\\pgnrestart "},
        {sectionFormat({.fromDocument = false, .withoutLineNumbers = true, .headerDistance = 567, .endnotesHere = true}),
         "\\ltrsect\\linex0\\headery567\\endnhere "},
        {sectionFormat({.headerDistance = 567, .endnotesHere = true}), "\\sectd\\headery567\\endnhere "},
        {paragraphEnd(), "\\par "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.made, c.expected);
        EXPECT_EQ(depthAfter(c.made), 0) << c.made;
    }
}

TEST(RtfTable, RowFormatGivesEachCellItsRightEdge) {
    const TableRowFormat row{.row = 7, .last = true, .exactHeight = 2000, .leftEdge = -15, .cellPadding = 15,
                             .keepTogether = true, .cells = {{5952, true}, {5952, true}}};
    EXPECT_EQ(tableRowFormat(row),
              "\\trowd \\irow7\\irowband7\\lastrow\\trrh-2000\\trleft-15\\trkeep\\trpaddl15\\trpaddr15"
              "\\clvertalc\\clwWidth5952\\clshdrawnil \\cellx5937\\clvertalc\\clwWidth5952\\clshdrawnil \\cellx11889");
    EXPECT_EQ(depthAfter(rowEnd(row)), 0);
    EXPECT_EQ(depthAfter(pageHeader(paragraphOf(RtfPieces{}, "20", "}"))), 0);
}

TEST(RtfPageSetup, TwipsOfMillimetresAndCentimetres) {
    EXPECT_EQ(mmToTwips(2), 113);
    EXPECT_EQ(mmToTwips(4), 227);
    EXPECT_EQ(mmToTwips(20), 1133);
    EXPECT_EQ(cmToTwips(2.5), 1418);
    EXPECT_EQ(paperOf("5"), Paper::A5);
    EXPECT_EQ(paperOf("4"), Paper::A4);
}

TEST(RtfPieces, HeaderEndsInsideAGroupThatThePageSetupCloses) {
    RtfPieces pieces;
    RtfSettings settings;
    std::string header = pieces.rtf_header1 + settings.fontPiece() + pieces.rtf_header2;
    EXPECT_NE(header.find("\\ansicpg1252"), std::string::npos);
    EXPECT_NE(header.find("\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"),
              std::string::npos);  // colour 2 red, 3 blue
    EXPECT_NE(header.find("{\\f0"), std::string::npos);
    EXPECT_EQ(depthAfter(header), 2);
    EXPECT_EQ(depthAfter(pageSetupString({})), -1);  // starts with the closing brace
    EXPECT_EQ(pieces.rtf_enddoc, "}");

    std::string document = documentHeader(pieces, settings, pageSetupString({}), true) +
                           pieces.rtf_begin + RTFOPMAAK("24JNNN") + "Titel" + pieces.rtf_eindkp +
                           pieces.rtf_omlijningkop + RTFOPMAAK(settings.r_kop) + "Kader" +
                           pieces.rtf_eindkp + pieces.rtf_enddoc + pieces.rtf_regel +
                           pieces.rtf_begin + RTFOPMAAK(settings) + "a" + pieces.rtf_normal +
                           pieces.rtf_tab + pieces.rtf_pagina_secties + pieces.rtf_eind +
                           pieces.rtf_hpg + pieces.rtf_enddoc;
    EXPECT_EQ(depthAfter(document), 0);
}

TEST(RtfPieces, FontChoiceAndHangingIndent) {
    RtfSettings settings;
    settings.r_lettertype = "T";
    EXPECT_EQ(settings.fontPiece(), settings.r_lettertype1);
    settings.r_lettertype = "A";
    EXPECT_EQ(settings.fontPiece(), settings.r_lettertype2);
    EXPECT_EQ(RTFINSPRINGEN(1417), "\\pard\\fi-1417\\li1417");
}

// A heading keeps with the next paragraph in LibreOffice too: the keep-with-next that ends it
// moves to the start of its own group, past escaped braces of its text and past the groups
// inside it; a group opened in an earlier text, and any other text, stay as they are.
TEST(RtfPieces, KeepWithNextMovesToTheStartOfItsParagraph) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"{\\plain\\fs24\\b Wit\\keepn\\par}", "{\\keepn \\plain\\fs24\\b Wit\\par}"},
        {"{\\pard\\brdrt {\\plain\\fs28 HOENDERS\\keepn\\par}}", "{\\pard\\brdrt {\\keepn \\plain\\fs28 HOENDERS\\par}}"},
        {"{a \\{b\\} {\\i c}\\\\\\keepn\\par}{d\\par}", "{\\keepn a \\{b\\} {\\i c}\\\\\\par}{d\\par}"},
        {"{A\\keepn\\par}{B\\par}{C\\keepn\\par}", "{\\keepn A\\par}{B\\par}{\\keepn C\\par}"},
        {"{\\i x} y\\keepn\\par}", "{\\i x} y\\keepn\\par}"},
        {"{x\\par}", "{x\\par}"},
    };
    for (const auto& c : cases) EXPECT_EQ(keepWithNextAtStart(c.in), c.out) << c.in;
}

// A picture to store in a document: its kind and size read from the file's header, whatever
// its name says; any other file is refused, a missing one is told as missing.
TEST(RtfPicture, JpegAndPngAreReadOtherFilesRefused) {
    const std::string folder = testing::scratchFolder();
    // A JPEG of 160 by 120 pixels: start of image, an application segment, start of frame.
    const std::string jpeg = std::string("\xff\xd8\xff\xe0\x00\x04\x4a\x46", 8) +
                             std::string("\xff\xc0\x00\x0b\x08\x00\x78\x00\xa0\x01\x01\x11\x00", 13);
    const std::string png = std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x01\x2c\x00\x00\x00\x64", 24);
    testing::writeFile(folder + "logo.jpg", jpeg);
    testing::writeFile(folder + "logo-as-png.jpg", png);
    testing::writeFile(folder + "logo.gif", "GIF89a....");
    testing::writeFile(folder + "cut.jpg", jpeg.substr(0, 10));

    const DocResult<RtfPicture> j = readRtfPicture(folder + "logo.jpg");
    ASSERT_TRUE(j.ok()) << j.status().message();
    EXPECT_FALSE(j.value().png);
    EXPECT_EQ(j.value().widthPx, 160);
    EXPECT_EQ(j.value().heightPx, 120);
    const DocResult<RtfPicture> p = readRtfPicture(folder + "logo-as-png.jpg");
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(p.value().png);
    EXPECT_EQ(p.value().widthPx, 300);
    EXPECT_EQ(p.value().heightPx, 100);
    for (const char* name : {"logo.gif", "cut.jpg"}) {
        const DocResult<RtfPicture> bad = readRtfPicture(folder + name);
        EXPECT_EQ(bad.status().code(), DocErrc::notPicture) << name;
        EXPECT_NE(bad.status().message().find("is geen jpg- of png-afbeelding."), std::string::npos);
    }
    EXPECT_EQ(readRtfPicture(folder + "none.jpg").status().code(), DocErrc::notFound);

    // Shown at its own proportions within the room, in the room's top left corner.
    EXPECT_EQ(fittedBox(j.value(), {10, 20, 1200, 1200}), (PageBox{10, 20, 1200, 900}));
    EXPECT_EQ(fittedBox(p.value(), {0, 0, 1200, 300}), (PageBox{0, 0, 900, 300}));
    const std::string pict = rtfPict(p.value(), {0, 0, 900, 300});
    EXPECT_EQ(pict.rfind("{\\pict\\pngblip\\picw300\\pich100\\picwgoal900\\pichgoal300\n89504e47", 0), 0u);
    EXPECT_TRUE(pict.ends_with("64}"));
}

}  // namespace
}  // namespace zandor
