#include "finance/finance.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRB(App& app) { notYetAvailable(app); }
void GRBa(App& app) { notYetAvailable(app); }

}  // namespace zandor
