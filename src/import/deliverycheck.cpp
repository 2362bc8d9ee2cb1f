// The check of an Animal Office delivery.
#include "import/deliverycheck.hpp"

#include "platform/zandor/zandor.hpp"

namespace zandor {

void IMPortAOb(App& app) { notYetAvailable(app); }

}  // namespace zandor
