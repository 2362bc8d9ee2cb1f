#pragma once
// The honour prizes: the menu of the branch, the base-file menu, the awarding menu and the
// menu of overviews of awarded prizes. The eleven tables every honour-prize screen works on
// and the base file of prizes (EPV) that clubs and federations offer are in the base file's
// folder (basefile/basefile.hpp).
//
// Other screens reach the branch only through this header.
#include "honourprizes/basefile/basefile.hpp"

namespace zandor {

class App;

// Ep: the honour-prize menu (choice 3 of the main menu). Opens the tables and leaves them
// open; the main menu closes them.
void Ep(App& app);

// EPc: the awarding menu "Verwerken toegekende prijzen" (item 3 of the honour-prize menu).
void EPc(App& app);

// EPe: "Overzichten toegekende prijzen", the lists, exports and payments of awarded prizes.
void EPe(App& app);

// EPa: the base-file menu "Onderhoud basisbestand".
void EPa(App& app);
// EPaC: the menu of the special selection.
void EPaC(App& app);

}  // namespace zandor
