/*
 * Converts exhibitor codes between typed, stored and shown form, and reads a fee record's amounts
 * from FIN. The look-up expects a key as feeExhibitorKey makes it and moves FIN; FeeAmounts::read
 * takes whatever record FIN then stands on, so the look-up comes first.
 */
#include "finance/fees/feerecord.hpp"

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

std::string feeExhibitorKey(std::string_view typed) { return numberForm(typed, 5); }

std::string feeExhibitorShown(std::string_view code) { return PadR(LTrim(code), 5); }

std::string feeColumnField(int column) { return "BEDRAG" + std::to_string(column); }

std::string feeColumnTitle(const App& app, int column) { return AllTrim(FINOMSCHRIJVINGKOLOM(app, column)); }

std::string feeStampText(std::string_view check) {
    // The blanks take their width from the formatted stamp itself, so both results line up.
    return isEmptyStamp(check) ? std::string(STAMPTEKST(check).size(), ' ') : STAMPTEKST(check);
}

FeeAmounts FeeAmounts::read(const WorkArea& fin) {
    FeeAmounts a;
    // Columns count from 1: BEDRAG1 lands in columns[0], BEDRAG11 in columns[10].
    for (int i = 1; i <= kFeeColumns; ++i) a.column(i) = fin.money(feeColumnField(i));
    a.totaal = fin.money("TOTAAL");
    a.betaald = fin.money("BETAALD");
    a.onverwerk = fin.money("ONVERWERK");
    return a;
}

Money FeeAmounts::columnSum() const {
    Money sum;
    for (Money m : columns) sum += m;
    return sum;
}

FeeLookup lookupFeeRecord(App& app, const std::string& key) {
    WorkArea& fin = app.db.area(kFinArea);
    FeeLookup found;
    // The one look that decides whether a record is made: not known is a failure, never none.
    KeyTaken live = KeyTaken::free();
    {
        ShowDeleted liveOnly(app.db, false);
        live = fin.keyTaken(kFinByExhibitor, key);
    }
    if (live.isTaken()) found.live = live.recno();
    if (live.unknown()) found.failure = live.why();
    if (live.isFree()) {
        // The live look found nothing, so a hit with deleted records visible is a deleted one.
        ShowDeleted showDeleted(app.db);
        const KeyTaken any = fin.keyTaken(kFinByExhibitor, key);
        if (any.isTaken()) found.deleted = any.recno();
        if (any.unknown()) found.failure = any.why();
    }
    const std::uint32_t at = found.live ? found.live : found.deleted;
    if (at != 0) {
        const Status moved = fin.goTo(at);
        // The record number stays set although the move failed, so ok() must be tested before live
        // or deleted is used.
        if (!moved.ok()) found.failure = moved;
    } else {
        // Also reached when a look failed. With 200 records this asks for 201.
        fin.goToOrEnd(fin.lastRec() + 1);  // end of file: no record of this exhibitor
    }
    return found;
}

std::string feeTableName(const App& app) { return DBFBESTANDNAAM(app, true, true, kFinArea); }

}  // namespace zandor
