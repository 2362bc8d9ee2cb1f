// The search window of the fee browse (GRBaabZoekGet): an exhibitor code in code order, the
// first letters of the name in name order, proposed from the current fee record; F4/F6 pick an
// exhibitor from the exhibitor table.
#include <cstdint>

#include "finance/fees/feebrowse.hpp"
#include "finance/fees/feerecord.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

namespace {

// The first six letters of a name as FIN's name order holds them.
std::string nameKey(std::string_view name) { return Upper(PADRIGHT(Left(name, 6), 6)); }

// The exhibitor picked from INZ in `order` (F4 name, F6 code) into the search field: his code
// in code order, the first letters of his name in name order. INZ stays on the exhibitor of
// the current fee record.
void pickExhibitor(App& app, Field& field, bool byName, SearchBy order) {
    std::string code = feeExhibitorKey(byName ? "" : field.trimmed());
    WorkArea& inz = app.db.area(kInzArea);
    KeepView keep(inz);
    if (!ZOEKOPINDBF(app, kInzArea, "", order, code)) return;
    if (!byName) {
        field.value() = feeExhibitorShown(code);
        return;
    }
    // His name only where his record holds the code: otherwise the damage is told, and the
    // field keeps what it held.
    const Result<bool> found = inz.trySeekIn(kInzByCode, code);
    if (!found.ok()) {
        tellDamageMet(app, inz, found.status());
        return;
    }
    if (found.value()) field.value() = nameKey(inz.text("NAAM"));
}

}  // namespace

bool GRBaabZoekGet(App& app, Browser& browser) {
    if (screenTypeJustSwitched(browser)) return true;  // F10 switched: the same record
    Screen& screen = app.con.screen();
    WorkArea& fin = app.db.area(kFinArea);
    const bool byName = fin.inOrder(kFinByName);

    statusLine(app, Session::cTekstAfbreken);
    SearchWindow window(app, 10, 12, 13, 68, "F4/F6=Zoeken");
    screen.say(0, 0, PADRIGHT(byName ? "Eerste letters van de naam" : "Code van de inzender", 30, '.') + ":");
    Form form(app.con);
    Field& wanted = byName ? form.add(0, 33, fin.eof() ? Space(6) : nameKey(fin.text("NAAM")), "@K! XXXXXX")
                           : form.add(0, 33, fin.eof() ? Space(5) : feeExhibitorShown(fin.text("INZCD")), "@K 99999");
    form.onSearch(1, [&app, &wanted, byName](SearchBy order) { pickExhibitor(app, wanted, byName, order); });
    const bool read = readSearchWindow(app, window, form);
    if (!read) return false;

    const std::string typed = wanted.trimmed();
    if (typed.empty()) {
        reportReadFailure(app, fin.goTop());
        return true;
    }
    // A code is sought as stored; a name by the letters typed, so that "JAN" finds "JANSEN".
    const std::uint32_t stood = fin.recNo();
    const Result<bool> found = fin.trySeek(byName ? Upper(typed) : feeExhibitorKey(typed));
    if (!found.ok()) {
        // No fee record could be taken for it: the browse stays on the one it stood on.
        tellSearchFailure(app, fin, found.status(), stood);
        return true;
    }
    if (!found.value()) {
        reportReadFailure(app, fin.goBottom());
        MEDEDELING(app, Comes::sometimes,
                   byName ? "Er is geen inschrijfgeld van een inzender wiens naam begint met \"" + typed + "\"."
                          : "Er is geen inschrijfgeld van inzender " + typed + ".",
                   "Attentie");  // nothing found
    }
    return true;
}

}  // namespace zandor
