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

// The search modes of the exhibitor code on account 1100: in the fee records, in the exhibitors,
// or none until F4, F6 or Alt-O.
enum class ExhibitorSearch { fees = 1, exhibitors = 2, none = 3 };

// Runs the form on `daybook` (open exclusively, selected, alias DAGBOEK), with the booking
// menu's tables open. `counters` are kept as lines are saved.
void GRBbaEdit(App& app, WorkArea& daybook, booking::DaybookCounters& counters,
               ExhibitorSearch search = ExhibitorSearch::none, BookingEntry how = BookingEntry::enter);

}  // namespace zandor
