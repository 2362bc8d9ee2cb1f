// "Totalen diergroepen per showgroep": per show group the number of entries of each animal
// group, a total per show group and a grand total, over every entry.
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

void TTbdc(App& app) {
    WorkArea& cat = beginList(app, kCatByBreed, {kRasArea, kVarieteitArea}, "Totalen per showgroep",
                    "In dit overzicht worden totalen van diergroepen per showgroep getoond.");
    if (!MEDEDELINGMETESC(app, Comes::everyTime, "Overzicht starten", "")) return;  // follows the menu choice
    if (!holdForPrint(app, cat, 5)) return;
    if (!toFirstEntry(app, cat) || cat.eof() || cat.bof()) return;
    std::string tempIndex;
    const Result<OrderName> order = INDEXTIJDELIJK(app, cat, 3, tempIndex);
    if (!order.ok() || !cat.setOrder(order.value()).ok()) {
        tellFault(app, order.status(), Situation::doing("De volgorde per showgroep kan niet worden gemaakt."));
        resetCatOrders(app);
        return;
    }
    if (!toFirstEntry(app, cat)) {
        resetCatOrders(app);
        return;
    }

    // The running count and its marks at the last end of an animal group and a show group.
    int counted = 0, atGroup = 0, atShowGroup = 0;
    BROWSETOSCREEN(app, [&](int page) {
        ListPage lines(app, {"Showgroep Diergroep" + Space(39) + "Aantal" + Space(8) + "Pag:" + pageNumber(page)});
        while (!cat.eof() && lines.row() < 18) {
            const std::string showGroup = cat.text("SUBSHOWCD");
            const std::string name = AllTrim(ZOEKVELDINDBF(app, kSubshowArea, 2, showGroup, kCodeOrder));
            lines.line(0, "Showgroep: " + AllTrim(showGroup) + " " + name);
            while (!cat.eof() && lines.row() < 19 && cat.text("SUBSHOWCD") == showGroup) {
                const std::string group = entryGroup(app);
                lines.line(15, GROEP(app, group, 3));
                while (!cat.eof() && cat.text("SUBSHOWCD") == showGroup && entryGroup(app) == group) {
                    ++counted;
                    if (!toNextEntry(app, cat)) return false;  // the list ends at the unreadable entry
                }
                lines.beside(56, ESTR(counted - atGroup, 8));
                atGroup = counted;
            }
            if (cat.eof() || cat.text("SUBSHOWCD") != showGroup) {
                lines.total(56, 8, "Totaal " + Lower(name), atGroup - atShowGroup);
                atShowGroup = atGroup;
            } else if (atGroup - atShowGroup != 0) {
                lines.total(56, 8, "Transport " + Lower(name), atGroup - atShowGroup);
            }
        }
        if (cat.eof() && lines.row() < 19) {
            lines.grandTotal(56, 8, counted);
            return false;
        }
        return true;
    });
    resetCatOrders(app);
}

}  // namespace zandor
