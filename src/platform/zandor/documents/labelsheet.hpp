#pragma once
#include "platform/docs/labelcode.hpp"

namespace zandor {

class App;
class RtfRun;

// A document of address labels for ready-cut A4 sheets: `across` (2 or 3) labels of 105 or
// 70 mm wide and 7 down, the top margin (2 to 20 mm) kept free at the top of every page and as
// much at the bottom. The labels fill the sheet from its first label on; every write is
// looked at (false: the document was not written whole).
class AddressLabelSheet {
public:
    AddressLabelSheet(App& app, RtfRun& run, int across, int topMarginMm);
    // The page set-up: A4 portrait, margins 0 but the top margin; no footer.
    bool begin();
    // One label; `cell` is its text and ends with "\cell ".
    bool add(const std::string& cell);
    // The last row completed with empty labels, and the document's end.
    bool end();
    // The top margin in twips: 2 mm 113, 4 mm 227, 20 mm 1133.
    static int marginTwips(int mm);

private:
    App& app_;
    RtfRun& run_;
    int across_;
    int margin_;
    LabelSheet sheet_;
};

}  // namespace zandor
