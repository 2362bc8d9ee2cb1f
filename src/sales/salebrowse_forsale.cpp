// "Op dit moment nog te koop": the sales records still for sale, or all of them, in cage or
// exhibitor order (read only), with the search of a cage among the cages sold together (F9).
#include "platform/forms/browser.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/salebrowse.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Each heading is laid out by hand over its line, so change the two together. The cage is six wide
// plus a blank, which puts "Ras" at position 7, counted from 0.
const SaleLayout kForSaleLayouts[] = {
    {"Kooi   Ras" + Space(37) + "Klas Te koop Verkocht Kassa Datum",
     [](const SaleRow& r) {
         // The price is asked only for a number that is for sale. The dash is padded to the same 8
         // characters, so that the columns behind it stay in line.
         return r.cage() + " " + r.breed(38) + JUSTRIGHT(r.classShort()) + " " +
                PADRIGHT(r.forSale() ? r.gross() : std::string("-"), 8) + " " + r.sold() + Space(5) +
                r.vrk.text("KASSA") + " " + r.date("DATUM");
     }},
    {"Kooi   Ras" + Space(38) + "Klas  Te koop Verkocht/Samen met",
     [](const SaleRow& r) {
         return r.cage() + " " + r.breed(39) + JUSTRIGHT(r.classShort()) + " " +
                PADRIGHT(r.forSale() ? r.gross() : std::string(), 8) + " " + r.sold() + " " + r.coupled("+");
     }},
    {"Kooi   Ras" + Space(21) + "Kleur" + Space(19) + "Klas Te koop (met)",
     [](const SaleRow& r) {
         // The price is trimmed here, so the coupled cages follow it directly and do not form a
         // column of their own.
         return r.cage() + " " + r.breed(23) + " " + r.colour(22) + JUSTRIGHT(r.classShort()) + " " +
                (r.forSale() ? AllTrim(r.gross()) : std::string()) + " " + r.coupled("+");
     }},
    {"Naam inzender" + Space(6) + "Kooi   Ras" + Space(24) + "Uitbetaald    Datum  Bedrag",
     [](const SaleRow& r) {
         // This set fills the line exactly: 18+1+6+1+34+1+3+8+8 = 80. Whatever is widened pushes
         // the end of the amount off the line.
         return r.exhibitor(18) + " " + r.cage() + " " + r.breed(34) + " " +
                (r.vrk.text("KASBET") == Session::ja ? "Ja " : " - ") + r.date("KASDATUM") +
                r.vrk.money("KASBEDRAG").str(8);
     }},
    {"Kooi   Ras" + Space(21) + "Kleur" + Space(19) + "Klas   Merk",
     [](const SaleRow& r) {
         return r.cage() + " " + r.breed(23) + " " + r.colour(23) + " " + r.classShort() + " " +
                AllTrim(r.related(kCatArea, "MERK"));
     }},
};

}  // namespace

bool TThvtaZoekInSamen(App& app) {
    WorkArea& vrk = app.db.area(kVrkArea);
    Form form(app.con);
    form.label(0, 0, "Kooinummer", 25);
    Field& typed = form.add(0, 28, JUSTLEFT(vrk.text("KOOI")), "@K! XXXXXX");
    // Esc returns before an area has been moved.
    if (!readInSearchWindow(app, form, "(Ook A-nummers)")) return false;

    // "45" is cage "   45 ", "45A" is "   45A".
    std::string cage = typed.trimmed();
    // Only a last character that is a letter counts as the A-number letter. The number is trimmed
    // again after the split, so "45 A" gives the same key as "45A".
    const bool letter = !cage.empty() && IsAlpha(cage.back());
    const std::string number = letter ? cage.substr(0, cage.size() - 1) : cage;
    cage = PADLEFT(AllTrim(number), 5) + (letter ? cage.substr(cage.size() - 1) : " ");

    // A record number stays valid under every order, so it can bring VRK back after the change of
    // order below.
    const std::uint32_t back = vrk.recNo();
    const OrderName order = vrk.orderName();
    WorkArea& cat = app.db.area(kCatArea);
    // An index entry naming another record, or one past the file, is told as the damage it
    // is; the browse then stays where it stood.
    const auto sought = [&app](WorkArea& area, const std::string& key) {
        const Result<bool> found = area.trySeek(key);
        tellDamageMet(app, area, found.status());
        return found.ok() && found.value();
    };
    // Seeks in the order CAT has at this moment; that must be the cage order, which is not set
    // here.
    bool found = sought(cat, cage);
    // Cages sold together share the key in SAMEN; an entry with SAMEN empty is found under its own
    // NUMMER.
    const std::string key = found ? (Empty(cat.text("SAMEN")) ? cat.text("NUMMER") : cat.text("SAMEN")) : std::string();
    Status s = vrk.setOrder(kVrkByCoupling);
    // The second seek is made only when the entry was found and the order could be set. Otherwise
    // `at` below is the old record.
    found = found && s.ok() && sought(vrk, key);
    const std::uint32_t at = found ? vrk.recNo() : back;
    // First the order, then the record, so that VRK stands on the record within the order of the
    // browse.
    if (s.ok()) s = vrk.setOrder(order);
    if (s.ok()) s = vrk.goTo(at);
    const Filter& view = vrk.filter();
    // The key alone is no proof: the record must name the cage itself. All six characters count,
    // so "   45 " does not match "   45A".
    const bool holds = found && (vrk.text("KOOI1") == cage || vrk.text("KOOI2") == cage || vrk.text("KOOI3") == cage);
    // A record outside the view is not shown either. With only the unsold numbers in view, a cage
    // already sold leaves VRK where it was. An empty predicate means that there is no view to
    // test.
    if (s.ok() && !(holds && (!view.predicate || view.predicate(vrk)))) s = vrk.goTo(back);
    if (!s.ok()) reportShowTableFailure(app, kVrkArea, s);
    // True also when nothing was found: it tells only that the window was not left with Esc.
    return true;
}

