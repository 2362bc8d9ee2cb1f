/*
 * Answers three entry points with notYetAvailable; of the other two, one returns false and one
 * does nothing.
 */
#include "honourprizes/preparation.hpp"
#include "honourprizes/basefile.hpp"
#include "platform/zandor/messages.hpp"
namespace zandor {
void EPbb(App& app) { notYetAvailable(app); }
void EPbbBrowse(App& app, PrizeMode) { notYetAvailable(app); }
bool EPbbZoekGet(App&) { return false; }
void EPbbDelete(App&, Browser&) {}
void EPbC(App& app) { notYetAvailable(app); }
}
