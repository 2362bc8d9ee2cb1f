// The column layouts of the entry browser.
#include "show/tables/entrybrowse_layouts.hpp"

#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// The pieces the lines are made of, read from the entry and its related records.
struct Piece {
    // Held by reference, as is the entry's work area: a Piece copies no data and reads the current
    // record at each call.
    App& app;
    const WorkArea& cat;

    // Reads the record on which the other area stands at that moment. Nothing here looks it up, so
    // the related areas must already have followed the entry.
    std::string related(int area, const char* field) const { return app.db.area(area).text(field); }
    std::string f(const char* field) const { return cat.text(field); }

    // JUSTLEFT moves leading blanks to the end and keeps the length, so the columns after it stay
    // in place.
    std::string kooi() const { return JUSTLEFT(f("KOOI")); }
    std::string inzcd() const { return JUSTLEFT(f("INZCD")); }
    std::string exhibitor() const { return related(kInzArea, "NAAM"); }
    std::string judge() const { return related(kKeurmArea, "NAAM"); }
    std::string kleur() const { return related(kKleurArea, "KLEUR"); }
    std::string klaskort() const { return related(kKlasArea, "KLASKORT"); }
    std::string ras() const { return related(kRasArea, "RAS"); }
    std::string showAbbreviation() const { return related(kSubshowArea, "AFKORTING"); }
    // The first two characters of the breed code name the animal group.
    std::string group4() const { return GROEP(app, Left(f("RASCD"), 2), 4); }
    std::string group3() const { return GROEP(app, Left(f("RASCD"), 2), 3); }
    // Breed, and "/" with the variety when the entry has one.
    std::string rasVar() const {
        // The entry's own SUBRASCD decides, not the variety area, so whatever record that area
        // stands on is not shown for an entry without a variety.
        return AllTrim(ras()) + (Empty(f("SUBRASCD")) ? "" : "/" + related(kVarieteitArea, "NAAM"));
    }
    // "96.5" and "ZG" give exactly the seven characters "96.5 ZG". Without points the text starts
    // with a blank, which JUSTLEFT moves behind the predicate.
    std::string points() const { return PADRIGHT(JUSTLEFT(AllTrim(f("PUNTEN")) + " " + f("PRED")), 7); }
    bool forSale() const { return f("KOOP") == Session::ja; }
    // Both forms are 8 wide, so the dash stands under the last digit of the prices.
    std::string price8() const { return forSale() ? ESTR(cat.number("PRYS"), 8, 2) : Space(7) + "-"; }
};

using PieceLine = std::string (*)(const Piece&);

// Turns a line function into a browser column of exactly 80 characters: shorter lines are filled,
// longer ones cut. A fresh Piece is made for each line. The app is captured by reference and must
// outlive the column.
Column column(App& app, PieceLine line) {
    return [&app, line](const WorkArea& cat) { return PADRIGHT(line(Piece{app, cat}), 80); };
}

// In code page 850 the ë is one byte, so lengths counted in bytes equal screen columns. These two
// constants must be defined above the headings built from them, because constants in one source
// file are initialised from top to bottom.
const std::string kRasVariety = "Ras/variëteit"_cp;
const std::string kGroupRasVariety = "Diergroep en ras/variëteit"_cp;

