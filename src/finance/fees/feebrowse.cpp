#include "finance/fees/feescreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBaab(App& app) { notYetAvailable(app); }
void GRBaabBrowse(App& app, FeeInput) { notYetAvailable(app); }

}  // namespace zandor
