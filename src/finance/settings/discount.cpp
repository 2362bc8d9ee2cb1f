// The quantity discount: whether the fee calculation computes it, from how many entries, over
// all entries or from that number on, the amount per entry of each kind of exhibitor (a
// negative amount is a surcharge) and the fee column that receives it.
#include <string>

#include "finance/settings/financesettings.hpp"
#include "finance/settings/settingsflow.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

using namespace finance;

namespace {

// Fee columns 3b + 1 to 3b + 3 by number and title, one a row at rows 19 to 21: the legend
// is three such blocks side by side.
TextLines columnLegend(const App& app, int block) {
    TextLines lines;
    for (int n = 3 * block + 1; n <= 3 * block + 3; ++n) {
        lines.push_back({19 + (n - 1) % 3, PADRIGHT(std::to_string(n), 5) + FINOMSCHRIJVINGKOLOM(app, n)});
    }
    return lines;
}

}  // namespace

void SYSc_bea4(App& app) {
    const ShowSettings& now = app.show;
    InputScreen screen(app, "Korting", kSubtitle);
    screen.explain(0, {{2, "Kolom Omschrijving" + Space(33) + "Senior     Jeugd   Knagers"},
                       {3, Session::cStreep},
                       {4, "Korting"},
                       {18, Session::cStreep}});
    // A column that has received discounts keeps their amounts when the column is changed.
    if (now.mm_KortingKolom != 1) {
        screen.explain(3, {{12, "Let op: u mag tussentijds het kolomnummer van de korting niet aanpassen!"},
                           {13, "Anders blijven daar de bedragen van de eerdere berekeningen staan. Zij "},
                           {14, "worden dan niet aangepast bij een herrekening van het inschrijfgeld."},
                           {15, "Alleen aanpassen voordat u de 1e berekening heeft gemaakt."}},
                       4);
    }
    screen.explain(3, {{17, "U mag ook een negatieve korting (extra inschrijfgeld) invoeren!"}});
    for (int block = 0; block < 3; ++block) screen.explain(30 * block, columnLegend(app, block));
    screen.prompt(5, 3, "Bedrag korting per nummer", 43);
    screen.prompt(6, 3, "Kolomnummer voor korting (zie onderaan)", 43);
    screen.prompt(7, 3, "Systeem korting (V)anaf of over (A)lles", 43);
    screen.prompt(8, 3, "Korting toepassen vanaf X dieren", 43);
    screen.prompt(10, 3, "Korting berekenen (j/n)", 43);
    screen.status(Session::cTekstPagedown);

    Field& senior = screen.field(5, 50, now.mm_KortingInschrijfgeldSr, " 999.99");
    Field& youth = screen.field(5, 60, now.mm_KortingInschrijfgeldJr, " 999.99");
    Field& smallRodents = screen.field(5, 70, now.mm_KortingInschrijfgeldKK, " 999.99");
    Field& column = screen.field(6, 50, static_cast<double>(now.mm_KortingKolom), "9", between(1, 9));
    Field& system = screen.field(7, 50, now.mm_KortingSysteem, "!", oneOf("VA"));
    Field& from = screen.field(8, 50, static_cast<double>(now.mm_KortingVanaf), "@K 99", between(0, 99));
    Field& compute = screen.field(10, 50, now.mm_KortingBerekenen, "!", yesNo());

    readAndStore(screen, Right::feeUsers, [&](ShowSettings& s) {
        s.mm_KortingInschrijfgeldSr = senior.money();
        s.mm_KortingInschrijfgeldJr = youth.money();
        s.mm_KortingInschrijfgeldKK = smallRodents.money();
        s.mm_KortingKolom = static_cast<int>(column.number());
        s.mm_KortingSysteem = system.trimmed();
        s.mm_KortingVanaf = static_cast<int>(from.number());
        s.mm_KortingBerekenen = compute.trimmed();
    });
}

}  // namespace zandor
