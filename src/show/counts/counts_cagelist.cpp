// "Aantallen per ras/kooienlijst": per show group and animal group the runs of breeds that
// share a cage size, with the first and last entry of each run (cage and breed), the size
// and the count; totals per animal group and show group and a grand total.
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

void TTbdd(App& app) {
    WorkArea& cat = beginList(app, kCatByBreed, {kRasArea, kVarieteitArea}, "Aantallen per ras/kooienlyst");
    if (!TTbeGetMenuShowGroep(app) || !holdCountSelection(app)) {
        DBUNLOCKALL(app);
        return;
    }
    if (cat.eof() || cat.bof()) return;

    // The running count and its marks at the last end of a run, an animal group and a show group.
    int counted = 0, atRun = 0, atGroup = 0, atShowGroup = 0;
    std::string showGroup = "^";
    std::string showGroupName;
    const auto cageSize = [&app] { return app.db.area(kRasArea).text("KOOIMAAT"); };
    const auto inBlock = [&](const std::string& group) {
        return !cat.eof() && cat.text("SUBSHOWCD") == showGroup && entryGroup(app) == group;
    };
    BROWSETOSCREEN(app, [&](int page) {
        ListPage lines(app, {PADRIGHT("Van", 30) + PADRIGHT("T/m", 39) + "Pagina:" + pageNumber(page), PADRIGHT("Kooi  Ras", 30) + PADRIGHT("Kooi  Ras", 30) + "Kooimaat" + Space(6) + "Aantal"});
        std::string group = entryGroup(app);
        bool transport = true;  // no total written on this page yet
        // Room for the headings, one run line and the totals of its group and show group.
        while (!cat.eof() && lines.fits(7)) {
            if (showGroup == "^" || cat.text("SUBSHOWCD") != showGroup) {
                showGroup = cat.text("SUBSHOWCD");
                showGroupName = AllTrim(showGroup) + " " + AllTrim(ZOEKVELDINDBF(app, kSubshowArea, 2, showGroup, kCodeOrder));
                lines.line(0, "Showgroep: " + showGroupName);
            }
            lines.line(0, "Diergroep: " + groupNameLower(app, entryGroup(app)));
            group = entryGroup(app);
            while (inBlock(group) && lines.fits(5)) {
                const std::string size = cageSize();
                const std::string firstCage = cat.text("KOOI");
                const std::string firstBreed = PADRIGHT(RASNAAM(app), 23);
                std::string lastCage, lastBreed;
                while (inBlock(group) && cageSize() == size) {
                    ++counted;
                    lastCage = cat.text("KOOI");
                    lastBreed = PADRIGHT(RASNAAM(app), 23);
                    if (!toNextEntry(app, cat)) return false;  // the list ends at the unreadable entry
                }
                lines.line(0, JUSTLEFT(firstCage) + firstBreed + " " + JUSTLEFT(lastCage) + lastBreed + " " +
                                  PADRIGHT(Empty(size) ? "?" : size, 11) + ESTR(counted - atRun, 9));
                atRun = counted;
            }
            if (!inBlock(group)) {
                lines.total(70, 10, "Totaal " + groupNameLower(app, group), atRun - atGroup);
                atGroup = atRun;
                transport = false;
            }
            if (cat.eof() || cat.text("SUBSHOWCD") != showGroup) {
                lines.total(70, 10, "Totaal " + Lower(showGroupName), atGroup - atShowGroup);
                atShowGroup = atGroup;
                transport = false;
            }
            if (inBlock(group) && transport) {
                lines.total(70, 10, "Transport " + groupNameLower(app, group), atRun - atGroup);
                transport = false;
            }
        }
        if (cat.eof() && lines.fits(3)) {
            lines.grandTotal(70, 10, counted);
            return false;
        }
        return true;
    });
}

}  // namespace zandor
