#include "finance/contributions/contribscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

bool GRBabaZoekGet(App& app) {
    notYetAvailable(app);
    return false;
}

}  // namespace zandor
