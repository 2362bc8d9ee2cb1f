// The pick-up card menu.
#include "pickupcards/pickupcards.hpp"

#include "platform/zandor/zandor.hpp"

namespace zandor {

void TTda(App& app) { notYetAvailable(app); }

}  // namespace zandor
