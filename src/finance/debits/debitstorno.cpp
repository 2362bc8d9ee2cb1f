// The returned-debit (storno) corrections.
#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacg(App& app) { notYetAvailable(app); }

}  // namespace zandor
