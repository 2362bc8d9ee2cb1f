// The ledger account browser and the deletion of an account.
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBfab(App& app) { notYetAvailable(app); }

}  // namespace zandor
