// The test report and the information on the booking lines not yet posted.
#include "finance/bookings/bookingscreens.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBbc(App& app) { notYetAvailable(app); }
void GRBbe(App& app) { notYetAvailable(app); }

}  // namespace zandor
