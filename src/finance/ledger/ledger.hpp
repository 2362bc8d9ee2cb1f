#pragma once
// The chart of accounts: the ledger accounts (REK) and their groups (RUB), their forms,
// browsers and lists, the reading of a new chart, and the search form that positions every
// browser of ledger accounts. The rules of the chart (ledgerrules.hpp) serve the screens that
// book on its accounts too.
#include "finance/ledger/ledgerrules.hpp"

namespace zandor {

class App;

void GRBf(App& app);  // the fixed-data menu "Vaste gegevens"
// The search form of the ledger account browsers: positions the selected work area (REK or a
// table in the order of the account numbers); false when the user left it with Esc.
bool GRBfabZoekGet(App& app);

}  // namespace zandor
