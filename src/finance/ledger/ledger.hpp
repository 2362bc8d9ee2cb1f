#pragma once
// The chart of accounts: the ledger accounts (REK) and their groups (RUB), their forms,
// browsers and lists, the reading of a new chart, and the search form that positions every
// browser of ledger accounts; the rules of account numbers, groups and the system accounts
// (ledgerrules.hpp) that the bookings share.
#include "finance/ledger/ledgerrules.hpp"

namespace zandor {

class App;

void GRBf(App& app);  // the fixed-data menu "Vaste gegevens"
// The search form of the ledger account browsers: positions `area` (REK or a table in the
// order of the account numbers); false when the user left it with Esc.
bool GRBfabZoekGet(App& app, WorkArea& area);

// Whether the account groups (RUB) are opened with the other ledger tables.
enum class WithAccountGroups { yes, no };

// The tables the ledger, balance and VAT reports read, opened shared in their work areas with
// their first order controlling: INZ (index files 1 and 2), REK (1 to 3), RUB (1) unless
// `groups` says no, and MUT (1 to 4); every mutation related to its account and its exhibitor.
// False after telling which table or step failed; every area is closed then.
bool openLedgerTables(App& app, WithAccountGroups groups = WithAccountGroups::yes);

}  // namespace zandor
