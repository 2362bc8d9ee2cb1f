#include "finance/contributions/contribscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBaba(App& app) { notYetAvailable(app); }

}  // namespace zandor