namespace {

void browseForSale(App& app) {
    // In exhibitor order the browse opens with set 4, the one that begins with the name.
    SaleBrowseSetup setup{{}, app.db.area(kVrkArea).inOrder(kVrkByExhibitor) ? 4 : 1,
                          "F9=Zoek kooi in samen met..   ", {}, [&app](Browser& browser) {
                              // After Esc nRet is left alone, as VRK has not moved.
                              if (TThvtaZoekInSamen(app)) browser.nRet = 2;
                          }};
    // Pointers into the static table, which outlives the browse.
    for (const SaleLayout& layout : kForSaleLayouts) setup.layouts.push_back(&layout);
    runSaleBrowse(app, setup);
}

// TThvtaBrowse: the view (still for sale or all) and the order, then the browse.
void TThvta(App& app) {
    struct Choice {
        const char* words;
        const char* help;
        // Position in the menu line, counted from 1. "Op volgorde van " is 16 long, so 17 is the
        // first letter of `words` and 18 the second; that gives k, i, o and n, four different
        // letters.
        int hotLetter;
        bool onlyForSale;
        OrderName order;
    };
    static constexpr Choice kChoices[] = {
        {"kooinummer (alleen te koop)", "kooinummer (alleen te koop)", 17, true, kVrkByCage},
        {"inzender (alleen te koop)", "inzenderscode (alleen te koop)", 17, true, kVrkByExhibitor},
        {"kooinummer (alles)", "kooinummer (alles)", 18, false, kVrkByCage},
        {"inzender (alles)", "inzenderscode (alles)", 18, false, kVrkByExhibitor},
    };
    Menu menu;
    for (const Choice& c : kChoices)
        menu.add(std::string("Op volgorde van ") + c.words, std::string("Bladeren op volgorde van ") + c.help, {}, c.hotLetter);
    menu.add("Einde", "Terug vorig menu");
    WorkArea& vrk = app.db.area(kVrkArea);
    int nMenuKeus = 1;
    while (!closeRequested(app)) {
        BEELDSCHERM(app, "Bladeren verkochte nummers", "Verkoopregistratie", true);
        // "Einde" is the last entry, number 5. It must be handled before the lookup below, as
        // kChoices has four elements.
        if (GETMENU(app, menu, nMenuKeus) == 0 || nMenuKeus == menu.size()) return;
        const Choice& c = kChoices[nMenuKeus - 1];
        vrk.clearFilter();
        BEELDSCHERM(app, std::string("Bladeren") + (c.onlyForSale ? " nog te koop" : " te koop (alles)"), "Verkoopregistratie");
        // The text and the function state the same condition, so change both together. Only
        // VERKOCHT is tested.
        if (c.onlyForSale)
            vrk.setFilter({"!VRK->verkocht = ja", [](const WorkArea& a) { return a.text("VERKOCHT") != Session::ja; }});
        Status s = vrk.setOrder(c.order);
        // Filter and order are both set by now, so this is the first record of the chosen view.
        if (s.ok()) s = vrk.goTop();
        MENUKEUSHISTMIN1(app);
        if (s.ok()) browseForSale(app);
        else reportShowTableFailure(app, kVrkArea, s);
        // Also reached after a failure, so that the filter does not stay on VRK behind the menu.
        vrk.clearFilter();
        if (const Status top = vrk.goTop(); !top.ok()) reportShowTableFailure(app, kVrkArea, top);
    }
}

}  // namespace

void TThvt(App& app) {
    runMenu(app, "Submenu", "Verkoop", [&app] {
        Menu menu;
        menu.add("Bladeren verkoop", "Bladeren verkoop", [&app] { TThvta(app); });
        menu.add("Lijst van nu nog te koop", "Verkochte dieren worden niet afgedrukt", [&app] { TThvtb(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

}  // namespace zandor
