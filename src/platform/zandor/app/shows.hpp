#pragma once
// The list of shows and the start of a program run.
//
// The list of shows is system file 3, "shows.dat": a table of one record per show, rows in
// the order the shows were added, no index.
//
//   field  type  width  meaning
//   CODE   C     1      the show letter ("Z" is the demo show)
//   NAAM   C     30     the show's name
//   JAAR   C     4      the show's year
//
// A show's tables and settings lie in its folder, Folders::showFolder(letter).
#include <string>
#include <vector>

#include "platform/tables/status.hpp"

namespace zandor {

class App;

struct ShowEntry {
    std::string code;
    std::string naam;
    std::string jaar;
};

// The shows of the list, in order; none when the list is missing. Errors: the list cannot be
// opened (damaged, unreadable, in use) or is not a list of shows (another structure).
Result<std::vector<ShowEntry>> readShowList(App& app);
// The same; empty when the list is missing or cannot be read.
std::vector<ShowEntry> readShows(App& app);

// Takes the row of show `letter` out of the list, held exclusively meanwhile, and packs the
// list: ok when the list holds no such row, or is missing. The caller holds the settings lock.
Status dropShowRow(App& app, char letter);

// The letters of the show folders that exist below the program folder (showA ... showZ), in
// order. A program folder without any is met for the first time.
std::string showFolderLetters(const App& app);

// CREATESHOWS: makes the list of shows when it is missing, under the settings lock.
// - rebuilt: show folders remain (the list was lost): the list is made again from them, each
//   show with the name and year of its settings; no table, settings file or users file is
//   made or changed (the caller tells the user).
// - created: no show folder but the demo show's: a first show "A" ("Nieuwe show", this year)
//   with its folder and settings; on a first start (no show folder at all) also the empty
//   users file.
enum class ShowsList { present, created, rebuilt, failed };
ShowsList CREATESHOWS(App& app);

// ALG_RUN: prepares the general settings of a run: the temporary folder, the users, the user
// who works (asked) and that user's personal settings. False when no user was chosen.
bool ALG_RUN(App& app);
// ALG_RTF: the RTF pieces.
void ALG_RTF(App& app);

}  // namespace zandor
