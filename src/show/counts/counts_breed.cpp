// "Aantallen per ras": the entries per breed and variety, with the first and last cage of
// each run and the breed's cage size, a total per animal group and a grand total.
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

void TTbda(App& app) {
    WorkArea& cat = beginList(app, kCatByBreed, {kRasArea, kVarieteitArea}, "Aantallen per ras",
                    "In dit overzicht wordt geen uitsplitsing per showgroep gemaakt.");
    if (!TTbdaGet(app) || !holdCountSelection(app)) {
        DBUNLOCKALL(app);
        return;
    }
    if (cat.eof() || cat.bof()) return;

    // Running count, and its marks at the last breed line and the last group total.
    int counted = 0, atBreed = 0, atGroup = 0;
    BROWSETOSCREEN(app, [&](int page) {
        ListPage lines(app, {PADRIGHT("Ras en variëteit"_cp, 42) + "Kooi  t/m  Kooi   Aantal Maat Pag:" + pageNumber(page)});
        while (!cat.eof() && lines.row() < 19) {
            const std::string group = entryGroup(app);
            lines.line(0, "Diergroep: " + groupNameLower(app, group));
            while (!cat.eof() && lines.row() < 19 && entryGroup(app) == group) {
                const std::string breed = cat.text("RASCD") + cat.text("SUBRASCD");
                const std::string name = PADRIGHT(RASNAAM(app), 41) + " ";
                const std::string size = app.db.area(kRasArea).text("KOOIMAAT");
                const std::string firstCage = cat.text("KOOI");
                std::string lastCage;
                while (!cat.eof() && cat.text("RASCD") + cat.text("SUBRASCD") == breed && entryGroup(app) == group) {
                    ++counted;
                    lastCage = cat.text("KOOI");
                    if (!toNextEntry(app, cat)) return false;  // the list ends at the unreadable entry
                }
                lines.line(0, name + JUSTLEFT(firstCage) + " -  " + JUSTLEFT(lastCage) + ESTR(counted - atBreed, 8) +
                                  " " + size);
                atBreed = counted;
            }
            const bool groupEnds = cat.eof() || entryGroup(app) != group;
            lines.total(58, 8, (groupEnds ? "Totaal " : "Transport ") + groupNameLower(app, group), atBreed - atGroup);
            if (groupEnds) atGroup = atBreed;
        }
        if (cat.eof() && lines.row() < 19) {
            lines.grandTotal(58, 8, counted);
            return false;
        }
        return true;
    });
}

}  // namespace zandor
