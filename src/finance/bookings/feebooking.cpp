// The automatic booking of the entry fees to be received.
#include "finance/bookings/bookingscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBbd(App& app) { notYetAvailable(app); }

}  // namespace zandor
