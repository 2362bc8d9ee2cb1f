// The backup of the current show or of all shows onto a stick: one zip of the data files per
// show, then the information file.
#include <filesystem>

#include "backup/backup.hpp"
#include "backup/backupscreens.hpp"
#include "platform/docs/atomic_output.hpp"
#include "platform/docs/zip.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

namespace fs = std::filesystem;

// The shows a backup saves: their letters with their folders.
struct SavedShow {
    char letter;
    std::string folder;
};

std::vector<SavedShow> showsToSave(const App& app, bool all) {
    std::vector<SavedShow> shows;
    if (!all) {
        const std::string& letter = app.session.cActiveShowLetter;
        if (!letter.empty()) shows.push_back({letter[0], app.folders.cMapDataShow});
        return shows;
    }
    for (char letter : showFolderLetters(app)) shows.push_back({letter, app.folders.showFolder(letter)});
    return shows;
}

std::uint64_t bytesOf(const std::vector<std::string>& files) {
    std::uint64_t total = 0;
    for (const std::string& file : files) {
        std::error_code ec;
        const auto size = fs::file_size(file, ec);
        if (!ec) total += size;
    }
    return total;
}

// What a killed backup leaves on the stick: the temporary file of its zip (a hidden name that
// says which process on which computer wrote it, atomic_output.hpp) and the zip library's own
// temporary file, that name with a dot and six letters added, holding the part of the zip
// written so far. Those of runs that are gone are removed; a backup that another workstation
// is writing keeps its files.
void removeLeftoversOfDeadBackups(const std::string& drive) {
    const std::string folder = backupFolder(drive);
    removeDeadTemporaries(folder);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() < 9 || name[0] != '.' || name[name.size() - 7] != '.') continue;
        const std::string writer = name.substr(0, name.size() - 7);  // the zip's own temporary file
        if (temporaryTarget(writer).rfind("Backup_Zandor_", 0) != 0) continue;
        std::error_code kind;
        if (!it->is_regular_file(kind) || FILEEXISTS(folder + writer)) continue;  // its run writes on
        std::error_code gone;
        fs::remove(it->path(), gone);
    }
}

// True when the stick has room for the backups (their files uncompressed, a safe upper
// bound); otherwise the user is told what is needed.
bool roomOnStick(App& app, const std::string& drive, const std::vector<SavedShow>& shows) {
    std::uint64_t needed = 0;
    for (const SavedShow& show : shows) needed += bytesOf(showDataFiles(show.folder));
    const auto free = DISKFREE(drive);
    if (!free) {
        MEDEDELING(app, Comes::sometimes,
                   "De vrije ruimte in " + drive + " kan niet worden bepaald. Er is niets geschreven.",
                   "Attentie");  // a fault
        return false;
    }
    if (*free >= needed) return true;
    MEDEDELING(app, Comes::sometimes,
               "Er is te weinig ruimte op de stick (" + drive + "): nodig is " + megabytes(needed) + ", vrij is " +
                   freeMegabytes(*free) + ". Er is niets geschreven.",
               "Attentie");  // a check that failed
    return false;
}

// One show zipped while its tables are held; false after telling the user.
bool saveShow(App& app, const std::string& drive, const SavedShow& show) {
    // The line goes with the show's run: its row is put back at the end, and before a box.
    RunProgress progress(app);
    progress.line([&] { return "Bezig met backuppen Show" + std::string(1, show.letter); });
    ShowHold hold(app, show.folder);
    if (!hold.held()) {
        const std::string why = hold.inUse() ? "Backuppen wordt afgebroken omdat bestanden in gebruik zijn."
                                              : "Backuppen wordt afgebroken omdat een bestand niet kan worden geopend.";
        tellFault(app, hold.refusal(), Situation::doing(why + Session::cLineFeed + "Show " + std::string(1, show.letter) + "."),
                  "Attentie");
        return false;
    }
    const std::string zip = backupZipFile(drive, show.letter);
    DocStatus failure;
    if (Tl_ZipCreate(zip, showDataFiles(show.folder), false, {}, &failure)) return true;
    hold.release();  // no other workstation waits for the show while the box stands
    // The zip by its name with the cause and what mends it; its path and the system's words go
    // to the log.
    std::error_code ec;
    const std::string earlier =
        fs::is_regular_file(zip, ec)
            ? "Een eerdere backup van die show onder die naam is gebleven zoals hij was." + Session::cLineFeed
            : std::string();
    tellFault(app, failure.withOutcome(earlier + "Het controlebestand van de stick is niet bijgewerkt."),
              Situation::doing("De backup van show " + std::string(1, show.letter) + " is niet gemaakt."));
    return false;
}

}  // namespace

void Backupa(App& app) {
    InputScreen screen(app, "Backup", "Alle bestanden");
    screen.explain(5, {{3, "Alle andere gebruikers moeten eerst het programma afsluiten."}}, 4);
    screen.explain(5, {{12, "Attentie:"},
                       {13, "Maak iedere keer dat u met het programma heeft gewerkt een backup."},
                       {14, "Soms kan het verstandig zijn om tussendoor ook een backup te maken."},
                       {15, "Bij de backup wordt een bestand geplaatst met info over deze"},
                       {16, "backup die bij het restoren aan u zal worden getoond."},
                       {17, "Alleen de gegevensbestanden van de shows gaan op de backup, niet de"},
                       {18, "overige centrale gegevens van de shows en niet het programma zelf."},
                       {19, "Kopieer daarom ook regelmatig de essentiële bestanden in de hoofdmap."_cp}});
    screen.prompt(8, 5, "Backup naar schijf (extern/USB etc.)", 55);
    screen.prompt(9, 5, "(H)uidige show of (A)lle shows)", 55);
    Field& drive = screen.field(8, 65, PADRIGHT(app.user.m_BackupDrive, kBackupFolderWidth), backupFolderPicture(), backupFolderCheck(app, true));
    Field& scope = screen.field(9, 65, std::string("A"), "@! A", oneOf("HA"));
    screen.status(PADRIGHT(Session::cTekstAfbreken, 160));
    for (;;) {
        if (!screen.read()) return;
        if (scope.trimmed() == "H")
            MEDEDELING(app, Comes::sometimes,
                       "Aanbevolen wordt om bij stoppen altijd een backup te maken van alle shows.",
                       "Attentie");  // a warning
        // Follows his PgDn, or the key that closed the warning, every time.
        if (confirmed(app, Comes::everyTime, "Zijn deze instellingen juist", 1)) break;
        if (closeRequested(app)) return;
    }
    const std::string folder = drive.trimmed();
    chooseBackupFolder(app, folder);
    const bool all = scope.trimmed() == "A";
    // Every show's data leaves the machine: for the administrator only.
    if (all && !adminGate(app, kWrongPasswordB)) return;

    statusLine(app, Session::cTekstMoment);
    const std::vector<SavedShow> shows = showsToSave(app, all);
    DBCLOSEALL(app);
    removeLeftoversOfDeadBackups(folder);
    if (!roomOnStick(app, folder, shows)) return;
    statusLine(app, "");
    showEarlierUse(app, folder);
    std::string zips;
    for (const SavedShow& show : shows) {
        if (!saveShow(app, folder, show)) return;
        zips += (zips.empty() ? "" : ", ") + fileNameOf(backupZipFile(folder, show.letter));
    }
    if (!stampBackupInfo(app, folder, "De backup is gemaakt: " + zips + " in de map " + backupFolderName(folder) + "."))
        return;
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime, "Vergeet niet om ook de essentiële bestanden te kopiëren."_cp,
               "Attentie");  // ends the backup he started
}

}  // namespace zandor
