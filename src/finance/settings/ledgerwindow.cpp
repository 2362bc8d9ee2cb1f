// The layouts of the record edit window for the ledger accounts and their groups.
#include "finance/settings/financesettings.hpp"
#include "platform/text/xbase.hpp"

namespace zandor::editwindow {

namespace {

// Both windows store zero-filled codes, and codeWidth has to equal the number of nines in the code
// field's picture: 4 with 9999, 3 with 999. The links screen pads a typed number to four digits
// before it seeks it in REK, so an account stored in another form would not be found there.
void ledgerLayout(App& app, Layout& l, int area) {
    l.codeForm = CodeForm::zeroFilled;
    if (area == kLedgerAccounts) {
        Builder b = framed(app, l, {area, 5, 6, 17, 74, "Muteren grootboekrekeningen", 32});
        l.codeWidth = 4;
        b.field(3, "Grootboekrekening", "0335", "@K 9999", Builder::code());
        b.field(4, "Naam", "0435", "@K !" + X(24), notEmpty());
        // The links screen compares this letter with B and R to decide whether an account suits a
        // link.
        b.field(5, "(B)alans- of (R)esultaatrekening", "0535", "!", oneOf("BR"));
        b.field(6, "Rubriek", "0635", "999", b.tableCode(false, kAccountGroups, 3, true, 6, 39));
        b.field(7, "(D)ebet- of (C)reditrekening", "0735", "!", oneOf("DC"));
        b.field(8, "BTW-code", "0835", "9", b.vatCode(8, 43));
    } else {
        Builder b = framed(app, l, {area, 7, 6, 15, 73, "Muteren rubrieken", 32});
        l.codeWidth = 3;
        b.field(3, "Rubriek", "0335", "@K 999", Builder::code());
        b.field(4, "Naam van de rubriek", "0435", "@K !" + X(29), notEmpty());
    }
}

}  // namespace

// Gives nothing for an area other than these two tables.
std::optional<Layout> ledgerWindows(App& app, int area) {
    Layout l;
    switch (area) {
        case kLedgerAccounts: case kAccountGroups:
            ledgerLayout(app, l, area);
            l.expectedFields = area == kLedgerAccounts ? 13 : 5;
            break;
        default: return std::nullopt;
    }
    return l;
}

}  // namespace zandor::editwindow
