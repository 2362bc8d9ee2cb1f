// The catalogue browse: the entries in five orders with the data the printed catalogue
// carries, in two screen types (F10): column sets over the whole width, or a narrow list with
// a detail pane. Reads only.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/entries/entries.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Shows the catalogue entries on screen in an order the user picks, either as full-width column
// sets or as a narrow list beside a detail pane. TTga picks or builds the order and passes control
// to TTgaBrowse, which hooks layouts, search window and hints into a Browser. For each line an
// Entry reads the current CAT record and the records related to it, and a column set places those
// texts at fixed columns. The relations must therefore be set up and CAT open before TTga is
// called. The column-set number travels back to TTga, so the next browse starts from it.
constexpr int kCatalogueWidth = 80;
constexpr int kCatalogueDetailCol = 45;
constexpr int kCatalogueDetailWidth = 34;

// Texts placed at their start columns on one line of 80 characters; a later piece starts at
// its own column whatever the earlier one held, and the line cuts what runs past it.
using Placed = std::vector<std::pair<int, std::string>>;

std::string placed(const Placed& pieces) {
    std::string line;
    // Pieces must be listed by rising column: the padding also cuts, so a piece with a lower
    // column would shorten the line already built. With "12A" at 0 and "ZG" at 7 the line becomes
    // "12A", four blanks, "ZG".
    for (const auto& [col, text] : pieces) line = PADRIGHT(line, col) + text;
    return PADRIGHT(line, kCatalogueWidth);
}

// The pieces of the columns, read from the entry and its related records.
struct Entry {
    // Holds references only, so an Entry is made for one line or one paint and not kept; it reads
    // whatever record CAT stands on at that moment.
    App& app;
    const WorkArea& cat;

    std::string related(int area, const char* field) const {
        const WorkArea& child = app.db.area(area);
        // A child area at its end has no record for this entry, for example an entry without a
        // judge; its column then stays blank.
        return child.eof() ? std::string() : child.text(field);
    }
    std::string cage() const { return JUSTLEFT(cat.text("KOOI")); }
    std::string pred() const { return Predikaat(app, 9); }
    // The first two characters of the breed code are the animal group.
    std::string group() const { return GROEP(app, Left(cat.text("RASCD"), 2), 4); }
    std::string breed() const {
        // The variety follows after a slash only when the entry has a variety code: breed "Barbu"
        // with variety "Wit" gives "Barbu/Wit". The breed name is trimmed first, or its padding
        // would push the slash away.
        return AllTrim(related(kRasArea, "RAS")) +
               (Empty(cat.text("SUBRASCD")) ? "" : "/" + related(kVarieteitArea, "NAAM"));
    }
    // Pads or cuts to the width, so a long breed with variety cannot run into the next column.
    std::string breed(int width) const { return PADRIGHT(breed(), width); }
    std::string colour(int width) const { return PADRIGHT(related(kKleurArea, "KLEUR"), width); }
    // Right-aligned for sets where the class stands against a right edge; classStored keeps the
    // text as the table has it, for sets where it starts under its heading.
    std::string classRight() const { return JUSTRIGHT(related(kKlasArea, "KLASKORT")); }
    std::string classStored() const { return related(kKlasArea, "KLASKORT"); }
    std::string mark() const { return cat.text("MERK"); }
    std::string price() const {
        // Both outcomes are 8 characters wide, so the dash of an entry not for sale stands under
        // the last decimal. Placed at column 72, the price fills the line up to its last column,
        // 79.
        return cat.text("KOOP") == Session::ja ? ESTR(cat.number("PRYS"), 8, 2) : Space(7) + "-";
    }
    std::string collection() const { return cat.text("MARKCOLL"); }
    std::string exhibitorCode() const { return JUSTLEFT(cat.text("INZCD")); }
    std::string exhibitor(int width) const { return PADRIGHT(related(kInzArea, "NAAM"), width); }
    std::string judgeCode() const { return JUSTLEFT(cat.text("KEURMCD")); }
    std::string judge(int width) const { return PADRIGHT(related(kKeurmArea, "NAAM"), width); }
    std::string judge() const { return related(kKeurmArea, "NAAM"); }
    std::string show() const { return PADRIGHT(related(kSubshowArea, "AFKORTING"), 6); }
};

