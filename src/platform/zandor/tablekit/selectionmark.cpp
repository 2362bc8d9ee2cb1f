// The print-selection mark of a selection browse (SelectieAfdrukkenJN).
#include "platform/zandor/tablekit/selectionmark.hpp"

#include "platform/forms/browser.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

// Turns the last key pressed into the row's AFDRUK value and writes it under a record lock; end of
// file, another key or no lock leaves row and cursor alone.
void SelectieAfdrukkenJN(App& app, Browser& browser) {
    WorkArea& area = browser.area();
    if (area.eof()) return;
    const int key = app.con.keyboard().lastKey();
    std::string next;
    // Anything but yes, an empty mark too, becomes yes.
    if (key == Key::Enter) next = area.text("AFDRUK") == Session::ja ? Session::nee : Session::ja;
    else if (key == 'J' || key == 'j') next = Session::ja;
    else if (key == 'N' || key == 'n') next = Session::nee;
    else return;
    if (!LOCKRECORD(app, area, 3)) return;
    Status st = area.putText("AFDRUK", next);
    if (st.ok()) st = area.commit();
    // Unlocks even after a failed write, whose status is kept over the unlock's.
    if (Status released = area.unlock(); st.ok()) st = released;
    if (!st.ok()) {
        reportNotStored(app, area, "De afdrukkeuze", st);
        return;
    }
    browser.nRet = 2;
    // Clearing comes first, or it would drop the Down stuffed next.
    app.con.keyboard().clearStuffed();  // the marks typed ahead for the next rows stay
    app.con.keyboard().stuff(Key::Down);
}

}  // namespace zandor
