#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBac(App& app) { notYetAvailable(app); }
void GRBaca(App& app) { notYetAvailable(app); }

}  // namespace zandor
