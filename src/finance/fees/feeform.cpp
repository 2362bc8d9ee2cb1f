#include "finance/fees/feescreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBaaa(App& app) { notYetAvailable(app); }
void GRBaaaEdit(App& app, FeeInput) { notYetAvailable(app); }

}  // namespace zandor
