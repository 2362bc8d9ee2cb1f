// The column layouts of the exhibitor and selection browses.
#include "members/layouts.hpp"

#include <vector>

#include "members/exhibitorrecord.hpp"
#include "members/screens.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"

namespace zandor {

namespace {

// One byte, so it counts as one position where rows are padded to a fixed width.
const std::string kFlagBar = "\xB3";  // the vertical line between flag and code

bool yes(const WorkArea& a, const char* field) { return a.text(field) == Session::ja; }
// JUSTLEFT moves the leading blanks to the end and keeps the length: "   12" becomes "12   ". The
// columns after the code depend on that width.
std::string exhibitorCode(const WorkArea& a) { return JUSTLEFT(a.text("INZCD")); }
std::string dateText(const Date& d) { return DTOC(d); }
// Zero and blank both show as a dash, so that a row without vouchers is easy to tell from one with
// them.
std::string catbonMark(const WorkArea& a) { return Val(a.text("CATBON")) > 0 ? a.text("CATBON") : "-"; }
// Reads the record on which the carriers' area stands at that moment. Nothing is sought here by
// the carrier code of `a`, so that area has to follow the exhibitor for the name to be his.
std::string carrierName(const WorkArea& a) { return a.database().area(kMeewArea).text("NAAM"); }

// The breeder-number kind's name as headings show it: no blanks around it, no full stops.
std::string kindName(int kind) { return CHARREM(". ", FKNRNAAM(kind)); }

// Keeps a row and its heading together until they go into the browser's two separate lists.
struct Layout {
    Column row;
    std::string heading;
};

}  // namespace

// Both results are two characters wide, which keeps the following columns in place. Anything but
// Session::ja, blank included, gives the dash.
std::string jaMark(const std::string& value) { return value == Session::ja ? "Ja" : "- "; }

// Modes 1 and 2 give the marks of the show year and the five years before it, followed by the
// vouchers; mode 3 gives the direct debit mandate with the bank number. Any other mode gives an
// empty text.
std::string VPbVeld(const WorkArea& a, int mode) {
    std::string out;
    switch (mode) {
        case 1:
        case 2:
            // A mark of two characters plus its gap makes 6 positions in mode 1 and 5 in mode 2.
            // The year headings use the same steps, Str(..., 6) and Str(..., 5), so a changed gap
            // needs a changed heading.
            for (int y = 0; y <= 5; ++y) out += jaMark(a.text("JAAR" + std::to_string(y))) + (mode == 1 ? "    " : "   ");
            out += catbonMark(a);
            // Mode 2 ends with the vouchers; the selection browse, which uses it, adds the VP mark
            // itself.
            if (mode == 1) out += "    " + jaMark(a.text("SELECTVP")) + "   " + jaMark(a.text("AVG_TT"));
            return out;
        case 3: {
            const std::string kind = a.text("INCMACHT") == "D" ? "Door" : a.text("INCMACHT") == "E" ? "Eenm" : "-";
            const Date signedOn = a.date("INCDATUM");
            // An empty date is replaced by eight blanks, so that the bank number stays in its
            // column.
            return PADRIGHT(kind, 4) + " " + (signedOn.empty() ? Space(8) : dateText(signedOn)) + " " +
                   Transform(a.text("BGNR"), "@R XXXX XXXX XXXX XXXX XX") + " " + a.text("BIC");
        }
        default:
            return {};
    }
}

// Sums up in two marks what other layouts show in detail: whether any of the four club fields is
// filled, and whether there were entries in any of the six years.
std::string VPcaaVeldSpcHist(const WorkArea& a) {
    const std::string clubs = a.text("SPC1") + a.text("SPC2") + a.text("SPC3") + a.text("SPC4");
    std::string years;
    // The six flags are put together and searched once: "NNJNNN" has the letter at position 3,
    // which is above 0 and gives "Ja".
    for (int y = 0; y <= 5; ++y) years += a.text("JAAR" + std::to_string(y));
    return std::string(Empty(clubs) ? "- " : "Ja") + Space(8) + (At(Session::ja, years) > 0 ? "Ja" : "- ") + Space(18) +
           jaMark(a.text("SELECTVP")) + Space(3) + dateText(CODETODATUM(a.text("CHECKIN")));
}

// Mode 1 gives the total and the two federations' shares, any other mode the 18 separate groups.
// The total is the stored AANTAL and not a sum made here, so animals in a group of neither
// federation count in the total only.
std::string VPcaaVeldAantallen(const App& app, const WorkArea& a, int mode) {
    std::string groups;
    double federation[2] = {0, 0};
    for (int g = 1; g <= 18; ++g) {
        const double n = a.number("INVOER" + std::to_string(g));
        // Each group takes three positions and a zero stays blank: 12 gives " 12". The blanks keep
        // the later groups under their headings.
        groups += n == 0 ? Space(3) : Str(n, 3);
        // Groups count from 1 in the field names but from 0 in the array, so INVOER1 goes with
        // element 0.
        const std::string& bond = app.show.aDiergroepBond[static_cast<std::size_t>(g - 1)];
        if (bond == "1") federation[0] += n;
        if (bond == "2") federation[1] += n;
    }
    auto four = [](double n) { return n == 0 ? Space(4) : Str(n, 4); };
    if (mode == 1) return four(a.number("AANTAL")) + kFlagBar + four(federation[0]) + kFlagBar + four(federation[1]);
    return kFlagBar + groups;
}

// Adds the amounts `first` to `last`: 1 to 1 is the contribution, 2 to 2 the other amount, 1 to 2
// both, so 25.00 and 5.00 give 30.00. Every index but 1 reads CONTRIB2, so the range must stay
// within 1 and 2. With `first` above `last` the sum stays at its starting value.
std::string VPcaaVeldBedrag(const WorkArea& a, int first, int last) {
    Money sum;
    for (int i = first; i <= last; ++i) sum = sum + a.money(i == 1 ? "CONTRIB1" : "CONTRIB2");
    return sum.str(9, 2);
}

// --- the exhibitor browse ----------------------------------------------------------------------

Column exhibitorListColumn() {
    return [](const WorkArea& a) { return PADRIGHT(exhibitorCode(a) + " " + a.text("NAAM"), 39); };
}

// Headings are made once, during this call, while the rows are made when the browser asks for
// them. Some rows hold `app` by reference, so it must outlive the browser.
void exhibitorLayouts(const App& app, Browser& browser) {
    const int year = showYear(app);
    // Fixed at 29 positions: 5 for the code, a blank and 23 for the name. After one more blank the
    // next column starts at 30, which is why many headings put Space(20) after the ten characters
    // of `head`.
    auto common = [](const WorkArea& a) { return exhibitorCode(a) + " " + PADRIGHT(a.text("NAAM"), 23); };
    std::string years;
    // Six positions a year, the step of VPbVeld in mode 1.
    for (int back = 1; back <= 5; ++back) years += Str(year - back, 6);
    std::string kinds;
    // Takes at most five letters of the name and moves the padding to the front, so that a short
    // name stands right-aligned above its numbers.
    for (int kind = 1; kind <= 2; ++kind) kinds += JUSTRIGHT(PADRIGHT(Left(CHARREM(".", FKNRNAAM(kind)), 5), 5)) + " ";
    std::string groups;
    for (const std::string& shortName : app.show.aDiergroepAfkorting) groups += shortName + " ";
    const std::string head = "Code  Naam";

    const std::vector<Layout> layouts = {
        {[](const WorkArea& a) {
             // The address starts at 5 + 1 + 20 + 1 = 27, the same place as in the heading, 10 +
             // 17. A name cut at another length needs another Space there.
             return exhibitorCode(a) + " " + Left(a.text("NAAM"), 20) + " " + PADRIGHT(a.text("ADRES"), 20) + " " + a.text("POSTCD") +
                    " " + PADRIGHT(a.text("PLAATS"), 23);
         },
         head + Space(17) + PADRIGHT("Adres", 21) + "Postcode en plaats"},
        {[common](const WorkArea& a) {
             return common(a) + " " + PADRIGHT(a.text("PLAATS"), 23) + " " + a.text("TELEFOON") + " " + a.text("MOBIEL");
         },
         head + Space(20) + PADRIGHT("Plaats", 24) + "Telefoon      Mobiel"},
        {[](const WorkArea& a) { return exhibitorCode(a) + " " + PADRIGHT(a.text("NAAM"), 30) + "  " + a.text("EMAIL"); },
         head + Space(28) + "E-mail"},
        {[common, &app](const WorkArea& a) {
             const Date born = a.date("DATUMGEB");
             const double entries = a.number("AANTAL");
             return common(a) + " " + FOKKERSKAART(app, 1, 10) + FOKKERSKAART(app, 2, 10) + jaMark(a.text("JEUGD")) +
                    Space(4) + (born.empty() ? Space(8) : dateText(born)) + " " + (entries == 0 ? "" : Str(entries, 5));
         },
         head + Space(20) + PADRIGHT(kindName(1), 10) + PADRIGHT(kindName(2), 10) + "Jeugd Geboren Dieren"},
        {[common](const WorkArea& a) { return common(a) + Space(3) + VPbVeld(a, 1); },
         head + Space(7) + "Ingezonden in " + app.show.mm_cShowJaar + years + Space(2) + "BON   VP AVG"},
        {[common](const WorkArea& a) { return common(a) + Space(6) + VPcaaVeldSpcHist(a); },
         head + Space(12) + "Lid van een vereniging Inzender " + Str(year - 5, 4) + "-" + app.show.mm_cShowJaar +
             "  VP   Ingebracht"},
        {[common](const WorkArea& a) {
             return common(a) + Space(2) + catbonMark(a) + Space(12) +
                    (Val(a.text("DOORLOOP")) < 1 ? std::string(" -") : a.text("DOORLOOP")) + Space(13) +
                    (yes(a, "PRININZ") ? "Ja" : " -") + Space(17) + (yes(a, "MAILJN") ? "Ja" : " -");
         },
         head + Space(10) + "Catalogusbon Doorloopkaart Prin. inzender Mailen afhaalkaart"},
        {[common](const WorkArea& a) {
             // A blank mandate is shown as the letter for no, the others by their own letter.
             return common(a) + " " + (Empty(a.text("INCMACHT")) ? Session::nee : a.text("INCMACHT")) + " " +
                    dateText(a.date("INCDATUM")) + a.money("CONTRIB1").str(8, 2) + a.money("CONTRIB2").str(8, 2) +
                    Space(3) + dateText(a.date("DATUMLID")) + " " + dateText(a.date("DATUMGEB")) + " " +
                    (yes(a, "JEUGD") ? "Ja" : "Nee");
         },
         head + Space(20) + "Incasso  Contributie  Div. Lid sinds Geboren Jeugd"},
        {[common](const WorkArea& a) { return common(a) + " " + VPbVeld(a, 3); },
         head + Space(14) + "Machtiging Datum    Banknummer" + Space(13) + "BIC"},
        {[&app](const WorkArea& a) { return exhibitorCode(a) + " " + Left(a.text("NAAM"), 22) + VPcaaVeldAantallen(app, a, 1); },
         head + Space(6) + "Ingevoerd Totaal" + kinds},
        {[&app](const WorkArea& a) { return exhibitorCode(a) + " " + Left(a.text("NAAM"), 22) + VPcaaVeldAantallen(app, a, 2); },
         head + Space(9) + "Ingevoerd: " + groups},
        {[common](const WorkArea& a) {
             return common(a) + " " + PADRIGHT(a.text("PLAATS"), 23) + " " + PADRIGHT(carrierName(a), 23);
         },
         head + Space(20) + PADRIGHT("Plaats", 24) + "Vervoerder"},
        {[common](const WorkArea& a) { return common(a) + " " + a.text("AANTEK"); }, head + Space(20) + "Notitie"},
    };
    // Both lists grow together, so a row and its heading share an index. Nothing is cleared first:
    // a second call on the same browser would add all layouts again.
    for (const Layout& l : layouts) {
        browser.aVeld.push_back(l.row);
        browser.aVeldNaam.push_back(l.heading);
    }
}

// --- the selection browse ----------------------------------------------------------------------

namespace {

// The flag of a kind as the rows show it ("Ja" or "- ", a number for vouchers and pass cards).
std::string flagMark(const WorkArea& a, SelectionKind kind) {
    // Each mark has to fill two positions, because the bar and the code follow directly. The
    // voucher count is a single digit and therefore gets a blank behind it.
    switch (kind) {
        case SelectionKind::vraagprogramma: return jaMark(a.text("SELECTVP"));
        case SelectionKind::afdruk: return jaMark(a.text("AFDRUK"));
        case SelectionKind::verwyder: return jaMark(a.text("VERWYDER"));
        case SelectionKind::jeugd: return jaMark(a.text("JEUGD"));
        case SelectionKind::catbon: return catbonMark(a) + " ";
        case SelectionKind::doorloop: return Val(a.text("DOORLOOP")) < 1 ? std::string("- ") : a.text("DOORLOOP");
        case SelectionKind::prininz: return jaMark(a.text("PRININZ"));
        case SelectionKind::mailjn: return jaMark(a.text("MAILJN"));
    }
    return {};
}

// The texts are padded to 15 characters, apart from "Verwijderen Naam" with 16; selectionLayouts
// makes up for that one character.
std::string kindHeading(SelectionKind kind) {
    switch (kind) {
        case SelectionKind::vraagprogramma: return "Toezenden Naam ";
        case SelectionKind::afdruk: return "Selectie Naam  ";
        case SelectionKind::verwyder: return "Verwijderen Naam";
        case SelectionKind::jeugd: return "Jeugd Naam     ";
        case SelectionKind::catbon: return "Catalogus  Naam";
        case SelectionKind::doorloop: return "Doorl.krt  Naam";
        case SelectionKind::prininz: return "Princ.inz. Naam";
        case SelectionKind::mailjn: return "Mailen afh Naam";
    }
    return "Code/naam ";
}

}  // namespace

// Mark, bar, blanks and code take 11 of the 39 positions, which leaves 28 for the name.
Column selectionListColumn(SelectionKind kind) {
    return [kind](const WorkArea& a) {
        return PADRIGHT(flagMark(a, kind) + kFlagBar + "  " + exhibitorCode(a) + " " + a.text("NAAM"), 39);
    };
}

// Each row is a common start (mark, bar, code) followed by a suffix, and each heading is built
// likewise from the kind's heading, blanks and the suffix's own text. The suffix rows therefore
// leave out the code.
void selectionLayouts(const App& app, Browser& browser, SelectionKind kind) {
    const int year = showYear(app);
    // When the mark in front is already the VP flag, the second layout drops its VP column, in the
    // row as well as in the heading.
    const bool schedule = kind == SelectionKind::vraagprogramma;
    // Takes one blank from the gap for the kind whose heading is one longer. The smallest gap
    // below is 1, so the result does not drop under 0.
    const int shorter = kind == SelectionKind::verwyder ? 1 : 0;
    std::string years;
    // Five positions a year here, the step of VPbVeld in mode 2.
    for (int back = 1; back <= 5; ++back) years += Str(year - back, 5);
    std::string kinds;
    for (int k = 1; k <= 2; ++k) kinds += JUSTRIGHT(PADRIGHT(Left(CHARREM(".", FKNRNAAM(k)), 5), 5)) + " ";
    // The dash stands right in its two positions, unlike the one from jaMark, which stands left.
    const auto jn = [](const WorkArea& a, const char* f) { return yes(a, f) ? "Ja" : " -"; };
    const auto mandateKind = [](const WorkArea& a) {
        return a.text("INCMACHT") == "D" ? " D" : a.text("INCMACHT") == "E" ? " E" : " -";
    };

    // `spaces` is the gap between a kind heading of 15 characters and this heading. For the first
    // suffix 15 + 13 = 28, and in the row the address starts there too: 9 for the common start, 18
    // for the name and a blank.
    struct Suffix {
        Column row;
        int spaces;
        std::string heading;
    };
    const std::vector<Suffix> suffixes = {
        {[](const WorkArea& a) {
             return Left(a.text("NAAM"), 18) + " " + PADRIGHT(a.text("ADRES"), 20) + " " + a.text("POSTCD") + " " +
                    PADRIGHT(a.text("PLAATS"), 23);
         },
         13, "Adres" + Space(16) + "Postcode en plaats"},
        {[schedule](const WorkArea& a) {
             // VPbVeld starts at position 30, after the common start of 9, the 20 of the name and
             // a blank. The show year stands there in the heading as well: 15 + 1 + 14 for
             // "Ingezonden in ".
             return Left(a.text("NAAM"), 20) + " " + VPbVeld(a, 2) + Space(2) + (schedule ? "" : jaMark(a.text("SELECTVP"))) +
                    Space(2) + (yes(a, "JEUGD") ? "Ja  " : "-   ") + dateText(CODETODATUM(a.text("CHECKIN")));
         },
         1, "Ingezonden in " + app.show.mm_cShowJaar + years + " Bon " + (schedule ? "" : "VP ") + "Jeugd Inbreng"},
        {[&app](const WorkArea& a) {
             const double entries = a.number("AANTAL");
             return Left(a.text("NAAM"), 23) + " " + FOKKERSKAART(app, 1, 10) + FOKKERSKAART(app, 2, 10) +
                    jaMark(a.text("JEUGD")) + (entries == 0 ? "" : Str(entries, 10));
         },
         18, PADRIGHT(kindName(1), 10) + PADRIGHT(kindName(2), 10) + "Jeugd Dieren"},
        {[](const WorkArea& a) { return PADRIGHT(a.text("NAAM"), 23) + "   " + VPcaaVeldSpcHist(a); },
         7, "Lid van een vereniging Inzender " + Str(year - 5, 4) + "-" + app.show.mm_cShowJaar + "  VP   Ingebracht"},
        {[](const WorkArea& a) { return PADRIGHT(a.text("NAAM"), 23) + " " + a.text("TELEFOON") + " " + a.text("MOBIEL"); },
         18, "Telefoon      Mobiel"},
        {[](const WorkArea& a) { return a.text("NAAM") + " " + a.text("EMAIL"); }, 25, "E-mail"},
        {[](const WorkArea& a) { return PADRIGHT(a.text("NAAM"), 23) + " " + a.text("AANTEK"); }, 18, "Notitie"},
        {[jn](const WorkArea& a) {
             return PADRIGHT(a.text("NAAM"), 23) + "  " + catbonMark(a) + Space(14) +
                    (Val(a.text("DOORLOOP")) < 1 ? std::string(" -") : a.text("DOORLOOP")) + Space(14) + jn(a, "PRININZ") +
                    Space(10) + jn(a, "MAILJN");
         },
         9, "Catalogusbon  DoorLoopkaart Princ. inzender  Afhaalkaart mailen"},
        {[](const WorkArea& a) {
             return Left(a.text("NAAM"), 20) + " " + (Empty(a.text("INCMACHT")) ? Session::nee : a.text("INCMACHT")) + " " +
                    dateText(a.date("INCDATUM")) + a.money("CONTRIB1").str(8, 2) + a.money("CONTRIB2").str(8, 2) + "   " +
                    dateText(a.date("DATUMLID")) + " " + dateText(a.date("DATUMGEB")) + " " + (yes(a, "JEUGD") ? "Ja" : "Nee");
         },
         15, "Incasso  Contributie   Div. Lid sinds Geboren Jeugd"},
        {[mandateKind](const WorkArea& a) {
             // The total comes first, then its two parts, in the order of the heading.
             return PADRIGHT(a.text("NAAM"), 30) + " " + mandateKind(a) + VPcaaVeldBedrag(a, 1, 2) + VPcaaVeldBedrag(a, 1, 1) +
                    VPcaaVeldBedrag(a, 2, 2);
         },
         22, "Incasso   Totaal Contributie Diversen"},
        {[mandateKind](const WorkArea& a) {
             return PADRIGHT(a.text("NAAM"), 23) + " " + mandateKind(a) + Space(3) +
                    Transform(a.text("BGNR"), "@R 9999 9999 9999 9999 99") + "  " + JUSTLEFT(a.text("BIC"));
         },
         13, "Incasso   Bank" + Space(20) + "BIC"},
        {[&app](const WorkArea& a) { return PADRIGHT(a.text("NAAM"), 30) + VPcaaVeldAantallen(app, a, 1); },
         12, "Ingevoerd Totaal" + kinds + " "},
        {[](const WorkArea& a) {
             return PADRIGHT(a.text("NAAM"), 23) + " " + PADRIGHT(a.text("PLAATS"), 23) + " " + PADRIGHT(carrierName(a), 23);
         },
         18, PADRIGHT("Plaats", 24) + "Vervoerder"},
    };
    const std::string heading = kindHeading(kind);
    for (const Suffix& s : suffixes) {
        // The row function is copied into the new one, because `suffixes` is gone when this call
        // returns while the browser still uses its rows.
        const Column row = s.row;
        browser.aVeld.push_back([kind, row](const WorkArea& a) {
            // The code is right-aligned here, against left-aligned in the exhibitor browse, and
            // each row is brought to 80 positions.
            return PADRIGHT(flagMark(a, kind) + kFlagBar + JUSTRIGHT(a.text("INZCD")) + " " + row(a), 80);
        });
        browser.aVeldNaam.push_back(heading + Space(s.spaces - shorter) + s.heading);
    }
}

// Val gives 0 for a text without a number, so the years before it would then count back from 0.
int showYear(const App& app) { return static_cast<int>(Val(app.show.mm_cShowJaar)); }

}  // namespace zandor
