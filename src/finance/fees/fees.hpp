#pragma once
// The entry fees: the fee table FIN kept by hand (the form, the browse with deletion and
// search), its three overviews and the calculation of every exhibitor's fee, reached through
// the entry-fee menu; and the fee record as the other parts of the finances read and write it
// (feerecord.hpp), and the document run of the fee overviews, which the debit lists share
// (feelist_run.hpp).
#include <string_view>

#include "finance/fees/feelist_run.hpp"
#include "finance/fees/feerecord.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class App;

void GRBaa(App& app);  // the entry-fee menu "Inschrijfgelden"

// How the fee form runs: a new or looked-up record ("invoeren"), or the record the browse
// stands on ("wijzigen").
enum class FeeInput { invoeren, wijzigen };

// The fee form, on FIN in work area 13 with INZ in work area 1 (the debit browse runs it in
// change mode on its current record).
void GRBaaaEdit(App& app, FeeInput mode);

// The VAT contained in the VAT-inclusive `amount` for VAT code "1" to "6" (1 and 4 at mm_btw1,
// 2 and 5 at mm_btw2, 3 and 6 at mm_btw3): amount * r / (100 + r), rounded half away from
// zero to the cent. Zero for a blank or other code, a zero amount or a zero rate.
Money BtwBerekenen(const App& app, std::string_view code, Money amount);

}  // namespace zandor
