#pragma once
// The sheet of sticker labels for Belgian judging cards: A4 portrait, a table of two labels
// across and eight rows down, with a top margin that is also kept free at the bottom.
// Each judge's labels begin on a new row with a cell naming the judge; a sheet that fills up
// goes on in row 0 of the next one.
#include <string>
#include <string_view>
#include <utility>

#include "platform/docs/rtf.hpp"

namespace zandor {

// What every label of the run shows, and the top margin.
struct StickerTexts {
    std::string showName;
    std::string date;
    std::string place;
    double marginMm = 12.5;
};

// What a label shows of its entry (code page 850).
struct StickerLabel {
    std::string breed;
    std::string cage;
    std::string colour;
    std::string shortClass;
};

class StickerSheet {
public:
    StickerSheet(const RtfPieces& p, StickerTexts texts) : p_(p), texts_(std::move(texts)) {}

    // The page set-up of the document: no side margins, the top margin in twips.
    std::string pageSetup() const;
    // The exact height of a row in twips: (16838 - 2 x margin) / 8.
    int rowHeight() const;

    // Each gives the text to write next, the end of a row included when the cell fills it.
    // A judge's first cell: the start of a sheet first when no row is begun.
    std::string judgeCell(std::string_view code, std::string_view naam);
    std::string labelCell(const StickerLabel& label);
    // After a judge's last label: an empty cell and the end of the row when one cell is used.
    std::string judgeEnd();

private:
    std::string cellWritten();
    std::string rowEnd();

    const RtfPieces& p_;
    StickerTexts texts_;
    int row_ = 0;    // the row within the sheet, 0 to 7
    int cells_ = 0;  // cells used in the row, 0 or 1
};

}  // namespace zandor
