#pragma once
// The paged screen list: a list that a producer paints page by page into rows 2-21, while
// the library keeps the pages made so far and lets the user page through them.
//
//   int counted = 0;                       // the run's state lives in the caller
//   BROWSETOSCREEN(app, [&](int page) {
//       app.con.screen().say(2, 0, heading + PADLEFT(std::to_string(page), 4));
//       ... paint the lines of one page, counting in `counted` ...
//       return moreToCome;                 // false: this page ends the list
//   });
//
// The producer is called once for each new page, in order (page 1 first, each next page only
// when the user asks for it), never twice for one page and never again after it returned
// false. A list that holds its table while it reads it (the hold of a print, holdForPrint,
// with Bestanden blokkeren on) makes every page before the first key is read, then lets go
// of the hold; it works as a run meanwhile: "Esc=Afbreken" and the page it is making stand on
// the status lines at once (RunProgress), over the screen as it stood before, and Esc stops
// it: the hold let go of, a box says nothing was shown (tellBrokenOff) and the list is left.
// Before each call the page area is cleared and app.session.nNummerArray holds the
// page number. Earlier pages are shown again from the copies kept of them, so counts carried
// from page to page are never added twice. Keys: PgDn (also Enter, Down, Space) the next
// page, PgUp (also Up) the previous one, Home the first, Esc leaves. The status lines 22-24
// are put back as they were when the list is left.
#include <functional>

namespace zandor {

class App;

using PageProducer = std::function<bool(int page)>;

// The rows of the page area and of the status lines (coordinates of the current window).
struct PagedListRows {
    static constexpr int firstPage = 2;
    static constexpr int lastPage = 21;
    static constexpr int firstStatus = 22;
    static constexpr int lastStatus = 24;
};

// Shows the list; returns when the user leaves it (Esc or the close request), or once a held
// list he stopped while it was made told so. Returns the number of pages the producer made.
int BROWSETOSCREEN(App& app, const PageProducer& producer);

}  // namespace zandor