// Layouts that several orders share.
std::string byCageWithExhibitor(const Piece& p) {
    // The widths follow kHeadExhibitorCage: cage 6 + 1, breed 23 + 1 puts the colour at column 31,
    // and 22 + 1 more puts the class at 54. The name comes last and is cut at the line's end.
    return p.kooi() + " " + PADRIGHT(p.rasVar(), 23) + " " + PADRIGHT(p.kleur(), 22) + " " + p.klaskort() + " " +
           p.exhibitor();
}
std::string byCageWithJudge(const Piece& p) {
    return p.kooi() + " " + PADRIGHT(p.rasVar(), 23) + " " + PADRIGHT(p.kleur(), 22) + " " + p.klaskort() + " " +
           p.judge();
}
std::string codeNameCageGroup(const Piece& p) {
    return p.inzcd() + " " + PADRIGHT(p.exhibitor(), 23) + " " + p.kooi() + " " + p.group4() + " " +
           PADRIGHT(p.rasVar(), 38) + " " + p.f("MARKCOLL");
}
// No blank is written between colour and class: the class is set against the right of its field.
// cagePointsFour is the same line with VIERTAL at the end.
std::string cagePointsColl(const Piece& p) {
    return p.kooi() + " " + p.points() + " " + p.group4() + " " + PADRIGHT(p.rasVar(), 31) + " " +
           PADRIGHT(p.kleur(), 21) + JUSTRIGHT(p.klaskort()) + " " + p.f("MARKCOLL");
}
std::string cagePointsFour(const Piece& p) {
    return p.kooi() + " " + p.points() + " " + p.group4() + " " + PADRIGHT(p.rasVar(), 31) + " " +
           PADRIGHT(p.kleur(), 21) + JUSTRIGHT(p.klaskort()) + " " + p.f("VIERTAL");
}
// The price is joined to "Ja" in a field of 9, whose leading blanks make the gap.
std::string cageMarkSale(const Piece& p) {
    return p.kooi() + " " + p.group4() + " " + PADRIGHT(p.rasVar(), 31) + " " + p.klaskort() + "   " + p.f("MERK") +
           " " + (p.forSale() ? "Ja" + ESTR(p.cat.number("PRYS"), 9, 2) : "-");
}
// The breed code is shown in two parts, its first two characters as the group and its last four as
// the breed; of the other codes only the last characters appear. afterColour is the number of
// blanks before the class, 2 in byCage and 1 in byBreedOrJudge.
std::string groupCodesLine(const Piece& p, int afterColour) {
    return p.group4() + " " + PADRIGHT(p.rasVar(), 33) + " " + p.inzcd() + " " + JUSTLEFT(p.f("SUBSHOWCD")) + "   " +
           Left(p.f("RASCD"), 2) + "    " + JUSTLEFT(Right(p.f("RASCD"), 4)) + " " + JUSTLEFT(Right(p.f("SUBRASCD"), 2)) +
           "   " + JUSTLEFT(Right(p.f("KLEURCD"), 4)) + Space(afterColour) + Right(p.f("KLASCD"), 2) + " " + p.price8();
}

// The blanks in these headings are counted to match the line functions; a change of width in one
// needs the same change in the other. Here "Ras" at column 7 plus 3 + 21 gives 31 for "Kleur",
// where byCageWithExhibitor puts the colour.
const std::string kHeadExhibitorCage = "Kooi   Ras" + Space(21) + "Kleur" + Space(18) + "Klas    Inzender";
const std::string kHeadJudgeCage = "Kooi   Ras" + Space(21) + "Kleur" + Space(18) + "Klas    Keurmeester";
const std::string kHeadCodeInzender = "Code  Inzender" + Space(16) + "Kooi   " + PADRIGHT("Diergroep en ras", 39) + "Coll";
const std::string kHeadCagePoints = "Kooi   Pred.   " + kGroupRasVariety + Space(9) + "Kleur" + Space(16);
const std::string kHeadCageMark = "Kooi   " + kGroupRasVariety + Space(9) + "Klas      Merk" + Space(12) + "Te koop";
const std::string kHeadGroupCodes = kGroupRasVariety + Space(4) + "Codes: Inz.  Show Groep Ras  Var. Kleur Klas  Koop";
const std::string kHeadShowCage =
    PADRIGHT("Show", 6) + PADRIGHT("Kooi", 7) + PADRIGHT(kRasVariety, 38) + PADRIGHT("Kleur", 25) + "Klas";

