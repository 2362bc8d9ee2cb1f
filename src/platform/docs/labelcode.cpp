#include "platform/docs/labelcode.hpp"

#include <algorithm>

#include "platform/docs/rtf.hpp"

namespace zandor {

namespace {

constexpr int kPageWidth = 11907;   // A4 portrait, twips
constexpr int kPageHeight = 16839;
constexpr int kRowsPerPage = 7;

std::string openRow(int across, int topMarginMm) {
    int margin = mmToTwips(topMarginMm);
    int height = (kPageHeight - 2 * margin) / kRowsPerPage;
    std::string out = "\\trowd\\trgaph57\\trleft0\\trrh-" + std::to_string(height);
    for (int cell = 1; cell <= across; ++cell) {
        int right = cell == across ? kPageWidth : kPageWidth * cell / across;
        out += "\\clvertalc\\cellx" + std::to_string(right);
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
    return begun ? "\\row \\pard " : "";
}

}  // namespace zandor
