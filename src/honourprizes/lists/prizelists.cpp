// What the list runs of the honour prizes share: their close (also that of the judging-day
// preparation's runs), the temporary order of EPI, the animal-group list and code fields.
#include "honourprizes/lists/prizelists.hpp"

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/preparationlists.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {
// EPeClose hands this count to setShowOrders when it puts EPI back on its own orders, so it has to
// match the number of orders EPI owns.
constexpr int kEpiIndexFiles = 4;
}  // namespace

void closeListRun(App& app, RtfRun& run, int area) {
    FCLOSE(app, run);  // an incomplete document is told there
    app.db.area(area).clearFilter();
    DBUNLOCKALL(app);
}

// Unlike EPeClose, this does not put back EPI's orders or move to its first record.
void EPbClose(App& app, RtfRun& run) { closeListRun(app, run, kEpiArea); }

void EPeClose(App& app, RtfRun& run) {
    closeListRun(app, run, kEpiArea);
    WorkArea& epi = app.db.area(kEpiArea);
    // The orders go before goTop because which record is first depends on the controlling order;
    // when they cannot be set, the move is skipped.
    Status s = setShowOrders(app, epi, kEpiArea, kEpiIndexFiles);
    if (s.ok()) s = epi.goTop();
    reportShowTableFailure(app, kEpiArea, s);
}

Status useTemporaryEpiOrder(App& app, int type, const TempIndexOptions& options) {
    WorkArea& epi = app.db.area(kEpiArea);
    std::string file;
    // A failed build returns here, before setOrder, so the caller gets the reason of the failure.
    const Result<OrderName> order = INDEXTIJDELIJK(app, epi, type, file, options);
    if (!order.ok()) return order.status();
    return epi.setOrder(order.value());
}

Field& animalGroupListField(InputScreen& screen, int row, int col) {
    const std::string start = PADRIGHT("L," + AllTrim(screen.app().user.m_DefaultGroepen), 55);
    return screen.field(row, col, start, "@K! " + Replicate("X", 55),
                        {[](Field& f) { return groupListWellFormed(f.text()); },
                         "L (zonder groep) en/of diergroepen gescheiden door komma's (L,01,03)"});
}

// Every piece between commas (what the list keeps of it: "L", digits) is "L" or a group
// number of one or two digits; at least one piece.
bool groupListWellFormed(std::string_view typed) {
    // Drops the same characters as cleanedGroupList, so the check judges the list the filter will
    // get: "L, 01" is read as "L,01".
    const std::string kept = CHARONLY("L1234567890,", std::string(typed));
    bool any = false;
    std::size_t from = 0;
    // With `from` equal to the length, one last empty piece is met and skipped, so "L," passes; an
    // empty list or a lone comma leaves `any` false and is refused.
    while (from <= kept.size()) {
        std::size_t comma = kept.find(',', from);
        if (comma == std::string::npos) comma = kept.size();
        const std::string piece = kept.substr(from, comma - from);
        from = comma + 1;
        if (piece.empty()) continue;
        const bool digits = piece.find_first_not_of("0123456789") == std::string::npos;
        // The digit and length tests come first, so stoi gets one or two digits and cannot throw.
        // "07" passes, "00" fails on its value, "0110" on its length and "L1" on its letter.
        if (piece != "L" && !(digits && piece.size() <= 2 && std::stoi(piece) > 0)) return false;
        any = true;
    }
    return any;
}

std::string cleanedGroupList(const Field& field) { return AllTrim(CHARONLY("L1234567890,", field.text())); }

Filter animalGroupFilter(const std::string& cleaned) {
    // Expects a list from cleanedGroupList, as it is put between quotes in the expression text.
    // The function keeps its own copy, because the filter is used after this call has returned.
    return {"EPDierGroepCheck(\"" + cleaned + "\")",
            [cleaned](const WorkArea& a) { return EPDierGroepCheck(a, cleaned); }};
}

Check knownCode(App& app, int area, int row, int col, bool blankAllowed, const std::string& one,
                const std::string& many) {
    const std::string accepts =
        std::string(blankAllowed ? "leeg of " : "") + "de code van een " + one + " (F4/F6=Zoeken)";
    Check check{[&app, area, row, col, blankAllowed, many](Field& f) {
                if (Empty(f.text())) return blankAllowed;
                if (tableIsEmpty(app, area)) {
                    const std::string where = whereCodesAreAdded(area);
                    return f.refuse(where.empty() ? "Er zijn nog geen " + many + "." : emptyTableText(many, where));
                }
                // INZ is searched in a code order of its own, the other tables in kCodeOrder; the
                // typed code is first brought into its stored form, without which "0012" would not
                // match "  12".
                const OrderName byCode = area == kInzArea ? kInzByCode : kCodeOrder;
                return ZOEKINDBF(app, area, 2, storedCode(f.text()), byCode, row, col, 4);
            },
            accepts};
    return check.onEveryLeave();  // it shows the code's name
}

void searchCodeIn(InputScreen& screen, Field& field, int area) {
    App& app = screen.app();
    // The field's text is where the search starts, and it is replaced only when the search returns
    // true, padded again to the field's width. The field is captured by reference, so it must live
    // as long as the form.
    screen.form().onSearch(screen.form().numberOf(field), [&app, &field, area](SearchBy order) {
        std::string target = field.trimmed();
        if (ZOEKOPINDBF(app, area, "", order, target)) field.value() = PADRIGHT(AllTrim(target), field.width());
    });
}

// The length stays the same: "12  " and "0012" both give "  12", and "0000" becomes all blanks.
std::string storedCode(const std::string& typed) { return JUSTRIGHT(REPLLEFT(typed, ' ', '0')); }

}  // namespace zandor
