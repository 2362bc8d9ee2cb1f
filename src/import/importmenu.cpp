// The Animal Office menu.
#include "import/import.hpp"

#include "platform/zandor/zandor.hpp"

namespace zandor {

void IMPortAO(App& app) { notYetAvailable(app); }

}  // namespace zandor
