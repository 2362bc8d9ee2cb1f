#pragma once
// The screens and runs of the contributions menu.
#include "finance/contributions/contributions.hpp"

namespace zandor {

void GRBabe(App& app);   // the calculation submenu
void GRBaba(App& app);   // "Bladeren/invoeren contributies en open posten"
void GRBabeb(App& app);  // "Automatisch berekenen van contributies"
void GRBabd(App& app);   // the contribution list
void GRBabea(App& app);  // "Verwijderen oude contributiegegevens"
void GRBabf(App& app);   // the transfer of contributions into the fee column
// The contribution and mandate form of the member INZ stands on.
void GRBabaContributie(App& app);

}  // namespace zandor
