// The award entry form (EPca, EPcaEditOne).
#include "honourprizes/awarding.hpp"
#include "platform/zandor/messages.hpp"

namespace zandor {

void EPca(App& app) { notYetAvailable(app); }

bool EPcaEditOne(App& app) {
    notYetAvailable(app);
    return false;
}

}  // namespace zandor
