/*
 * Builds the full names of the program's own files by plain concatenation, so every folder passed
 * in must already end in a separator. Only isProgramFolder looks at the disk.
 */
#include "platform/zandor/app/systemfiles.hpp"

#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/files.hpp"

namespace zandor {

namespace {

// System file n of the program folder `main`.
std::string systemFileIn(const std::string& main, int n) {
    switch (n) {
        case 1: return main + "Instellingen.lck";
        case 2: return main + "dftsys2.sys";
        case 3: return main + "shows.dat";
        case 7: return main + "Foutmeldingen.txt";
        case 10: return main + "Gebruikers.sys";
        default:
            // Number 18 gives "UserInstellingen8.sys".
            if (n >= 11 && n <= 19) return main + "UserInstellingen" + std::to_string(n - 10) + ".sys";
            return {};
    }
}

}  // namespace

std::string SYSTEMFILE(const App& app, int n) { return systemFileIn(app.folders.cMapMain, n); }

std::string FINANCERIGHTSFILE(const App& app) { return app.folders.cMapMain + "Financieel.sys"; }

std::string PASSWORDMARKFILE(const App& app, int n) {
    return app.folders.cMapMain + "Wachtwoord" + std::to_string(n) + ".sys";
}

// Saved marks are found by this name alone: after a change here, existing ones in show folders
// would no longer count as a password set.
std::string SHOWPASSWORDMARKFILE(const std::string& showFolder, int n) {
    return showFolder + "Wachtwoord" + std::to_string(n) + ".sys";
}

std::string SHOWSETTINGSFILE(const std::string& showFolder) { return showFolder + "Showinstellingen.sys"; }

bool isProgramFolder(const std::string& folder) {
    // Either file is enough, so a folder that lost one of them is still recognised.
    return FILEEXISTS(systemFileIn(folder, 3)) || FILEEXISTS(systemFileIn(folder, 10));
}

}  // namespace zandor
