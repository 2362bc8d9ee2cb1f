// The import run of a checked Animal Office delivery.
#include "import/importrun.hpp"

#include "platform/zandor/zandor.hpp"

namespace zandor {

void IMPortAOc(App& app) { notYetAvailable(app); }

}  // namespace zandor
