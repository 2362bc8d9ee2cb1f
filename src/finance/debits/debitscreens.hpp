#pragma once
// The screens and runs of the debit menu.
#include <string>

#include "finance/debits/debits.hpp"
#include "platform/zandor/tablekit/debitstate.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

class Browser;
struct Menu;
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
// The frame of the debit browses: the list box and the detail boxes of screen type 2, the detail
// pane GRBacabScreen2 and F10 switching the screen type.
void debitBrowseFrame(App& app, Browser& browser);
// The menu of the debit browses' two orders, by code and by name "van het <who>", and "Einde".
Menu debitOrderMenu(const std::string& who);
void GRBacaContributie(App& app);  // the debit item form, on the fee record FIN stands on
void GRBacac(App& app);            // the debit control list "INC controlelijst incasso"
void GRBacae(App& app);            // the BIC fill from Dutch IBANs
void grbacam(App& app);            // the e-mail addresses for the announcement of the collection
void GRBacc(App& app);             // booking processed debits into daybook 8
void GRBacg(App& app);             // the returned-debit (storno) corrections
void GRBacd(App& app);             // the management menu, with the undo of a selection or a run
void GRBacdc(App& app);            // the one-off SEPA migration menu
void GRBacdca(App& app);           // the export of old bank numbers for conversion
void GRBacdcb(App& app);           // the import of the converted bank numbers

// The member (INZ) a record of FIN is related to.
const WorkArea& memberOf(const WorkArea& fin);

}  // namespace zandor
