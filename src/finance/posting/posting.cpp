// "Verwerken": one daybook's approved lines posted into the mutations.
#include "finance/posting/posting.hpp"

#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBc(App& app) { notYetAvailable(app); }

}  // namespace zandor
