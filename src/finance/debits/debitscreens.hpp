#pragma once
// The screens and runs of the debit menu.
#include "finance/debits/debits.hpp"

namespace zandor {

void GRBaca(App& app);             // the preparation menu "Voorbereiding"
void GRBacaa(App& app);            // the automatic selection for direct debit
void GRBacab(App& app);            // the debit selection browse
void GRBacaContributie(App& app);  // the debit item form, on the fee record FIN stands on

}  // namespace zandor
