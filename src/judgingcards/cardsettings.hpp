#pragma once
// The two settings screens of a card run (cardsettings.cpp), for the start of the run
// (TTdcMenu).
#include <string>

#include "judgingcards/cardrun.hpp"

namespace zandor {

// Shows "Scherm 1 van 2" and "Scherm 2 van 2" for the card kind and orientation of the run's
// menu state and reads them; PgUp goes back to screen 1, "Zijn de ingevoerde gegevens juist"
// closes screen 2 ("Nee" reads screen 2 again). `blankCards`: the label of the number of
// blank cards; `twoAcrossOnly`: cards two across, the only number of columns offered. On
// true run.settings holds the answers as typed; false after Esc or the close request.
bool readCardSettings(CardRun& run, bool blankCards, bool twoAcrossOnly = false);

// The kinds whose cards are for one animal group, asked as one code (the serama card too).
bool oneGroupKind(const std::string& kind);

// A show-group or judge code as the tables hold it: right-aligned in `width`, leading zeros
// as blanks ("05" -> " 5"); blanks when nothing was typed.
std::string cardCode(const std::string& typed, int width);

}  // namespace zandor
