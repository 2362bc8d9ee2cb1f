// The exhibitor's layout of the record edit window.
#include "members/members.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/screenkit/editwindow.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor::editwindow {

namespace {

// Builds the form through the Builder, where a field call gives a label with its input and an
// input call gives the input alone. Together they make 24 inputs: 16 down to row 15, three through
// `second` and five below. elementCount and lastInput state that number, so an input added or
// removed changes both.
void exhibitorLayout(App& app, Layout& l) {
    Builder b = framed(app, l, {kInzArea, 0, 4, 24, 74, "Wijzigen-inzendersgegevens", 25});
    l.titleOnFrame = true;
    l.codeForm = CodeForm::exhibitor;
    l.codeWidth = 5;
    l.elementCount = 24;
    l.lastInput = 24;
    l.hasMail = true;
    l.century = true;
    // Puts another label and a one-character input on a row that a field already uses. `row` and
    // `pos` must name the same row: 13 goes with "1357", row 13 and column 57.
    const auto second = [&](int row, std::string text, const std::string& pos, Check check) {
        b.label(row, 30, std::move(text));
        b.input(pos, "!", std::move(check));
    };
    b.field(0, "Code van de inzender", "0027", "@K 99999");
    b.field(2, "Naam, voorletters etc", "0227", "@K !" + X(29));
    b.field(3, "Adres", "0327", "@K !" + X(29));
    b.field(4, "Postcode en plaats", "0427", "@K! XXXXXXXX");
    // The place shares row 4 with the postcode, whose input starts at column 27 and is 8 wide; it
    // ends at 34, so the place starts at 35.
    b.input("0435", "@K !" + X(29));
    b.field(5, "Land", "0527", "@K! XXX", b.country());
    b.field(6, "Fokkersnummer " + AllTrim(FKNRNAAM(1)), "0627", "@K! " + X(9), b.breederNumber(1));
    b.field(7, "Fokkersnummer " + AllTrim(FKNRNAAM(2)), "0727", "@K! " + X(9), b.breederNumber(2));
    b.field(8, "Telefoon", "0827", "@K " + X(13));
    b.field(9, "Mobiel", "0927", "@K " + X(13));
    b.field(10, "Geboortedatum", "1027", "@D", b.beforeToday());
    b.field(11, "Jeugdlid (j/n)", "1127", "!", oneOf("JN"));
    b.field(12, "E-mail", "1227", X(40), b.mail());
    b.field(13, "Vraagprogramma (j/n)", "1327", "!", oneOf("JN"));
    b.field(14, "Catalogusbon (aantal 0-9)", "1427", "9", notEmpty());
    b.field(15, "Doorloopkaart (aantal)", "1527", "@K 99");
    second(13, "Principiële inzender (j/n)"_cp, "1357", oneOf("JN"));
    second(14, "Mailen afhaalkaart (j/n)", "1457", oneOf("JN"));
    second(15, "Toestemming AVG TT", "1557", oneOf("JN"));
    b.field(16, "Vervoerder", "1627", "@K 9999", b.tableCode(true, kMeewArea, 4, false, 16, 33));
    // S40 shows 40 columns and scrolls, because the note can be 150 characters long.
    b.field(17, "Notitie", "1727", "@KS40 !" + X(149));
    b.field(18, "Banknummer (SEPA)", "1827", "@K!R XXXX XXXX XXXX XXXX XXXX XX", b.bankAccount());
    b.field(19, "BIC", "1927", "@K! " + X(11));
    b.field(20, "Mandaat", "2027", "@KS30 !" + X(34));
}

}  // namespace

std::optional<Layout> exhibitorWindow(App& app, int area) {
    Layout l;
    switch (area) {
        case kInzArea: exhibitorLayout(app, l); l.expectedFields = 36; break;
        default: return std::nullopt;
    }
    return l;
}

}  // namespace zandor::editwindow

namespace zandor {

// `code` must be in the stored form ("   12"), as it is compared with INZCD and sought unchanged.
// True means that the window was opened, not that something was saved.
bool editExhibitorInWindow(App& app, const std::string& code) {
    WorkArea& inz = app.db.area(kInzArea);
    // A record that is already current is not sought again; at end of file there is no record to
    // compare, so the seek follows.
    if (inz.eof() || inz.text("INZCD") != code) {
        // The exhibitor only where his record holds the code: an index entry naming another
        // exhibitor, or none the file holds, is told as the damage it is, and nothing opens.
        const Result<bool> found = inz.trySeekIn(kInzByCode, code);
        if (!found.ok()) {
            tellDamageMet(app, inz, found.status());
            return false;
        }
        if (!found.value()) {
            MEDEDELING(app, Comes::sometimes, "Inzender niet gevonden", "Attentie");  // nothing found
            return false;
        }
    }
    OHinVenster(app, inz, editwindow::exhibitorWindow, false);
    // Sets the code order also when no seek was needed above; the two failing returns do not come
    // here.
    inz.useOrder(kInzByCode);
    return true;
}

}  // namespace zandor
