#pragma once
// The bookkeeping journal: the daybooks and their booking lines, the booking menu "Boeken" with
// the entry of lines, their browse, the test report, the automatic booking of entry fees and the
// information on the lines not yet posted; the rules of the daybooks and their lines
// (bookingrules.hpp) that posting shares.
#include <functional>

#include "finance/bookings/bookingrules.hpp"

namespace zandor {

class App;
class Browser;

// The detail pane of the line under the cursor of a browse of booking lines (a daybook, or the
// posted mutations MUT), in screen type 2.
void GRBbbScreen2(App& app, Browser& browser);

// The test report of daybook d (0..9) that item 3 of the booking menu runs once the daybook
// passed its checks: the daybook open exclusively as DAGBOEK in its work area with its four
// orders, REK, INZ and FIN open as the booking menu has them. Posting makes it; the finance
// menu hands it over.
using DaybookTestReport = std::function<void(App& app, int d)>;

void GRBb(App& app, const DaybookTestReport& testReport);  // the booking menu "Boeken"

}  // namespace zandor
