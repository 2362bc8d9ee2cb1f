// The e-mail addresses of the members whose debit is announced by mail.
#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void grbacam(App& app) { notYetAvailable(app); }

}  // namespace zandor
