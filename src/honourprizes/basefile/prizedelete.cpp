// Deleting a prize from a browse of the base file, and undoing a deletion (EPabDelete).
//
//  1. A prize that the show's prizes (EPI) hold is deleted only after a warning and a second
//     question. EPI is asked by its prize-code order, whatever order another screen left, as
//     every check of a code is (its table read where its index may not be asked); a prize of
//     which that cannot be told is not deleted, and the reason is told.
//  2. A deletion is undone only while no live prize holds the code, checked under the lock of
//     the whole table, so that a code never becomes live twice.
#include <algorithm>

#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/basefile/prizetables.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

// True when a live prize other than the current one holds `epcd`; the area keeps its
// record, order and filter.
KeyTaken heldByLivePrize(App& app, WorkArea& epv, const std::string& epcd) {
    ShowDeleted liveOnly(app.db, false);
    return epv.keyTaken(kEpvByCode, epcd);
}

// Whether the show's prizes hold `epcd`; EPI keeps its record and order.
KeyTaken usedInShow(App& app, const std::string& epcd) { return app.db.area(kEpiArea).keyTaken(kEpiByCode, epcd); }

// Undoes the deletion of the current prize; true when it was undone.
bool undeletePrize(App& app, WorkArea& epv) {
    // Del brings this or "Wilt U deze echt verwijderen" by the prize's state.
    if (!ANTWOORDJANEE(app, Comes::sometimes, "Verwijdering ongedaan maken", 1)) return false;
    if (!LOCKFILE(app, epv, 3)) return false;
    const std::string epcd = epv.text("EPCD");
    if (const KeyTaken taken = heldByLivePrize(app, epv, epcd); !taken.isFree()) {
        epv.release();
        if (taken.unknown()) reportKeyNotChecked(app, epv, "ereprijscode " + AllTrim(epcd), taken.why(), LeftUndone::restored);
        else
            MEDEDELING(app, Comes::sometimes,
                       "Deze code is al in gebruik bij een andere ereprijs. Herstellen is niet mogelijk.",
                       "Attentie");  // a clash
        return false;
    }
    if (!epv.deleted()) {
        epv.release();  // nothing was written: another workstation undid it
        return false;
    }
    return stampAndCommit(app, epv, epv.recall(), "Het herstellen van ereprijs " + AllTrim(epcd));
}

}  // namespace

void EPabDelete(App& app, Browser& browser) {
    WorkArea& epv = app.db.area(kEpvArea);
    if (epv.eof()) return;
    highlightBrowsedRow(app, browser, epv);
    if (epv.deleted()) {
        if (undeletePrize(app, epv)) browser.nRet = 2;
        return;
    }
    // Del brings this every time where the browse hides deleted prizes; where it shows them,
    // this or "Verwijdering ongedaan maken" by the prize's state.
    const bool showsDeleted = browseShowsDeleted(app);
    if (!ANTWOORDJANEE(app, showsDeleted ? QuestionComes(Comes::sometimes) : QuestionComes(Comes::everyTime),
                       "Wilt U deze echt verwijderen", 2))
        return;
    const std::string epcd = epv.text("EPCD");
    const KeyTaken used = usedInShow(app, epcd);
    if (used.unknown())
        return reportKeyNotChecked(app, app.db.area(kEpiArea), "ereprijscode " + AllTrim(epcd), used.why(),
                                   LeftUndone::deleted);
    if (used.isTaken()) {
        MEDEDELING(app, Comes::sometimes, "Deze ereprijs is al gebruikt/toegekend.", "Attentie");  // a refusal
        // Only when the prize is used.
        if (!ANTWOORDJANEE(app, Comes::sometimes, "Wilt u deze prijs verwijderen", 2)) return;
    }
    const std::string what = "Het verwijderen van ereprijs " + AllTrim(epcd);
    // A prize another workstation deleted or changed meanwhile is left alone without a word.
    const DeleteOutcome outcome = deleteUnderLock(app, epv, {
        .keyField = "EPCD",
        .what = what,
        .goneMeanwhile = {},
        .tellLocked = [&app, &epv, &what](const Status& locked) { reportNotStored(app, epv, what, locked); },
        .refusal = {},
    });
    if (outcome == DeleteOutcome::deleted) browser.nRet = 2;
}

}  // namespace zandor
