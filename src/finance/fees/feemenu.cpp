#include "finance/fees/feescreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBaa(App& app) { notYetAvailable(app); }

}  // namespace zandor
