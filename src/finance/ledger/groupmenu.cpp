// The account groups menu and form.
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBfb(App& app) { notYetAvailable(app); }
void GRBfba(App& app) { notYetAvailable(app); }

}  // namespace zandor
