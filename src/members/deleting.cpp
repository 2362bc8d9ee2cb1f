// Deleting and undeleting a person from the exhibitor and selection browses (VPbDelete).
//
// The rules, kept under locks so that two workstations cannot get round them:
//  1. A person is deleted only while no live record of any table refers to the code (entries,
//     fee records, sales, honour prizes, ledger bookings) and while the person is not marked
//     as an exhibitor of this year. The record is locked and read again, and every referring
//     table is locked as a whole from its check to the deletion, so no reference can be
//     added in between.
//  2. A deleted person is brought back only while no live record holds the code, checked
//     under the lock of the table, so that a code is never live twice.
#include "members/exhibitorrecord.hpp"
#include "members/screens.hpp"
#include "platform/console/console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

namespace {

// Why this person takes part in the show, or "" when not.
std::string takesPart(App& app, const WorkArea& inz) {
    if (inz.number("AANTAL") > 0) return "Er zijn van deze inzender inschrijvingen aanwezig.";
    if (inz.text("JAAR0") == Session::ja) return "Deze inzender is gemarkeerd als inzender " + app.show.mm_cShowJaar;
    return {};
}

void tellNotStored(App& app, const Status& st) {
    reportNotStored(app, app.db.area(kInzArea), "De wijziging", st);
}

void undeleteExhibitor(App& app, Browser& browser, WorkArea& inz) {
    // Del brings this or "Wilt U deze echt verwijderen" by the exhibitor's state.
    if (!ANTWOORDJANEE(app, Comes::sometimes, "Verwijdering ongedaan maken", 1)) return;
    const auto recno = inz.recNo();
    const std::string code = inz.text("INZCD");
    if (!LOCKFILE(app, inz, 3)) return;
    KeyTaken taken = KeyTaken::free();
    {
        ShowDeleted liveOnly(app.db, false);  // only a live exhibitor keeps the code
        taken = inz.keyTaken(kInzByCode, code);
    }
    if (!taken.isFree()) {
        inz.release();
        if (taken.unknown()) reportKeyNotChecked(app, inz, "inzendercode " + AllTrim(code), taken.why(), LeftUndone::restored);
        else
            MEDEDELING(app, Comes::sometimes,
                       "Deze code is al in gebruik bij een andere inzender. Herstellen is niet mogelijk.",
                       "Attentie");  // a clash
        return;
    }
    Status st;
    {
        ShowDeleted showDeleted(app.db);
        inz.goToOrEnd(recno);
        if (!inz.deleted()) {
            inz.release();
            return;
        }
        st = inz.recall();
        if (st.ok()) st = inz.putText("VERWYDER", Session::nee);
        if (st.ok()) st = inz.putText("CHECK", STAMP(app));
        if (st.ok()) st = inz.commit();
    }
    if (Status released = inz.unlock(); st.ok()) st = released;
    if (st.ok()) st = commitWrites(app);
    if (!st.ok()) return tellNotStored(app, st);
    browser.nRet = 2;
}

void deleteChecked(App& app, Browser& browser, WorkArea& inz) {
    // Del brings this every time where the browse hides deleted exhibitors; where it shows
    // them, this or "Verwijdering ongedaan maken" by the exhibitor's state.
    const bool showsDeleted = browseShowsDeleted(app);
    if (!ANTWOORDJANEE(app, showsDeleted ? QuestionComes(Comes::sometimes) : QuestionComes(Comes::everyTime),
                       "Wilt U deze echt verwijderen", 2))
        return;
    if (const std::string why = takesPart(app, inz); !why.empty()) {
        MEDEDELING(app, Comes::sometimes, why + ". Verwijderen is niet toegestaan.", "Attentie");  // a refusal
        return;
    }
    const std::string code = inz.text("INZCD");
    // Every referring table is locked as a whole by the scan, from its check to the deletion.
    ReferenceScan scan;
    // A person another workstation deleted, changed or marked as taking part meanwhile is left
    // alone without a word.
    const DeleteOutcome outcome = deleteUnderLock(app, inz, {
        .keyField = "INZCD",
        .what = "De wijziging",
        .goneMeanwhile = {},
        .tellLocked = [&app](const Status& locked) { tellNotStored(app, locked); },
        .refusal = [&app, &inz, &code, &scan]() -> std::function<void()> {
            if (!takesPart(app, inz).empty()) return [] {};
            scan = scanExhibitorReferences(app, code, true);
            if (scan.heldBy == 0 && scan.blockedBy == 0) return {};
            releaseReferenceLocks(app, scan);
            // A table that could not be read for the code is told by what kept it from being read:
            // a damaged index as every look-up tells it (a box once, then the status line), with
            // what mends it; a table that could not be opened or locked as in use.
            if (scan.blockedBy != 0 && !scan.unread.ok())
                return [&app, table = scan.blockedBy, why = scan.unread, code] {
                    if (isTableDamage(why)) {
                        tellDamageMet(app, app.db.area(table), why);
                        return;
                    }
                    tellFault(app, why, Situation::checkingKey("inzendercode " + AllTrim(code), tableCaption(table),
                                                               LeftUndone::deleted));
                };
            if (scan.blockedBy != 0)
                return [&app, table = scan.blockedBy] { MELDINGINGEBRUIK(app, DBFBESTANDNAAM(app, true, true, table)); };
            return [&app, table = scan.heldBy] {
                MEDEDELING(app, Comes::sometimes, referenceMessage(table), "Attentie");  // a refusal
            };
        },
    });
    releaseReferenceLocks(app, scan);
    if (outcome == DeleteOutcome::deleted) browser.nRet = 2;
}

}  // namespace

void VPbDelete(App& app, Browser& browser) {
    WorkArea& inz = app.db.area(kInzArea);
    if (inz.eof()) return;
    Screen& screen = app.con.screen();
    // The row under the cursor, highlighted while the question is asked.
    const std::size_t shown = browser.nBrowseScrType == 2 ? 0 : static_cast<std::size_t>(browser.nBrowseVeldNummer - 1);
    if (shown < browser.aVeld.size() && browser.aVeld[shown]) {
        const int row = screen.row();
        KLEUR(app, 4);
        screen.say(row, browser.nBrowseScrType == 2 ? 1 : 0, browser.aVeld[shown](inz));
        KLEUR(app, 1);
    }
    if (inz.deleted()) undeleteExhibitor(app, browser, inz);
    else deleteChecked(app, browser, inz);
}

}  // namespace zandor
