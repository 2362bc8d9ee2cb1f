// The ledger account form.
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBfaa(App& app) { notYetAvailable(app); }

}  // namespace zandor
