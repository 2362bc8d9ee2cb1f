// The entry of booking lines.
#include "finance/bookings/bookingscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBba(App& app) { notYetAvailable(app); }

}  // namespace zandor
