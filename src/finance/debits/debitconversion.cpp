// The exchange of old bank numbers with an IBAN conversion service.
#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacdca(App& app) { notYetAvailable(app); }
void GRBacdcb(App& app) { notYetAvailable(app); }

}  // namespace zandor
