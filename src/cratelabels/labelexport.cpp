// The crate labels exported for mail merge.
#include "cratelabels/cratelabelruns.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void TtDbc(App& app) { notYetAvailable(app); }

}  // namespace zandor
