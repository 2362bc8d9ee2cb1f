#include "basedata/screens.hpp"
namespace zandor {
void Ohc(App& app) { (void)app; }
}  // namespace zandor
