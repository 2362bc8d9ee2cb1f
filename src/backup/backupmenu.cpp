// The menu "Backup/restore".
#include "backup/backup.hpp"
#include "backup/backupscreens.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {

// Hands runMenu a builder that returns the menu by value, with each backup, copy or restore screen
// started from its item's callback.
void backup(App& app) {
    runMenu(app, "Submenu", "", [&app] {
        Menu menu;
        // The callbacks outlive this builder's locals, so they capture only app, which refers to
        // the caller's object.
        menu.add("Backup van huidige of alle shows", "Een veiligheidscopie maken", [&app] { Backupa(app); });
        menu.add("Restore van de huidige show", "Terugzetten van een veiligheidscopie", [&app] { Backupb(app); });
        // Texts with accented letters carry _cp; pure ASCII ones do without.
        menu.add("Kopiëren tekstmap"_cp, "Kopiëren inclusief submappen"_cp, [&app] { Backupd(app); });
        menu.add("Kopiëren essentiële bestanden in de hoofdmap"_cp, "Kopiëren van gebruikersinstellingen en info shows"_cp,
                 [&app] { Backupe(app); });
        menu.add("Identificeren stick/externe harde schijf", "Gegevens van de backup op scherm tonen",
                 [&app] { Backupc(app); });
        menu.add("Einde", "Terug naar opstartmenu");
        return menu;
    });
}

}  // namespace zandor
