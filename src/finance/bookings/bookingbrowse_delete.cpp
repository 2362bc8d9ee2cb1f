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
        case 2: return PADLEFT(field.trimmed(), 4, '0');
        case 3: return PADLEFT(field.trimmed(), 3, '0');
        case 4: return PADLEFT(field.trimmed(), 5);
        default: return DTOS(field.date());
    }
}

}  // namespace

bool GRBbbZoekGet(App& app) {
    WorkArea& area = app.db.current();
    const int order = area.order();
    const bool onLine = !area.eof() && !area.bof();
    statusLine(app, PADRIGHT(Session::cTekstAfbreken, 80));
    SearchWindow window(app, 10, 12, order == 2 ? 14 : 12, 68, order == 2 ? "F4/F6=Zoeken" : "");

    Form form(app.con);
    Field* field = nullptr;
    switch (order) {
        case 2: field = &searchQuestion(app, form, 0, "Rekeningnummer", onLine ? area.text("REKNR") : Space(4), "@K 9999").name("aInputGet"); break;
        case 3: field = &searchQuestion(app, form, 0, "Boekingstuknummer", onLine ? area.text("STUKNR") : Space(3), "@K 999").name("aInputGet"); break;
        case 4: field = &searchQuestion(app, form, 0, "Inzenderscode", onLine ? area.text("INZCD") : Space(5), "@K 99999").name("aInputGet"); break;
        default: field = &searchQuestion(app, form, 0, "Datum", BOM(app.clock.today()), "@D").name("aInputGet"); break;
    }
    if (order == 2 || order == 4) {
        const int table = order == 2 ? kRekArea : kInzArea;
        form.onSearch(1, [&app, field, table](int pickOrder) {
            std::string target = field->trimmed();
            if (ZOEKOPINDBF(app, table, "", pickOrder == 2 ? 2 : 1, target)) field->value() = target;
        });
    }
    const bool read = readSearchWindow(app, window, form);
    if (!read) return false;

    seekOrOneBefore(app, area, browseSearchKey(order, *field));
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
