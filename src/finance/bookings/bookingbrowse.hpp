#pragma once
// The browse of a daybook's booking lines not yet posted, for the entry form that opens it over
// itself (F2) and for the tests: the browse in its two modes, the search window, the detail
// pane and Del.
#include <functional>
#include <string>

#include "finance/bookings/bookings.hpp"

namespace zandor {

class App;
class Browser;
class WorkArea;

enum class BookingBrowseMode {
    wijzigen,  // from the booking menu: Enter changes a line, Ins adds one
    invoeren,  // over the entry form: looking lines up, Enter moves down, no Ins
};

// What Enter and Ins run in "wijzigen" mode (the entry form on the current line, a new line);
// either may be empty.
struct BookingBrowseHooks {
    std::function<void()> edit;
    std::function<void()> insert;
};

// The order menu and the browses of the open daybook `daybook` (alias DAGBOEK, its four
// orders, related to REK, INZ and FIN) whose counters are `counters`; afterwards the daybook
// is in order 1. Over the entry form ("invoeren") it runs in a window of its
// own and returns after one browse.
void GRBbbBrowse(App& app, WorkArea& daybook, booking::DaybookCounters& counters, BookingBrowseMode mode,
                 const BookingBrowseHooks& hooks = {});

// The search window of the browse, by the order the daybook is in; false on Esc.
bool GRBbbZoekGet(App& app, WorkArea& daybook);

// Del on the current line of the open daybook: deletes it, or undoes its deletion, after the
// question, with its effect on the exhibitor's `onverwerk` in FIN and on `counters`; true when
// something changed.
bool GRBbbDelete(App& app, WorkArea& daybook, booking::DaybookCounters& counters);

// The texts of the browse for the current line: screen type 2's list line and the four column
// sets of screen type 1, with their headings.
std::string bookingListLine(const WorkArea& line);
std::string bookingColumnSet(App& app, const WorkArea& line, int set);
std::string bookingColumnHeading(int set);

}  // namespace zandor
