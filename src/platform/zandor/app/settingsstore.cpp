#include "platform/zandor/app/settingsstore.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/settingsformat.hpp"
#include "platform/zandor/app/settingslock.hpp"
#include "platform/zandor/app/systemfiles.hpp"

namespace zandor {

namespace {

constexpr const char* kShowHeading = "Zandor showinstellingen";
constexpr const char* kUserHeading = "Zandor persoonlijke instellingen";

// A store that does not exist reads as empty and whole (the defaults); one that exists but
// cannot be read is nullopt, and `refused` (when given) says what the system said. Read through
// the door `io` (the App's, so that a test can make the system refuse it).
std::optional<SettingsText> readStoreText(FileIo& io, const std::string& file,
                                          const std::vector<std::string>& keysOfUncounted, DocStatus* refused = nullptr) {
    std::string text;
    const DocStatus read = readWholeText(io, file, text);
    if (read.code() == DocErrc::notFound) return SettingsText{};
    if (!read.ok()) {
        if (refused != nullptr) *refused = read;
        return std::nullopt;
    }
    return readSettingsText(text, keysOfUncounted);
}

// Through the App's door, so that a test can make a step of the write fail.
DocStatus writeStore(App& app, const std::string& file, const SettingsMap& map, const char* heading) {
    return writeWholeFile(app.db.io(), file, formatSettings(map, heading));
}

std::optional<SettingsText> readShowStore(FileIo& io, const std::string& file, DocStatus* refused = nullptr) {
    return readStoreText(io, file, keysOfEveryShowStore(), refused);
}

// ---- The folders of a personal store ------------------------------------------------------
//
// A folder below the program folder is stored relative to it ("tekst/"), so that a copy of the
// program folder writes its documents and backups into its own folders; any other folder as it
// stands. A store written before then holds every folder whole: a folder below another program
// folder came with a copy of that folder, and is read as the same folder below this one (two
// program folders in one folder would write documents and backups of the same names).

constexpr const char* kPersonalFolders[] = {"m_map_tekst", "m_BackupDrive"};

std::string folderAsStored(const Folders& folders, const std::string& folder) {
    const std::string& main = folders.cMapMain;
    return folder.size() > main.size() && folder.starts_with(main) ? folder.substr(main.size()) : folder;
}

// The nearest program folder other than this one that `folder` (a whole path) lies in, or is;
// "" when there is none.
std::string otherProgramFolderHolding(const Folders& folders, const std::string& folder) {
    for (std::string above = folder.ends_with('/') ? folder : folder + "/"; above.size() > 1;
         above.resize(above.rfind('/', above.size() - 2) + 1))
        if (above != folders.cMapMain && isProgramFolder(above)) return above;
    return {};
}

std::string folderAsRead(const Folders& folders, const std::string& stored) {
    if (stored.empty()) return stored;  // not chosen
    if (!stored.starts_with('/')) return folders.cMapMain + stored;
    if (stored.starts_with(folders.cMapMain)) return stored;
    const std::string other = otherProgramFolderHolding(folders, stored);
    return other.empty() ? stored : folders.cMapMain + stored.substr(std::min(other.size(), stored.size()));
}

// `map` with each folder changed by `change` (a stored text in, a text out).
SettingsMap withFolders(SettingsMap map, const std::function<std::string(const std::string&)>& change) {
    for (const char* key : kPersonalFolders)
        if (auto it = map.find(key); it != map.end()) it->second = quoteSettingText(change(unquoteSettingText(it->second)));
    return map;
}

std::optional<SettingsText> readPersonalStore(const App& app, const std::string& file, DocStatus* refused = nullptr) {
    std::optional<SettingsText> read = readStoreText(app.db.io(), file, keysOfEveryPersonalStore(), refused);
    if (read) {
        read->settings = withFolders(std::move(read->settings),
                                     [&app](const std::string& stored) { return folderAsRead(app.folders, stored); });
    }
    return read;
}

DocStatus writePersonalStore(App& app, const std::string& file, const SettingsMap& map) {
    const SettingsMap stored =
        withFolders(map, [&app](const std::string& folder) { return folderAsStored(app.folders, folder); });
    return writeStore(app, file, stored, kUserHeading);
}

// What a save starts from: nullopt when the store cannot be read, and for the show's store
// also when it is not whole (a save would make the defaults of what it lost the show's
// settings, the SEPA numbers among them). A damaged personal store is told at the load and
// written whole by the next save.
std::optional<SettingsMap> showStoreToSaveOnto(const App& app, const std::string& file) {
    std::optional<SettingsText> read = readShowStore(app.db.io(), file);
    if (!read || !read->whole()) return std::nullopt;
    return std::move(read->settings);
}
std::optional<SettingsMap> personalStoreToSaveOnto(const App& app, const std::string& file) {
    std::optional<SettingsText> read = readPersonalStore(app, file);
    if (!read) return std::nullopt;
    return std::move(read->settings);
}

// For loading at start and on a switch: what cannot be read gives the defaults (a save will
// refuse to write over it).
SettingsMap settingsOf(std::optional<SettingsText> read) { return read ? std::move(read->settings) : SettingsMap{}; }

// A store is named by its file name, as the user finds it in the folder; its path goes to the log.
std::string storeName(const std::string& file) { return fileNameOf(file); }

// A personal store that cannot be read: what the system said; else that it cannot be read.
SettingsSaved unreadable(const App& app, const std::string& file) {
    DocStatus refused;
    if (readPersonalStore(app, file, &refused); !refused.ok()) return {.written = std::move(refused)};
    return {"Het bestand " + storeName(file) + " kan niet worden gelezen. Zet de backup ervan terug.", file};
}

std::string activeShowFolder(const App& app) { return app.folders.cMapDataShow; }

// Tells the user (and the error log) that a personal store could not be read whole.
void reportDamagedPersonalStore(App& app, const std::string& file, const std::string& damage) {
    const std::string& lf = Session::cLineFeed;
    reportFault(app,
                "Het instellingenbestand " + storeName(file) + " " + damage + "." + lf +
                    "Wat niet gelezen kon worden, staat op de standaardwaarde." + lf +
                    "Loop uw persoonlijke instellingen na en bewaar ze opnieuw: dan wordt het bestand weer helemaal "
                    "geschreven.",
                file);
}

// Only users 1-9 have a settings file (10 + n would otherwise name the users file itself).
bool validUserSlot(int n) { return n >= 1 && n <= 9; }

}  // namespace

ShowSettings loadShowSettings(const std::string& showFolder) {
    return showSettingsFromMap(settingsOf(readShowStore(systemFileIo(), SHOWSETTINGSFILE(showFolder))));
}

PersonalSettings loadPersonalSettings(const App& app, int user) {
    if (!validUserSlot(user)) return PersonalSettings::defaults(app.folders);
    return personalSettingsFromMap(settingsOf(readPersonalStore(app, SYSTEMFILE(app, 10 + user))),
                                   PersonalSettings::defaults(app.folders));
}

ShowStoreFault showSettingsFault(const App& app, const std::string& showFolder) {
    const std::string file = SHOWSETTINGSFILE(showFolder);
    ShowStoreFault fault;
    const std::optional<SettingsText> read = readShowStore(app.db.io(), file, &fault.refused);
    if (!fault.refused.ok()) return fault;
    if (!read) fault.damage = "Het instellingenbestand " + storeName(file) + " kan niet worden gelezen.";
    else if (!read->whole()) fault.damage = "Het instellingenbestand " + storeName(file) + " " + read->damage + ".";
    return fault;
}

SettingsSaved showSettingsNotStored(const App& app, const std::string& showFolder) {
    const ShowStoreFault fault = showSettingsFault(app, showFolder);
    if (!fault.refused.ok())
        return {.written = fault.refused.withOutcome("Zolang het zo is, worden de showinstellingen niet bewaard en "
                                                     "worden geen SEPA-bestanden gemaakt.")};
    if (fault.damage.empty()) return {};
    return {fault.damage + Session::cLineFeed +
                "Zolang het zo is, worden de showinstellingen niet bewaard en worden geen SEPA-bestanden gemaakt. Kies "
                "de show opnieuw (Einde in het hoofdmenu) om het bestand te herstellen.",
            SHOWSETTINGSFILE(showFolder)};
}

void loadActiveShowSettings(App& app, const std::string& showFolder, bool tellDamage) {
    if (tellDamage) tellNotSaved(app, {}, showSettingsNotStored(app, showFolder), "Fout");
    app.show = showSettingsFromMap(settingsOf(readShowStore(app.db.io(), SHOWSETTINGSFILE(showFolder))));
    app.showStored = toSettingsMap(app.show);
    app.showStoredFolder = showFolder;
}

SettingsSaved takeShowSettingsAsStored(App& app, const std::string& showFolder,
                                      const std::function<void(ShowSettings&, const SettingsMap& kept)>& complete) {
    SettingsLock lock(app);
    if (!lock) return {kSettingsLockedElsewhere};
    const std::string file = SHOWSETTINGSFILE(showFolder);
    const std::optional<SettingsText> read = readShowStore(app.db.io(), file);
    if (!read) return showSettingsNotStored(app, showFolder);
    if (read->whole() && FILEEXISTS(file)) return {};  // mended meanwhile (put back, or taken on another workstation)
    ShowSettings taken = showSettingsFromMap(read->settings);
    complete(taken, read->settings);
    taken.rebuildDerived();
    return {.written = writeStore(app, file, toSettingsMap(taken), kShowHeading)};
}

void loadUserSettings(App& app, int user) {
    if (validUserSlot(user)) {
        const std::string file = SYSTEMFILE(app, 10 + user);
        DocStatus refused;
        if (const std::optional<SettingsText> read = readPersonalStore(app, file, &refused); !refused.ok())
            tellFault(app, refused.withOutcome("Uw persoonlijke instellingen staan tot dan op de standaardwaarde."),
                      Situation::storing("Het instellingenbestand " + storeName(file) + " kan niet worden gelezen."));
        else if (!read || !read->whole())
            reportDamagedPersonalStore(app, file, read ? read->damage : std::string("kan niet worden gelezen"));
    }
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
    const std::optional<SettingsMap> before = showStoreToSaveOnto(app, file);
    if (!before) return showSettingsNotStored(app, folder);
    ShowSettings stored = showSettingsFromMap(*before);
    change(stored);
    stored.rebuildDerived();
    SettingsMap map = toSettingsMap(stored);
    if (DocStatus written = writeStore(app, file, map, kShowHeading); !written) return {.written = std::move(written)};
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
    const std::optional<SettingsMap> before = personalStoreToSaveOnto(app, file);
    if (!before) return unreadable(app, file);
    PersonalSettings stored = personalSettingsFromMap(*before, PersonalSettings::defaults(app.folders));
    change(stored);
    SettingsMap map = toSettingsMap(stored);
    if (DocStatus written = writePersonalStore(app, file, map); !written) return {.written = std::move(written)};
    app.user = stored;
    app.userStored = std::move(map);
    app.userStoredFor = user;
    return {};
}

SettingsSaved INSTELLINGENSHOWBEWAREN(App& app) {
    const std::string folder = activeShowFolder(app);
    if (folder.empty()) return {"Er is nog geen show gekozen."};
    const std::string file = SHOWSETTINGSFILE(folder);
    app.show.rebuildDerived();
    SettingsMap current = toSettingsMap(app.show);
    const std::optional<SettingsMap> onDisk = showStoreToSaveOnto(app, file);
    if (!onDisk) return showSettingsNotStored(app, folder);
    SettingsMap merged = app.showStoredFolder == folder && FILEEXISTS(file)
                             ? applyChanges(app.showStored, current, *onDisk)
                             : current;
    // What the file held may be older or newer; read it back through the struct so that
    // app.show holds exactly what is stored.
    ShowSettings result = showSettingsFromMap(merged);
    SettingsMap resultMap = toSettingsMap(result);
    if (DocStatus written = writeStore(app, file, resultMap, kShowHeading); !written) return {.written = std::move(written)};
    app.show = result;
    app.showStored = std::move(resultMap);
    app.showStoredFolder = folder;
    return {};
}

SettingsSaved INSTELLINGENSHOWBEWAREN(App& app, const std::string& showFolder) {
    if (showFolder == activeShowFolder(app)) return INSTELLINGENSHOWBEWAREN(app);
    app.show.rebuildDerived();
    const std::string file = SHOWSETTINGSFILE(showFolder);
    if (const int error = DIRMAKE(showFolder); error != 0)
        return {.written = DocStatus::ofStep(DocErrc::cannotCreate, file, "aanmaken map", error)};
    return {.written = writeStore(app, file, toSettingsMap(app.show), kShowHeading)};
}

SettingsSaved INSTELLINGENUSERBEWAREN(App& app) {
    const int user = app.session.nUserNummer;
    if (!validUserSlot(user)) return {"Er is geen gebruiker gekozen."};
    const std::string file = SYSTEMFILE(app, 10 + user);
    SettingsMap current = toSettingsMap(app.user);
    const std::optional<SettingsMap> onDisk = personalStoreToSaveOnto(app, file);
    if (!onDisk) return unreadable(app, file);
    bool sameStore = app.userStoredFor == user && FILEEXISTS(file);
    SettingsMap merged = sameStore ? applyChanges(app.userStored, current, *onDisk) : current;
    PersonalSettings result = personalSettingsFromMap(merged, PersonalSettings::defaults(app.folders));
    SettingsMap resultMap = toSettingsMap(result);
    if (DocStatus written = writePersonalStore(app, file, resultMap); !written) return {.written = std::move(written)};
    if (app.userStoredFor == user) {  // the baseline follows the store it came from
        app.user = result;
        app.userStored = std::move(resultMap);
    }
    return {};
}

void tellNotSaved(App& app, const std::string& line, const SettingsSaved& saved, std::string_view title) {
    if (saved.ok()) return;
    // Refused while another workstation held the lock: said as every step the lock stops says it.
    if (saved.written.ok() && saved.failure == kSettingsLockedElsewhere) return tellSettingsLockedElsewhere(app, line);
    if (!saved.written.ok()) return tellFault(app, saved.written, Situation::storing(line), title.empty() ? "Fout" : title);
    const std::string text = saved.failure.empty() ? line
                             : line.empty()         ? saved.failure
                                                    : line + Session::cLineFeed + saved.failure;
    if (!saved.file.empty()) logError(app, text + " (" + saved.file + ")");  // a fault of the store, not a clash
    MEDEDELING(app, Comes::sometimes, text, title);  // a fault, or the lock taken elsewhere
}

void tellSettingsLockedElsewhere(App& app, const std::string& line) {
    const std::string& lf = Session::cLineFeed;
    MEDEDELING(app, Comes::sometimes, line + lf + kSettingsLockedElsewhere + lf + "Probeer het over een ogenblik opnieuw.",
               "Attentie");  // only while another workstation holds the lock
}

void VULSHOWGEBONDENINSTELLINGEN(App& app) {
    app.show = ShowSettings::defaults();
    // Every setting now counts as changed, so that the following save writes all of them.
    app.showStored.clear();
}

}  // namespace zandor
