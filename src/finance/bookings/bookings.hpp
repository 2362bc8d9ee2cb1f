#pragma once
// The bookkeeping journal: the daybooks and their booking lines, the booking menu "Boeken" with
// the entry of lines, their browse, the test report, the automatic booking of entry fees and the
// information on the lines not yet posted; the rules of the daybooks and their lines
// (bookingrules.hpp) that posting shares.
#include "finance/bookings/bookingrules.hpp"

namespace zandor {

class App;

void GRBb(App& app);  // the booking menu "Boeken"

}  // namespace zandor
