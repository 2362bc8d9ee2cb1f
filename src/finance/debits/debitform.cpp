#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacaContributie(App& app) { notYetAvailable(app); }

}  // namespace zandor
