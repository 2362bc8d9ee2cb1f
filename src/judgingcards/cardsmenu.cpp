// The cards menu of the show and the judging-card menu of the seven card kinds.
#include "judgingcards/judgingcards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void TTd(App& app) { notYetAvailable(app); }

void TTdc(App& app) { notYetAvailable(app); }

}  // namespace zandor
