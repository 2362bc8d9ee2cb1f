// The search window of the ledger account browsers (GRBfabZoekGet): one value that suits the
// order of the browsed table (account number, first letters of the name, group number),
// proposed from the current record and sought; the pointer is left on the record found, or one
// before the place where the value would be. A short number is zero-filled as everywhere
// else: 800 finds account 0800, 17 group 017.
#include "finance/ledger/ledgerrules.hpp"
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/searchquestion.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

bool GRBfabZoekGet(App& app, WorkArea& area) {
    Screen& screen = app.con.screen();
    const bool byName = area.inOrder(kRekByName);
    const bool byGroup = area.inOrder(kRekByGroup);
    const bool onRecord = !area.eof() && !area.bof();
    const auto shown = [&](const char* field, int width) {
        return onRecord ? PADRIGHT(Left(area.text(field), width), width) : Space(width);
    };

    screen.clearRect(23, 0, 24, 79);
    statusLine(app, Session::cTekstAfbreken);
    SearchWindow window(app, 10, 12, byGroup ? 14 : 12, 68, byGroup ? "F4/F6=Zoeken" : "");

    Form form(app.con);
    Field* field = nullptr;
    if (byName) {
        field = &searchQuestion(app, form, 0, "Eerste letters", shown("NAAM", 6), "@K !XXXXX", {}, ' ').name("aInputGet");
    } else if (byGroup) {
        field = &searchQuestion(app, form, 0, "Rubrieknummer", shown("RUBRIEK", 3), "@K 999", {}, ' ').name("aInputGet");
        // RUB has the one order of the group codes: F4 and F6 both show it.
        form.onSearch(1, [&app, field](SearchBy) {
            std::string target = field->text();
            if (ZOEKOPINDBF(app, kRubArea, "", kRubByCode, target)) field->value() = PADRIGHT(target, 3);
        });
    } else {
        field = &searchQuestion(app, form, 0, "Rekeningnummer", shown("REKNR", 4), "@K 9999").name("aInputGet");
    }
    const bool read = readSearchWindow(app, window, form);
    screen.clearRect(24, 0, 24, 79);
    if (!read) return false;

    const std::string key = byName    ? RTrim(field->text())
                            : byGroup ? ledger::groupKey(field->text())
                                      : ledger::accountKey(field->text());
    seekOrOneBefore(app, area, key);
    return true;
}

}  // namespace zandor
