// Label sheets: the three calling points of a label run and the row counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docs/scratch.hpp"
#include "platform/docs/labelcode.hpp"
#include "platform/docs/rtf.hpp"
#include "support/libreoffice.hpp"
#include "support/rtf_text.hpp"

namespace zandor {
namespace {

using testsupport::occurrences;

TEST(LabelCode, FirstCallOpensARowOfEqualCellsOverThePage) {
    struct Case {
        int across;
        int marginMm;
        const char* cells;
        const char* height;  // (16839 - 2 x margin) / 7, margin = mm x 56.666 rounded
    };
    const Case cases[] = {
        {2, 4, "\\cellx5953\\clvertalc\\clpadt227\\clpadft3\\clpadr227\\clpadfr3\\cellx11907", "\\trrh-2340"},
        {3, 4, "\\cellx3969\\clvertalc\\clpadt227\\clpadft3\\clpadr227\\clpadfr3\\cellx7938\\clvertalc\\clpadt227\\clpadft3\\clpadr227\\clpadfr3\\cellx11907", "\\trrh-2340"},
        {3, 20, "\\cellx3969\\clvertalc\\clpadt227\\clpadft3\\clpadr227\\clpadfr3\\cellx7938\\clvertalc\\clpadt227\\clpadft3\\clpadr227\\clpadfr3\\cellx11907", "\\trrh-2081"},
    };
    for (const auto& c : cases) {
        LabelSheet sheet;
        std::string code = LABELCODE(sheet, c.across, c.marginMm);
        EXPECT_EQ(code.find("\\row"), std::string::npos) << c.across;
        EXPECT_EQ(code.rfind("\\trowd", 0), 0u) << code;
        EXPECT_NE(code.find(c.cells), std::string::npos) << code;
        EXPECT_NE(code.find(c.height), std::string::npos) << code;
        EXPECT_NE(code.find("\\intbl"), std::string::npos) << code;
        // The text 4 mm inside every label, the cells' edges on the labels' edges.
        EXPECT_NE(code.find("\\trgaph0\\trleft0"), std::string::npos) << code;
        EXPECT_EQ(occurrences(code, "\\clpadt227\\clpadft3\\clpadr227\\clpadfr3\\cellx"), c.across) << code;
        EXPECT_EQ(sheet.nAantalRijen, 1);
    }
}

// A run as the crate labels make it: 2 across, exhibitors with 3, 1 and 12 cells. Each
// exhibitor starts a new row; a partial row is filled with " \cell" before the call.
std::string labelRun(LabelSheet& sheet, int& rowsEnded) {
    std::string document;
    int label = 0;
    auto endRow = [&] {
        document += LABELCODE(sheet, 2, 4);
        ++rowsEnded;
        sheet.nAantalNaastElkaar = 0;
    };
    for (int cells : {3, 1, 12}) {
        if (sheet.nAantalRijen < 1 && sheet.nAantalNaastElkaar < 1) document += LABELCODE(sheet, 2, 4);
        for (int i = 0; i < cells; ++i) {
            document += "Label " + std::to_string(++label) + "\\cell ";
            if (++sheet.nAantalNaastElkaar == 2) endRow();
        }
        if (sheet.nAantalNaastElkaar > 0) {
            document += " \\cell";
            endRow();
        }
    }
    return document;
}

TEST(LabelCode, RunOfRowsAcrossPages) {
    LabelSheet sheet;
    int rowsEnded = 0;
    std::string document = labelRun(sheet, rowsEnded);
    // rows: [3 cells -> 2 rows] [1 -> 1 row] [12 -> 6 rows] = 9 rows; the 8th starts page 2
    EXPECT_EQ(rowsEnded, 9);
    EXPECT_EQ(occurrences(document, "\\row "), 9);
    EXPECT_EQ(occurrences(document, "\\trowd"), 10);  // the last one opens the row after the run
    EXPECT_EQ(sheet.nAantalRijen, 3);            // rows begun on page 2: 8, 9 and the open one
    EXPECT_EQ(occurrences(document, "\\cell "), 16);
}

// A run that ends its sheet: the last row is ended and no empty row is opened after it.
TEST(LabelCode, EndOfTheSheetOpensNoRow) {
    LabelSheet none;
    EXPECT_EQ(LABELEND(none), "");
    LabelSheet sheet;
    std::string document = LABELCODE(sheet, 3, 4) + "A\\cell B\\cell C\\cell ";
    document += LABELCODE(sheet, 3, 4) + "D\\cell  \\cell \\cell";
    document += LABELEND(sheet);
    EXPECT_EQ(occurrences(document, "\\trowd"), 2);
    EXPECT_EQ(occurrences(document, "\\row "), 2);
    EXPECT_EQ(sheet.nAantalRijen, 0);
    EXPECT_EQ(sheet.nAantalNaastElkaar, 0);
}

// The word processor shows the sheet as nine rows of two labels on two A4 pages, seven rows
// on the first; the row the last call opened holds nothing and does not appear.
TEST(LabelCode, LibreOfficeShowsTheLabelRows) {
    LabelSheet sheet;
    int rowsEnded = 0;
    RtfPieces pieces;
    std::string document =
        documentHeader(pieces, RtfSettings{},
                       "}\\paperw11907\\paperh16839\\margl0\\margr0\\margt227\\margb0\\widowctrl"
                       "\\hyphhotz77 \\sectd ") +
        labelRun(sheet, rowsEnded) + pieces.rtf_enddoc;
    std::string path = testing::scratchFolder() + "A_Keuring Kistlabels.rtf";
    testing::writeFile(path, document);
    const auto doc = testsupport::readDocuments({path})[0];
    ASSERT_TRUE(doc.opened) << doc.problem;
    ASSERT_EQ(doc.pages.size(), 2u) << doc.text;
    for (const auto& size : doc.pageSizes) EXPECT_TRUE(size.is(testsupport::PageSize::A4Portrait())) << size;
    // One line per row of labels: the two labels of a row side by side.
    std::vector<std::string> rows;
    for (const auto& page : doc.pages) {
        std::string line;
        for (char c : page + "\n") {
            if (c != '\n') {
                line += c;
                continue;
            }
            if (line.find("Label") != std::string::npos) rows.push_back(line);
            line.clear();
        }
        rows.push_back("--");
    }
    ASSERT_EQ(rows.size(), 11u) << doc.text;
    EXPECT_NE(rows[0].find("Label 1 "), std::string::npos) << doc.text;
    EXPECT_EQ(rows[7], "--") << doc.text;
    EXPECT_NE(rows[9].find("Label 16"), std::string::npos) << doc.text;
}

}  // namespace
}  // namespace zandor
