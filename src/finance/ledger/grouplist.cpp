// The account groups list.
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBfbd(App& app) { notYetAvailable(app); }

}  // namespace zandor
