// The collection file menu.
#include "finance/sepa/sepascreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBaci(App& app) { notYetAvailable(app); }

}  // namespace zandor
