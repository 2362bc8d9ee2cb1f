// Deleting a prize given to a judge from a browse of the show's prizes, and undoing a
// deletion (EPbbDelete).
//
// A prize already awarded (a cage filled in) holds the judging day's result: deleting it, or
// bringing it back, asks again and is left to the administrator.
#include <algorithm>

#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "platform/forms/browser.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

namespace {

// For a prize awarded to a cage: the question again, then the administrator's password.
bool awardedMayChange(App& app, const WorkArea& epi, const std::string& question) {
    const std::string cage = AllTrim(epi.text("KOOI"));
    if (cage.empty()) return true;
    // Only for a prize awarded.
    return ANTWOORDJANEE(app, Comes::sometimes, "Deze ereprijs is al toegekend (kooi " + cage + "). " + question, 2) &&
           adminGate(app);
}

}  // namespace

void EPbbDelete(App& app, Browser& browser) {
    WorkArea& epi = app.db.area(kEpiArea);  // open all the time the honour-prize menu runs
    if (epi.eof()) return;
    highlightBrowsedRow(app, browser, epi);
    const bool deleting = !epi.deleted();
    if (deleting) {
        // Del brings this every time where the browse hides deleted prizes; where it shows them,
        // this or "Verwijdering ongedaan maken" by the row's state.
        const bool showsDeleted = browseShowsDeleted(app);
        if (!ANTWOORDJANEE(app, showsDeleted ? QuestionComes(Comes::sometimes) : QuestionComes(Comes::everyTime),
                           "Wilt U deze echt verwijderen", 2))
            return;
        if (!awardedMayChange(app, epi, "Wilt u deze toch verwijderen")) return;
    } else {
        // Del brings this or "Wilt U deze echt verwijderen" by the row's state.
        if (!ANTWOORDJANEE(app, Comes::sometimes, "Verwijdering ongedaan maken", 1)) return;
        if (!awardedMayChange(app, epi, "Wilt u de verwijdering toch ongedaan maken")) return;
    }
    const std::uint32_t recno = epi.recNo();
    const std::string what = (deleting ? "Het verwijderen van ereprijs " : "Het herstellen van ereprijs ") +
                             AllTrim(epi.text("EPCD"));
    if (const Status locked = epi.lockRecord(recno, 3); !locked.ok()) {
        reportNotStored(app, epi, what, locked);
        return;
    }
    const bool hidden = app.db.deletedHidden();
    app.db.setDeletedHidden(false);
    const Status reread = epi.goTo(recno);  // what the last holder of the lock wrote
    app.db.setDeletedHidden(hidden);
    if (!reread.ok() || epi.deleted() != !deleting) {
        reportReadFailure(app, reread);
        if (const Status released = epi.unlock(); !released.ok()) reportNotStored(app, epi, what, released);
        return;  // another workstation did it meanwhile
    }
    if (stampAndCommit(app, epi, deleting ? epi.deleteRecord() : epi.recall(), what)) browser.nRet = 2;
}

}  // namespace zandor
