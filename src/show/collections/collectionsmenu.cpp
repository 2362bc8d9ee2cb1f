// The collections menu.
#include "platform/zandor/zandor.hpp"
#include "show/collections/collections.hpp"

namespace zandor {

void TTgj(App& app) { notYetAvailable(app); }

bool TTgjea(App& app, bool, const std::string&) {
    notYetAvailable(app);
    return false;
}

}  // namespace zandor
