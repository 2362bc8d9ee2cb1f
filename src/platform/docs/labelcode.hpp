#pragma once
// Label sheets: one RTF table per document, rows of 2 or 3 labels across, 7 rows to an A4
// page. The run keeps a LabelSheet, counts its cells in nAantalNaastElkaar and asks
// LABELCODE at three points: before the first label (both counters 0), after each full row,
// and after the filler cells (" \cell") that complete a last, partial row. A run that ends
// its sheet without an empty row opened calls LABELEND after its last row instead.
#include <string>

namespace zandor {

struct LabelSheet {
    int nAantalNaastElkaar = 0;  // labels in the current row; the run counts them
    int nAantalRijen = 0;        // rows begun on the current page; set to 0 by the run, then
                                 // kept by LABELCODE
};

// The first call (both counters 0) opens the table's first row: `across` equal cells over
// the page width (105 mm for 2, 70 mm for 3), their text 4 mm from each side, every row so
// high that 7 rows fill the page between the top margin and an equal bottom margin. Every later call ends the current row
// and opens the next; after the seventh row of a page the count starts again at the next
// page. The page set-up of the run has the top margin `topMarginMm` and the other margins 0.
std::string LABELCODE(LabelSheet& sheet, int across, int topMarginMm);
// The end of the sheet, in place of the call after the last row: that row is ended and no
// new one opened (the paragraph after the table is too low to make a page of its own). Nothing when no row was begun. The counters start again at 0.
std::string LABELEND(LabelSheet& sheet);

}  // namespace zandor
