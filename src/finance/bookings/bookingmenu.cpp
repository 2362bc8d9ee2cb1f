// The booking menu.
#include "finance/bookings/bookingscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBb(App& app) { notYetAvailable(app); }

bool OpenGRBb(App&) { return false; }

}  // namespace zandor
