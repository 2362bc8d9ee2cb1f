#include "platform/zandor/app/settingsstore.hpp"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/settingsformat.hpp"
#include "platform/zandor/app/settingslock.hpp"
#include "platform/zandor/app/systemfiles.hpp"

namespace zandor {

namespace {

constexpr const char* kShowHeading = "Zandor showinstellingen";
constexpr const char* kUserHeading = "Zandor persoonlijke instellingen";

// A store that does not exist is empty (the defaults); one that exists but cannot be read
// is nullopt.
std::optional<SettingsMap> readStoreChecked(const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) return SettingsMap{};
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file, ec)) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return parseSettings(content.str());
}

// For loading at start and on a switch: what cannot be read gives the defaults (a save will
// refuse to write over it).
SettingsMap readStore(const std::string& file) { return readStoreChecked(file).value_or(SettingsMap{}); }

bool writeStore(const std::string& file, const SettingsMap& map, const char* heading) {
    return SCHRIJFFILE(file, formatSettings(map, heading));
}

std::string unreadable(const std::string& file) {
    return "Het bestand " + file + " kan niet worden gelezen. Zet de backup ervan terug.";
}
std::string unwritable(const std::string& file) { return "Het bestand " + file + " kan niet worden geschreven."; }

std::string activeShowFolder(const App& app) { return app.folders.cMapDataShow; }

// A store is written whole (SCHRIJFFILE), so every line of it is a comment or "key = value"
// with a closed quote; a store that is empty, cut or garbled is damaged.
bool damagedStore(const std::string& file) {
    if (!FILEEXISTS(file)) return false;
    const std::string text = INLEZENFILE(file);
    if (text.empty() || text.find('\0') != std::string::npos) return true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) return true;  // the last line was cut
        const std::string line = AllTrim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) return true;
        const std::string value = AllTrim(line.substr(eq + 1));
        if (!value.empty() && value[0] == '"' && (value.size() < 2 || value.back() != '"')) return true;
    }
    return false;
}

// Tells the user (and the error log) that a store could not be read whole.
void reportDamagedStore(App& app, const std::string& file) {
    const std::string& lf = Session::cLineFeed;
    reportFault(app, "Het instellingenbestand " + file + " is beschadigd of niet leesbaar." + lf +
                         "Wat niet gelezen kon worden, staat op de standaardwaarde." + lf +
                         "Zet het bestand terug uit de laatste backup, of loop de instellingen na en bewaar ze "
                         "opnieuw.");
}

// Only users 1-9 have a settings file (10 + n would otherwise name the users file itself).
bool validUserSlot(int n) { return n >= 1 && n <= 9; }

}  // namespace

ShowSettings loadShowSettings(const std::string& showFolder) {
    return showSettingsFromMap(readStore(SHOWSETTINGSFILE(showFolder)));
}

PersonalSettings loadPersonalSettings(const App& app, int user) {
    if (!validUserSlot(user)) return PersonalSettings::defaults(app.folders);
    return personalSettingsFromMap(readStore(SYSTEMFILE(app, 10 + user)),
                                   PersonalSettings::defaults(app.folders));
}

void loadActiveShowSettings(App& app, const std::string& showFolder) {
    if (damagedStore(SHOWSETTINGSFILE(showFolder))) reportDamagedStore(app, SHOWSETTINGSFILE(showFolder));
    SettingsMap stored = readStore(SHOWSETTINGSFILE(showFolder));
    app.show = showSettingsFromMap(stored);
    app.showStored = toSettingsMap(app.show);
    app.showStoredFolder = showFolder;
}

void loadUserSettings(App& app, int user) {
    if (validUserSlot(user) && damagedStore(SYSTEMFILE(app, 10 + user))) reportDamagedStore(app, SYSTEMFILE(app, 10 + user));
    app.user = loadPersonalSettings(app, user);
    app.userStored = toSettingsMap(app.user);
    app.userStoredFor = user;
}

