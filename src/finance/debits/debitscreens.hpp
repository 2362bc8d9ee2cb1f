#pragma once
// The screens and runs of the debit menu.
#include <string>

#include "finance/debits/debits.hpp"
#include "finance/debits/debitstate.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

class Browser;
class WorkArea;

void GRBaca(App& app);             // the preparation menu "Voorbereiding"
void GRBacaa(App& app);            // the automatic selection for direct debit
void GRBacab(App& app);            // the debit selection browse
// The row text of the fee record `fin` (with INZ on its member) in `mode`: 1 the amounts (53
// characters), 3 and 4 the selection with mandate and account, 14 the returned-debit row (80
// characters each); any other mode the empty text.
std::string GRBacabRegelInBrowse(const WorkArea& fin, int mode);
// The detail pane of the current fee record (screen type 2) and the deletion mark.
void GRBacabScreen2(App& app, Browser& browser);
void GRBacaContributie(App& app);  // the debit item form, on the fee record FIN stands on
// Writes the status and amount that `operation` of the selection browse or the item form
// gives the current fee record (locked); `entered` is the amount of a selection. The stamp is
// the caller's, with the commit.
Status writeDebitItem(WorkArea& fin, DebitOperation operation, Money entered = Money());

}  // namespace zandor
