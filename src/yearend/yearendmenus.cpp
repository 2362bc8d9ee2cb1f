// The year-end menus and the change of the show year. The menus are filled again on every
// pass, so that the texts holding the show year always show its current value.
#include <optional>
#include <string>

#include "administration/administration.hpp"
#include "backup/backup.hpp"
#include "platform/forms/checks.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/zandor.hpp"
#include "yearend/yearend.hpp"
#include "yearend/yearendtables.hpp"

namespace zandor {

namespace {

const std::string kYearEndSubtitle = "Jaarafsluiting";
const std::string kYearEndBack = "Terug naar vorig menu";
const std::string kEmptyingText = "Leegmaken bestanden bijv. jongedierendag verwijderen";
const std::string kEmptyingHelp = "Verwijderen inschrijvingen, toegekende ereprijzen etc. ZONDER jaarafsluiting";
const std::string kYearNotChanged = "Instellingen zijn niet bewaard!";

// Built from the year in memory at each call, so it stays right after a change of year: with
// "2023" it reads "Overgang naar 2024 waarbij ...". SYSd and SYSdc show the same sentence.
std::string yearEndClosingHelp(const App& app) {
    return "Overgang naar " + nextShowYear(app.show.mm_cShowJaar) +
           " waarbij alle bestanden worden bijgewerkt/opgeschoond";
}

// Asks the new show year; the typed year after both questions, nothing after Esc or Nee.
std::optional<std::string> askNewShowYear(App& app) {
    InputScreen screen(app, "Aanpassing jaartal", kYearEndSubtitle);
    screen.explain(3, {{3, "Deze aanpassing wijzigt alleen het"},
                       {4, "tentoonstellingsjaar; verder wordt"},
                       {5, "er niets gewijzigd."},
                       {7, "Dit kan nodig zijn als de jaar-"},
                       {8, "afsluiting op een andere computer is"},
                       {9, "gedaan en de bestanden hier vanuit"},
                       {10, "een backup zijn teruggezet (dat"},
                       {11, "wordt bij het opstarten gemeld)."},
                       {13, "Een backup vooraf is niet nodig."}});
    screen.verticalLine();
    // One tee and 39 dashes make 40 characters, which fill row 7 from column 40 to 79 and join the
    // vertical line.
    screen.alsoPaint([&app] { app.con.screen().say(7, 40, "\xC3" + std::string(39, '\xC4')); });
    screen.prompt(5, 42, "Het nieuwe jaar wordt", 28);
    // The proposal is the year after the current one, so 2023 proposes 2024; any year from 1 to
    // 9999 may be typed over it, an earlier one too.
    Field& year = screen.field(5, 72, nextShowYear(app.show.mm_cShowJaar), "9999", between(1, 9999));
    screen.status(Session::cTekstPagedown);
    while (screen.read()) {
        // A no here goes back to the form, where another year can be typed; a no to the second
        // question ends the whole change without a year.
        if (!confirmed(app, Comes::everyTime, "Is dit jaartal juist", 1)) continue;
        if (!ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2)) return std::nullopt;  // cannot be undone
        return year.text();
    }
    return std::nullopt;
}

}  // namespace

// The menu is handed over as a function that builds it, not as a finished menu: after SYSda has
// changed the year, the next pass builds the text "(is nu ...)" from the new value. "Einde" is the
// one entry without an action.
void SYSd(App& app) {
    runMenu(app, "Submenu", kYearEndSubtitle, [&] {
        Menu menu;
        menu.add("Aanpassing jaartal", "Wijziging van het jaartal (is nu " + app.show.mm_cShowJaar + ")",
                 [&] { SYSda(app); });
        menu.add(kEmptyingText, kEmptyingHelp, [&] { SYSdb(app); });
        menu.add("Volledige jaarafsluiting", yearEndClosingHelp(app), [&] { SYSdc(app); });
        menu.add("Einde", kYearEndBack);
        return menu;
    });
}

// The backup stands first as advice: this menu keeps no record of whether one was made before the
// emptying is chosen.
void SYSdb(App& app) {
    runMenu(app, "Leegmaken", kYearEndSubtitle, [&] {
        Menu menu;
        menu.add("Backup maken", "Altijd eerst een backup maken", [&] { Backupa(app); });
        menu.add(kEmptyingText, kEmptyingHelp, [&] { SYSdbb(app); });
        menu.add("Einde", kYearEndBack);
        return menu;
    });
}

void SYSdc(App& app) {
    runMenu(app, "Submenu", kYearEndSubtitle, [&] {
        Menu menu;
        menu.add("Backup maken", "", [&] { Backupa(app); });
        menu.add("Show dupliceren (om nog dingen na te kunnen kijken)",
                 "Kopie maken onder andere letter, ook voor bewaarplicht", [&] { SYSla(app); });
        // Both years come from the same field, so the text names two consecutive ones, such as
        // "Jaar 2023 afsluiten en omzetten naar 2024".
        menu.add("Jaar " + app.show.mm_cShowJaar + " afsluiten en omzetten naar " +
                     nextShowYear(app.show.mm_cShowJaar),
                 yearEndClosingHelp(app), [&] { SYSdcc(app); });
        menu.add("Einde", kYearEndBack);
        return menu;
    });
}

// The year stands in two places, the list of shows and the show's settings, and both must change
// or neither. The list is written first; when the settings then cannot be saved, the list gets its
// old year back. The questions and the password come before the settings lock is taken, so nobody
// else is kept waiting while the user thinks.
void SYSda(App& app) {
    const std::optional<std::string> year = askNewShowYear(app);
    if (!year || !adminGate(app, kWrongPasswordB)) return;
    RunLines lines(app);
    showRunTitle(lines, "*** Bezig met aanpassen jaartal ***");

    // What goes wrong is told once the settings lock is let go.
    SettingsLock lock(app);
    // Nothing has been written at this point, so there is nothing to put back.
    if (!lock) {
        tellSettingsLockedElsewhere(app, kYearNotChanged);
        return;
    }
    // Receives the year that the list held. It stays empty when the list has no row for this show,
    // which writeShowYear passes as ok by default.
    std::string listed;
    if (const Status written = writeShowYear(app, *year, &listed); !written.ok()) {
        lock.release();
        tellFault(app, written, Situation::doing(kYearNotChanged));  // the list of shows in use elsewhere, or its fault
        return;
    }
    const std::string before = app.show.mm_cShowJaar;
    // The save below is given nothing but `app`, so the new year has to be in memory before it is
    // called; `before` keeps the old one for when it fails.
    app.show.mm_cShowJaar = *year;
    if (const SettingsSaved saved = INSTELLINGENSHOWBEWAREN(app); !saved) {
        // The list keeps the show's year of the settings: both as they were.
        app.show.mm_cShowJaar = before;
        // The list gets back what it held itself, not the year of the settings, as the two may
        // have differed. Without a row nothing was written, so there is nothing to undo. The lock
        // is let go after this step, not before it.
        const Status back = listed.empty() ? Status() : writeShowYear(app, listed);
        lock.release();
        if (back.ok()) tellNotSaved(app, kYearNotChanged + Session::cLineFeed + "Het jaartal is niet gewijzigd.", saved);
        else tellFault(app, back, Situation::doing(kYearNotChanged + Session::cLineFeed + "Het jaartal is niet gewijzigd."));
    }
}

}  // namespace zandor
