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

// What the search of a daybook asks for, by the order the daybook stands in.
enum class DaybookSearch { date, account, voucher, exhibitor };

DaybookSearch daybookSearchOf(const WorkArea& daybook) {
    if (daybook.inOrder(kDaybookByAccount)) return DaybookSearch::account;
    if (daybook.inOrder(kDaybookByVoucher)) return DaybookSearch::voucher;
    if (daybook.inOrder(kDaybookByExhibitor)) return DaybookSearch::exhibitor;
    return DaybookSearch::date;
}

// The search value typed, as the key of the order holds it: accounts and vouchers zero-filled,
// exhibitor codes right-aligned with blanks, a date as yyyymmdd.
std::string browseSearchKey(DaybookSearch search, const Field& field) {
    switch (search) {
        case DaybookSearch::account: return PADLEFT(field.trimmed(), 4, '0');
        case DaybookSearch::voucher: return PADLEFT(field.trimmed(), 3, '0');
        case DaybookSearch::exhibitor: return PADLEFT(field.trimmed(), 5);
        case DaybookSearch::date: break;
    }
    return DTOS(field.date());
}

}  // namespace

bool GRBbbZoekGet(App& app, WorkArea& area) {
    const DaybookSearch search = daybookSearchOf(area);
    const bool onLine = !area.eof() && !area.bof();
    const bool byAccount = search == DaybookSearch::account;
    // The browse's hints go while the window stands: no key they name works here.
    statusLine(app, PADRIGHT(Session::cTekstAfbreken, 80));
    app.con.screen().say(24, 0, Space(69));  // up to the mark of a deleted line
    SearchWindow window(app, 10, 12, byAccount ? 14 : 12, 68, byAccount ? "F4/F6=Zoeken" : "");

    Form form(app.con);
    Field* field = nullptr;
    switch (search) {
        case DaybookSearch::account:
            field = &searchQuestion(app, form, 0, "Rekeningnummer", onLine ? area.text("REKNR") : Space(4), "@K 9999").name("aInputGet");
            break;
        case DaybookSearch::voucher:
            field = &searchQuestion(app, form, 0, "Boekingstuknummer", onLine ? area.text("STUKNR") : Space(3), "@K 999").name("aInputGet");
            break;
        case DaybookSearch::exhibitor:
            field = &searchQuestion(app, form, 0, "Inzenderscode", onLine ? area.text("INZCD") : Space(5), "@K 99999").name("aInputGet");
            break;
        case DaybookSearch::date: field = &searchQuestion(app, form, 0, "Datum", BOM(app.clock.today()), "@D").name("aInputGet"); break;
    }
    if (byAccount || search == DaybookSearch::exhibitor) {
        // F6 picks by name, F4 by number (REK) or code (INZ).
        const int table = byAccount ? kRekArea : kInzArea;
        const OrderName byName = byAccount ? kRekByName : kInzByName;
        const OrderName byCode = byAccount ? kRekByNumber : kInzByCode;
        form.onSearch(1, [&app, field, table, byName, byCode](SearchBy pickOrder) {
            std::string target = field->trimmed();
            if (ZOEKOPINDBF(app, table, "", pickOrder == SearchBy::name ? byName : byCode, target)) field->value() = target;
        });
    }
    const bool read = readSearchWindow(app, window, form);
    if (!read) return false;

    const std::string notFound =
        search == DaybookSearch::voucher ? "Boekingstuknummer " + field->trimmed() + " is niet gevonden." : std::string();
    seekOrOneBefore(app, area, browseSearchKey(search, *field), notFound);
    return true;
}

bool GRBbbDelete(App& app, WorkArea& line, booking::DaybookCounters& counters) {
    if (line.eof() || line.bof()) return false;
    // Del brings the deletion's question every time where the browse hides deleted lines; where
    // it shows them, the one or the other by the line's state: a J typed with it answers neither.
    if (!line.deleted()) {
        const bool showsDeleted = browseShowsDeleted(app);
        return ANTWOORDJANEE(app, showsDeleted ? QuestionComes(Comes::sometimes) : QuestionComes(Comes::everyTime),
                             "Wilt U deze echt verwijderen", 2) &&
               booking::deleteBookingLine(app, line, counters);
    }
    return ANTWOORDJANEE(app, Comes::sometimes, "Verwijdering ongedaan maken", 1) &&
           booking::undeleteBookingLine(app, line, counters);
}

}  // namespace zandor
