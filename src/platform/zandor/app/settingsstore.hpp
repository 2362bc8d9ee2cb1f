#pragma once
// The settings stores: the show settings in each show's folder, the personal settings per
// user in system files 11-19; both in the text format of settingsformat.hpp, written
// atomically (SCHRIJFFILE).
//
// Rules of every save:
//   1. It happens under the settings lock (settingslock.hpp).
//   2. It reloads the store under that lock and changes only the settings that this
//      workstation changed, so two workstations never undo each other's settings (the
//      run-written cKooiNummerVolgende included).
//   3. The settings in memory change only when the store was written.
//
// Screens use saveShowSettings / savePersonalSettings, which do all of it:
//
//   if (SettingsSaved saved = saveShowSettings(app, [&](ShowSettings& s) { s.mm_PuntenOpmaak = typed; }); !saved)
//       MEDEDELING(app, Comes::sometimes, "Instellingen zijn niet bewaard." + Session::cLineFeed + saved.failure);
//
// (storeShowSettings in screenkit.hpp does the message too.) A store that does not exist
// reads as the defaults; a store that exists but cannot be read stops the save: writing the
// defaults over it would lose every setting it holds. So does a show's store that is not whole
// (cut short, garbled: settingsformat.hpp): the show's settings are then only read, nothing is
// written over what the store still holds and no SEPA file is made, so that its numbers never
// go back, until the store is taken as it is (takeShowSettingsAsStored, offered when the show
// is opened) or put back whole. A personal store that is not whole is told when it is loaded
// and written whole by the next save.
//
// INSTELLINGENSHOWBEWAREN / INSTELLINGENUSERBEWAREN serve code that holds the lock itself
// and changed app.show / app.user in memory: they write what differs from the store as it was
// last loaded or written by this App (rule 2 by difference).
#include <functional>
#include <string>
#include <string_view>

#include "platform/docs/docstatus.hpp"

#include "platform/zandor/app/personalsettings.hpp"
#include "platform/zandor/app/settingsformat.hpp"
#include "platform/zandor/app/showsettings.hpp"

namespace zandor {

class App;

// Why a save found the settings lock taken.
inline const std::string kSettingsLockedElsewhere = "De instellingen worden op dit moment op een andere werkplek bewaard.";

// Tells that `line` did not happen ("Gebruiker 3 is niet verwijderd.") because another
// workstation holds the settings lock, and that the step goes once that workstation is done: a
// step that is not a form kept on screen, whose clerk starts it again.
void tellSettingsLockedElsewhere(App& app, const std::string& line);

// The outcome of a save: `failure` says why nothing was stored, naming the store by its file
// name ("Showinstellingen.sys") or the lock, and `file` is the store's path, for the error log
// (empty when the failure is about no file); or `written` is the store's write that failed, with
// its step and the system's error number. Both empty when saved.
struct [[nodiscard]] SettingsSaved {
    std::string failure;
    std::string file;
    DocStatus written;
    bool ok() const { return failure.empty() && written.ok(); }
    explicit operator bool() const { return ok(); }
};

// The message of a save that failed: `line` ("Instellingen zijn niet bewaard."), then why. A
// store that could not be written is told by its name with the cause and what to do, its path
// and the system's words go to the error log (faultwords.hpp); a store that cannot be read or
// is not whole is logged with its path; the lock taken elsewhere is no fault and is not logged.
// Nothing for a save that went.
void tellNotSaved(App& app, const std::string& line, const SettingsSaved& saved, std::string_view title = {});

// The settings of the show in `showFolder`; defaults for a show that never saved any.
ShowSettings loadShowSettings(const std::string& showFolder);
// The personal settings of user n (1-9); the defaults when that user has none.
PersonalSettings loadPersonalSettings(const App& app, int user);

// Takes the settings lock, reloads the active show's store, applies `change` to it, writes
// it and makes it app.show. False, with nothing changed, when no show is active, the lock
// cannot be had or the store cannot be written.
SettingsSaved saveShowSettings(App& app, const std::function<void(ShowSettings&)>& change);
// The same for the current user's personal settings.
SettingsSaved savePersonalSettings(App& app, const std::function<void(PersonalSettings&)>& change);

// The caller holds the settings lock. Writes the show settings that app.show changed since
// they were loaded into the active show's store; not ok when it cannot be read or written.
SettingsSaved INSTELLINGENSHOWBEWAREN(App& app);
// The caller holds the settings lock. Writes all of app.show as the settings of the show in
// `showFolder` (copying the current show's settings to a new show); the folder is made when
// missing.
SettingsSaved INSTELLINGENSHOWBEWAREN(App& app, const std::string& showFolder);
// The caller holds the settings lock. Writes app.user as the settings of user
// app.session.nUserNummer (creating system file 10 + n: that user then counts as created).
// Into the file it was loaded from only the changed settings go; a new file gets them all.
SettingsSaved INSTELLINGENUSERBEWAREN(App& app);
// Every show setting back to its default; a following INSTELLINGENSHOWBEWAREN writes them all.
void VULSHOWGEBONDENINSTELLINGEN(App& app);

// Makes app.show the settings of the show in `showFolder` (used by LOADSHOW); a store that is
// not whole is told (unless `tellDamage` is false: the caller told it).
void loadActiveShowSettings(App& app, const std::string& showFolder, bool tellDamage = true);

// What keeps the store of the show in `showFolder` from being taken for whole, from one read of
// it: what the system said when it refused to let it be read (no right to read it, a folder
// under its name), which is no damage: nothing of it is mended or put back, it is read again once
// the cause is gone; or else why what it holds is not whole, naming the store by its file name
// (its path is SHOWSETTINGSFILE, for the log). Neither when it is whole or missing.
struct ShowStoreFault {
    DocStatus refused;
    std::string damage;
};
ShowStoreFault showSettingsFault(const App& app, const std::string& showFolder);
// Why no show setting is stored and no SEPA file made: the refusal of the system, with its
// cause; or the damage showSettingsFault finds, with how the store is mended. Ok when the store is whole or
// missing.
SettingsSaved showSettingsNotStored(const App& app, const std::string& showFolder);
// Under the settings lock: writes the store of the show in `showFolder`, missing or not whole,
// whole from what it still holds (its whole, readable lines: `kept`, as the store holds them),
// the rest at the defaults, after `complete` set what must not be taken from such a store.
// Nothing is written when the store is there and whole by then.
SettingsSaved takeShowSettingsAsStored(App& app, const std::string& showFolder,
                                      const std::function<void(ShowSettings&, const SettingsMap& kept)>& complete);
// Makes app.user the settings of user n (used at start and when switching user).
void loadUserSettings(App& app, int user);

}  // namespace zandor