// Each layout pairs a heading with its line. The lambdas capture nothing, which lets them convert
// to the plain function pointer that column takes.
std::vector<EntryLayout> byExhibitor(App& app) {
    const std::string cage = "Kooi   " + kRasVariety + Space(11) + "Kleur" + Space(19) + "Klas";
    const std::string pointsHead = "Kooi   Pred.   Groep en ras/variëteit"_cp + Space(12) + "Kleur" + Space(17);
    return {
        {"Naam inzender" + Space(8) + cage, column(app, [](const Piece& p) {
             // The name takes 20 + 1 columns, matching "Naam inzender" (13) plus 8 blanks in the
             // heading.
             return Left(p.exhibitor(), 20) + " " + p.kooi() + " " + PADRIGHT(p.rasVar(), 23) + " " +
                    PADRIGHT(p.kleur(), 21) + JUSTRIGHT(p.klaskort());
         })},
        {"Naam keurmeester" + Space(5) + cage, column(app, [](const Piece& p) {
             return Left(p.judge(), 20) + " " + p.kooi() + " " + PADRIGHT(p.rasVar(), 23) + " " +
                    PADRIGHT(p.kleur(), 21) + JUSTRIGHT(p.klaskort());
         })},
        {"Code  Naam" + Space(20) + "Kooi   " + PADRIGHT(kGroupRasVariety, 39) + "Coll", column(app, codeNameCageGroup)},
        {"Code  Naam" + Space(15) + "Kooi   Pred.   Diergroep en " + PADRIGHT("ras/variëteit"_cp, 24) + "Coll",
         column(app, [](const Piece& p) {
             // The name is cut to 18 here, against 23 in codeNameCageGroup, to make room for the
             // points.
             return p.inzcd() + " " + Left(p.exhibitor(), 18) + " " + p.kooi() + " " + p.points() + " " + p.group4() +
                    " " + PADRIGHT(p.rasVar(), 33) + "   " + p.f("MARKCOLL");
         })},
        {pointsHead + "Klas/Coll", column(app, [](const Piece& p) {
             // Breed 30 and colour 22, where cagePointsColl has 31 and 21: the colour starts one
             // column earlier, as it does in pointsHead.
             return p.kooi() + " " + p.points() + " " + p.group4() + " " + PADRIGHT(p.rasVar(), 30) + " " +
                    PADRIGHT(p.kleur(), 22) + JUSTRIGHT(p.klaskort()) + " " + p.f("MARKCOLL");
         })},
        {pointsHead + "Klas/4tal", column(app, [](const Piece& p) {
             return p.kooi() + " " + p.points() + " " + p.group4() + " " + PADRIGHT(p.rasVar(), 30) + " " +
                    PADRIGHT(p.kleur(), 22) + JUSTRIGHT(p.klaskort()) + " " + p.f("VIERTAL");
         })},
        {"Naam inzender" + Space(4) + "Kooi   " + kRasVariety + Space(12) + "Klas    Merk" + Space(12) + "Te koop",
         column(app, [](const Piece& p) {
             return Left(p.exhibitor(), 16) + " " + p.kooi() + " " + PADRIGHT(p.ras(), 24) + " " + p.klaskort() + " " +
                    p.f("MERK") + p.price8();
         })},
        {"Naam inzender" + Space(4) + "Codes: Inz.  Show Diergroep Ras Variëteit  Kleur Klas   Te koop"_cp,
         column(app, [](const Piece& p) {
             return PADRIGHT(p.exhibitor(), 23) + " " + p.inzcd() + " " + JUSTLEFT(p.f("SUBSHOWCD")) + "   " +
                    Left(p.f("RASCD"), 2) + " " + p.group4() + "     " + JUSTLEFT(Right(p.f("RASCD"), 4)) + " " +
                    JUSTLEFT(Right(p.f("SUBRASCD"), 2)) + Space(8) + JUSTLEFT(Right(p.f("KLEURCD"), 4)) + "  " +
                    Right(p.f("KLASCD"), 2) + "    " + p.price8();
         })},
    };
}

