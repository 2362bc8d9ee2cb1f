// The menu "Instellingen financieel": its eight screens, reached from the show settings and
// from the bookkeeping.
#include "finance/settings/financesettings.hpp"
#include "finance/settings/settingsflow.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// The items hold `app` by reference, and runMenu gets a function that builds the menu instead of a
// finished menu. Each item calls its screen and comes back here when that screen returns.
void SYSc_be(App& app) {
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Submenu", finance::kSubtitle, [&app] {
        Menu m;
        m.add("Inschrijfgeld per diergroep", "Inschrijfgeld per nummer per diergroep voor sr/jr/kk",
              [&app] { SYSc_bea1(app); });
        m.add("Omschrijving en overige bedragen inschrijfgeld",
              "Overige kosten inschrijfgeld met bijbehorende omschrijving en bedragen", [&app] { SYSc_bea2(app); });
        // Literals with an accented letter carry _cp; the plain ASCII ones in this menu do without
        // it.
        m.add("Paren, koppels, trio's, tomen en volières etc."_cp,
              "Extra bedragen voor paren, koppels, trio's en volières"_cp, [&app] { SYSc_bea3(app); });
        m.add("Korting inschrijfgeld", "Gegevens korting op het inschrijfgeld", [&app] { SYSc_bea4(app); });
        m.add("Afkortingen kas/bank en memoriaal",
              "Afgekorte namen voor de dagboeken (wordt gebruikt bij invoeren betalingen etc.)",
              [&app] { SYSc_beb(app); });
        // This screen needs REK, RUB and KOP exclusively, so it ends at once when one of them
        // cannot be had.
        m.add("Koppeling rekeningnummers voor bijzondere acties",
              "Nummers voor doorboeken te ontvangen inschrijfgelden, afronding bij rapportage",
              [&app] { SYSc_bec(app); }, 11);
        // Three rates serve the six codes: 1 and 4 share the first, 2 and 5 the second, 3 and 6
        // the third.
        m.add("Btw percentages", "Percentages behorende bij de btw-codes 1 t/m 6", [&app] { SYSc_bed(app); });
        m.add("Incassogegevens bij inschrijven", "Invullen van de incassogegevens bij opvragen van de inzender",
              [&app] { SYSc_bef(app); });
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
}

}  // namespace zandor
