/*
 * Holds one entry point, which only passes on to `notYetAvailable`.
 */
#include "platform/zandor/zandor.hpp"
#include "show/bestgroups/bestgroups.hpp"
#include "show/bestgroups/bestgroups_run.hpp"
namespace zandor {
void TTGee4talkaart(App& app) { notYetAvailable(app); }
}
