// The ledger-reports menu.
#include "finance/reports/reports.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBd(App& app) { notYetAvailable(app); }

}  // namespace zandor
