#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacab(App& app) { notYetAvailable(app); }

}  // namespace zandor
