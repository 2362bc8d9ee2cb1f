#pragma once
// The browse of a daybook's booking lines not yet posted, from the booking menu and for the
// entry form that opens it over itself (F2): the browse in its two modes, the search window, the
// detail pane, Enter and Ins (the entry form on the line, or for a line added) and Del.
#include <string>

#include "finance/bookings/bookings.hpp"

namespace zandor {

class App;
class Browser;
class WorkArea;

enum class BookingBrowseMode {
    wijzigen,  // from the booking menu: Enter changes a line, Ins adds one (the entry form)
    invoeren,  // over the entry form: looking lines up, Enter moves down, no Ins
};

// The order menu and the browses of the open daybook `daybook` (alias DAGBOEK, its four
// orders, related to REK, INZ and FIN) whose counters are `counters`; afterwards the daybook
// is in order 1. From the booking menu ("wijzigen") Enter opens the entry form on the line
// and Ins opens it for a line added after it, each with `search` as the exhibitor's look-up;
// the form keeps `counters` as it saves. Over the entry form ("invoeren") it runs in a window
// of its own and returns after one browse.
void GRBbbBrowse(App& app, WorkArea& daybook, booking::DaybookCounters& counters, BookingBrowseMode mode,
                 booking::SearchMode search = booking::SearchMode::none);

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
