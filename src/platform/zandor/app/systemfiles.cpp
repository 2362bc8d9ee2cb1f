#include "platform/zandor/app/systemfiles.hpp"

#include "platform/zandor/app/app.hpp"

namespace zandor {

std::string SYSTEMFILE(const App& app, int n) {
    const std::string& main = app.folders.cMapMain;
    switch (n) {
        case 1: return main + "Instellingen.lck";
        case 2: return main + "dftsys2.sys";
        case 3: return main + "shows.dat";
        case 7: return main + "Foutmeldingen.txt";
        case 10: return main + "Gebruikers.sys";
        default:
            if (n >= 11 && n <= 19) return main + "UserInstellingen" + std::to_string(n - 10) + ".sys";
            return {};
    }
}

std::string FINANCERIGHTSFILE(const App& app) { return app.folders.cMapMain + "Financieel.sys"; }

std::string PASSWORDMARKFILE(const App& app, int n) {
    return app.folders.cMapMain + "Wachtwoord" + std::to_string(n) + ".sys";
}

std::string SHOWPASSWORDMARKFILE(const std::string& showFolder, int n) {
    return showFolder + "Wachtwoord" + std::to_string(n) + ".sys";
}

std::string SHOWSETTINGSFILE(const std::string& showFolder) { return showFolder + "Showinstellingen.sys"; }

}  // namespace zandor
