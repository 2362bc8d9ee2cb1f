// The best-quartet and best X-tal menus and the point card.
#include "platform/zandor/zandor.hpp"
#include "show/bestgroups/bestgroups.hpp"

namespace zandor {

void TTgk(App& app) { notYetAvailable(app); }
void TTGee4talkaart(App& app) { notYetAvailable(app); }
void TTgt(App& app) { notYetAvailable(app); }

}  // namespace zandor