// Heading and line carry their own columns, so moving a column means changing both. They need not
// be equal: in set E the class is placed at 49 under a heading at 52, while "Klas Merk" at 52 puts
// "Merk" at 57, where the mark starts.
struct ColumnSet {
    Placed heading;
    std::function<Placed(const Entry&)> line;
};

// The _cp texts keep the ë at one character, which the column counts in the headings rely on.
const std::string kCatalogueRasVariety = "Ras/variëteit"_cp;
const std::string kCagePredGroup = "Kooi   Pred.    Diergroep en ras/variëteit"_cp;
const std::string kShow = "Showgroep";

// The column sets A to Q.
const ColumnSet& columnSet(char set) {
    // Built once, at the first call, and kept until the program ends, so the references returned
    // stay valid.
    static const std::vector<std::pair<char, ColumnSet>> sets = {
        {'A', {{{0, kCagePredGroup}, {50, "Kleur"}, {71, "Klas/Coll"}}, [](const Entry& e) -> Placed {
                   // The widths fit the start columns: the breed takes 19 to 48 and leaves 49
                   // blank, the colour takes 50 to 70 and touches the class at 71. A wider colour
                   // would be cut there by placed.
                   return {{0, e.cage()}, {7, e.pred()}, {16, e.group()}, {19, e.breed(30)}, {50, e.colour(21)},
                           {71, e.classRight()}, {79, e.collection()}};
               }}},
        {'B', {{{0, "Naam inzender"}, {21, "Kooi   " + kCatalogueRasVariety}, {52, "Kleur"}, {76, "Klas"}},
               [](const Entry& e) -> Placed {
                   return {{0, e.exhibitor(20)}, {21, e.cage()}, {28, e.breed(23)}, {52, e.colour(21)},
                           {73, e.classRight()}};
               }}},
        {'C', {{{0, "Naam inzender"}, {19, "Kooi   " + kCatalogueRasVariety}, {49, "Klas     Keurmeester"}},
               [](const Entry& e) -> Placed {
                   return {{0, e.exhibitor(18)}, {19, e.cage()}, {26, e.breed(22)}, {49, e.classStored()},
                           {58, e.judge(23)}};
               }}},
        {'D', {{{0, "Code  Naam inzender"}, {30, kCagePredGroup}}, [](const Entry& e) -> Placed {
                   // The breed comes last and has no width of its own; placed cuts it at the edge
                   // of the line.
                   return {{0, e.exhibitorCode()}, {6, e.exhibitor(23)}, {30, e.cage()}, {37, e.pred()},
                           {46, e.group()}, {49, e.breed()}};
               }}},
        {'E', {{{0, "Naam inzender"}, {17, "Kooi   " + kCatalogueRasVariety}, {52, "Klas Merk"}, {73, "Te koop"}},
               [](const Entry& e) -> Placed {
                   return {{0, e.exhibitor(16)}, {17, e.cage()}, {24, e.breed(25)}, {49, e.classRight()},
                           {57, e.mark()}, {72, e.price()}};
               }}},
        {'F', {{{0, Left(kShow, 6)}, {7, "Kooi"}, {14, "Pred"}, {23, kCatalogueRasVariety}, {53, "Kleur"}, {76, "Klas"}},
               [](const Entry& e) -> Placed {
                   return {{0, e.show()}, {7, e.cage()}, {14, e.pred()}, {23, e.breed(29)}, {53, e.colour(20)},
                           {73, e.classRight()}};
               }}},
        {'G', {{{0, "Kooi   " + kCatalogueRasVariety}, {31, "Kleur"}, {54, "Klas    Inzender"}}, [](const Entry& e) -> Placed {
                   return {{0, e.cage()}, {7, e.breed(23)}, {31, e.colour(22)}, {54, e.classStored()},
                           {62, e.exhibitor(23)}};
               }}},
        {'H', {{{0, kCagePredGroup}, {53, "Kleur"}, {76, "Klas"}}, [](const Entry& e) -> Placed {
                   return {{0, e.cage()}, {7, e.pred()}, {16, e.group()}, {19, e.breed(33)}, {53, e.colour(20)},
                           {73, e.classRight()}};
               }}},
        {'I', {{{0, "Kooi   " + kCatalogueRasVariety}, {31, "Kleur"}, {54, "Klas    Keurmeester"}},
               [](const Entry& e) -> Placed {
                   return {{0, e.cage()}, {7, e.breed(23)}, {31, e.colour(22)}, {54, e.classStored()},
                           {62, e.judge()}};
               }}},
        {'J', {{{0, "Kooi   Diergroep en ras/variëteit"_cp}, {49, "Klas   Merk"}, {73, "Te koop"}},
               [](const Entry& e) -> Placed {
                   return {{0, e.cage()}, {7, e.group()}, {10, e.breed(36)}, {46, e.classRight()}, {56, e.mark()},
                           {72, e.price()}};
               }}},
        {'K', {{{0, "Naam keurmeester   Kooi   " + kCatalogueRasVariety}, {50, "Kleur"}, {76, "Klas"}},
               [](const Entry& e) -> Placed {
                   return {{0, Left(e.judge(), 18)}, {19, e.cage()}, {26, e.breed(23)}, {50, e.colour(22)},
                           {73, e.classRight()}};
               }}},
        {'L', {{{0, "Code Naam keurmeester"}, {29, kCagePredGroup}}, [](const Entry& e) -> Placed {
                   return {{0, e.judgeCode()}, {5, e.judge(23)}, {29, e.cage()}, {36, e.pred()}, {45, e.group()},
                           {48, e.breed()}};
               }}},
        {'M', {{{0, "Naam keurmeester    Kooi   " + kCatalogueRasVariety}, {50, "Klas    Merk"}, {73, "Te koop"}},
               [](const Entry& e) -> Placed {
                   // The mark fills 58 to 71, right up to the price at 72.
                   return {{0, Left(e.judge(), 19)}, {20, e.cage()}, {27, e.breed(22)}, {50, e.classStored()},
                           {58, PADRIGHT(e.mark(), 14)}, {72, e.price()}};
               }}},
        {'N', {{{0, "Naam keurmeester   Kooi   " + kCatalogueRasVariety}, {49, "Klas     Naam inzender"}},
               [](const Entry& e) -> Placed {
                   return {{0, Left(e.judge(), 18)}, {19, e.cage()}, {26, e.breed(22)}, {49, e.classStored()},
                           {58, e.exhibitor(23)}};
               }}},
        {'O', {{{0, Left(kShow, 6)}, {7, "Kooi"}, {13, "Pred"}, {22, "Inzender"}, {46, kCatalogueRasVariety}},
               [](const Entry& e) -> Placed {
                   return {{0, e.show()}, {7, e.cage()}, {13, e.pred()}, {22, e.exhibitor(23)}, {46, e.breed()}};
               }}},
        {'P', {{{0, Left(kShow, 6)}, {7, "Kooi"}, {13, "Pred"}, {22, "Keurmeester"}, {46, kCatalogueRasVariety}},
               [](const Entry& e) -> Placed {
                   return {{0, e.show()}, {7, e.cage()}, {13, e.pred()}, {22, e.judge(23)}, {46, e.breed()}};
               }}},
        {'Q', {{{0, Left(kShow, 6)}, {7, "Kooi"}, {13, "Pred"}, {22, "Keurmeester"}, {46, kCatalogueRasVariety}, {75, "Coll."}},
               [](const Entry& e) -> Placed {
                   // The breed is limited to 32 here, unlike in O and P, because the collection
                   // mark follows: it ends at 77, column 78 stays blank and the mark takes 79.
                   return {{0, e.show()}, {7, e.cage()}, {13, e.pred()}, {22, e.judge(23)}, {46, e.breed(32)},
                           {79, e.collection()}};
               }}},
    };
    for (const auto& [name, columns] : sets) {
        if (name == set) return columns;
    }
    // An unknown letter falls back to set A. The letters setsOf hands out are all in the table, so
    // a new letter there needs its entry here.
    return sets.front().second;
}

