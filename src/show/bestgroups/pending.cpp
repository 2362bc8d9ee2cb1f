#include "platform/zandor/zandor.hpp"
#include "show/bestgroups/bestgroups.hpp"
#include "show/bestgroups/bestgroups_run.hpp"
namespace zandor {
void TTgta(App& app, bool) { notYetAvailable(app); }
void TTgtd(App& app) { notYetAvailable(app); }
void TTGee4talkaart(App& app) { notYetAvailable(app); }
}
