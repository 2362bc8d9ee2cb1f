// Del in the fee browse (GRBaabDelete): deleting a fee record, and undoing a deletion.
//
// The rules, kept under locks so that two workstations cannot get round them:
//  1. A fee record is deleted only while nothing was paid on it (posted or not), it is in no
//     direct-debit cycle and the posted mutations hold no line of its exhibitor. The record is
//     locked and read again before the rules are tested, so what another workstation wrote
//     meanwhile counts.
//  2. A deleted fee record is brought back only while its exhibitor has no live fee record,
//     checked under the lock of the whole table (the fee form appends under that lock), so
//     that an exhibitor never has two.
#include <algorithm>

#include "finance/fees/feebrowse.hpp"
#include "finance/fees/feerecord.hpp"
#include "platform/console/console.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

namespace {

// Whether the posted mutations hold a line of exhibitor `code`, sought in MUT's order by
// exhibitor code; the error when MUT could not be read. MUT keeps its order and record.
Result<bool> postedLineOf(App& app, const std::string& code) {
    WorkArea& mut = app.db.area(kMutArea);
    if (!mut.used()) return tableError(TableErrc::notOpen, DBFBESTAND(app, kMutArea));
    KeepView keep(mut);
    if (const Status st = mut.setOrder(kMutByExhibitor); !st.ok()) return st;
    return mut.trySeek(code);
}

// Why the current fee record may not be deleted, in the order of the rules; "" when it may.
// A MUT that cannot be read refuses too (after telling why).
std::string deletionRefused(App& app, const WorkArea& fin) {
    const std::string notAllowed = "Verwijderen is daarom niet toegestaan.";
    const FeeAmounts a = FeeAmounts::read(fin);
    if (!a.betaald.isZero()) return "Op deze inschrijving zijn betalingen geboekt." + Session::cLineFeed + notAllowed;
    if (!a.onverwerk.isZero()) return "Op deze inschrijving zijn onverwerkte betalingen geboekt. " + notAllowed;
    if (!Empty(fin.text("INCSTATUS"))) return "Deze post zit in een incassocyclus. " + notAllowed;
    const Result<bool> posted = postedLineOf(app, fin.text("INZCD"));
    if (!posted.ok()) {
        reportReadFailure(app, posted.status());
        return "De geboekte betalingen van deze inzender konden niet worden nagezien. " + notAllowed;
    }
    if (posted.value()) return "Op deze inschrijving zijn betalingen geboekt. " + notAllowed;
    return {};
}

// What Del stores, in the messages when it is not stored.
std::string deletionOf(const std::string& code) { return "De verwijdering van het inschrijfgeld van inzender " + AllTrim(code); }
std::string undoOf(const std::string& code) { return "Het herstel van het inschrijfgeld van inzender " + AllTrim(code); }

// A lock another workstation holds: the user is told what was not stored and where, and the
// error log keeps it.
void tellFeeLocked(App& app, const std::string& what) {
    const std::string text = what + " is niet opgeslagen: het bestand " + feeTableName(app) +
                             " is in gebruik bij een andere gebruiker." + Session::cLineFeed +
                             "Probeer het later opnieuw.";
    logError(app, text);  // the user is told below in any case
    MEDEDELING(app, Comes::sometimes, text, "Attentie");  // a clash
}

// Undoes the deletion of the current fee record, its paid amount back to nothing; true when
// the rows are to be read again.
bool undeleteFee(App& app, WorkArea& fin) {
    // Del brings this or "Wilt U deze echt verwijderen", by the record's state.
    if (!ANTWOORDJANEE(app, Comes::sometimes, "Verwijdering ongedaan maken", 1)) return false;
    const std::string code = fin.text("INZCD");
    const UndeleteOutcome outcome = undeleteUnderLock(app, fin, {
        .keyField = "INZCD",
        .what = undoOf(code),
        .tellLocked = [&app, &code](const Status&) { tellFeeLocked(app, undoOf(code)); },
        .refusal = [&app, &code]() -> std::function<void()> {
            const FeeLookup held = lookupFeeRecord(app, code);
            if (!held.ok()) return [&app, failure = held.failure] { reportReadFailure(app, failure); };
            if (held.live == 0) return {};
            return [&app] {
                MEDEDELING(app, Comes::sometimes,
                           "Deze inzender heeft al een inschrijfgeld. Herstellen is niet mogelijk.",
                           "Attentie");  // a refusal
            };
        },
        .restore = [](WorkArea& record) { return record.putMoney("BETAALD", Money()); },
    });
    return outcome != UndeleteOutcome::notRecalled;
}

// Deletes the current fee record after the question and the rules; true when deleted.
bool deleteFee(App& app, WorkArea& fin) {
    // Del brings this every time where the browse hides deleted fee records; where it shows
    // them, this or "Verwijdering ongedaan maken", by the record's state.
    const bool showsDeleted = browseShowsDeleted(app);
    if (!ANTWOORDJANEE(app, showsDeleted ? QuestionComes(Comes::sometimes) : QuestionComes(Comes::everyTime),
                       "Wilt U deze echt verwijderen", 2))
        return false;
    const std::string code = fin.text("INZCD");
    const DeleteOutcome outcome = deleteUnderLock(app, fin, {
        .keyField = "INZCD",
        .what = deletionOf(code),
        .goneMeanwhile = "Dit inschrijfgeld is zojuist door een ander verwijderd.",
        .tellLocked = [&app, &code](const Status&) { tellFeeLocked(app, deletionOf(code)); },
        .refusal = [&app, &fin]() -> std::function<void()> {
            const std::string why = deletionRefused(app, fin);
            if (why.empty()) return {};
            return [&app, why] { MEDEDELING(app, Comes::sometimes, why, "Attentie"); };  // a refusal
        },
    });
    return outcome != DeleteOutcome::notDeleted;
}

}  // namespace

void GRBaabDelete(App& app, Browser& browser) {
    WorkArea& fin = app.db.area(kFinArea);
    if (fin.eof()) return;
    highlightBrowsedRow(app, browser, fin);
    if (fin.deleted() ? undeleteFee(app, fin) : deleteFee(app, fin)) browser.nRet = 2;
}

}  // namespace zandor
