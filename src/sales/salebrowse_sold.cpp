// "Bladeren verkochte nummers" and "Bladeren per kas uitbetaalde nummers": the sales records in
// exhibitor or cage order; Enter changes the sale or the pay-out of the row.
#include "platform/forms/browser.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/salebrowse.hpp"
#include "sales/salejournal.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// "Ja" and the price of 8 make 10 characters; the dash is padded to the same width.
std::string price(const SaleRow& r) { return PADRIGHT(r.forSale() ? "Ja" + r.gross() : std::string("-"), 10); }

// browseSold picks these sets by number, counted from 1. Inserting or moving one shifts the
// numbers in both of its lists.
const SaleLayout kSoldLayouts[] = {
    {"Kooi   Ras" + Space(21) + "Klas   Merk" + Space(5) + "Te koop   Verkocht Kassa Datum",
     [](const SaleRow& r) {
         return r.cage() + " " + r.breed(23) + " " + r.classShort() + " " + PADRIGHT(r.related(kCatArea, "MERK"), 13) +
                " " + price(r) + " " + r.sold() + Space(5) + r.vrk.text("KASSA") + " " + r.date("DATUM");
     }},
    {"Kooi   Ras" + Space(21) + "Klas   Merk" + Space(5) + "Te koop   Verkocht Samen met",
     [](const SaleRow& r) {
         // The separator appears only between two filled cages: 46 and 47 give "46\47", 46 alone
         // gives "46". Both come from the sales record itself, without a lookup.
         const std::string second = AllTrim(r.vrk.text("KOOI2")), third = AllTrim(r.vrk.text("KOOI3"));
         return r.cage() + " " + r.breed(23) + " " + r.classShort() + " " + PADRIGHT(r.related(kCatArea, "MERK"), 13) +
                " " + price(r) + " " + r.sold() + " " + second + (!second.empty() && !third.empty() ? "\\" : "") + third;
     }},
    {"Naam inzender" + Space(6) + "Kooi   Ras" + Space(18) + "Te koop   Verkocht Kassa Datum",
     [](const SaleRow& r) {
         return r.exhibitor(18) + " " + r.cage() + " " + r.breed(25) + " " + price(r) + " " + r.sold() + Space(5) +
                r.vrk.text("KASSA") + " " + r.date("DATUM");
     }},
    {"Naam inzender" + Space(6) + "Kooi   Ras" + Space(21) + "Uitbetaald    Datum     Bedrag",
     [](const SaleRow& r) {
         // Exactly 80 characters: 18+1+6+1+31+1+3+8+11. The amount stands last, so a wider column
         // before it would cut off its digits.
         return r.exhibitor(18) + " " + r.cage() + " " + r.breed(31) + " " +
                (r.vrk.text("KASBET") == Session::ja ? "Ja " : " - ") + r.date("KASDATUM") +
                r.vrk.money("KASBEDRAG").str(11);
     }},
    {"Naam inzender" + Space(8) + "Kooi   Ras" + Space(21) + "Kleur" + Space(19) + "Klas",
     [](const SaleRow& r) {
         return r.exhibitor(20) + " " + r.cage() + " " + r.breed(23) + " " + r.colour(22) + JUSTRIGHT(r.classShort());
     }},
};

void browseSold(App& app, bool sold) {
    // The two lists hold the same sets in another order and must stay equally long, because the ?:
    // in the loop below needs two arrays of one type.
    static constexpr int kSoldSets[] = {1, 2, 3, 4, 5};
    static constexpr int kPaidOutSets[] = {4, 2, 3, 1, 5};
    // The first set is a place in the chosen list, not a set number. In exhibitor order it is
    // place 3, which is set 3 in both lists. In cage order it is place 1: set 1 for the sold
    // numbers, set 4 with the pay-out for the others.
    SaleBrowseSetup setup{{}, app.db.area(kVrkArea).inOrder(kVrkByExhibitor) ? 3 : 1, "Enter=wijzigen   ",
                          [&app, sold](Browser& browser) {
                              if (sold) TThvcaEdit(app, SaleInput::wijzigen);
                              else TThvccEdit(app, SaleInput::wijzigen);
                              // Set whatever happened in the form, since the edit functions do not
                              // tell whether something was saved.
                              browser.nRet = 2;
                          },
                          {}};
    for (const int n : sold ? kSoldSets : kPaidOutSets) setup.layouts.push_back(&kSoldLayouts[n - 1]);
    runSaleBrowse(app, setup);
}

}  // namespace

// `sold` reaches browseSold unchanged and selects the form and the column sets there.
void TThcbBrowse(App& app, bool sold) {
    const std::string title = sold ? "Bladeren verkochte nummers" : "Bladeren uitbetaalde nummers";
    Menu menu;
    menu.add("Op volgorde van inzender", "Bladeren op volgorde van inzenderscode", {}, 17);
    menu.add("Op volgorde van kooinummer", "Bladeren op volgorde van kooinummer", {}, 17);
    menu.add("Einde", "Terug vorig menu");
    WorkArea& vrk = app.db.area(kVrkArea);
    // Kept outside the loop, so the menu comes back on the last choice; the first time it stands
    // on the cage order.
    int nMenuKeus = 2;
    while (!closeRequested(app)) {
        BEELDSCHERM(app, title, "Verkoopregistratie", true);
        // Esc and "Einde" (3) end here, so below only 1 and 2 are left.
        if (GETMENU(app, menu, nMenuKeus) == 0 || nMenuKeus == menu.size()) return;
        // The order must be set before the browse starts: browseSold and runSaleBrowse both read
        // it from VRK to choose the first set and the search key.
        Status s = vrk.setOrder(nMenuKeus == 1 ? kVrkByExhibitor : kVrkByCage);
        if (s.ok()) s = vrk.goTop();
        if (s.ok()) {
            BEELDSCHERM(app, "Bladeren verkochte nummers", "Verkoopregistratie");
            MENUKEUSHISTMIN1(app);
            browseSold(app, sold);
        } else {
            // After the message the loop shows the menu again, and another order can be chosen.
            reportShowTableFailure(app, kVrkArea, s);
        }
    }
}

}  // namespace zandor
