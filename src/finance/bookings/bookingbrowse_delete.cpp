// The search window of the booking-line browse (GRBbbZoekGet) and Del on a line (GRBbbDelete):
// the deletion, and its undo, take the line's effect on the exhibitor's `onverwerk` and on the
// daybook's counters out or put it back, in one journal run with the line.
#include <algorithm>

#include "finance/bookings/bookingbrowse.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/browser.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/searchquestion.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The search value typed, as the key of `order` holds it: accounts and vouchers zero-filled,
// exhibitor codes right-aligned with blanks, a date as yyyymmdd.
std::string browseSearchKey(int order, const Field& field) {
    switch (order) {
        case kDaybookByAccount: return PADLEFT(field.trimmed(), 4, '0');
        case kDaybookByVoucher: return PADLEFT(field.trimmed(), 3, '0');
        case kDaybookByExhibitor: return PADLEFT(field.trimmed(), 5);
        default: return DTOS(field.date());
    }
}

}  // namespace

bool GRBbbZoekGet(App& app, WorkArea& area) {
    const int order = area.order();
    const bool onLine = !area.eof() && !area.bof();
    const bool byAccount = order == kDaybookByAccount;
    statusLine(app, PADRIGHT(Session::cTekstAfbreken, 80));
    SearchWindow window(app, 10, 12, byAccount ? 14 : 12, 68, byAccount ? "F4/F6=Zoeken" : "");

    Form form(app.con);
    Field* field = nullptr;
    switch (order) {
        case kDaybookByAccount:
            field = &searchQuestion(app, form, 0, "Rekeningnummer", onLine ? area.text("REKNR") : Space(4), "@K 9999").name("aInputGet");
            break;
        case kDaybookByVoucher:
            field = &searchQuestion(app, form, 0, "Boekingstuknummer", onLine ? area.text("STUKNR") : Space(3), "@K 999").name("aInputGet");
            break;
        case kDaybookByExhibitor:
            field = &searchQuestion(app, form, 0, "Inzenderscode", onLine ? area.text("INZCD") : Space(5), "@K 99999").name("aInputGet");
            break;
        default: field = &searchQuestion(app, form, 0, "Datum", BOM(app.clock.today()), "@D").name("aInputGet"); break;
    }
    if (byAccount || order == kDaybookByExhibitor) {
        // F6 picks by name, F4 by number (REK) or code (INZ).
        const int table = byAccount ? kRekArea : kInzArea;
        const int byName = byAccount ? kRekByName : kInzByName;
        const int byCode = byAccount ? kRekByNumber : kInzByCode;
        form.onSearch(1, [&app, field, table, byName, byCode](int pickOrder) {
            std::string target = field->trimmed();
            if (ZOEKOPINDBF(app, table, "", pickOrder == 2 ? byName : byCode, target)) field->value() = target;
        });
    }
    const bool read = readSearchWindow(app, window, form);
    if (!read) return false;

    const std::string notFound =
        order == kDaybookByVoucher ? "Boekingstuknummer " + field->trimmed() + " is niet gevonden." : std::string();
    seekOrOneBefore(app, area, browseSearchKey(order, *field), notFound);
    return true;
}

bool GRBbbDelete(App& app, WorkArea& line, booking::DaybookCounters& counters) {
    if (line.eof() || line.bof()) return false;
    if (!line.deleted()) {
        return ANTWOORDJANEE(app, "Wilt U deze echt verwijderen", 2) &&
               booking::deleteBookingLine(app, line, counters);
    }
    return ANTWOORDJANEE(app, "Verwijdering ongedaan maken", 1) &&
           booking::undeleteBookingLine(app, line, counters);
}

}  // namespace zandor