// The column sets of each order.
std::string setsOf(EntryOrder order) {
    // The sequence of letters is the sequence in which the sets are offered, and its length is the
    // number of sets in that order. A set may serve several orders, as F does. Cage order and any
    // order not named here take the default.
    switch (order) {
        case EntryOrder::exhibitor: return "ABCDE";
        case EntryOrder::judge: return "KLFAMN";
        case EntryOrder::showGroup: return "FOPQ";
        default: return "FGHAIJ";
    }
}

Column lineOf(App& app, char set) {
    // The set is captured by value and the entry is made anew at each call, so the same column
    // function serves one record after another.
    return [&app, set](const WorkArea& cat) {
        const Entry e{app, cat};
        return placed(columnSet(set).line(e));
    };
}

Column narrowLineOf(App& app, EntryOrder order) {
    return [&app, order](const WorkArea& cat) {
        const Entry e{app, cat};
        std::string text;
        // The list leads with what the order sorts on: the exhibitor, the judge, or else the cage
        // number with group and breed.
        if (order == EntryOrder::exhibitor) text = e.exhibitorCode() + " " + e.exhibitor(30);
        else if (order == EntryOrder::judge) text = RTrim(e.judge()) + " / " + e.related(kRasArea, "RAS");
        else text = PADRIGHT(e.cage(), 6) + e.group() + " " + e.related(kRasArea, "RAS");
        // The list ends at 39 characters, clear of the detail pane that starts at column 45.
        return PADRIGHT(text, 39);
    };
}

