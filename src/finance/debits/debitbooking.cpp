// The booking of processed debits into daybook 8.
#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacc(App& app) { notYetAvailable(app); }

}  // namespace zandor
