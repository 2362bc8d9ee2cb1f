// The account group browser and the deletion of a group.
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBfbb(App& app) { notYetAvailable(app); }

}  // namespace zandor
