// The collections menu.
#include "platform/zandor/zandor.hpp"
#include "show/collections/collections.hpp"

namespace zandor {

void TTgj(App& app) { notYetAvailable(app); }

}  // namespace zandor
