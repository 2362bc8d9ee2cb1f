// The exchange of exhibitors through workbooks: the export in the exchange layout, its import
// and the replacement of one field.
#include "members/bulk/bulk.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void SYSe_d(App& app) { notYetAvailable(app); }

}  // namespace zandor
