#pragma once
// The start of the program, the main menu, the management menu "Beheer en instellingen" with
// its maintenance screens, the demo show, the users and the personal settings.
//
//   AppSys(app);                 // the window settings files and the font cell size
//   return Main(app);            // start-up, choice of a show, main menu; the exit status
#include <functional>
#include <string>

#include "platform/zandor/app/app.hpp"

namespace zandor {

// ---- Window ---------------------------------------------------------------------------------

// The window that the program asks of its host: the factors of "DFT_Resolutie.sys", the font
// of "DFT_Font.sys" ("" = the console's own) and the cell size in pixels that follows from
// the desktop. A terminal shows the cells in its own font, so on a terminal these numbers
// decide nothing visible; they are kept so that a graphical host can use them.
struct WindowSetup {
    double factor1 = 0.75;  // the part of the desktop that the window takes
    double factor2 = 0.6;   // taken once more in a terminal session on a wide desktop
    std::string fontName;
    int offsetX = 0, offsetY = 0;  // the first position, before centring
    int fontWidth = 0, fontHeight = 0;
};

// The cell size for a desktop of width x height pixels.
WindowSetup computeWindow(int desktopWidth, int desktopHeight, double factor1, double factor2,
                          bool terminalSession);

// Reads (and on the first start writes) the two window settings files in the program folder
// and computes the window for the desktop.
WindowSetup AppSys(App& app, int desktopWidth = 1920, int desktopHeight = 1080);

// ---- Start and main menu --------------------------------------------------------------------

// The routines behind the items of the main menu. Every branch that is built is called here;
// the others show that they are not available yet.
struct MainBranches {
    std::function<void(App&)> Vp, TT, Ep, GRB, MEEWERK, OH, IMPortAO, SYS, backup;
    static MainBranches standard();
};

// The start-up: clean-up of older versions, settings of the run, list of shows, choice of a
// show. ready: a show is active; ended: the user ended it (no user or no show chosen, the
// close request); failed: the list of shows cannot be made or used (the user was told).
enum class StartResult { ready, ended, failed };
StartResult startUp(App& app);
// The main menu ("Hoofdmenu") until no show is chosen or the program is asked to end.
void mainMenu(App& app, const MainBranches& branches = MainBranches::standard());
// The program: startUp, then mainMenu; ends through QUITPROGRAM (every table closed) and
// returns the exit status: 0, or 1 when the start failed.
int Main(App& app, const MainBranches& branches = MainBranches::standard());

// ---- Management -------------------------------------------------------------------------------

void SYS(App& app);    // "Beheer en instellingen"
void SYSa(App& app);   // re-indexing, reorganising, extra backup
void SYSaa(App& app);  // "Herindexeren"
void SYSab(App& app);  // "Reorganiseren"

// The demo show (letter Z).
void SYSb(App& app);
void SYSb_a(App& app);  // copy the active show into the demo show
void SYSb_b(App& app);  // remove the demo show

// Users and personal settings.
void SYSc_a(App& app);   // menu "Instellingen gebruiker"
void SYSc_ae(App& app);  // create a user
void SYSc_af(App& app);  // names and passwords
void SYSc_ag(App& app);  // delete a user
void SYSc_ah(App& app);  // who may use the finances: users 8 and 9 only, or everyone
void VasteInstellingen(App& app);  // the personal settings form

}  // namespace zandor
