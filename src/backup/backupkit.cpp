// What the screens of the backup menu share: the backup folder, its information file and the
// data files of a show.
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>

#include "backup/backupscreens.hpp"
#include "platform/text/date.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace fs = std::filesystem;

void chooseBackupFolder(App& app, const std::string& folder) {
    app.user.m_BackupDrive = folder;
    // Only a user whose settings file exists keeps it (writing one would create the user), and
    // the administrator, who always exists.
    const int user = app.session.nUserNummer;
    if ((user != 9 && !userCreated(app, user)) || loadPersonalSettings(app, user).m_BackupDrive == folder) return;
    // The backup itself goes on; only the folder is not proposed next time.
    tellNotSaved(app, "De map voor de backup is niet onthouden voor de volgende keer.",
                 savePersonalSettings(app, [&folder](PersonalSettings& s) { s.m_BackupDrive = folder; }));
}

std::string backupFolder(const std::string& drive) {
    std::string folder = AllTrim(drive);
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string backupInfoFile(const std::string& drive) { return backupFolder(drive) + kBackupInfoName; }

std::string backupZipFile(const std::string& drive, char showLetter) {
    return backupFolder(drive) + "Backup_Zandor_" + std::string(1, showLetter) + ".zip";
}

Date lastShowBackupDay(const App& app) {
    if (AllTrim(app.user.m_BackupDrive).empty() || app.session.cActiveShowLetter.empty()) return Date();
    const std::string zip = backupZipFile(app.user.m_BackupDrive, app.session.cActiveShowLetter[0]);
    struct stat written {};
    if (::stat(zip.c_str(), &written) != 0) return Date();
    const std::time_t when = written.st_mtime;
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) return Date();
    return Date::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string backupInfoLine(const App& app) { return DTOC(app.clock.today()) + " " + app.clock.time(); }

std::string backupFolderName(const std::string& drive) {
    std::string folder = backupFolder(drive);
    folder.pop_back();
    return fileNameOf(folder);
}

bool stampBackupInfo(App& app, const std::string& drive, const std::string& made) {
    const std::string file = backupInfoFile(drive);
    const DocStatus written = writeWholeFile(app.db.io(), file, backupInfoLine(app));
    if (written) return true;
    // What was made is there, whatever became of the information file: told first. The file
    // is not written on its own, so the advice mends its cause and does not send the clerk
    // back to the backup.
    closeRun(app);  // the box after it tells what the backup did
    tellFault(app, written,
              Situation::notRepeatable(made + Session::cLineFeed + "Het controlebestand " + fileNameOf(file) +
                                       " is niet bijgewerkt; het vermeldt deze backup niet."),
              "Attentie");
    return false;
}

std::string backupInfoDate(const std::string& info) {
    const std::size_t from = info.size() >= 17 ? info.size() - 17 : 0;
    return info.substr(from, 8);
}

std::string backupInfoTime(const std::string& info) {
    return info.size() >= 8 ? info.substr(info.size() - 8) : info;
}

void showEarlierUse(App& app, const std::string& drive) {
    const std::string file = backupInfoFile(drive);
    if (!FILEEXISTS(file)) return;
    app.con.screen().say(5, 5, "Deze stick is eerder gebruikt voor:");
    sayInColour(app, 4, 6, 5, INLEZENFILE(file, false));
}

Check backupFolderCheck(App& app, bool writable) {
    return Check(
        [&app, writable](Field& f) {
            const std::string folder = f.trimmed();
            if (Left(folder, 1) != "/")
                return f.refuse("Geef de map van de stick op, beginnend met / (bijvoorbeeld /media/stick)");
            if (!writable) return true;
            // Only a folder that is not there may be a stick not plugged in; a name too long or a
            // file in the place of the folder (or of one above it) is told by the file the
            // program cannot make there, which the system refuses with that cause.
            if (struct stat st {}; ::stat(folder.c_str(), &st) != 0 && errno == ENOENT)
                return f.refuse("De map " + folder + " bestaat niet; is de stick aangesloten?");
            if (const DocStatus refused = folderTakesFiles(app.db.io(), backupFolder(folder)); !refused) {
                tellFault(app, refused, Situation::doing("In die map kan geen backup worden gezet."));
                return f.refuse("In die map kan geen backup worden gezet; kies een andere map");
            }
            return true;
        },
        "een map, beginnend met /");
}

std::string backupFolderPicture() { return "@KS15 " + std::string(kBackupFolderWidth, 'X'); }

std::vector<std::string> showDataFiles(const std::string& showFolder) {
    std::vector<std::string> files;
    const std::string companion = schemaFileName(kLastShowTable, 9);
    std::error_code ec;
    for (fs::directory_iterator it(showFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (!it->is_regular_file(kind)) continue;
        const std::string name = it->path().filename().string();
        if (::fnmatch("*.d??", name.c_str(), 0) == 0 || name == companion) files.push_back(showFolder + name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace zandor

namespace zandor {

ShowHold::ShowHold(App& app, const std::string& showFolder) : app_(app) {
    for (const SchemaTable& table : showTables()) {
        const std::string path = showFolder + schemaFileName(table.number);
        if (!FILEEXISTS(path)) continue;  // a show without it: nothing to hold
        const int area = app.db.freeArea();
        Status s = area == 0 ? tableError(TableErrc::notOpen, path, "geen vrij werkgebied")
                             : app.db.use(area, path, "BCKHOLD" + std::to_string(table.number),
                                          {.exclusive = true, .waitSeconds = 5});
        if (!s.ok()) {
            refusal_ = s.named(table.caption);
            release();
            return;
        }
        areas_.push_back(area);
    }
}

ShowHold::~ShowHold() { release(); }

void ShowHold::release() {
    for (int area : areas_) app_.db.closeQuietly(area);  // only held, never written
    areas_.clear();
}

}  // namespace zandor
