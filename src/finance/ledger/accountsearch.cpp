// The search form of the ledger account browsers.
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

bool GRBfabZoekGet(App& app) {
    notYetAvailable(app);
    return false;
}

}  // namespace zandor
