#pragma once
// The direct-debit runs: the debit menu, the preparation (selection, the selection browse, the
// item form, the control list), the booking of processed debits, returned-debit corrections and
// the management functions.
namespace zandor {

class App;

void GRBac(App& app);  // the debit menu "Incasso"

}  // namespace zandor