SettingsSaved saveShowSettings(App& app, const std::function<void(ShowSettings&)>& change) {
    if (activeShowFolder(app).empty()) return {"Er is nog geen show gekozen."};
    SettingsLock lock(app);
    if (!lock) return {kSettingsLockedElsewhere};
    const std::string folder = activeShowFolder(app);
    const std::string file = SHOWSETTINGSFILE(folder);
    const std::optional<SettingsMap> before = readStoreChecked(file);
    if (!before) return {unreadable(file)};
    ShowSettings stored = showSettingsFromMap(*before);
    change(stored);
    stored.rebuildDerived();
    SettingsMap map = toSettingsMap(stored);
    if (!writeStore(file, map, kShowHeading)) return {unwritable(file)};
    app.show = stored;
    app.showStored = std::move(map);
    app.showStoredFolder = folder;
    return {};
}

SettingsSaved savePersonalSettings(App& app, const std::function<void(PersonalSettings&)>& change) {
    const int user = app.session.nUserNummer;
    if (!validUserSlot(user)) return {"Er is geen gebruiker gekozen."};
    SettingsLock lock(app);
    if (!lock) return {kSettingsLockedElsewhere};
    const std::string file = SYSTEMFILE(app, 10 + user);
    const std::optional<SettingsMap> before = readStoreChecked(file);
    if (!before) return {unreadable(file)};
    PersonalSettings stored = personalSettingsFromMap(*before, PersonalSettings::defaults(app.folders));
    change(stored);
    SettingsMap map = toSettingsMap(stored);
    if (!writeStore(file, map, kUserHeading)) return {unwritable(file)};
    app.user = stored;
    app.userStored = std::move(map);
    app.userStoredFor = user;
    return {};
}

bool INSTELLINGENSHOWBEWAREN(App& app) {
    const std::string folder = activeShowFolder(app);
    if (folder.empty()) return false;  // no show chosen yet
    const std::string file = SHOWSETTINGSFILE(folder);
    app.show.rebuildDerived();
    SettingsMap current = toSettingsMap(app.show);
    const std::optional<SettingsMap> onDisk = readStoreChecked(file);
    if (!onDisk) return false;
    SettingsMap merged = app.showStoredFolder == folder && FILEEXISTS(file)
                             ? applyChanges(app.showStored, current, *onDisk)
                             : current;
    // What the file held may be older or newer; read it back through the struct so that
    // app.show holds exactly what is stored.
    ShowSettings result = showSettingsFromMap(merged);
    SettingsMap resultMap = toSettingsMap(result);
    if (!writeStore(file, resultMap, kShowHeading)) return false;
    app.show = result;
    app.showStored = std::move(resultMap);
    app.showStoredFolder = folder;
    return true;
}

bool INSTELLINGENSHOWBEWAREN(App& app, const std::string& showFolder) {
    if (showFolder == activeShowFolder(app)) return INSTELLINGENSHOWBEWAREN(app);
    app.show.rebuildDerived();
    if (DIRMAKE(showFolder) != 0) return false;
    return writeStore(SHOWSETTINGSFILE(showFolder), toSettingsMap(app.show), kShowHeading);
}

bool INSTELLINGENUSERBEWAREN(App& app) {
    const int user = app.session.nUserNummer;
    if (!validUserSlot(user)) return false;
    const std::string file = SYSTEMFILE(app, 10 + user);
    SettingsMap current = toSettingsMap(app.user);
    const std::optional<SettingsMap> onDisk = readStoreChecked(file);
    if (!onDisk) return false;
    bool sameStore = app.userStoredFor == user && FILEEXISTS(file);
    SettingsMap merged = sameStore ? applyChanges(app.userStored, current, *onDisk) : current;
    PersonalSettings result = personalSettingsFromMap(merged, PersonalSettings::defaults(app.folders));
    SettingsMap resultMap = toSettingsMap(result);
    if (!writeStore(file, resultMap, kUserHeading)) return false;
    if (app.userStoredFor == user) {  // the baseline follows the store it came from
        app.user = result;
        app.userStored = std::move(resultMap);
    }
    return true;
}

void VULSHOWGEBONDENINSTELLINGEN(App& app) {
    app.show = ShowSettings::defaults();
    // Every setting now counts as changed, so that the following save writes all of them.
    app.showStored.clear();
}

}  // namespace zandor
