// The fixed-data menu and the ledger-accounts menu.
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBf(App& app) { notYetAvailable(app); }
void GRBfa(App& app) { notYetAvailable(app); }

}  // namespace zandor
