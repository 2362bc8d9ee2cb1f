// Opening a show (choosing it, making it the active show) and the end of a program run
// (activeshow.hpp).
#include "platform/zandor/tablekit/activeshow.hpp"

#include <cerrno>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/console/console.hpp"
#include "platform/forms/achoice.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/settingsstore.hpp"
#include "platform/zandor/app/shows.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/app/workfiles.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/showremoval.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

// The message for a list of shows that cannot be used: the file, why, and what to do.
std::string showListFault(App& app, const std::string& why) {
    const std::string& lf = Session::cLineFeed;
    return "De lijst met shows (" + fileNameOf(SYSTEMFILE(app, 3)) + ") " + why + lf +
           "Zet de lijst terug uit de laatste backup van de programmamap en start het programma opnieuw.";
}

// The message for a program folder that cannot be written (a write-protected stick, a
// read-only share): the list is sound, so nothing is to be put back from a backup.
std::string readOnlyFolderText() {
    const std::string& lf = Session::cLineFeed;
    return "De programmamap kan niet worden beschreven: de stick of schijf is schrijfbeveiligd, of u heeft geen "
           "schrijfrechten op de map in het netwerk." + lf +
           "Het programma slaat alles op in die map. Zet de schrijfbeveiliging uit of vraag schrijfrechten op de map, "
           "en start het programma opnieuw.";
}

bool listedShow(App& app, char letter) {
    const std::vector<ShowEntry> shows = readShows(app);
    return std::any_of(shows.begin(), shows.end(), [&](const ShowEntry& s) { return s.code == std::string(1, letter); });
}

// The settings file of a listed show is gone: told and logged; true when the user chooses to
// work on with the defaults (the file is then written anew). The show's backup does not hold
// the file: only a copy of it kept otherwise can be put back.
bool workOnWithoutSettings(App& app, char letter, const std::string& file) {
    const std::string& lf = Session::cLineFeed;
    reportFault(app,
                "Het instellingenbestand " + fileNameOf(file) + " van show " + std::string(1, letter) + " ontbreekt." +
                    lf + "De naam van de show, de bankgegevens, de bedragen en de incassogrenzen" + lf +
                    "staan daardoor op de standaardwaarde. Zet het bestand terug als u er een" + lf +
                    "kopie van heeft (de backup van de show bevat het niet) en kies de show" + lf +
                    "opnieuw, of werk verder en vul de instellingen opnieuw in.",
                file);
    return ANTWOORDJANEE(app, Comes::sometimes, "Verder werken met de standaardinstellingen", 2);  // after a fault
}

// Writes the store of the show whole from what it still holds (nothing when it is missing), the
// rest at the defaults, and tells what was done. Where the store lost the day's last SEPA number
// (its line, or the day's), no name of the day may come back: the day's number goes on past
// every one the store still holds for the day and every one the day's SEPA files and batch
// reports in the folders show (and a file made later looks at those again). A file of a later
// day has a name and a MsgId of that day.
void storeWhatIsLeft(App& app, const std::string& folder) {
    const std::string& lf = Session::cLineFeed;
    const std::string today = DTOS(app.clock.today());
    bool dayNumbersLost = false;
    int lastOfDay = 0;
    const SettingsSaved mended = takeShowSettingsAsStored(app, folder, [&](ShowSettings& s, const SettingsMap& kept) {
        dayNumbersLost = !kept.contains("mm_cSepaDag") || !kept.contains("mm_nSepaDagBestanden");
        if (!dayNumbersLost) return;
        // A number kept without its day may be today's.
        const int keptOfDay = s.mm_cSepaDag == today || !kept.contains("mm_cSepaDag") ? s.mm_nSepaDagBestanden : 0;
        lastOfDay = std::max(keptOfDay, sepaNumberOfDaySeen(app, app.clock.today()));
        s.mm_cSepaDag = today;
        s.mm_nSepaDagBestanden = lastOfDay;
    });
    const std::string file = SHOWSETTINGSFILE(folder);
    if (!mended) {
        tellNotSaved(app, "Het instellingenbestand " + fileNameOf(file) + " is niet hersteld.", mended, "Fout");
        return;
    }
    std::string text = "Het instellingenbestand " + fileNameOf(file) + " is opnieuw geschreven. Loop de "
                       "instellingen van de show na (8 Beheer en instellingen, 1 Showinstellingen).";
    if (dayNumbersLost && lastOfDay < kSepaLastNumberOfDay)
        text += lf + "Welke volgnummers de SEPA-bestanden vandaag al hadden, is niet zeker. Het volgende SEPA-bestand "
                     "van vandaag krijgt volgnummer " + PADLEFT(std::to_string(lastOfDay + 1), 3, '0') +
                " of hoger: het eerste na elk volgnummer van vandaag dat het instellingenbestand en de mappen van de "
                "SEPA-bestanden en batchverslagen nog tonen. Zijn er vandaag SEPA-bestanden of batchverslagen uit die "
                "mappen weggehaald, zet ze dan terug voordat u een nieuw SEPA-bestand maakt: dan komt hun volgnummer "
                "niet terug.";
    else if (dayNumbersLost)
        text += lf + "Vandaag zijn de volgnummers tot en met " + std::to_string(kSepaLastNumberOfDay) +
                " van de SEPA-bestanden al gebruikt: vandaag wordt geen SEPA-bestand meer gemaakt, vanaf morgen weer.";
    logError(app, text + " (" + file + ")");
    MEDEDELING(app, Comes::sometimes, text, "Attentie");  // after a fault
}

