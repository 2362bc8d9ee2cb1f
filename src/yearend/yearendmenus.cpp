// The year-end menus, the change of the show year and emptying the show files.
#include "platform/zandor/zandor.hpp"
#include "yearend/yearend.hpp"

namespace zandor {

void SYSd(App& app) { notYetAvailable(app); }
void SYSda(App& app) { notYetAvailable(app); }
void SYSdb(App& app) { notYetAvailable(app); }
void SYSdbb(App& app) { notYetAvailable(app); }
void SYSdc(App& app) { notYetAvailable(app); }

}  // namespace zandor
