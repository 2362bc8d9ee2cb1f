// Reading a new chart of accounts.
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBfd(App& app) { notYetAvailable(app); }

}  // namespace zandor
