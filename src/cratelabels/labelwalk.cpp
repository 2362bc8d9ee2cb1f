// The order and selection of the entries for the crate labels.
#include "cratelabels/labelwalk.hpp"

#include <set>

#include "cratelabels/cratelabelruns.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

// Puts the entries in the order and selection of a label run, and supplies the checks that the
// forms use for the same choices. `LabelWalk::begin` sets an order, builds one filter from the
// selection and goes to the first entry; the caller then skips through the table itself. The
// destructor undoes filter, order and locks, whether or not `begin` succeeded.
std::string labelShowGroupCode(const std::string& typed) { return numberForm(typed, 2); }

// Blank is accepted before any search; otherwise the code is right-aligned first, so "5" is looked
// up as " 5".
Check showGroupCheck(App& app, int row) {
    return Check([&app, row](Field& f) {
        return Empty(f.text()) || ZOEKINDBF(app, kSubshowArea, 2, labelShowGroupCode(f.text()), kCodeOrder, row, 42, 4) ||
               f.refuse("geen bestaande showgroep (leeg = alle showgroepen)");
    }).onEveryLeave();  // shows the group's name
}

Check labelGroupsCheck(bool emptyAllowed) {
    return {[emptyAllowed](Field& f) { return groupListAccepted(f.text(), emptyAllowed); }, kGroupListAccepts};
}

// Blank or 0 has the value 0 and is refused.
Check firstVoucherCheck() {
    return {[](Field& f) { return Val(f.text()) > 0 || f.refuse("een nummer van 1 of hoger"); }};
}

LabelWalk::~LabelWalk() {
    cat_.clearFilter();
    resetCatOrders(app_);
    DBUNLOCKALL(app_);
}

bool LabelWalk::begin(const LabelSelection& sel) {
    // The language of an exhibitor's labels comes from his country.
    countries_.emplace(app_);
    Status s;
    // Name and postcode need a temporary index; the exhibitor code has a standing order.
    if (sel.order == 'N' || sel.order == 'P') {
        std::string file;
        const Result<OrderName> added = INDEXTIJDELIJK(app_, cat_, sel.order == 'N' ? 5 : 6, file);
        if (!added.ok()) {
            reportReadFailure(app_, added.status());
            return false;
        }
        s = cat_.setOrder(added.value());
    } else {
        s = cat_.setOrder(kCatByExhibitor);
    }
    // The text states in xBase form what the lambda below tests. A condition changed in one must
    // be changed in the other.
    std::string text = "Left(CAT->rascd,2) in " + sel.groups.text();
    if (!Empty(sel.showGroup)) text += " .and. CAT->subshowcd = aInputGet[1]";
    if (!sel.oneExhibitor.empty()) text += " .and. CAT->inzcd = aInputGet[13]";
    if (sel.withoutMailOnly) text += " .and. (Empty(INZ->email) .or. INZ->mailjn = 'N')";
    if (sel.transportOnly) text += " .and. !Empty(INZ->relacd)";
    // The exhibitors that pass the conditions on their own record, read once.
    std::set<std::string> exhibitors;
    // Without either condition the exhibitors' table is not read at all.
    const bool byExhibitor = sel.withoutMailOnly || sel.transportOnly;
    if (byExhibitor && s.ok()) {
        WorkArea& inz = app_.db.area(kInzArea);
        for (s = inz.goTop(); s.ok() && !inz.eof(); s = inz.skip()) {
            const bool noMail = Empty(inz.text("EMAIL")) || inz.text("MAILJN") == Session::nee;
            // A condition that was not chosen lets everybody through. With only `withoutMailOnly`,
            // an exhibitor with an address and MAILJN "J" drops out, and his transporter does not
            // matter.
            if ((!sel.withoutMailOnly || noMail) && (!sel.transportOnly || !Empty(inz.text("RELACD")))) {
                exhibitors.insert(inz.text("INZCD"));
            }
        }
    }
    // The selection is copied and the set moved into the filter, which is still used after `begin`
    // has returned. `byExhibitor` keeps an empty set meaningful: when a condition was chosen and
    // nobody met it, no entry passes.
    cat_.setFilter({text, [sel, byExhibitor, exhibitors = std::move(exhibitors)](const WorkArea& c) {
                        return sel.groups.contains(Left(c.text("RASCD"), 2)) &&
                               (Empty(sel.showGroup) || c.text("SUBSHOWCD") == sel.showGroup) &&
                               (sel.oneExhibitor.empty() || c.text("INZCD") == sel.oneExhibitor) &&
                               (!byExhibitor || exhibitors.contains(c.text("INZCD")));
                    }});
    // Only now, with the filter in place, does going to the top land on the first selected entry.
    if (s.ok()) s = cat_.goTop();
    if (!s.ok()) {
        reportReadFailure(app_, s);
        return false;
    }
    return true;
}

}  // namespace zandor
