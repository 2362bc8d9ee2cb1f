// The ledger account browser and the deletion of an account.
#include "finance/ledger/accountscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBfabBrowse(App& app, AccountBrowse) { notYetAvailable(app); }
void GRBfab(App& app) { GRBfabBrowse(app, AccountBrowse::change); }

}  // namespace zandor
