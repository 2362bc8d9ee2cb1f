// The information display of a stick and the copies of the essential files and of the text
// folder onto it.
#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "backup/backupscreens.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

namespace fs = std::filesystem;

const TextLines kCopyWarning = {{3, "Alle andere gebruikers moeten eerst het programma afsluiten."}};

// The drive form of the copies, below their texts: the folder asked until it is confirmed,
// then what the stick was used for before; false after Esc.
bool askCopyTarget(App& app, InputScreen& screen) {
    screen.prompt(8, 5, "Backup naar schijf (extern/USB etc.)", 55);
    Field& drive = screen.field(8, 65, PADRIGHT(app.user.m_BackupDrive, kBackupFolderWidth), backupFolderPicture(),
                                backupFolderCheck(app, true));
    screen.status(PADRIGHT(Session::cTekstAfbreken, 160));
    for (;;) {
        if (!screen.read()) return false;
        if (confirmed(app, Comes::everyTime, "Zijn deze instellingen juist", 1)) break;
        if (closeRequested(app)) return false;
    }
    chooseBackupFolder(app, drive.trimmed());
    showEarlierUse(app, app.user.m_BackupDrive);
    return true;
}

// Tells the user which files were not copied to `where` ("de map Tekst in de map stick"), each
// with its cause and what mends it; the information file is then left as it was. The paths and
// the system's words go to the error log.
void tellNotCopied(App& app, const std::vector<NotCopied>& failed, const std::string& where) {
    const FaultText text = notCopiedText(Situation::doing("Niet alles is gekopieerd naar " + where + "."), failed,
                                         "Het controlebestand van de stick is niet bijgewerkt.");
    logError(app, text.log);  // the user sees the box whether or not the log took it
    closeRun(app);  // the box after it tells what the copy did
    MEDEDELING(app, Comes::sometimes, text.box, "Fout");    // a fault
}

}  // namespace

void Backupc(App& app) {
    InputScreen screen(app, "Identificeren diskette", "");
    screen.prompt(5, 5, "De backup staat op stick (map)", 55);
    Field& drive = screen.field(5, 65, PADRIGHT(app.user.m_BackupDrive, kBackupFolderWidth), backupFolderPicture(), backupFolderCheck(app, false));
    screen.status(Session::cTekstPagedown);
    if (!screen.read()) return;
    if (!confirmed(app, Comes::everyTime, "Zijn deze instellingen juist", 1)) return;
    chooseBackupFolder(app, drive.trimmed());
    if (!MEDEDELINGMETESC(app, Comes::everyTime,  // follows his J to the settings
                          "Doe de stick in de computer, wacht een tel totdat deze is herkend en klik dan op OK om "
                          "verder te gaan.",
                          "Attentie"))
        return;
    const std::string file = backupInfoFile(app.user.m_BackupDrive);
    if (!FILEEXISTS(file)) {
        MEDEDELING(app, Comes::sometimes, "Dit is NIET de juiste stick! Deze bevat geen controlebestand.",
                   "Waarschuwing");  // a check that failed
        return;
    }
    const std::string info = INLEZENFILE(file, false);
    auto& s = app.con.screen();
    s.say(7, 5, "Info over de laatste backup op deze stick");
    s.say(10, 5, "Gemaakt op    :");
    s.say(11, 5, "Tijd          :");
    sayInColour(app, 4, 10, 22, backupInfoDate(info));
    sayInColour(app, 4, 11, 22, backupInfoTime(info));
    closeRun(app);  // the box after it tells what the look at the stick found
    // Only when the stick holds a backup, whose day and time he reads first; below them.
    MEDEDELING(app, Comes::sometimes, "Klaar", {}, 14);
}

