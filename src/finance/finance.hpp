#pragma once
// The financial administration ("Fin. administratie", main-menu choice 4): the finance menu,
// the fee, contribution and debit menu, and the VAT share of an amount.
#include "platform/text/money.hpp"

namespace zandor {

class App;

void GRB(App& app);   // the finance menu
void GRBa(App& app);  // "Inschrijfgelden, contributies en incasso": opens the tables the branch shares

}  // namespace zandor