// The only cage-order extra over byBreedOrJudge is the first layout, with the show's abbreviation.
// The position in the list is the layout's number for whoever steps through them, so the order
// matters.
std::vector<EntryLayout> byCage(App& app) {
    return {
        {kHeadShowCage, column(app, [](const Piece& p) {
             return p.showAbbreviation() + " " + p.kooi() + " " + PADRIGHT(p.rasVar(), 37) + " " +
                    PADRIGHT(p.kleur(), 22) + JUSTRIGHT(p.klaskort());
         })},
        {kHeadExhibitorCage, column(app, byCageWithExhibitor)},
        {kHeadJudgeCage, column(app, byCageWithJudge)},
        {"Kooi   " + kGroupRasVariety + Space(14) + "Kleur" + Space(18) + "Klas/Coll", column(app, [](const Piece& p) {
             return p.kooi() + " " + p.group4() + " " + PADRIGHT(p.rasVar(), 36) + " " + PADRIGHT(p.kleur(), 22) + " " +
                    p.klaskort() + " " + p.f("MARKCOLL");
         })},
        {kHeadCagePoints + "Klas/Coll", column(app, cagePointsColl)},
        {kHeadCodeInzender, column(app, codeNameCageGroup)},
        {kHeadCagePoints + "Klas/4tal", column(app, cagePointsFour)},
        {kHeadCageMark, column(app, cageMarkSale)},
        {kHeadGroupCodes, column(app, [](const Piece& p) { return groupCodesLine(p, 2); })},
    };
}

// Serves both the breed and the judge order.
std::vector<EntryLayout> byBreedOrJudge(App& app) {
    return {
        {kHeadExhibitorCage, column(app, byCageWithExhibitor)},
        {kHeadJudgeCage, column(app, byCageWithJudge)},
        {"Kooi   " + kGroupRasVariety + Space(14) + "Kleur" + Space(19) + "Klas/Coll", column(app, [](const Piece& p) {
             // The colour is one wider than in byCage, and the heading has 19 blanks after "Kleur"
             // instead of 18 to match.
             return p.kooi() + " " + p.group4() + " " + PADRIGHT(p.rasVar(), 36) + " " + PADRIGHT(p.kleur(), 23) + " " +
                    p.klaskort() + " " + p.f("MARKCOLL");
         })},
        {kHeadCagePoints + "Klas/Coll", column(app, cagePointsColl)},
        {kHeadCodeInzender, column(app, codeNameCageGroup)},
        {kHeadCagePoints + "Klas/4tal", column(app, cagePointsFour)},
        {kHeadCageMark, column(app, cageMarkSale)},
        {kHeadGroupCodes, column(app, [](const Piece& p) { return groupCodesLine(p, 1); })},
    };
}

std::vector<EntryLayout> byShowGroup(App& app) {
    return {
        {kHeadShowCage, column(app, [](const Piece& p) {
             return p.showAbbreviation() + " " + p.kooi() + " " + PADRIGHT(p.rasVar(), 37) + " " +
                    PADRIGHT(p.kleur(), 21) + " " + JUSTRIGHT(p.klaskort());
         })},
        {PADRIGHT("Show", 6) + PADRIGHT("Kooi", 6) + PADRIGHT("Inzender", 24) + "Ras/Variëteit"_cp,
         column(app, [](const Piece& p) {
             // The name follows the cage number without a blank, which is why "Kooi" is padded to
             // 6 in this heading and not to 7.
             return p.showAbbreviation() + " " + p.kooi() + PADRIGHT(p.exhibitor(), 23) + " " + p.rasVar();
         })},
        {PADRIGHT("Show", 6) + PADRIGHT("Kooi", 6) + PADRIGHT("Keurmeester", 24) + "Ras/Variëteit"_cp,
         column(app, [](const Piece& p) {
             return p.showAbbreviation() + " " + p.kooi() + PADRIGHT(p.judge(), 23) + " " + p.rasVar();
         })},
        {PADRIGHT("Show", 6) + "Diergroep Inz.  Show Diergroep Ras Variëteit    Kleur Klas Te koop"_cp,
         column(app, [](const Piece& p) {
             return p.showAbbreviation() + " " + p.group4() + Space(8) + p.inzcd() + " " + JUSTLEFT(p.f("SUBSHOWCD")) +
                    "   " + Left(p.f("RASCD"), 2) + Space(8) + JUSTLEFT(Right(p.f("RASCD"), 4)) + " " +
                    JUSTLEFT(Right(p.f("SUBRASCD"), 2)) + Space(10) + JUSTLEFT(Right(p.f("KLEURCD"), 4)) + "  " +
                    Right(p.f("KLASCD"), 2) + "   " + (p.forSale() ? JUSTLEFT(ESTR(p.cat.number("PRYS"), 8, 2)) : "-");
         })},
    };
}

}  // namespace

