#include "platform/zandor/app/shows.hpp"

#include <cstdio>
#include <filesystem>

#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/app/settingsformat.hpp"
#include "platform/zandor/app/settingslock.hpp"
#include "platform/zandor/app/settingsstore.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/app/users.hpp"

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

Status dropShowRow(App& app, char letter) {
    if (!FILEEXISTS(SYSTEMFILE(app, 3))) return {};
    Status dropped;
    const bool held = withShowsTable(app, true, [&](WorkArea& table) {
        bool found = false;
        for (dropped = table.goTop(); dropped.ok() && !table.eof(); dropped = table.skip()) {
            if (table.text("CODE") != std::string(1, letter)) continue;
            dropped = table.deleteRecord();
            found = true;
            if (!dropped.ok()) break;
        }
        if (dropped.ok() && found) dropped = table.pack();
        return dropped.ok();
    }, &dropped);
    if (!held && dropped.ok()) return tableError(TableErrc::ioFailed, SYSTEMFILE(app, 3));  // no work area free
    return dropped;
}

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

bool ALG_RUN(App& app) {
    DIRMAKE(app.folders.cMapTemp);
    loadUserNames(app);
    if (!chooseUserAtStart(app)) return false;
    return true;
}

void ALG_RTF(App& app) { app.rtf = RtfPieces{}; }

}  // namespace zandor
