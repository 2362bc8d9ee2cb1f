// The menu of the printed count lists.
#include "show/countlists/countlists.hpp"

#include "platform/zandor/zandor.hpp"

namespace zandor {

void TTbe(App& app) { notYetAvailable(app); }

}  // namespace zandor
