#include "finance/fees/feescreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBaad(App& app) { notYetAvailable(app); }

}  // namespace zandor
