// The debit management menu and the undo of a selection or a run.
#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacd(App& app) { notYetAvailable(app); }

}  // namespace zandor
