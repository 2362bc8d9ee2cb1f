#include "basedata/screens.hpp"
namespace zandor {
void Ohz(App& app) { (void)app; }
void Ohza(App& app) { (void)app; }
void Ohzb(App& app) { (void)app; }
bool finishPendingShift(App& app) { (void)app; return true; }
}  // namespace zandor