// The settings file of the show is not whole: told and logged. The user chooses to mend it,
// writing it whole from what it still holds, or to work on with the settings only read (saved
// nowhere, no SEPA file made) and be asked again at the next opening. A file the system does
// not let the program read (no right to it) is not damaged: it is told by that cause, with
// nothing offered that would write it (a mend would need to read it, and then finds nothing).
void mendOrOnlyRead(App& app, const std::string& folder) {
    const ShowStoreFault fault = showSettingsFault(app, folder);
    if (!fault.refused.ok()) {
        tellFault(app,
                  fault.refused.withOutcome("Tot dan staan de instellingen van de show, zoals de naam, de bankgegevens en de "
                                      "bedragen, op de standaardwaarde en worden ze alleen gelezen: er wordt niets in "
                                      "bewaard en er worden geen SEPA-bestanden gemaakt."),
                  Situation::storing("Het instellingenbestand " + fileNameOf(SHOWSETTINGSFILE(folder)) +
                                     " kan niet worden gelezen."));
        return;
    }
    if (fault.damage.empty()) return;
    const std::string& lf = Session::cLineFeed;
    reportFault(app,
                fault.damage + lf +
                    "Wat er niet leesbaar in staat, zoals de naam van de show, de bankgegevens, de bedragen of de "
                    "volgnummers van de SEPA-bestanden, staat op de standaardwaarde." + lf +
                    "Zolang het bestand zo is, worden de showinstellingen alleen gelezen: er wordt niets in bewaard en "
                    "er worden geen SEPA-bestanden gemaakt." + lf +
                    "Herstellen schrijft het bestand opnieuw met wat er nog in staat; loop daarna de instellingen na.",
                SHOWSETTINGSFILE(folder));
    if (ANTWOORDJANEE(app, Comes::sometimes, "Het instellingenbestand nu herstellen", 2))  // after a fault
        storeWhatIsLeft(app, folder);
}

}  // namespace

bool activateShow(App& app, char letter) {
    const std::string settings = SHOWSETTINGSFILE(app.folders.showFolder(letter));
    const bool settingsLost = !FILEEXISTS(settings) && listedShow(app, letter);
    if (settingsLost && !workOnWithoutSettings(app, letter, settings)) {
        logError(app, "Show " + std::string(1, letter) + " is niet geopend: " + settings + " ontbreekt.");
        return false;
    }
    app.session.cActiveShowLetter = std::string(1, letter);
    app.folders.cMapDataShow = app.folders.showFolder(letter);
    DIRMAKE(app.folders.cMapDataShow);
    removeLeftOverWorkFiles(app, app.folders.cMapDataShow);
    removeLeftOverTempFiles(app);
    removeDeadOutputTemporaries(app, app.folders.cMapDataShow);
    if (settingsLost) storeWhatIsLeft(app, app.folders.cMapDataShow);
    else mendOrOnlyRead(app, app.folders.cMapDataShow);
    loadActiveShowSettings(app, app.folders.cMapDataShow, false);
    loadShowCountries(app);
    // Runs left half done by a workstation that died are undone before anything reads the
    // tables; what could not be undone now is tried again when a table it names is opened.
    if (Status left = rollBackLeftRuns(app); !left.ok()) tellFault(app, left, Situation::doing({}));
    loadDaybookNames(app);
    // An index's damage that a step met without a failure of its own to return (a related
    // record shown in a browse, a name in a list) is told where the clerk stands next.
    app.con.setIdle([&app] { tellDamageTheTablesMet(app); });
    return true;
}

