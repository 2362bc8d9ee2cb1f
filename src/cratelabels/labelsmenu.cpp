// The labels menu and the joint-transport menu.
#include "cratelabels/cratelabels.hpp"

#include "platform/zandor/zandor.hpp"

namespace zandor {

void TTdb(App& app) { notYetAvailable(app); }
void TTde(App& app) { notYetAvailable(app); }

}  // namespace zandor
