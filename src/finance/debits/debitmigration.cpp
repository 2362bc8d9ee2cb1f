// The one-off SEPA migration menu and the purge of old debit data.
#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacdc(App& app) { notYetAvailable(app); }

}  // namespace zandor