// An empty CATBON has the value 0 and so counts as no voucher. Otherwise the field's text is shown
// as stored.
std::string catalogueVouchers(const WorkArea& inz) {
    const std::string catbon = inz.text("CATBON");
    return Val(catbon) < 1 ? "Geen catalogusbon" : catbon + " catalogusbon(nen)";
}

// Gives an empty text for the never-stamped mark, and for a record in which both stamp and number
// are empty. The time is cut to its first five characters.
std::string entryStampText(const WorkArea& cat) {
    const std::string check = cat.text("CHECK");
    if (check == kNeverStamped || (Empty(check) && Empty(cat.text("NUMMER")))) return {};
    return DTOC(CODETODATUM(check)) + " " + Left(CODETOTIJD(check), 5);
}

// The box rows belong with showExhibitorSaleAndStamp: it writes rows 13 to 16, 18 and 20, which
// lie just above 17, 19 and 21. Moving a box means moving those rows as well.
void frameEntryBrowser(App& app, Browser& browser, const std::string& cageBox) {
    setUpBrowser(app, browser, "Inschrijvingen");
    browser.detailBoxes = {{cageBox, 4},      {"Inschrijving", 10}, {"Keurmeester", 12},
                           {"Inzender", 17}, {"Verkoop", 19},      {"Mutatie-dd", 21}};
}

// Hands each row and its text to show. All six rows are written for every entry, with an empty
// text where there is nothing to tell, so nothing of the previous entry stays on the screen.
void showExhibitorSaleAndStamp(App& app, const std::function<void(int, const std::string&)>& show) {
    const WorkArea& cat = app.db.area(kCatArea);
    const WorkArea& inz = app.db.area(kInzArea);
    // The exhibitor area may stand at its end or on another exhibitor; comparing the codes keeps a
    // wrong name from being shown with this entry.
    if (!inz.eof() && inz.text("INZCD") == cat.text("INZCD")) {
        // A youth exhibitor gets a J behind the code: code 123 is shown as (123J).
        show(13, RTrim(inz.text("NAAM")) + "  (" + AllTrim(inz.text("INZCD")) +
                     (inz.text("JEUGD") == Session::ja ? "J" : "") + ")");
        show(14, inz.text("ADRES"));
        // Postcode and town are filled or cut to 31 characters, so the country has a fixed place.
        show(15, PADRIGHT(inz.text("POSTCD") + " " + AllTrim(inz.text("PLAATS")), 31) + JUSTRIGHT(inz.text("LAND")));
        show(16, inz.text("TELEFOON") + PADLEFT(catalogueVouchers(inz), 22));
    } else {
        // Not read (a damaged index, told on the status line by the browse): not missing.
        show(13, inz.lastError().ok() ? "Inzender " + AllTrim(cat.text("INZCD")) + " ontbreekt!" : std::string());
        // Clears the address rows left by the entry shown before.
        for (int row = 14; row <= 16; ++row) show(row, "");
    }
    std::string sale;
    if (cat.text("KOOP") == Session::ja) {
        sale = VALUTA(1) + " " + AllTrim(ESTR(cat.number("PRYS"), 9, 2));
        // Only an entry with a coupling key is sold together with others, so only then are they
        // looked up.
        if (!Empty(cat.text("SAMEN"))) sale += " met " + ZOEKVERKOOP(app);
    }
    show(18, sale);
    show(20, entryStampText(cat));
}

