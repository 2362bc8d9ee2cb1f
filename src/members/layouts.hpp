#pragma once
// What the exhibitor browse and the selection browse show of a person: the column layouts of
// screen type 1 with their headings, the one-column list of screen type 2 and the column
// routines they share.
#include <string>

#include "members/members.hpp"
#include "platform/forms/browser.hpp"

namespace zandor {

// VPbVeld: mode 1 the history, vouchers, schedule and privacy marks; mode 2 the history and
// vouchers; mode 3 the mandate, its date, the account and the BIC.
std::string VPbVeld(const WorkArea& inz, int mode);
// VPcaaVeldSpcHist: member of a club, exhibited in the last six years, schedule, entered on.
std::string VPcaaVeldSpcHist(const WorkArea& inz);
// VPcaaVeldAantallen: mode 1 the entries in all and per federation, mode 2 per animal group.
std::string VPcaaVeldAantallen(const App& app, const WorkArea& inz, int mode = 2);
// VPcaaVeldBedrag: the sum of contributions `first` to `last` (1 contrib1, 2 contrib2) in 9.
std::string VPcaaVeldBedrag(const WorkArea& inz, int first, int last);

// The thirteen layouts of the exhibitor browse (aVeld, aVeldNaam) and its list column.
void exhibitorLayouts(const App& app, Browser& browser);
Column exhibitorListColumn();
// The same for the selection browse of a kind.
void selectionLayouts(const App& app, Browser& browser, SelectionKind kind);
Column selectionListColumn(SelectionKind kind);

}  // namespace zandor
