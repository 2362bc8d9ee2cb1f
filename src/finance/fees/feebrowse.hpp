#pragma once
// The pieces of the fee browse: one browse in the chosen order with its search window, the
// column sets of both screen types, the detail pane and Del (delete or undo a deletion).
// All of them work on FIN (work area 13) with the relation to INZ that the entry-fee menu
// sets, so that INZ stands on the exhibitor of the current fee record.
#include "finance/fees/feescreens.hpp"
#include "platform/forms/browser.hpp"

namespace zandor {

// The search-and-browse cycle in FIN's current order, until the search window is left with
// Esc; FIN is in order 1 afterwards, on the record where the browse ended.
void GRBaabSubBrowse(App& app, Browser& browser, FeeInput mode);

// The five column sets of screen type 1 with their headings, and the one list column of
// screen type 2 (the column titles are read once, not per row).
void feeLayoutType1(const App& app, Browser& browser);
void feeLayoutType2(Browser& browser);

// The detail pane of screen type 2 for the current fee record, and "Verwijderd" at row 24.
void GRBaabSreen2(App& app, Browser& browser);

// Del: deletes the current fee record (after the question and the refusals that protect
// payments and a running direct debit), or undoes the deletion of a deleted one. nRet is 2
// when the record was changed.
void GRBaabDelete(App& app, Browser& browser);

// The search window before every pass: an exhibitor code (kFinByExhibitor) or the first
// letters of a name (kFinByName), F4/F6 the pick list of exhibitors; positions FIN. False after Esc.
bool GRBaabZoekGet(App& app, Browser& browser);

}  // namespace zandor