// The detail pane of screen type 2 and the deletion mark at the foot of the screen.
void paintDetails(App& app, Browser& browser) {
    Screen& screen = app.con.screen();
    const WorkArea& cat = app.db.area(kCatArea);
    // Only screen type 2 has the pane; the deletion mark further down is painted in both types.
    if (browser.nBrowseScrType == 2) {
        const Entry e{app, cat};
        // Each text is padded to the full pane width, so it wipes what a previous entry left on
        // that row. An empty text thus clears its row.
        const auto show = [&](int row, const std::string& text) {
            screen.say(row, kCatalogueDetailCol, PADRIGHT(text, kCatalogueDetailWidth));
        };
        KLEUR(app, 4);
        const std::string punten = AllTrim(cat.text("PUNTEN"));
        // Dashes appear only when points and predicate are both blank. With 95 points and
        // predicate "ZG" the row shows the cage, five blanks and "95  ZG".
        show(3, cat.text("KOOI") + Space(5) +
                    (Empty(punten + cat.text("PRED")) ? std::string("-------") : punten + "  " + cat.text("PRED")));
        show(5, e.related(kSubshowArea, "AFKORTING") + " " + GROEP(app, Left(cat.text("RASCD"), 2), 3));
        show(6, e.related(kRasArea, "RAS"));
        show(7, e.related(kKleurArea, "KLEUR"));
        show(8, e.related(kKlasArea, "KLAS"));
        const std::string mark = cat.text("MARKCOLL");
        show(9, cat.text("MERK") + (Empty(mark) ? "" : Space(6) + "Collectie (" + mark + ")"));
        // The judge's qualification is added only when the entry has a judge code.
        show(11, AllTrim(e.judge()) + (Empty(cat.text("KEURMCD")) ? "" : KEURBEVOEGDHEID(app)));
        // Hands over the same `show`, so these rows get the same column, width and padding.
        showExhibitorSaleAndStamp(app, show);
    }
    KLEUR(app, 1);
    // The ten blanks are as long as "Verwijderd", so moving from a deleted entry to a live one
    // wipes the mark.
    screen.say(24, 69, cat.deleted() ? "Verwijderd" : Space(10));
    browser.lBeeldHerschrijven = false;
}

}  // namespace

