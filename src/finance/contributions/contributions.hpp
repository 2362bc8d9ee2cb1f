#pragma once
// The membership contributions: the contributions menu with its calculation submenu, the
// member browse, the contribution and mandate form, the list, the purge of old data and the
// transfer into the fee column; and what the debit runs share: the member search window of the
// debit browses, and the journaled run with its club code field (contribruns.hpp).
#include "finance/contributions/contribruns.hpp"

namespace zandor {

class App;
class Browser;
class WorkArea;

void GRBab(App& app);  // the contributions menu "Contributies"

// The member search window, shown before browsing and whenever the user leaves the table
// browser: true when `browsed` stands on the member to browse from, false when left with Esc.
// What it asks follows the controlling order of `browsed`: INZ, or FIN in the debit browses,
// whose code and name orders have the numbers of INZ's.
bool GRBabaZoekGet(App& app, WorkArea& browsed);
// The search step of a browse that starts from that window: after F10 switched the screen type
// the browse goes on at the same row, else the window is shown again.
bool memberBrowseSearch(App& app, Browser& browser);

}  // namespace zandor
