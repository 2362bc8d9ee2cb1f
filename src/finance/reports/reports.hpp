#pragma once
// The ledger reports: the mutation browse, the ledger cards on screen and printed, the
// historical journal and the export of the mutations ("Grootboekkaarten etc.").
namespace zandor {

class App;

void GRBd(App& app);  // "Grootboekkaarten etc."

}  // namespace zandor
