// The detail pane of screen type 2 (VPbScreen2) for the person under the cursor, shared by
// the exhibitor browse and the selection browse, and the deleted mark at row 24.
#include "members/exhibitorrecord.hpp"
#include "members/screens.hpp"
#include "platform/console/console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

// Fills the pane from the record the exhibitor area stands on, without moving that area. In a
// screen type other than 2 only the deleted mark is painted. Both ways end in colour 1 with
// lBeeldHerschrijven cleared.
void VPbScreen2(App& app, Browser& browser) {
    Screen& screen = app.con.screen();
    const WorkArea& a = app.db.area(kInzArea);
    if (browser.nBrowseScrType == 2) {
        KLEUR(app, 4);
        // Padding to 34 columns wipes what a longer text of the previous person left behind.
        auto line = [&](int row, const std::string& text) { screen.say(row, 45, PADRIGHT(text, 34)); };
        line(3, Trim(a.text("NAAM")) + (a.text("JEUGD") == Session::ja ? " (J)" : ""));
        line(4, a.text("ADRES"));
        line(5, a.text("POSTCD") + " " + a.text("PLAATS") + JUSTRIGHT(a.text("LAND")));
        line(6, a.text("TELEFOON") + "  " + a.text("MOBIEL"));
        line(8, FKNRNAAM(1) + " " + FKNRNAAM(2));
        line(9, FOKKERSKAART(app, 1, 10) + FOKKERSKAART(app, 2, 10));
        // For show year 2024 the heading reads "2024 2023 2022 2021 2020 2019  VP", 33 characters,
        // which just fits the 34 columns. JAAR0 to JAAR5 follow in the same sequence, show year
        // first.
        const int year = static_cast<int>(Val(app.show.mm_cShowJaar));
        std::string years = app.show.mm_cShowJaar;
        for (int back = 1; back <= 5; ++back) years += Str(year - back, 5);
        line(11, years + "  VP");
        std::string marks = " ";
        for (int y = 0; y <= 5; ++y) marks += jaMark(a.text("JAAR" + std::to_string(y))) + "   ";
        line(12, marks + jaMark(a.text("SELECTVP")));
        const double entries = a.number("AANTAL");
        const std::string catbon = a.text("CATBON");
        // 12 entries and a CATBON of 2 give "12 dieren / 2 catalogusbon(nen)"; no entries and a
        // blank CATBON, whose Val is 0, give "Geen dieren / Geen catalogusbon".
        line(13, (entries > 0 ? JUSTLEFT(Str(entries, 4)) : std::string("Geen")) + " dieren / " +
                     (Val(catbon) < 1 ? std::string("Geen catalogusbon") : catbon + " catalogusbon(nen)"));
        for (int club = 1; club <= 4; ++club) {
            const int row = 14 + club;
            const std::string code = a.text("SPC" + std::to_string(club));
            // Cleared before the code is tested, so that a person with fewer clubs does not keep
            // the names of the one before.
            screen.say(row, 45, Space(34));
            if (!Empty(code)) {
                screen.say(row, 45, JUSTLEFT(code));
                ZOEKINDBF(app, kSpcArea, 2, code, kCodeOrder, row, 49, 4, 30);
                // Set again so that the next club and row 20 do not depend on the colour the
                // look-up leaves.
                KLEUR(app, 4);
            }
        }
        const std::string check = a.text("CHECK");
        line(20, check == kNeverStamped || a.eof()
                     ? std::string()
                     : DTOC(CODETODATUM(check)) + " " + Left(CODETOTIJD(check), 5) + "/invoer " +
                           DTOC(CODETODATUM(a.text("CHECKIN"))));
    }
    KLEUR(app, 1);
    // Ten spaces are exactly as wide as the word, so moving to a live person wipes the mark.
    screen.say(24, 69, !a.eof() && a.deleted() ? "Verwijderd" : Space(10));
    browser.lBeeldHerschrijven = false;
}

}  // namespace zandor
