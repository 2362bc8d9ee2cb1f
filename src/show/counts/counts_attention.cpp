// The attention lists for setting up the cages: lapsed cage numbers, A-numbers, numbers given
// twice and entries without a number, in cage order; and the entries of pairs classes.
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

void warnWithoutCageNumbers(App& app) {
    if (app.show.mm_KooiNummerToegekend != Session::ja)
        MEDEDELING(app, Comes::sometimes, "LET OP! Eerst kooinummers toekennen.", "Let op!");  // a warning
}

std::string numberText(long n) { return PADRIGHT(std::to_string(n), 6); }

// The lines one entry gives in the cage list; `expected` and `previous` move on.
std::vector<std::string> cageLines(App& app, long& expected, std::string& previous) {
    const WorkArea& cat = app.db.area(kCatArea);
    const std::string kooi = cat.text("KOOI");
    const std::string breed = app.db.area(kRasArea).text("RAS");
    if (Empty(kooi)) return {PADRIGHT("Geen kooinummer toegekend!", 30) + breed};
    std::vector<std::string> lines;
    const long n = static_cast<long>(Val(Left(kooi, 5)));
    if (n > expected + 1)
        lines.push_back(PADRIGHT(numberText(expected) + "t/m " + numberText(n - 1), 30) + "Vervallen");
    else if (n > expected)
        lines.push_back(PADRIGHT(numberText(expected), 30) + "Vervallen");
    if (Right(kooi, 1) != " ") lines.push_back(PADRIGHT(JUSTLEFT(kooi), 30) + breed);
    if (kooi == previous) lines.push_back(PADRIGHT(JUSTLEFT(kooi), 30) + "Meer dan eenmaal toegekend");
    expected = n + 1;
    previous = kooi;
    return lines;
}

}  // namespace

void TTbde(App& app) {
    WorkArea& cat = beginList(app, kCatByCage, {kRasArea}, "Attentielijst kooinummers");
    warnWithoutCageNumbers(app);
    if (!TTbdaGet(app) || !holdCountSelection(app)) {
        DBUNLOCKALL(app);
        return;
    }
    cat.useOrder(kCatByCage);
    if (!toFirstEntry(app, cat) || cat.eof() || cat.bof()) return;

    // The number expected next and the cage before, carried over the pages, so that a gap
    // or a repeat across a page break is reported.
    long expected = std::max(1L, static_cast<long>(Val(Left(cat.text("KOOI"), 5))));
    std::string previous = "^";
    BROWSETOSCREEN(app, [&](int page) {
        ListPage lines(app, {PADRIGHT("Kooinummer(s)", 30) + "Omschrijving" + Space(27) + "Pagina:" + pageNumber(page)});
        // The group line and at least one entry's lines must fit.
        while (!cat.eof() && lines.fits(2)) {
            const std::string group = entryGroup(app);
            lines.line(0, "Diergroep: " + groupNameLower(app, group));
            while (!cat.eof() && entryGroup(app) == group) {
                long nextExpected = expected;
                std::string nextPrevious = previous;
                const std::vector<std::string> own = cageLines(app, nextExpected, nextPrevious);
                if (!lines.fits(static_cast<int>(own.size()))) return true;
                for (const std::string& l : own) lines.line(0, l);
                expected = nextExpected;
                previous = nextPrevious;
                if (!toNextEntry(app, cat)) return false;  // the list ends at the unreadable entry
            }
        }
        if (cat.eof() && lines.fits(1)) {
            lines.line(0, "Einde bestand");
            return false;
        }
        return true;
    });
}

void TTbdh(App& app) {
    WorkArea& cat = beginList(app, kCatByBreed, {}, "Attentielijst koppels");
    warnWithoutCageNumbers(app);
    if (!TTbdaGet(app) || !holdCountSelection(app)) {
        DBUNLOCKALL(app);
        return;
    }
    relateEntry(app, {kInzArea, kRasArea, kKleurArea, kKlasArea});
    // The entry read again, so that the tables just related follow it.
    if (const Status read = cat.goTo(cat.recNo()); !read.ok()) {
        reportReadFailure(app, read);
        return;
    }
    if (cat.eof() || cat.bof()) return;

    BROWSETOSCREEN(app, [&](int page) {
        ListPage lines(app, {PADRIGHT("Groep/ras", 27) + PADRIGHT("Kleur", 26) + "Inz.code / klas Pagina:" + pageNumber(page)});
        while (!cat.eof() && lines.fits(1)) {
            const std::string group = entryGroup(app);
            bool groupShown = false;
            while (!cat.eof() && entryGroup(app) == group && lines.fits(groupShown ? 1 : 2)) {
                const WorkArea& klas = app.db.area(kKlasArea);
                if (klas.text("EXTRA") == "K") {
                    if (!groupShown) lines.line(0, "Diergroep: " + groupNameLower(app, group));
                    groupShown = true;
                    lines.line(0, PADRIGHT(app.db.area(kRasArea).text("RAS"), 26) + " " +
                                      PADRIGHT(app.db.area(kKleurArea).text("KLEUR"), 25) + " " +
                                      PADRIGHT(JUSTLEFT(cat.text("INZCD")), 5) + Space(6) + klas.text("KLASKORT"));
                }
                if (!toNextEntry(app, cat)) return false;  // the list ends at the unreadable entry
            }
        }
        if (cat.eof() && lines.fits(1)) {
            lines.line(0, "Einde bestand");
            return false;
        }
        return true;
    });
}

}  // namespace zandor
