#pragma once
// The list of shows and the start and end of a program run.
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

// Lets the user choose a show from the list and makes it the active show: chosen, notChosen
// (Esc, the close request, or no list at all), or unusable: the list cannot be read or holds
// no show, which is reported (naming the file and what to do) and logged.
enum class ShowChoice { chosen, notChosen, unusable };
ShowChoice chooseShow(App& app);
// LOADSHOW: chooseShow(app) == ShowChoice::chosen.
bool LOADSHOW(App& app);
// Makes show `letter` the active show: cActiveShowLetter, cMapDataShow (made when missing)
// and its settings; left-over work and temporary files are removed (workfiles.hpp).
// A show of the list always had its settings file written when it was made: when that file
// is gone, the user is told, naming it, and asked whether to work on with the defaults; false,
// with nothing changed or written, when the answer is no (so that the file can be put back
// from a backup first).
bool activateShow(App& app, char letter);

// ALG_RUN: prepares the general settings of a run: the temporary folder, the users, the user
// who works (asked) and that user's personal settings. False when no user was chosen.
bool ALG_RUN(App& app);
// ALG_RTF: the RTF pieces.
void ALG_RTF(App& app);

// QUITPROGRAM: releases every lock, closes every table and asks the main loop to end
// (session.quitRequested; menus leave at once). Returns the exit status for the main program:
// the argument (0 for a normal end).
int QUITPROGRAM(App& app, int reason = 0);

}  // namespace zandor
