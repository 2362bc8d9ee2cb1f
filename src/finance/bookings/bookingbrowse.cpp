// The browse of the booking lines not yet posted.
#include "finance/bookings/bookingscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBbb(App& app) { notYetAvailable(app); }

}  // namespace zandor
