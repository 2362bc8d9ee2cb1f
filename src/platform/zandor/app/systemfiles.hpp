#pragma once
// The system files of the program folder.
//
//   n      file                      meaning
//   1      "Instellingen.lck"        the settings lock: held exclusively around every save of
//                                    settings, the users file and the list of shows
//   2      "dftsys2.sys"             obsolete; deleted at every start
//   3      "shows.dat"               the list of shows (a table: code C1, naam C30, jaar C4)
//   7      "Foutmeldingen.txt"       the error-message log
//   10     "Gebruikers.sys"          names and password hashes of users 1-9
//   10+n   "UserInstellingen<n>.sys" personal settings of user n (n = 1..9); its existence
//                                    means user n is "In gebruik"
//
// The finance-rights file is a file of its own ("Financieel.sys", FINANCERIGHTSFILE), holding
// the administrator's choice whether finance is open to every user: system file 18 holds only
// user 8's settings, so creating or deleting user 8 leaves the rights alone.
// A show's own settings lie in its folder ("Showinstellingen.sys", SHOWSETTINGSFILE).
// "Wachtwoord<n>.sys" (PASSWORDMARKFILE) beside the list of shows is there while user n has a
// password: written before the users file first holds one, removed only after the users file
// no longer holds it (users.hpp). The same mark lies in every show folder
// (SHOWPASSWORDMARKFILE), so that the shows keep that fact with their data.
#include <string>

namespace zandor {

class App;

// The full name of system file n; "" for a number the program does not use.
std::string SYSTEMFILE(const App& app, int n);
std::string FINANCERIGHTSFILE(const App& app);
// The mark that user n (1-9) has a password.
std::string PASSWORDMARKFILE(const App& app, int n);
// The same mark kept in the show folder `showFolder` (ending in a separator).
std::string SHOWPASSWORDMARKFILE(const std::string& showFolder, int n);
// The settings store of the show whose folder is `showFolder` (ending in a separator).
std::string SHOWSETTINGSFILE(const std::string& showFolder);
// Whether `folder` (ending in a separator) is a program folder: it holds the list of shows or
// the users file.
bool isProgramFolder(const std::string& folder);

}  // namespace zandor
