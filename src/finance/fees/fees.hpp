#pragma once
// The entry fees: the fee table FIN kept by hand (the form, the browse with deletion and
// search), its three overviews and the calculation of every exhibitor's fee, reached through
// the entry-fee menu; and the fee record as the other parts of the finances read and write it
// (feerecord.hpp), and the document run of the fee overviews, which the debit lists share
// (feelist_run.hpp).
#include "finance/fees/feelist_run.hpp"
#include "finance/fees/feerecord.hpp"

namespace zandor {

class App;

void GRBaa(App& app);  // the entry-fee menu "Inschrijfgelden"

// How the fee form runs: a new or looked-up record ("invoeren"), or the record the browse
// stands on ("wijzigen").
enum class FeeInput { invoeren, wijzigen };

// The fee form, on FIN in work area 13 with INZ in work area 1 (the debit browse runs it in
// change mode on its current record).
void GRBaaaEdit(App& app, FeeInput mode);

}  // namespace zandor
