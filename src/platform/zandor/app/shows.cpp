#include "platform/zandor/app/shows.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/console/console.hpp"
#include "platform/forms/achoice.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/settingsformat.hpp"
#include "platform/zandor/app/settingslock.hpp"
#include "platform/zandor/app/settingsstore.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/app/users.hpp"
#include "platform/zandor/app/workfiles.hpp"

namespace zandor {

namespace {

const std::vector<FieldDef> kShowsStructure = {
    {"CODE", 'C', 1, 0},
    {"NAAM", 'C', 30, 0},
    {"JAAR", 'C', 4, 0},
};

// Opens the list of shows in a free work area and hands it to `work`; the area is closed
// afterwards. The selected area stays selected.
// `failure`, when given, receives why the list did not open.
template <class Work>
bool withShowsTable(App& app, bool exclusive, Work&& work, Status* failure = nullptr) {
    Database& db = app.db;
    const int area = db.freeArea();
    if (area == 0) return false;
    Status opened = db.open(area, SYSTEMFILE(app, 3), "SHOWLIST", {.exclusive = exclusive, .waitSeconds = 3});
    if (failure && !opened.ok()) *failure = opened;
    bool ok = opened.ok() && work(db.area(area));
    if (Status closed = db.closeArea(area); !closed) {  // a change to the list did not reach the file
        if (failure) *failure = closed;
        ok = false;
    }
    return ok;
}

// The message for a list of shows that cannot be used: the file, why, and what to do.
std::string showListFault(App& app, const std::string& why) {
    const std::string& lf = Session::cLineFeed;
    return "De lijst met shows (" + SYSTEMFILE(app, 3) + ") " + why + lf +
           "Zet de lijst terug uit de laatste backup van de programmamap en start het programma opnieuw.";
}

}  // namespace

Result<std::vector<ShowEntry>> readShowList(App& app) {
    std::vector<ShowEntry> shows;
    const std::string list = SYSTEMFILE(app, 3);
    if (!FILEEXISTS(list)) return shows;
    Status read;
    const bool opened = withShowsTable(app, false, [&](WorkArea& table) {
        if (table.structure() != kShowsStructure) {
            read = Status(TableErrc::badStructure, "andere opbouw dan verwacht: " + list);
            return true;
        }
        for (read = table.goTop(); read.ok() && !table.eof(); read = table.skip()) {
            if (Empty(table.text("CODE"))) continue;
            shows.push_back({table.text("CODE"), table.text("NAAM"), table.text("JAAR")});
        }
        return true;
    }, &read);
    if (!opened || !read.ok()) return read.ok() ? tableError(TableErrc::ioFailed, list) : read;
    return shows;
}

std::vector<ShowEntry> readShows(App& app) { return readShowList(app).valueOr({}); }

std::string showFolderLetters(const App& app) {
    std::string letters;
    std::error_code ec;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (std::filesystem::is_directory(app.folders.showFolder(letter), ec)) letters += letter;
    return letters;
}

namespace {

// Writes the list of shows: under a temporary name, renamed when complete, so that no
// workstation ever sees half a list. False when any step failed (nothing is left then).
bool writeShowList(App& app, const std::vector<ShowEntry>& shows) {
    const std::string list = SYSTEMFILE(app, 3);
    const std::string making = list + ".nieuw";
    if (!app.db.create(making, kShowsStructure).ok()) return false;
    bool filled = false;
    {
        Database& db = app.db;
        const int area = db.freeArea();
        if (area != 0 && db.open(area, making, "SHOWNEW", {.exclusive = true}).ok()) {
            WorkArea& table = db.area(area);
            filled = true;
            for (const ShowEntry& show : shows)
                filled = filled && table.appendBlank().ok() && table.putText("CODE", show.code).ok() &&
                         table.putText("NAAM", show.naam).ok() && table.putText("JAAR", show.jaar).ok();
            filled = filled && table.commit(true).ok() && db.closeArea(area).ok();
            db.closeQuietly(area);  // after a failure above: nothing more to keep
        }
    }
    if (!filled || std::rename(making.c_str(), list.c_str()) != 0) {
        std::remove(making.c_str());
        return false;
    }
    return true;
}

}  // namespace

ShowsList CREATESHOWS(App& app) {
    const std::string list = SYSTEMFILE(app, 3);
    if (FILEEXISTS(list)) return ShowsList::present;
    SettingsLock lock(app);
    if (FILEEXISTS(list)) return ShowsList::present;  // made meanwhile by another workstation
    if (!lock) return ShowsList::failed;

    // A lost list is made again from the show folders; their files stay as they are. The demo
    // show is not in the list (chooseShow offers it apart).
    const std::string letters = showFolderLetters(app);
    std::vector<ShowEntry> found;
    for (char letter : letters) {
        if (letter == 'Z') continue;
        const ShowSettings settings = loadShowSettings(app.folders.showFolder(letter));
        found.push_back({std::string(1, letter), settings.mm_cShowNaam, settings.mm_cShowJaar});
    }
    if (!found.empty()) return writeShowList(app, found) ? ShowsList::rebuilt : ShowsList::failed;

    // The first start: the users file is made with the list, so that a users file missing
    // later is noticed as lost (users.hpp).
    if (letters.empty() && !FILEEXISTS(SYSTEMFILE(app, 10)) && !UsersFile{}.write(app)) return ShowsList::failed;

    const std::string year = std::to_string(app.clock.today().year());
    const std::string folder = app.folders.showFolder('A');
    if (DIRMAKE(folder) != 0) return ShowsList::failed;
    ShowSettings first = loadShowSettings(folder);
    first.mm_cShowNaam = "Nieuwe show";
    first.mm_cShowJaar = year;
    if (!SCHRIJFFILE(SHOWSETTINGSFILE(folder), formatSettings(toSettingsMap(first), "Zandor showinstellingen")))
        return ShowsList::failed;
    return writeShowList(app, {{"A", first.mm_cShowNaam, year}}) ? ShowsList::created : ShowsList::failed;
}

namespace {

bool listedShow(App& app, char letter) {
    const std::vector<ShowEntry> shows = readShows(app);
    return std::any_of(shows.begin(), shows.end(), [&](const ShowEntry& s) { return s.code == std::string(1, letter); });
}

// The settings file of a listed show is gone: told and logged; true when the user chooses to
// work on with the defaults (the next save then writes the file anew).
bool workOnWithoutSettings(App& app, char letter, const std::string& file) {
    const std::string& lf = Session::cLineFeed;
    reportFault(app, "Het instellingenbestand " + file + " van show " + std::string(1, letter) + " ontbreekt." + lf +
                         "De naam van de show, de bankgegevens, de bedragen en de incassogrenzen" + lf +
                         "staan daardoor op de standaardwaarde. Zet het bestand terug uit de" + lf +
                         "laatste backup en kies de show opnieuw, of werk verder en vul de" + lf +
                         "instellingen opnieuw in.");
    return ANTWOORDJANEE(app, "Verder werken met de standaardinstellingen", 2);
}

}  // namespace

bool activateShow(App& app, char letter) {
    const std::string settings = SHOWSETTINGSFILE(app.folders.showFolder(letter));
    if (!FILEEXISTS(settings) && listedShow(app, letter) && !workOnWithoutSettings(app, letter, settings)) {
        logError(app, "Show " + std::string(1, letter) + " is niet geopend: " + settings + " ontbreekt.");
        return false;
    }
    app.session.cActiveShowLetter = std::string(1, letter);
    app.folders.cMapDataShow = app.folders.showFolder(letter);
    DIRMAKE(app.folders.cMapDataShow);
    removeLeftOverWorkFiles(app, app.folders.cMapDataShow);
    removeLeftOverTempFiles(app);
    removeDeadOutputTemporaries(app, app.folders.cMapDataShow);
    loadActiveShowSettings(app, app.folders.cMapDataShow);
    loadShowCountries(app);
    // Runs left half done by a workstation that died are undone before anything reads the
    // tables; what could not be undone now is tried again when a table it names is opened.
    if (Status left = rollBackLeftRuns(app); !left.ok()) reportFault(app, left.message());
    loadDaybookNames(app);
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
    auto read = readShowList(app);
    if (!read.ok()) {
        reportFault(app, showListFault(app, "is beschadigd of niet leesbaar." + Session::cLineFeed +
                                                read.status().message()));
        return ShowChoice::unusable;
    }
    std::vector<ShowEntry>& shows = read.value();
    if (shows.empty()) {
        if (!FILEEXISTS(SYSTEMFILE(app, 3))) return ShowChoice::notChosen;
        reportFault(app, showListFault(app, "bevat geen enkele show."));
        return ShowChoice::unusable;
    }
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

bool ALG_RUN(App& app) {
    DIRMAKE(app.folders.cMapTemp);
    loadUserNames(app);
    if (!chooseUserAtStart(app)) return false;
    return true;
}

void ALG_RTF(App& app) { app.rtf = RtfPieces{}; }

int QUITPROGRAM(App& app, int reason) {
    DBUNLOCKALL(app);
    DBCLOSEALL(app);
    app.session.quitRequested = true;
    return reason;
}

}  // namespace zandor
