// The list of items not collected.
#include "finance/sepa/sepascreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacie(App& app) { notYetAvailable(app); }

}  // namespace zandor
