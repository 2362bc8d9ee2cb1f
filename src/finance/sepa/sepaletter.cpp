// The letter announcing a collection, with the specification of the claim.
#include "finance/sepa/sepascreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacidb(App& app, std::string_view) { notYetAvailable(app); }

}  // namespace zandor
