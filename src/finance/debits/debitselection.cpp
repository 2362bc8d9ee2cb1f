#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBacaa(App& app) { notYetAvailable(app); }

}  // namespace zandor
