#include "finance/contributions/contribscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBab(App& app) { notYetAvailable(app); }
void GRBabe(App& app) { notYetAvailable(app); }

}  // namespace zandor
