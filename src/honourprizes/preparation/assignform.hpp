#pragma once
// The key windows of the assignment form: the choice of the judge (F8, and at the start) and
// the change of the prize in the base file with the take-over of its data (Alt-A).
#include <string>

namespace zandor {

class App;

// The judge pop-up: asks a judge's code (F4 by name, F6 by code), shows his address and asks
// whether he is the right one. The code as stored, or "" after Esc or the close request.
// `proposed` is the code the window starts with. EPI is current, in its judge order, after.
std::string EPbaNewKeurm(App& app, const std::string& proposed);

// Opens the base-file prize `epcd` (EPV) in the record edit window. True when the window
// saved it and the user takes the changed data over; EPV then stands on the prize. Tells the
// user when the prize is not in the base file. EPI is current afterwards.
bool EPbaAltToetsWijzigEpvast(App& app, const std::string& epcd);

}  // namespace zandor
