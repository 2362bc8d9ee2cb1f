// The chart of accounts list.
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBfad(App& app) { notYetAvailable(app); }

}  // namespace zandor
