#pragma once
// The entry form of booking lines (GRBbaEdit): lines typed into the open daybook one after
// another, each on its own row, under the current voucher number.
#include "finance/bookings/bookingrules.hpp"

namespace zandor {

class App;

// How the form is opened: to enter lines (from the booking menu), to change the line the
// daybook stands on (from the browse, lines typed afterwards are added), or to add a line from
// the browse starting from the values of the line it stands on.
enum class BookingEntry { enter, change, insert };

// Runs the form on `daybook` (open exclusively, alias DAGBOEK), with the booking
// menu's tables open. `counters` are kept as lines are saved. `search`: how the exhibitor code
// on account 1100 is looked up by itself (in the fee records, in the exhibitors, or only on F4,
// F6 or Alt-O).
void GRBbaEdit(App& app, WorkArea& daybook, booking::DaybookCounters& counters,
               booking::SearchMode search = booking::SearchMode::none, BookingEntry how = BookingEntry::enter);

}  // namespace zandor
