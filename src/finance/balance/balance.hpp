#pragma once
// The balance reports: the trial balance, the financial report, the budgets and the export of
// the trial balance ("Balansen").
#include <functional>
#include <string>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;

void GRBe(App& app);  // "Balansen"

// "Financieel verslag": the balance sheet, the statement of income and expenditure and its
// breakdown in one document, over the REK that is open (work area 15, related to RUB).
// `afterPosting`: over the copies of "Na boeken" (the title ends in " na boeken" and the
// subtitles say that unposted lines are included); `restoreAccountOrders` then gives the copy
// its own order back. Otherwise REK gets its three index files back.
void GRBec(App& app, bool afterPosting = false, const std::function<Status(App&)>& restoreAccountOrders = {});

// The ledger card on screen that Enter (`vat` false) and F9 (`vat` true) open on the account
// screens: the exhibitor card for the exhibitors' account 1100, else the standard or the VAT
// card.
void GRBeaCard(App& app, const std::string& account, bool vat);

}  // namespace zandor
