#pragma once
// The screens and runs of the booking menu.
#include "finance/bookings/bookings.hpp"

namespace zandor {

// Opens INZ, SPC, MEEW, FIN, REK, RUB and MUT shared with the booking menu's orders; false (told,
// everything closed) when one does not open.
bool OpenGRBb(App& app);
void GRBba(App& app);  // the daybook and search-mode choice, then the entry of booking lines
void GRBbb(App& app);  // the browse of a daybook's lines not yet posted
void GRBbc(App& app, const DaybookTestReport& testReport);  // the test report of a daybook's lines not yet posted
void GRBbd(App& app);  // the automatic booking of the entry fees to be received, into daybook 9
void GRBbe(App& app);  // the information on the lines not yet posted

}  // namespace zandor
