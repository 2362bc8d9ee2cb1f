// "Aantallen per ras en kleur": per animal group, breed (with variety) and colour the number
// of entries, with a subtotal per breed of several colours, a total per animal group and a
// grand total.
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

void TTbdb(App& app) {
    WorkArea& cat = beginList(app, kCatByBreed, {kRasArea, kVarieteitArea, kKleurArea}, "Aantallen per ras/kleur",
                    "In dit overzicht wordt geen uitsplitsing per showgroep gemaakt.");
    if (!TTbdaGet(app) || !holdCountSelection(app)) {
        DBUNLOCKALL(app);
        return;
    }
    if (cat.eof() || cat.bof()) return;

    // The running count and its marks at the last end of a colour, a breed and a group.
    int counted = 0, atColour = 0, atBreed = 0, atGroup = 0;
    std::string breed;  // breed and variety of the breed line last written
    int colours = 0;    // colour lines written for it
    const auto breedOf = [&cat] { return cat.text("RASCD") + cat.text("SUBRASCD"); };
    constexpr int kRoom = 20;
    BROWSETOSCREEN(app, [&](int page) {
        ListPage lines(app, {PADRIGHT("Ras/kleur", 72) + "Pag:" + pageNumber(page)});
        std::string group = "~";
        while (!cat.eof() && lines.row() < kRoom) {
            if (entryGroup(app) != group) {
                group = entryGroup(app);
                lines.line(0, "Diergroep: " + AllTrim(groupNameLower(app, group)));
            }
            while (!cat.eof() && lines.row() < kRoom && entryGroup(app) == group) {
                if (breedOf() != breed) {
                    breed = breedOf();
                    lines.line(0, PADRIGHT(RASNAAM(app), 60));
                }
                while (!cat.eof() && entryGroup(app) == group && breedOf() == breed && lines.row() < kRoom) {
                    const std::string colour = cat.text("KLEURCD");
                    const std::string colourName = app.db.area(kKleurArea).text("KLEUR");
                    while (!cat.eof() && entryGroup(app) == group && breedOf() == breed && cat.text("KLEURCD") == colour) {
                        ++counted;
                        if (!toNextEntry(app, cat)) return false;  // the list ends at the unreadable entry
                    }
                    ++colours;
                    const bool breedGoesOn = !cat.eof() && breedOf() == breed;
                    if (breedGoesOn || colours > 1)
                        lines.line(2, PADRIGHT(colourName, 58) + ESTR(counted - atColour, 6));
                    else
                        lines.line(2, PADRIGHT(colourName, 65) + ESTR(counted - atColour, 6));
                    atColour = counted;
                }
                if (cat.eof() || breedOf() != breed) {
                    if (colours > 1) {
                        lines.line(60, std::string(6, '-'));
                        lines.beside(67, ESTR(atColour - atBreed, 6));
                    }
                    atBreed = atColour;
                    colours = 0;
                }
            }
            if (cat.eof() || entryGroup(app) != group) {
                if (lines.row() < kRoom) {
                    lines.total(67, 6, "Totaal " + groupNameLower(app, group), atBreed - atGroup);
                }
                atGroup = atBreed;
            }
        }
        // The closing lines need three rows; otherwise they stand on a further page.
        if (cat.eof() && lines.fits(3)) {
            lines.grandTotal(67, 6, atBreed);
            return false;
        }
        return true;
    });
}

}  // namespace zandor
