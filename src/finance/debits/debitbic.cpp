// The BIC fill from Dutch IBANs.
#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacae(App& app) { notYetAvailable(app); }

}  // namespace zandor