// Show group has no index order of its own here and falls through to the record order.
OrderName catOrderOf(EntryOrder choice) {
    switch (choice) {
        case EntryOrder::exhibitor: return kCatByExhibitor;
        case EntryOrder::breed: return kCatByBreed;
        case EntryOrder::cage: return kCatByCage;
        case EntryOrder::judge: return kCatByJudge;
        case EntryOrder::showGroup: break;
    }
    return kRecordOrder;
}

// The reverse of catOrderOf: tries the four choices with an order of their own and takes
// everything else, the record order included, as show group. A new choice with its own order must
// be added to this list too, or it is reported as show group.
EntryOrder entryOrderOf(const WorkArea& cat) {
    for (EntryOrder own : {EntryOrder::exhibitor, EntryOrder::breed, EntryOrder::cage, EntryOrder::judge})
        if (cat.inOrder(catOrderOf(own))) return own;
    return EntryOrder::showGroup;
}

std::vector<EntryLayout> entryLayoutsType1(App& app, EntryOrder order) {
    switch (order) {
        case EntryOrder::exhibitor: return byExhibitor(app);
        case EntryOrder::cage: return byCage(app);
        case EntryOrder::showGroup: return byShowGroup(app);
        // Breed and judge share their layouts.
        default: return byBreedOrJudge(app);
    }
}

// Gives one column of 39 characters, about half a screen line, instead of a list of layouts. The
// exhibitor order shows code and name, the cage order starts with the cage number, and breed,
// judge and show group share the last form.
Column entryLayoutType2(App& app, EntryOrder order) {
    if (order == EntryOrder::exhibitor) {
        return [&app](const WorkArea& cat) {
            return PADRIGHT(JUSTLEFT(cat.text("INZCD")) + " " + app.db.area(kInzArea).text("NAAM"), 39);
        };
    }
    if (order == EntryOrder::cage) {
        return [&app](const WorkArea& cat) {
            const Piece p{app, cat};
            // The group is cut to 7 characters here, against 13 in the form without a cage number.
            return PADRIGHT(p.kooi() + Left(p.group3(), 7) + " " + p.ras(), 39);
        };
    }
    return [&app](const WorkArea& cat) {
        const Piece p{app, cat};
        return PADRIGHT(Left(p.group3(), 13) + " " + p.ras(), 39);
    };
}

// browseIn is called at once for each order while the menu is built, and what it returns becomes
// the item's routine. It must therefore return a function that can run later on its own. An empty
// browseIn gives items without a routine.
Menu entryOrderMenu(const std::string& help, const std::function<std::function<void()>(EntryOrder order)>& browseIn) {
    const std::string prefix = "Bladeren in volgorde van ";
    // Capturing browseIn by reference is enough, because item is used only within this call and is
    // not stored in the menu.
    const auto item = [&browseIn](EntryOrder order) { return browseIn ? browseIn(order) : std::function<void()>{}; };
    Menu menu;
    menu.add(prefix + "inzenderscode", help + "inzender", item(EntryOrder::exhibitor), 26);
    menu.add(prefix + "diergroep en ras", help + "ras en diergroep", item(EntryOrder::breed), 26);
    menu.add(prefix + "kooinummers", help + "kooinummers", item(EntryOrder::cage), 26);
    menu.add(prefix + "keurmeester", help + "keurmeesters", item(EntryOrder::judge), 30);
    menu.add(prefix + "showgroep", help + "showgroep", item(EntryOrder::showGroup), 26);
    menu.add("Einde", "Terug naar vorig menu");
    return menu;
}

}  // namespace zandor
