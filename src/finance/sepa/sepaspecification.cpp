// The extra specification of the debit items.
#include "finance/sepa/sepascreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacida(App& app) { notYetAvailable(app); }

}  // namespace zandor
