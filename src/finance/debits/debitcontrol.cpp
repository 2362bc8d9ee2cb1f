// The debit control list.
#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacac(App& app) { notYetAvailable(app); }

}  // namespace zandor
