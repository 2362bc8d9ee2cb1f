// The entry of booking lines.
#include "finance/bookings/bookingrules.hpp"
#include "finance/bookings/bookingscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor::booking {

void GRBbaEdit(App& app, DaybookSession&) { notYetAvailable(app); }

}  // namespace zandor::booking
