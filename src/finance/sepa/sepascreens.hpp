#pragma once
// The screens and runs of the collection file menu.
#include "finance/sepa/sepa.hpp"
#include "platform/zandor/tablekit/debitstate.hpp"

namespace zandor {

// Writes the collection file of one debit kind (OneOff, First or Recurring).
void GRBacia(App& app, DebitStatus kind);
void GRBacid(App& app);   // the overviews menu of the collection file
void GRBacida(App& app);  // the extra list of the debit items
void GRBacidx(App& app);  // the spreadsheet export of the debit items
void GRBacie(App& app);   // the list of items not collected

}  // namespace zandor
