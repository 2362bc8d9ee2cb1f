// Points and predicates per animal group: whether a group is judged with points, gets a
// predicate as well, may have half points, and has pairs in one cage.
#include "platform/forms/forms.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/zandor.hpp"
#include "settings/groups.hpp"
#include "settings/settings.hpp"

namespace zandor {

using namespace settings;

void SYSc_bca(App& app) {
    Screen& screen = app.con.screen();
    BEELDSCHERM(app, "Punten in catalogus", "Instellingen punten");
    MEDEDELING(app, Comes::everyTime,
               "Met deze menukeuze kunt u per diergroep de verschillende "
               "mogelijkheden opgeven. Dit wordt bij invoeren en afdrukken gebruikt. "
               "In beginsel is nu bij iedere diergroep de punten (het eindtotaal) "
               "van toepassing. Koppels is alleen voor watervogels (twee "
               "individueel te keuren dieren in één kooi op één nummer)."_cp,
               "Info");  // the menu choice always shows it

    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&](int) {
        BEELDSCHERM(app, "Punten in catalogus", "Instellingen punten");
        screen.say(2, 2, "Groep " + PADRIGHT("Uw benaming", 30) + "Punten    Ook predi-  Halve  Koppels");
        screen.say(3, 2, Space(36) + "gebruiken kaat        punten");
        for (int g = 1; g <= kAnimalGroups; ++g) {
            screen.say(g + 3, 2, groupCode(g));
            screen.say(g + 3, 8, PADRIGHT(app.show.aDiergroep[g - 1], 23));
        }
        statusLine(app, Session::cTekstPagedown);
    };
    ShowSettings typed = app.show;  // the answers, as typed
    for (int g = 1; g <= kAnimalGroups; ++g) {
        const auto i = static_cast<std::size_t>(g - 1);
        form.add(g + 3, 38, &typed.aCatPunten[i], "!", oneOf("JN"));
        form.add(g + 3, 48, &typed.aCatPredikaat[i], "!", oneOf("JN"));
        form.add(g + 3, 60, &typed.aCatHalvePunten[i], "!", oneOf("JN"));
        form.add(g + 3, 67, &typed.aCatKoppel[i], "!", oneOf("JN"));
    }

    while (form.read()) {
        if (!adminGate(app, kWrongPasswordA)) return;
        // Follows his PgDn.
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Juiste groepen op Ja of Nee gezet", 2)) continue;
        // A save that could not take the lock says so, as the other points screens do.
        if (storeShowSettings(app, [&](ShowSettings& stored) {
            for (std::size_t i = 0; i < typed.aCatPunten.size(); ++i) {
                stored.aCatPunten[i] = AllTrim(typed.aCatPunten[i]);
                stored.aCatPredikaat[i] = AllTrim(typed.aCatPredikaat[i]);
                stored.aCatHalvePunten[i] = AllTrim(typed.aCatHalvePunten[i]);
                stored.aCatKoppel[i] = AllTrim(typed.aCatKoppel[i]);
            }
        })) return;
        // not saved (the user was told why): the form again, with the values as typed
    }
}

}  // namespace zandor
