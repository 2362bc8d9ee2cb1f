// The judge documents still to come.
#include "platform/zandor/zandor.hpp"
#include "show/judges/judgedocs.hpp"

namespace zandor {

void TTedf(App& app) { notYetAvailable(app); }

}  // namespace zandor
