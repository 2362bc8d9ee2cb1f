// The debit status table.
#include "platform/zandor/tablekit/debitstate.hpp"

#include <array>

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/console/console.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

namespace {

using enum DebitOperation;
using F = DebitFrom;
using T = DebitTo;
using A = DebitAmount;

// Each operation has one row; a second row would take effect only for codes the first does not
// match. StornoMark alone saves the old status, which StornoUnmark and StornoRestore bring back.
// Rows that keep the amount let an item return to "S" or its processed status with the amount it
// had.
constexpr std::array kTransitions{
    DebitTransition{AutoSelect, F::Any, T::Selected, A::Computed, true, false},
    DebitTransition{BrowseEnter, F::Selected, T::Empty, A::Zero, true, false},
    DebitTransition{BrowseDeselect, F::Any, T::Empty, A::Zero, true, false},
    DebitTransition{FormCollect, F::Any, T::Selected, A::Entered, true, false},
    DebitTransition{FormDrop, F::Any, T::Empty, A::Zero, true, false},
    DebitTransition{FileWritten, F::Selected, T::FileKind, A::Kept, true, false},
    DebitTransition{UndoSelection, F::Selected, T::Empty, A::Zero, true, false},
    DebitTransition{UndoRun, F::Processed, T::Selected, A::Kept, true, false},
    DebitTransition{StornoMark, F::Processed, T::Returned, A::Kept, true, true},
    DebitTransition{StornoUnmark, F::Returned, T::SavedStatus, A::Kept, true, false},
    DebitTransition{StornoRestore, F::Returned, T::SavedStatus, A::Kept, true, false},
    DebitTransition{StornoFinal, F::Returned, T::Empty, A::Zero, true, false},
    DebitTransition{Booked, F::HoldsV, T::Empty, A::Zero, true, false},
    DebitTransition{FeeRecordReused, F::Any, T::Empty, A::Zero, true, false},
};

bool fromMatches(DebitFrom from, std::string_view code) {
    const DebitStatus status = debitStatusOf(code);
    switch (from) {
        case F::Any: return true;
        case F::Selected: return status == DebitStatus::Selected;
        case F::Processed: return isProcessed(status);
        case F::Returned: return status == DebitStatus::Returned;
        // Wider than Processed: any code with a capital V matches, also one that debitStatusOf
        // calls Unknown. "XX" does not, so an item marked as returned is not booked.
        case F::HoldsV: return AllTrim(code).find('V') != std::string::npos;
    }
    return false;
}

}  // namespace

DebitStatus debitStatusOf(std::string_view code) {
    const std::string c = AllTrim(code);
    // The comparisons below are exact, also in letter case: "ve" is Unknown, not OneOff.
    if (c.empty()) return DebitStatus::None;
    if (c == "S") return DebitStatus::Selected;
    if (c == "Ve") return DebitStatus::OneOff;
    if (c == "V1") return DebitStatus::First;
    if (c == "Vd") return DebitStatus::Recurring;
    if (c == "XX") return DebitStatus::Returned;
    return DebitStatus::Unknown;
}

// Not a full inverse of debitStatusOf: an Unknown status gives the empty text, so the older code
// cannot be got back from it.
std::string_view debitStatusCode(DebitStatus status) {
    switch (status) {
        case DebitStatus::Selected: return "S";
        case DebitStatus::OneOff: return "Ve";
        case DebitStatus::First: return "V1";
        case DebitStatus::Recurring: return "Vd";
        case DebitStatus::Returned: return "XX";
        case DebitStatus::None:
        case DebitStatus::Unknown: break;
    }
    return "";
}

bool isProcessed(DebitStatus status) {
    return status == DebitStatus::OneOff || status == DebitStatus::First || status == DebitStatus::Recurring;
}

bool codeCountsAsProcessed(std::string_view code) {
    // "Vd" and an older "D" count; "S" and "XX" hold none of these characters and do not.
    return AllTrim(code).find_first_of("VDE1") != std::string::npos;
}

std::optional<DebitTransition> debitTransition(DebitOperation operation, std::string_view fromCode) {
    // An item in the wrong status falls through to no transition: FileWritten on an "XX" finds its
    // row, but Selected does not match.
    for (const DebitTransition& t : kTransitions)
        if (t.operation == operation && fromMatches(t.from, fromCode)) return t;
    return std::nullopt;
}

std::string debitStatusAfter(const DebitTransition& transition, std::string_view fromCode, DebitStatus fileKind,
                             std::string_view savedCode) {
    switch (transition.to) {
        case T::Empty: return "";
        case T::Selected: return "S";
        // The caller has to give the kind for FileWritten; with the default None the new code
        // would be empty, as if the item were in no run.
        case T::FileKind: return std::string(debitStatusCode(fileKind));
        case T::Returned: return "XX";
        case T::SavedStatus: return AllTrim(savedCode);
    }
    return AllTrim(fromCode);
}

Status writeDebitItem(WorkArea& fin, DebitOperation operation, Money amount, DebitStatus fileKind) {
    const std::string from = fin.text("INCSTATUS");
    const std::optional<DebitTransition> to = debitTransition(operation, from);
    // The status returned is ok, so a caller cannot tell from it that nothing was written.
    if (!to) return {};  // the operation does not apply to an item in this status
    Status st;
    // The old status is saved before INCSTATUS is overwritten, and a failure here stops the rest:
    // an item never becomes "XX" without the code to go back to.
    if (to->saveOldStatus) st = fin.putText("OLDINCSTA", from);
    if (st.ok()) st = fin.putText("INCSTATUS", debitStatusAfter(*to, from, fileKind, fin.text("OLDINCSTA")));
    // INCBEDRAG is written last and only when the row changes it. `amount` is used for Computed
    // and Entered; for Zero it is ignored.
    if (st.ok() && to->amount != DebitAmount::Kept)
        st = fin.putMoney("INCBEDRAG", to->amount == DebitAmount::Zero ? Money() : amount);
    return st;
}

// Once a processed item is met, the answer stays true for the rest of the walk.
void DebitMenuGates::see(std::string_view code) { anyProcessed_ = anyProcessed_ || codeCountsAsProcessed(code); }

Status readDebitStatusCodes(App& app, const std::function<void(std::string_view)>& see) {
    BEELDSCHERM(app, "Submenu", "Incasso", true);
    Screen& screen = app.con.screen();
    KLEUR(app, 2);
    screen.box(11, 20, 14, 60, Session::cFrames);
    screen.say(12, 22, "Status incasso wordt gecontroleerd.");
    screen.say(13, 22, "Een ogenblik geduld s.v.p.");
    KLEUR(app, 1);
    WorkArea& fin = app.db.area(kFinArea);
    Status st = fin.setOrder(kFinByExhibitor);
    // A failed setOrder skips goTop, and a failed read ends the loop with its status. An empty
    // table calls `see` for no record and returns ok.
    for (st = st.ok() ? fin.goTop() : st; st.ok() && !fin.eof(); st = fin.skip()) see(fin.text("INCSTATUS"));
    return st;
}

}  // namespace zandor