namespace {

// The demo show (letter Z) is offered once it has been made ("Demobestand" in the management
// menu), though the list of shows does not hold it.
void addDemoShow(App& app, std::vector<ShowEntry>& shows) {
    for (const ShowEntry& show : shows)
        if (show.code == "Z") return;
    if (FILEEXISTS(app.folders.showFolder('Z') + schemaFileName(1))) shows.push_back({"Z", "Demonstratiebestand", ""});
}

}  // namespace

bool LOADSHOW(App& app) { return chooseShow(app) == ShowChoice::chosen; }

ShowChoice chooseShow(App& app) {
    // A removal of a show broken off is put back or finished first, so that the list offered is
    // true to the show folders; one still under way is not offered.
    TellAfterRelease told;
    settleLeftRemovals(app, told);
    told.tell();
    auto read = readShowList(app);
    if (!read.ok()) {
        const Status& why = read.status();
        const Situation reading = Situation::doing("De lijst met shows kan niet worden gelezen.");
        if (why.code() == TableErrc::readOnly && why.systemError() == EROFS) {
            logFault(app, why, reading);
            reportFault(app, readOnlyFolderText(), app.folders.cMapMain);
        } else if (why.code() == TableErrc::readOnly || why.code() == TableErrc::ioFailed ||
                   why.code() == TableErrc::inUse || why.code() == TableErrc::locked) {
            // Rights that refuse the file, a disk that fails, another workstation holding it:
            // nothing to put back from a backup.
            tellFault(app, why, reading);
        } else {
            // Logged with the box's advice (the program folder's backup holds the list, not the
            // show's) and the engine's words of what it found.
            const std::string text = showListFault(app, "is beschadigd of niet leesbaar.");
            logError(app, text + Session::cLineFeed + why.message());
            MEDEDELING(app, Comes::sometimes, text, "Fout");  // a fault
        }
        return ShowChoice::unusable;
    }
    std::vector<ShowEntry>& shows = read.value();
    if (shows.empty()) {
        if (!FILEEXISTS(SYSTEMFILE(app, 3))) return ShowChoice::notChosen;
        reportFault(app, showListFault(app, "bevat geen enkele show."), SYSTEMFILE(app, 3));
        return ShowChoice::unusable;
    }
    std::erase_if(shows, [&app](const ShowEntry& show) {
        return removalLeftIn(app.db.io(), app.folders.showFolder(show.code[0]));
    });
    if (shows.empty()) return ShowChoice::notChosen;  // every show listed is being removed
    addDemoShow(app, shows);

    std::vector<std::string> lines;
    int start = 1;
    for (std::size_t i = 0; i < shows.size(); ++i) {
        lines.push_back(" " + shows[i].code + " \xB3 " + PADRIGHT(shows[i].naam, 30) + " " + shows[i].jaar + " ");
        if (shows[i].code == app.session.cActiveShowLetter) start = static_cast<int>(i) + 1;
    }
    BEELDSCHERM(app, "Show kiezen", "Selecteren show");
    Screen& screen = app.con.screen();
    screen.say(23, 0, PadR(Session::cTekstAfbreken + "  Enter=Selecteren", Screen::Cols));
    const int rows = std::min<int>(static_cast<int>(lines.size()), 15);
    const int top = 4, left = 18, width = 42;
    KLEUR(app, 2);
    screen.box(top, left, top + rows + 1, left + width + 1, FrameDouble);
    screen.say(top, left + 2, " Shows ");
    int chosen = ACHOICE(app.con, top + 1, left + 1, top + rows, left + width, lines, {}, BrowseInAchoice, start);
    KLEUR(app, 1);
    if (chosen <= 0 || chosen > static_cast<int>(shows.size())) return ShowChoice::notChosen;
    if (!activateShow(app, shows[static_cast<std::size_t>(chosen - 1)].code[0])) return ShowChoice::notChosen;
    return ShowChoice::chosen;
}

int QUITPROGRAM(App& app, int reason) {
    DBUNLOCKALL(app);
    DBCLOSEALL(app);
    app.session.quitRequested = true;
    return reason;
}

}  // namespace zandor
