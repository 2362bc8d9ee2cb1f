// The start of the program: clean-up of files of older versions, the settings of the run,
// the list of shows and the choice of a show; then the main menu.
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "backup/backup.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/zandor.hpp"
#include "startup/startup.hpp"

namespace zandor {

namespace {

// Old show-bound settings files: a show letter followed by "dftsys.dat". True when one was
// found (and deleted).
bool removeOldShowSettings(const App& app) {
    bool lVerwijder = false;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string file = app.folders.cMapMain + std::string(1, letter) + "dftsys.dat";
        if (FILEEXISTS(file)) {
            std::filesystem::remove(file);
            lVerwijder = true;
        }
    }
    return lVerwijder;
}

void removeOldUserSettings(const App& app) {
    for (int n = 1; n <= 9; ++n) FILEDELETE(app.folders.cMapMain + "dftusr" + std::to_string(n) + ".sys");
    FILEDELETE(app.folders.cMapMain + "dftrtf.sys");
}

// The files that older versions left behind, in the order they are removed. Names with a
// folder lie below the program folder. "fbmodel.jpg" is not among them: the judging cards of
// a show take it as their logo when no other is named.
std::vector<std::string> obsoleteFiles(const App& app) {
    std::vector<std::string> aVerwijder = {
        "GRB.exe", "ep.exe", "ee.exe", "pkzip.exe", "pkunzip.exe", "config.nt",
        "fkmodel.jpg", "handleid.doc", "backup.bat", "restore.bat", "autoexec.nt", "dftcol.sys",
        "dftprn.sys", "dftetik.sys", "dosbox.cfg", "dosbox2.cfg", "icoon.ico", "tekst.bat"};
    for (int n = 1; n <= 12; ++n) aVerwijder.push_back("help_" + std::to_string(n) + ".sys");
    for (const char* name : {"comm.exe", "dbu.exe", "zandor.ico", "zandor.pif", "browser.exe",
                             "pk250dos.exe", "word.bat", "tekst/leeg.txt", "backup/leeg.txt",
                             "incasso/leeg.txt", "tempmap/leeg.txt", "show.exe", "zip2exe.exe",
                             "a.bat", "s.bat", "model.jpg"})
        aVerwijder.push_back(name);
    for (int n = 1; n <= 9; ++n) aVerwijder.push_back("dftusr" + std::to_string(n) + ".sys");
    for (const char* name : {"dftrtf.sys", "netbackup.bat", "netbackup1.bat", "netbackup2.bat",
                             "snelkop.bat", "dftcolor.sys", "dfterror.sys", "data/aepvast.dat",
                             "data/akeurm.dat", "data/aklas.dat", "data/akleur.dat", "data/aland.dat",
                             "data/aras.dat", "data/agrbrub.dat", "data/agroep.dat"})
        aVerwijder.push_back(name);
    for (std::string& name : aVerwijder) name = HUIDIGPAD(app) + name;
    aVerwijder.push_back(SYSTEMFILE(app, 2));
    return aVerwijder;
}

void removeObsoleteFiles(const App& app) {
    for (const std::string& file : obsoleteFiles(app)) {
        if (FILEEXISTS(file) && !std::filesystem::is_directory(file)) FILEDELETE(file);
    }
    const std::string vdos = HUIDIGPAD(app) + "vDos";
    if (std::filesystem::is_directory(vdos)) DIRREMOVE(vdos);
}

// The folders the program proposes, made when missing, as an installation makes them: the
// document folder of a user who chose none, the collection files, the backup working folder
// and the temporary files. A folder a user typed himself is never made here. One that cannot
// be made is told and logged.
void makeDefaultFolders(App& app) {
    const Folders& f = app.folders;
    for (const std::string& folder : {PersonalSettings::defaults(f).m_map_tekst, f.cMapIncasso, f.cMapBackup, f.cMapTemp}) {
        std::error_code ec;
        if (std::filesystem::is_directory(folder, ec) || DIRMAKE(folder) == 0) continue;
        const std::string text = "De map " + folder + " kan niet worden aangemaakt.";
        logError(app, text + " (" + SYSTEMFILE(app, 3) + ")");  // a log that cannot be written does not stop the start
        MEDEDELING(app, Comes::sometimes, text, "Waarschuwing");  // a fault
    }
}

// The way to the form of the show data, one menu per line.
std::string firstStartMessage() {
    const std::string& lf = Session::cLineFeed;
    return "Maak eerst de gegevens van de show compleet bij de instellingen van de show. U komt daar "
           "via de volgende menukeuzes:" +
           lf + "8  Beheer en instellingen" + lf + "1  Showinstellingen" + lf + "7  Overige showinstellingen" +
           lf + "1  Gegevens van de show, secretaris en incasso";
}

// Tells (and logs) that the list of shows was made again from the show folders, naming the
// shows it now holds.
void tellListRebuilt(App& app) {
    const std::string& lf = Session::cLineFeed;
    std::string text = "De lijst met shows (" + fileNameOf(SYSTEMFILE(app, 3)) +
                       ") ontbrak en is opnieuw gemaakt uit de mappen van de shows:";
    for (const ShowEntry& show : readShows(app))
        text += lf + show.code + "  " + nameWithYear(show.naam, show.jaar);
    text += lf + "De bestanden van de shows zijn niet gewijzigd.";
    logError(app, text + " (" + SYSTEMFILE(app, 3) + ")");  // a log that cannot be written does not stop the start
    MEDEDELING(app, Comes::sometimes, text, "Waarschuwing");  // only when the list was rebuilt
}

}  // namespace

StartResult startUp(App& app) {
    app.session.cModule = "Show";

    const bool lVerwijder = removeOldShowSettings(app);
    if (lVerwijder) removeOldUserSettings(app);

    if (!ALG_RUN(app)) return StartResult::ended;
    ALG_RTF(app);

    if (lVerwijder)
        MEDEDELING(app, Comes::sometimes,
                   "De showgebonden instellingen van alle shows zijn verwijderd en ook de RTF-instellingen. "
                   "Verder zijn de aanwezige gebruikersinstellingen verwijderd. U moet alle instellingen nalopen!",
                   "Waarschuwing");  // only when the settings were removed

    removeObsoleteFiles(app);
    makeDefaultFolders(app);
    clearInterruptedRestore(app);

    switch (CREATESHOWS(app)) {
        case ShowsList::present: break;
        case ShowsList::created:
            // The first show gets its (empty) tables at once, so that every screen finds them.
            if (const Status made = SHOWCREATEDBF(app, kAllShowTables, true, app.folders.showFolder('A')); !made.ok())
                tellFault(app, made, Situation::doing("De bestanden van de eerste show konden niet worden aangemaakt."));
            MEDEDELING(app, Comes::sometimes, firstStartMessage());  // only at the first start
            break;
        case ShowsList::rebuilt: tellListRebuilt(app); break;
        case ShowsList::failed:
            MEDEDELING(app, Comes::sometimes,
                       "De lijst met shows kon niet worden aangemaakt. Het programma wordt beëindigd."_cp,
                       "Fout");  // a fault
            return StartResult::failed;
    }
    if (closeRequested(app)) return StartResult::ended;
    switch (chooseShow(app)) {
        case ShowChoice::chosen: return StartResult::ready;
        case ShowChoice::notChosen: return StartResult::ended;
        case ShowChoice::unusable: return StartResult::failed;
    }
    return StartResult::failed;
}

int Main(App& app, const MainBranches& branches) {
    const StartResult started = startUp(app);
    if (started == StartResult::ready) mainMenu(app, branches);
    return QUITPROGRAM(app, started == StartResult::failed ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace zandor
