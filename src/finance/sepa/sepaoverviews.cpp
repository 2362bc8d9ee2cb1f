// The overviews menu of the collection file.
#include "finance/sepa/sepascreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacid(App& app) { notYetAvailable(app); }

}  // namespace zandor