void Backupe(App& app) {
    InputScreen screen(app, "Backup", "Alle bestanden");
    screen.explain(5, kCopyWarning, 4);
    screen.explain(5, {{12, "Attentie: er wordt niet gecontroleerd of er genoeg ruimte op de stick is."},
                       {13, "Essentiële bestanden zijn de bestanden die niet bij een update worden"_cp},
                       {14, "vervangen, zoals de gebruikersinstellingen, de info over de shows, de"},
                       {15, "scherminstellingen en de logo's (*.jpg)."},
                       {17, "Alleen na overleg met Zandor deze terugzetten!"},
                       {18, "Wanneer ze te oud zijn, kunnen ze bij terugzetten het systeem ontwrichten."}});
    if (!askCopyTarget(app, screen)) return;
    const std::string folder = app.user.m_BackupDrive;
    const std::string target = backupFolder(folder) + "ZD-Systeem/";
    const std::string where = "de map ZD-Systeem in de map " + backupFolderName(folder);
    std::vector<NotCopied> failed;
    if (const int error = DIRMAKE(target); error != 0) {
        tellNotCopied(app, {{"ZD-Systeem/", DocStatus::ofStep(DocErrc::cannotCreate, target, "aanmaken map", error)}},
                      "de map " + backupFolderName(folder));
        return;
    }
    for (const char* mask : {"*.d?t", "*.sys", "*.jpg"}) {
        std::vector<std::string> names;
        std::error_code ec;
        for (fs::directory_iterator it(app.folders.cMapMain, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code kind;
            const std::string name = it->path().filename().string();
            if (it->is_regular_file(kind) && ::fnmatch(mask, name.c_str(), 0) == 0) names.push_back(name);
        }
        if (ec) failed.push_back({mask, DocStatus::ofStep(DocErrc::readFailed, app.folders.cMapMain, "lezen map", ec.value())});
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            if (DocStatus copied = copyWholeFile(app.db.io(), app.folders.cMapMain + name, target + name); !copied.ok())
                failed.push_back({name, std::move(copied)});
    }
    if (!failed.empty()) {
        tellNotCopied(app, failed, where);
        return;
    }
    stampBackupInfo(app, folder, "De essentiële bestanden zijn gekopieerd naar de map ZD-Systeem in de map "_cp +
                                     backupFolderName(folder) + ".");  // tells its own failure
}

void Backupd(App& app) {
    InputScreen screen(app, "Backup", "Alle bestanden");
    screen.explain(5, {{3, "Alle andere gebruikers moeten eerst het programma afsluiten. U en alle"},
                       {4, "andere gebruikers moeten ook geopende bestanden uit de tekstmap eerst"},
                       {5, "afsluiten."}},
                   4);
    screen.explain(5, {{12, "Attentie: er wordt niet gecontroleerd of er genoeg ruimte op de stick is."},
                       {13, "U kunt met deze functie uw bestanden in de tekstmap veilig stellen."},
                       {14, "Wanneer u iets nodig heeft, kunt u het betreffende bestand handmatig"},
                       {15, "via de windowsverkenner terug kopiëren."_cp},
                       {17, "Aangeraden wordt om alle essentiële bestanden zoals vraagprogramma,"_cp},
                       {18, "de definitieve catalogus etc. in een map in Mijn documenten te plaatsen"},
                       {19, "en dan regelmatig Mijn documenten etc. naar een externe schijf te"},
                       {20, "kopiëren."_cp}});
    if (!askCopyTarget(app, screen)) return;
    const std::string folder = app.user.m_BackupDrive;
    statusLine(app, Session::cTekstMoment);
    const std::string target = backupFolder(folder) + "Tekst/";
    const std::vector<NotCopied> failed = DIRCOPY(app.db.io(), app.folders.cMapMain + "tekst/", target);
    statusLine(app, "");
    if (!failed.empty()) {
        tellNotCopied(app, failed, "de map Tekst in de map " + backupFolderName(folder));
        return;
    }
    stampBackupInfo(app, folder, "De tekstmap is gekopieerd naar de map Tekst in de map " + backupFolderName(folder) +
                                     ".");  // tells its own failure
}

}  // namespace zandor
