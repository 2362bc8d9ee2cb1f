// The collection file of one debit kind.
#include "finance/sepa/sepascreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacia(App& app, DebitStatus) { notYetAvailable(app); }

}  // namespace zandor
