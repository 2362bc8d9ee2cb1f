#pragma once
// Opening a show: the user chooses it from the list of shows (shows.hpp), and it becomes the
// active show, its left-over work files gone and what runs left half done rolled back; and the
// end of a program run, every lock released and every table closed.

namespace zandor {

class App;

// Lets the user choose a show from the list and makes it the active show: chosen, notChosen
// (Esc, the close request, or no list at all), or unusable: the list cannot be read or holds
// no show, which is reported (naming the file and what to do) and logged. What removals of
// shows broken off left is settled first (showremoval.hpp), and a show whose removal is not
// settled is not offered.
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

// QUITPROGRAM: releases every lock, closes every table and asks the main loop to end
// (session.quitRequested; menus leave at once). Returns the exit status for the main program:
// the argument (0 for a normal end).
int QUITPROGRAM(App& app, int reason = 0);

}  // namespace zandor
