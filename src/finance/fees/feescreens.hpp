#pragma once
// The screens of the entry fees, which call each other: F2 in the form runs the browse for a
// look-up, Enter in the browse runs the form on the record under the cursor.
#include "finance/fees/fees.hpp"

namespace zandor {

void GRBaaa(App& app);                        // "Handmatig invoeren van inschrijfgelden"
void GRBaab(App& app);                        // "Bladeren inschrijfgelden en openstaande posten"
void GRBaabBrowse(App& app, FeeInput mode);   // the order menu and the browses
void GRBaac(App& app);                        // "Overzichten van inschrijfgelden"
void GRBaad(App& app);                        // "Automatisch berekenen van inschrijfgelden"

}  // namespace zandor
