#pragma once
// The look of each registration form: titles, the column line, where the panel stands.
#include <string>

#include "sales/saleregistration.hpp"

namespace zandor {

struct JournalLayout {
    const char* inputTitle;
    const char* changeTitle;
    std::string columns;      // row 2 from column 5, up to the panel's line
    int line;                 // column of the panel's vertical line
    int letterCol;            // the A-number letter of the cage
    int separators[3];        // rows of the panel's separators ("Inschrijving", -, "Inzender")
    std::string inputHint;    // row 23 after cTekstAfbreken, input mode
    std::string changeHint;   // the same, change mode
    std::string deskHint;     // row 24 until the first save
};

const JournalLayout& journalLayout(SaleForm form);

}  // namespace zandor
