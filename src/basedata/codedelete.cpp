// Deleting and undeleting a code from the code browser and the print selection (OHbDelete).
//
// The rules, all kept under locks so that two workstations cannot get round them:
//  1. Show groups 10, 20, 30 and 90 are never deleted or undeleted here.
//  2. A code is deleted only while no live record of any table that refers to it holds it
//     (codetables.hpp, referencesTo). The record is locked, re-read and checked to be
//     unchanged, and every referring table is locked as a whole from its scan to the
//     deletion, so that no use can be added between the check and the deletion.
//  3. A record is undeleted only while no live record of its table holds its code, checked
//     under the lock of the whole table, so that a code never becomes live twice.
#include <vector>

#include "basedata/codetables.hpp"
#include "basedata/screens.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

bool isProtectedShowGroup(const std::string& code) {
    return code == "10" || code == "20" || code == "30" || code == "90";
}

// Whether a live record holds the code; not known (an order refused, a failed read) undoes
// nothing either.
KeyTaken codeHeldByLiveRecord(App& app, WorkArea& area, const std::string& code) {
    ShowDeleted liveOnly(app.db, false);
    return area.keyTaken(kCodeOrder, code);
}

void undelete(App& app, Browser& browser, WorkArea& area, int table) {
    // Del brings this or "Wilt U deze echt verwijderen" by the record's state.
    if (!ANTWOORDJANEE(app, Comes::sometimes, "Verwijdering ongedaan maken", 1)) return;
    if (!LOCKFILE(app, area, 3)) return;
    const auto recno = area.recNo();
    const std::string code = area.text(keyFieldOf(table));
    const KeyTaken taken = codeHeldByLiveRecord(app, area, code);
    area.goToOrEnd(recno);
    if (!taken.isFree()) {
        area.release();
        if (taken.unknown()) reportKeyNotChecked(app, area, "code " + AllTrim(code), taken.why(), LeftUndone::restored);
        else
            MEDEDELING(app, Comes::sometimes,
                       "Deze code is al in gebruik bij een ander record. Herstellen is niet mogelijk.",
                       "Attentie");  // a clash
        return;
    }
    if (!area.deleted()) {
        area.release();
        return;
    }
    Status st = area.recall();
    if (st.ok()) st = area.putText("CHECK", STAMP(app));
    if (st.ok()) st = area.commit();
    if (Status released = area.unlock(); st.ok()) st = released;
    if (st.ok()) st = commitWrites(app);
    if (!st.ok()) {
        reportNotStored(app, area, "Het herstellen van code " + AllTrim(code), st);
        return;
    }
    browser.nRet = 2;
}

// Scans `other` for a live record that holds `code` in one of `fields`.
bool holdsCode(WorkArea& other, const std::vector<std::string>& fields, const std::string& code) {
    for (Status st = other.goTop(); st.ok() && !other.eof(); st = other.skip(1)) {
        if (other.deleted()) continue;
        for (const std::string& field : fields)
            if (other.text(field) == code) return true;
    }
    return false;
}

void deleteInUseChecked(App& app, Browser& browser, WorkArea& area, int table) {
    // Del brings this every time where the browse hides deleted codes (a deleted one leaves the
    // rows at once); where it shows them, this or "Verwijdering ongedaan maken" by the record's
    // state.
    const bool showsDeleted = browseShowsDeleted(app);
    if (!ANTWOORDJANEE(app, showsDeleted ? QuestionComes(Comes::sometimes) : QuestionComes(Comes::everyTime),
                       "Wilt U deze echt verwijderen", 2))
        return;
    const auto recno = area.recNo();
    const std::string code = area.text(keyFieldOf(table));
    const std::string what = "Het verwijderen van code " + AllTrim(code);

    // The referring tables this deletion opened and locked; they were only read.
    std::vector<int> opened;
    std::vector<int> locked;
    const auto releaseReferences = [&app, &opened, &locked] {
        for (int n : locked) app.db.area(n).release();
        for (int n : opened) app.db.closeQuietly(n);
        locked.clear();
        opened.clear();
    };
    // Under the lock of the code: every referring table is locked as a whole and scanned; a
    // use found, or a table that cannot be opened or locked, is told once the code's lock and
    // the referring tables are let go of. The referring tables stay locked up to the deletion.
    const auto refusal = [&]() -> std::function<void()> {
        Screen& screen = app.con.screen();
        int blockedBy = 0;
        int usedIn = 0;
        const int window = screen.wopen(23, 0, 24, 79, true);
        for (const CodeReference& reference : referencesTo(table)) {
            WorkArea& other = app.db.area(reference.table);
            if (!other.used()) {
                if (!openShowTable(app, reference.table, false, 5, 0).ok()) {
                    blockedBy = reference.table;
                    break;
                }
                opened.push_back(reference.table);
            }
            if (!other.lockFile(3).ok()) {
                blockedBy = reference.table;
                break;
            }
            locked.push_back(reference.table);
            screen.say(0, 0, PadR(scanProgressText(reference.table), 80));
            if (holdsCode(other, reference.fields, code)) {
                usedIn = reference.table;
                break;
            }
        }
        screen.wclose(window);
        if (usedIn == 0 && blockedBy == 0) return {};
        releaseReferences();
        if (blockedBy == 0)
            return [&app, usedIn] { MEDEDELING(app, Comes::sometimes, inUseMessage(usedIn), "Attentie"); };  // a refusal
        return [&app, blockedBy] { MELDINGINGEBRUIK(app, DBFBESTANDNAAM(app, true, true, blockedBy)); };
    };
    // A code another workstation deleted or changed meanwhile is left alone without a word.
    const DeleteOutcome outcome = deleteUnderLock(app, area, {
        .keyField = keyFieldOf(table),
        .what = what,
        .goneMeanwhile = {},
        .tellLocked = [&app, &area, &what](const Status& lock) { reportNotStored(app, area, what, lock); },
        .refusal = refusal,
    });
    releaseReferences();
    if (outcome == DeleteOutcome::goneMeanwhile) return;
    area.goToOrEnd(recno);
    if (outcome != DeleteOutcome::deleted) return;
    // The browse hides deleted codes: the row goes at once, the cursor to the next code (or
    // the last one).
    if (app.db.deletedHidden()) {
        Status moved = area.skip(1);
        if (moved.ok() && area.eof()) moved = area.goBottom();
        reportReadFailure(app, moved);
    }
    browser.nRet = 2;
}

}  // namespace

void OHbDelete(App& app, Browser& browser) {
    WorkArea& area = browser.area();
    const int table = area.number();
    if (area.eof()) return;

    highlightBrowsedRow(app, browser, area);

    if (table == kSubshowArea && isProtectedShowGroup(area.text("SUBSHOWCD"))) {
        MEDEDELING(app, Comes::sometimes, "Codes 10, 20, 30 en 90 mogen NIET worden verwijderd",
                   "Attentie");  // a refusal
        return;
    }
    if (area.deleted()) undelete(app, browser, area, table);
    else deleteInUseChecked(app, browser, area, table);
}

}  // namespace zandor
