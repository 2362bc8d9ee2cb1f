// The management menu "Beheer en instellingen" and its submenus. The menus check no rights:
// the routines behind the items apply the administrator gate where they need it.
#include "administration/administration.hpp"
#include "members/bulk/bulk.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "settings/settings.hpp"
#include "startup/startup.hpp"
#include "yearend/yearend.hpp"

namespace zandor {

namespace {

// The help line of the year-end closing: the year after the show year, then the show year.
std::string yearEndHelp(const App& app) {
    const std::string& jaar = app.show.mm_cShowJaar;
    return "Bestanden omzetten naar het jaar " + Str(Val(jaar) + 1, 4) + " of " + jaar;
}

}  // namespace

void SYS(App& app) {
    runMenu(app, "Submenu", "", [&] {
        Menu menu;
        menu.add("Showinstellingen", "Wijzigen van aan de tentoonstelling gekoppelde instellingen",
                 [&] { SYSc_b(app); });
        menu.add("Gebruikersinstellingen", "Wijzigen van aan gebruikers gekoppelde instellingen",
                 [&] { SYSc_a(app); });
        menu.add("Jaarafsluiting", yearEndHelp(app), [&] { SYSd(app); });
        menu.add("Herindexeren/reorganiseren van bestanden",
                 "Opnieuw aanmaken van indexen resp. fysieke volgorde in de bestanden aanpassen",
                 [&] { SYSa(app); });
        menu.add("Shows kopiëren/verwijderen"_cp, "Uitbreiden aantal shows, kopie maken van huidige show etc.",
                 [&] { SYSl(app); });
        menu.add("Bijzondere acties inzenders", "Inzenders hercoderen/verwijderen en export/import",
                 [&] { SYSe(app); });
        menu.add("Demobestand", "Het aanmaken of verwijderen van een testbestand", [&] { SYSb(app); });
        menu.add("Overig", "Oude (conversie)routines", [&] { sysz(app); });
        menu.add("Einde", "Terug naar opstartmenu");
        return menu;
    });
}

void SYSa(App& app) {
    runMenu(app, "Submenu", "HerIndexereneren/reorganiseren", [&] {
        Menu menu;
        menu.add("Herindexeren van bestanden", "Opnieuw aanmaken van hulpbestanden (indexen)",
                 [&] { SYSaa(app); });
        menu.add("Reorganiseren van bestanden", "Fysieke volgorde in de bestanden aanpassen",
                 [&] { SYSab(app); });
        menu.add("Extra backup van bestanden van alle shows",
                 "Een extra veiligheidscopie van alle shows maken voor noodgevallen",
                 [&] { Backupa(app); }, 7);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

}  // namespace zandor