void TTgaBrowse(App& app, int& nBrowseVeldNummer) {
    WorkArea& cat = app.db.area(kCatArea);
    // Kept by name, because the search below and the end of the browse both put this order back.
    const OrderName order = cat.orderName();
    Browser browser(app.con, cat);
    browser.nBrowseVeldNummer = nBrowseVeldNummer;  // the browser lowers it to the sets of the order
    browser.cBrowseScreen2 = [&app, &browser] { paintDetails(app, browser); };
    browser.enterMovesDown = true;
    frameEntryBrowser(app, browser, "Kooi/predikaat");
    const EntryOrder choice = entryOrderOf(cat);
    // Both layouts capture the choice by value: it is settled when the browse opens and does not
    // follow a later change of CAT's order.
    browser.layoutType2 = [&app, &browser, choice] { browser.aVeld = {narrowLineOf(app, choice)}; };
    browser.layoutType1 = [&app, &browser, choice] {
        // Heading and column function are added in the same pass, so they share one position in
        // their lists; adding to one list alone would put headings above the wrong data.
        for (const char set : setsOf(choice)) {
            browser.aVeldNaam.push_back(placed(columnSet(set).heading));
            browser.aVeld.push_back(lineOf(app, set));
        }
    };
    browser.search = [&app, &browser, &cat, order] {
        const bool typeChanged = screenTypeJustSwitched(browser);
        // A switch of screen type goes straight on with the browse, without asking for a search
        // again.
        if (typeChanged) return true;
        cat.useOrder(order);  // the order the browse was asked in
        return TTgaZoekGet(app);
    };
    browser.paintHints = [&app, &browser] {
        statusLine(app, Session::cTekstAfbreken + "/zoeken   F10=Schermtype " +
                            (browser.nBrowseScrType == 2 ? "(1)" : "(2)"));
    };
    reportReadFailure(app, browser.run());
    // Runs after a read failure too, since the failure is only reported and does not leave the
    // method.
    cat.useOrder(order);  // the order the browse opened in, which the table has
    nBrowseVeldNummer = browser.nBrowseVeldNummer;
}

// The menu loop of the browse. It starts from CAT's reset orders by cage, and a show-group order
// built along the way is kept for later rounds until the menu is left.
void TTga(App& app) {
    resetCatOrders(app);
    WorkArea& cat = app.db.area(kCatArea);
    cat.useOrder(kCatByCage);
    reportReadFailure(app, cat.goTop());
    // The show-group order is the one the table does not keep: it is built when it is first
    // chosen, not before the menu shows.
    std::string showGroupFile;
    // Empty means not built yet. It doubles as the sign, at the end, that there is a temporary
    // order to remove.
    std::optional<OrderName> showGroupOrder;
    // Lives outside the loop, so the menu is offered again with the value left from the previous
    // round.
    int nMenuKeus = 3;
    int nBrowseVeldNummer = 1;  // the column set carries over from one browse to the next
    while (!closeRequested(app)) {
        Menu menu = entryOrderMenu("Bladeren catalogus op scherm in volgorde van ");
        BEELDSCHERM(app, "Bladeren", "Catalogus", true);
        GETMENU(app, menu, nMenuKeus);
        // Zero or the last menu item ends the loop by break, so the clean-up after it still runs.
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) break;
        // Relies on the EntryOrder values running in step with the menu items; inserting an item
        // in entryOrderMenu shifts the meaning of the choice.
        const auto choice = static_cast<EntryOrder>(nMenuKeus);
        if (choice == EntryOrder::showGroup && !showGroupOrder) {
            const Result<OrderName> added = INDEXTIJDELIJK(app, cat, 2, showGroupFile);
            // After a failure the order stays empty and the menu returns, so the other orders
            // remain usable and choosing the show group again makes a new attempt.
            if (!added.ok()) {
                tellFault(app, added.status(), Situation::doing("De volgorde per showgroep kan niet worden gemaakt."));
                continue;
            }
            showGroupOrder = added.value();
        }
        // The first four are the table's own orders, the show group the one just built.
        if (!cat.useOrder(choice == EntryOrder::showGroup ? *showGroupOrder : catOrderOf(choice))) continue;
        BEELDSCHERM(app, "Bladeren", "Catalogus");
        TTgaBrowse(app, nBrowseVeldNummer);
        MENUKEUSHISTMIN1(app);
    }
    // Without a show-group order nothing temporary was added here, so the reset is skipped.
    if (showGroupOrder) resetCatOrders(app);  // the show-group order leaves, its file with it
}

}  // namespace zandor
