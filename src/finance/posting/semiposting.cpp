// "Na boeken": the ledger reports over copies in which every line not yet posted is posted.
#include "finance/posting/posting.hpp"

#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBv(App& app) { notYetAvailable(app); }

}  // namespace zandor
