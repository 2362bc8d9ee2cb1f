// The spreadsheet export of the debit items.
#include "finance/sepa/sepascreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacidx(App& app) { notYetAvailable(app); }

}  // namespace zandor
