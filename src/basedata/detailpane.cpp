// The detail pane of the code browser and the print selection (OHbScreen2): the whole record
// under the cursor in the boxes of screen type 2, and the deleted mark at row 24.
#include "basedata/codetables.hpp"
#include "basedata/screens.hpp"
#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/stamps.hpp"

namespace zandor {

namespace {

// Builds the pane in two steps: linesOf turns the record under the cursor into pairs of screen row
// and text, and OHbScreen2 writes these at column 45 when the browser shows screen type 2. Judges
// also get eighteen group entries, which OHbScreen2 writes directly into rows the list leaves
// free. The record is only read, and the table number of the work area decides the layout. The
// colour reset, the deleted mark and the clearing of lBeeldHerschrijven run for the other screen
// types too.
std::string stampText(const WorkArea& a) {
    const std::string check = a.text("CHECK");
    return isEmptyStamp(check) ? std::string() : AllTrim(STAMPTEKST(check));
}

// Only the exact value of Session::ja counts as selected; an empty AFDRUK reads as "Niet".
std::string printMark(const WorkArea& a) {
    return std::string(a.text("AFDRUK") == Session::ja ? "Wel" : "Niet") + " geselecteerd";
}

std::string placeLine(const WorkArea& a) {
    return a.text("POSTCD") + " " + a.text("PLAATS") + JUSTRIGHT(a.text("LAND"));
}

// The row is absolute on the screen. A row that a table's list does not name is left untouched.
struct DetailLine {
    int row;
    std::string text;
};

std::vector<DetailLine> linesOf(App& app, int table, const WorkArea& a) {
    // The first two characters of a code are its animal group, so GROEP gets only those. Memo
    // lines wrap at 33, within the 34 positions that OHbScreen2 writes.
    auto group = [&](const char* field) { return GROEP(app, Left(a.text(field), 2), 3); };
    auto memo = [](const std::string& text, int line) { return MemoLine(text, 33, line); };
    switch (table) {
        case kRasArea: {
            const std::string code = a.text("GROEPCD");
            // Row 11 is listed even without a group code, as empty text, because the padding must
            // wipe the name shown for the previous record. The lookup runs only for a filled code.
            return {{3, group("RASCD")}, {5, a.text("RAS")}, {6, a.text("RAS2")}, {8, a.text("KOOIMAAT")},
                    {10, code},
                    {11, Empty(code) ? "" : relatedFieldText(app, kGroepArea, kCodeOrder, "GROEPCD", code, "NAAM")},
                    {13, stampText(a)}};
        }
        case kKleurArea:
            return {{3, group("KLEURCD")}, {5, a.text("KLEUR")}, {6, a.text("KLEUR2")}, {8, stampText(a)}};
        case kKlasArea:
            return {{3, group("KLASCD")}, {5, a.text("KLAS")}, {6, a.text("KLASKORT")}, {7, a.text("KLAS2")},
                    {8, a.text("KLASKORT2")}, {9, "Volgorde binnen diergroep: " + a.text("AANTAL")},
                    {11, a.text("EXTRA")}, {13, stampText(a)}};
        case kKeurmArea:
            // The stamp stands at row 20 because OHbScreen2 fills rows 10 to 18 with the group
            // entries.
            return {{3, a.text("NAAM")}, {4, a.text("ADRES")}, {5, placeLine(a)}, {6, a.text("TELEFOON")},
                    {7, memo(a.text("NOTE"), 1)}, {8, memo(a.text("NOTE"), 2)}, {20, stampText(a)}};
        case kSpcArea:
            return {{3, a.text("NAAM")}, {4, a.text("ADRES")}, {5, placeLine(a)}, {6, a.text("TELEFOON")},
                    {7, a.text("MOBIEL")}, {8, a.text("EMAIL")}, {10, a.text("SECRET")}, {12, stampText(a)}};
        case kLandArea:
            return {{3, a.text("LANDCD")}, {4, a.text("LAND")}, {6, TAALTEKST(app)}, {8, stampText(a)}};
        case kMeewArea:
            return {{3, a.text("NAAM")}, {4, a.text("ADRES")}, {5, placeLine(a)}, {6, a.text("TELEFOON")},
                    {7, a.text("MOBIEL")}, {9, memo(a.text("EMAIL"), 1)}, {10, memo(a.text("EMAIL"), 2)},
                    {12, memo(a.text("NOTE"), 1)}, {13, memo(a.text("NOTE"), 2)}, {15, printMark(a)},
                    {17, stampText(a)}};
        case kGroepArea: {
            std::vector<DetailLine> lines = {{3, a.text("NAAM")}, {5, a.text("GROEP")}};
            for (int p = 1; p <= 7; ++p) {
                const std::string n = std::to_string(p);
                // Position 1 lands on row 7 and position 7 on row 13. Spaces are removed, so
                // points " 5" for position 1 read "1 (5) " and then the name.
                lines.push_back({6 + p, n + " (" + CHARREM(" ", a.text("PTPOS" + n)) + ") " +
                                            CHARREM(" ", a.text("NMPOS" + n))});
            }
            lines.push_back({15, printMark(a)});
            lines.push_back({17, stampText(a)});
            return lines;
        }
        case kSubshowArea:
            return {{3, PADRIGHT(a.text("NAAM"), 30)}, {4, PADRIGHT(a.text("AFKORTING"), 30)}, {6, stampText(a)}};
        case kVarieteitArea:
            return {{3, group("SUBRASCD")}, {5, a.text("NAAM")}, {6, a.text("NAAM2")}, {8, stampText(a)}};
        default:
            return {};
    }
}

}  // namespace

void OHbScreen2(App& app, Browser& browser) {
    Screen& screen = app.con.screen();
    const WorkArea& area = browser.area();
    const int table = area.number();
    if (browser.nBrowseScrType == 2) {
        KLEUR(app, 4);
        // Padding to 34 covers columns 45 to 78, so a short text erases a longer one of the record
        // before.
        for (const DetailLine& line : linesOf(app, table, area)) screen.say(line.row, 45, PADRIGHT(line.text, 34));
        if (table == kKeurmArea) {
            const auto& shortNames = app.show.aDiergroepAfkorting;
            for (int g = 1; g <= 18; ++g) {
                const std::string text = (g <= 9 ? std::to_string(g) : StrZero(g, 2)) + " " +
                                         shortNames[static_cast<std::size_t>(g - 1)] + " : " +
                                         area.text("BEVOEGD" + std::to_string(g));
                // Groups 1 to 9 go to rows 10 to 18 at column 45, groups 10 to 18 to the same rows
                // at column 55: group 1 and group 10 share row 10.
                if (g <= 9) screen.say(9 + g, 45, text);
                else screen.say(g, 55, text);
            }
        }
    }
    KLEUR(app, 1);
    // At end of file there is no record to ask, so eof is tested first and the mark goes off.
    deletedMark(app, !area.eof() && area.deleted());
    browser.lBeeldHerschrijven = false;
}

}  // namespace zandor
