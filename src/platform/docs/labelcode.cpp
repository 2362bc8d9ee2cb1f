#include "platform/docs/labelcode.hpp"

#include <algorithm>

#include "platform/docs/rtf.hpp"

namespace zandor {

namespace {

constexpr int kPageWidth = 11907;   // A4 portrait, twips
constexpr int kPageHeight = 16839;
constexpr int kRowsPerPage = 7;

// The text of a label keeps 4 mm from each side of its label: the sheet's paper edge lies
// there too, and printers do not print nearer to it. The cells' edges are the labels' edges
// (no gap between cells), the room inside them is cell padding. The padding control words
// are read as Word and LibreOffice read them: \clpadt is the left padding.
constexpr int kLabelPadding = 227;

std::string openRow(int across, int topMarginMm) {
    int margin = mmToTwips(topMarginMm);
    int height = (kPageHeight - 2 * margin) / kRowsPerPage;
    std::string out = "\\trowd\\trgaph0\\trleft0\\trrh-" + std::to_string(height);
    const std::string padding = "\\clpadt" + std::to_string(kLabelPadding) + "\\clpadft3\\clpadr" +
                                std::to_string(kLabelPadding) + "\\clpadfr3";
    for (int cell = 1; cell <= across; ++cell) {
        int right = cell == across ? kPageWidth : kPageWidth * cell / across;
        out += "\\clvertalc" + padding + "\\cellx" + std::to_string(right);
    }
    return out + " \\pard\\intbl\\plain\\f0 ";
}

}  // namespace

std::string LABELCODE(LabelSheet& sheet, int across, int topMarginMm) {
    across = std::clamp(across, 2, 3);
    topMarginMm = std::clamp(topMarginMm, 2, 20);
    std::string out;
    if (sheet.nAantalRijen > 0 || sheet.nAantalNaastElkaar > 0) {
        out += "\\row ";
        // The seventh row fills the page; the next row flows onto the next page.
        if (sheet.nAantalRijen >= kRowsPerPage) sheet.nAantalRijen = 0;
    }
    out += openRow(across, topMarginMm);
    ++sheet.nAantalRijen;
    return out;
}

std::string LABELEND(LabelSheet& sheet) {
    const bool begun = sheet.nAantalRijen > 0 || sheet.nAantalNaastElkaar > 0;
    sheet = LabelSheet{};
    // The paragraph that follows a table is one point high: seven rows fill the page down to
    // its bottom margin, and a paragraph of the usual height would make an empty last page.
    return begun ? "\\row \\pard\\plain\\fs2\\sl-20 " : "";
}

}  // namespace zandor
